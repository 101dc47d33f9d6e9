// The window that carries the application's menu bar while no document
// window is open: the desktop has no menu bar of its own, so this small
// window stands for it. Closing it quits the program, as File > Quit does.
#pragma once

#include <QMainWindow>

class QCloseEvent;

class MenuBarWindow : public QMainWindow {
    Q_OBJECT

public:
    MenuBarWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
};
