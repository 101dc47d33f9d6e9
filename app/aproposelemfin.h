// The about window: one shared modal box without title bar, 479 x 330, on
// the about picture, naming the product and its version, a credit line and
// how it was built. Only its OK button closes it (hides it, for the next
// showing); Return and Escape do nothing.
#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

class aproposelemfin : public QDialog {
    Q_OBJECT

public:
    // The shared about window, made on the first call.
    static aproposelemfin& Shared();

    QPushButton* PushButton1() const { return pushButton1_; }
    QWidget* Canvas1() const { return canvas1_; }
    QLabel* TexteAuteur1() const { return texteAuteur1_; }
    QLabel* StaticText4() const { return staticText4_; }
    QLabel* StaticText5() const { return staticText5_; }
    QLabel* LabelQuarnel() const { return labelQuarnel_; }
    QLabel* LabelVersion() const { return labelVersion_; }
    QLabel* Titre1() const { return titre1_; }

    void PushButton1_Pressed();
    void LabelVersion_Opening();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    aproposelemfin();

    QPushButton* pushButton1_ = nullptr;
    QWidget* canvas1_ = nullptr;
    QLabel* texteAuteur1_ = nullptr;
    QLabel* staticText4_ = nullptr;
    QLabel* staticText5_ = nullptr;
    QLabel* labelQuarnel_ = nullptr;
    QLabel* labelVersion_ = nullptr;
    QLabel* titre1_ = nullptr;
};
