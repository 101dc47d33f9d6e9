// The data grid control of a document window: paints the bound table at the
// scroll offsets, turns the platform's mouse and key events into the grid's
// own (TableauEtat) and reports clicks, double clicks and edit moves as
// signals. Everything the grid knows and does is in TableauEtat, which this
// control is: the window reads and writes xCell, yCell, PrevXcell, PrevYcell,
// MultipleSelect, NbRangees, HautRangees, LargColonnes, Xpos, Ypos and Data
// directly and calls the moves and table operations on it.
//
// The control paints no background: the window shows through wherever the
// grid draws nothing.
//
// Keys: the four arrows are the grid's; every other key that gives a
// character code (Tab and Shift+Tab included, which never move the focus out
// of the grid) is left unaccepted, so Qt hands it on to the parent widgets,
// the window first. Keys without a character (Shift alone, function keys)
// stop here. CodeTouche gives the character code the program's key handlers
// compare.
#pragma once

#include "ui/grid/TableauEtat.h"

#include <QWidget>

class QKeyEvent;
class QPainter;

class CTableau : public QWidget, public TableauEtat {
    Q_OBJECT
public:
    explicit CTableau(QWidget* parent = nullptr);

    // The key as a one-character code: 13 Return, 3 keypad Enter, 9 Tab and
    // Shift+Tab, 28 left, 29 right, 30 up, 31 down, 8 backspace, 27 Escape,
    // 127 delete; otherwise the first character the key types (a Unicode
    // code point), 0 when it types none.
    static int CodeTouche(const QKeyEvent* event);

    // Paints the grid with painter on a control of w x h pixels (what the
    // paint event does).
    void Event_Paint(QPainter& painter, int w, int h) const;

signals:
    // Column, then row.
    void ClickCell(qint64 column, qint64 row);
    void DbleClickCell(qint64 column, qint64 row);
    void EditionCell(qint64 column, qint64 row);
    // The mouse wheel over the grid, in whole steps: one vertical step is one
    // wheel notch; one horizontal step is one pixel (a notch gives 15).
    // Positive steps go towards later rows and columns. The grid itself does
    // not scroll: the window sets Xpos and Ypos.
    void MouseWheel(int x, int y, int horizontalSteps, int verticalSteps);
    void FocusReceived();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool pressed = false;
    int wheelY = 0; // angle delta not yet turned into steps
    int wheelX = 0;
};
