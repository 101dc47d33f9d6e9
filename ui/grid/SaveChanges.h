// The save-before-close prompt: a caution icon, the question "Save
// modifications before closing ?" and the buttons "No save", "Cancel" and
// "Save". One shared instance serves every document window; it is hidden,
// never closed, after each answer.
//
//     SaveChanges& dlg = SaveChanges::instance();
//     dlg.ShowModal();                  // returns once a button has hidden it
//     if (dlg.ButtonPressed == "Save") ...
//
// ButtonPressed holds exactly "Save", "NoSave" or "Cancel" (never localized).
// Return and keypad Enter press Save, Escape presses Cancel; the window has
// no close button, and a close request from the window system counts as
// Cancel.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QWidget;

class SaveChanges : public QDialog {
    Q_OBJECT
public:
    // The shared instance, built on first use.
    static SaveChanges& instance();

    std::string ButtonPressed;

    // Shows the dialog modally; returns when a button has hidden it.
    void ShowModal();

    QLabel* StaticEnregitrer() const { return staticEnregitrer; }
    QPushButton* PushEnregistrer() const { return pushEnregistrer; }
    QPushButton* PushAnnuler() const { return pushAnnuler; }
    QWidget* Canvas1() const { return canvas1; }
    QPushButton* PushNoSave() const { return pushNoSave; }

    void PushEnregistrer_Pressed();
    void PushAnnuler_Pressed();
    void PushNoSave_Pressed();

    // Escape and a close request.
    void reject() override;

private:
    SaveChanges();
    void answer(const char* word);

    QLabel* staticEnregitrer = nullptr;
    QPushButton* pushEnregistrer = nullptr;
    QPushButton* pushAnnuler = nullptr;
    QWidget* canvas1 = nullptr;
    QPushButton* pushNoSave = nullptr;
};
