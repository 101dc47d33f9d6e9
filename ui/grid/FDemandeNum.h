// The ask-a-number dialog: asks for one whole number between a minimum and a
// maximum and hands the accepted number to the window that asked, through
// its Reponse. A text that is not digits and spaces only, or a number outside
// the range, is refused with "Incorrect numerical value" and the dialog stays
// up for another try.
//
//     FDemandeNum::instance().iFDemandeNum(window, question, 1, NELTu);
//
// The call returns at once; the dialog is application-modal. There is no
// cancel: Escape does nothing. Its close box destroys it without an answer;
// the next question builds a new one. One shared instance otherwise, hidden
// (not closed) after an accepted answer.
#pragma once

#include "ui/grid/FDemandeNumClient.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class FDemandeNum : public QDialog {
    Q_OBJECT
public:
    // The shared instance, built (and shown) when there is none.
    static FDemandeNum& instance();
    // The shared instance when one exists, else nullptr (nothing is built).
    static FDemandeNum* existing();

    std::int64_t STValeurMini = 0;
    std::int64_t STValeurMaxi = 0;
    // The window that asked; receives the answer. A window that is a QObject
    // and has been destroyed meanwhile receives nothing.
    FDemandeNumClient* STWin = nullptr;

    QLineEdit* EfReponse() const { return efReponse; }
    QLabel* STquestion() const { return stQuestion; }
    QPushButton* PushButton1() const { return pushButton1; }
    QWidget* Rectangle1() const { return rectangle1; }
    QLabel* StaticText1() const { return staticText1; }

    // The OK handler (the OK button and Return).
    void PushButton1_Pressed();
    // Asks question: proposes min, all selected, and shows the dialog.
    void iFDemandeNum(FDemandeNumClient* win, const std::string& question, std::int64_t min, std::int64_t max);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FDemandeNum();
    ~FDemandeNum() override;

    QLineEdit* efReponse = nullptr;
    QLabel* stQuestion = nullptr;
    QPushButton* pushButton1 = nullptr;
    QWidget* rectangle1 = nullptr;
    QLabel* staticText1 = nullptr;
    // Set when STWin is a QObject: tells whether it still exists.
    QPointer<QObject> winGuard;
    bool winGuarded = false;
};
