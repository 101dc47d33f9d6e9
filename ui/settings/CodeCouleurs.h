// The colour-scale window: the top of a problem's stress colour scale, typed
// or automatic, beside the colour strip. One shared instance, shown modally by
// the document window's Colors code command and by a click on a view window's
// scale top; OK and Cancel hide it. What it does is EtatCodeCouleurs.
#pragma once

#include "ui/settings/EtatCodeCouleurs.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CodeCouleurs : public QDialog {
    Q_OBJECT

public:
    static CodeCouleurs& instance();

    void init(const std::shared_ptr<ElemFin>& p);

    QLineEdit* champ() const { return FldRouge; }
    QCheckBox* caseAutomatique() const { return LevelAutomatic; }
    QPushButton* boutonOK() const { return PushButton1; }
    QPushButton* boutonAnnuler() const { return PushAnnuler; }
    QWidget* bande() const { return EchCouleur; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CodeCouleurs();
    void montrerEtat();
    void PushButton1_Pressed();
    void LevelAutomatic_ValueChanged(bool on);

    EtatCodeCouleurs etat_;
    bool remplissage_ = false;
    QLineEdit* FldRouge = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushAnnuler = nullptr;
    QLabel* Unite1 = nullptr;
    QWidget* EchCouleur = nullptr;
    QCheckBox* LevelAutomatic = nullptr;
};
