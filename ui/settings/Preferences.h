// The preferences window: a document's display and check switches,
// amplification and units, and the program's digits. One shared instance,
// shown modally by the document window's Preferences command; OK and Cancel
// hide it. What it does with its fields is EtatPreferences; this is the
// window around it.
#pragma once

#include "ui/settings/EtatPreferences.h"

#include <QDialog>
#include <QPointer>

class Fenetre1;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class Preferences : public QDialog {
    Q_OBJECT

public:
    // The shared window, made at first use (and again after it was closed).
    static Preferences& instance();

    // Fills the controls for the document window's problem and the program's
    // digits.
    void Init(Fenetre1& fenetre);

    // The controls as they stand.
    ChampsPreferences Champs() const;

    QPushButton* boutonOK() const { return PushButton1; }
    QPushButton* boutonAnnuler() const { return PushAnnuler; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Preferences();
    void PushButton1_Pressed();
    void PushAnnuler_Pressed();

    QPointer<Fenetre1> myFenetre;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushAnnuler = nullptr;
    QCheckBox* CheckVerif = nullptr;
    QCheckBox* CheckAffNoeud = nullptr;
    QCheckBox* CheckAffElem = nullptr;
    QCheckBox* CheckAffFext = nullptr;
    QCheckBox* CheckAffReac = nullptr;
    QCheckBox* CheckAffInit = nullptr;
    QLineEdit* EditAmpli = nullptr;
    QComboBox* PopUniteF = nullptr;
    QComboBox* PopUniteLg = nullptr;
    QLineEdit* EditNbEntier = nullptr;
    QLineEdit* EditNbDeci = nullptr;
};
