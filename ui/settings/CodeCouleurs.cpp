/*
 * A single application-modal dialog for a color-scale setting. init gives etat_ the field's width
 * and font measurer before the document, then montrerEtat copies etat_ into the widgets. User
 * edits and the check box go back to etat_, and OK closes the dialog only when etat_.Valider
 * accepts.
 */
#include "ui/settings/CodeCouleurs.h"

#include "common/Module1.h"
#include "common/Texts.h"
#include "model/ElemFin.h"
#include "ui/drawing/BandeCouleurs.h"
#include "ui/services/TexteAjuste.h"
#include "ui/settings/ControlesReglages.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// QPointer goes null when the dialog is destroyed, so instance then makes a new one.
QPointer<CodeCouleurs> partagee;
}

CodeCouleurs& CodeCouleurs::instance()
{
    if (!partagee)
        partagee = new CodeCouleurs();
    return *partagee;
}

CodeCouleurs::CodeCouleurs()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("CodeCouleurs"));
    setWindowTitle(qs(Module1::FpCodeCouleurs()));
    setWindowModality(Qt::ApplicationModal);
    // Every child below is placed at fixed pixel coordinates inside this 366×320 size.
    setFixedSize(366, 320);

    const ControlesReglages c(this);
    QLabel* titre = c.etiquette("StaticTitre", 7, 6, 327, 44, Module1::FpDefCouleurs());
    titre->setWordWrap(true);
    titre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FldRouge = c.champ("FldRouge", 119, 64, 80, 22, HelpFenetre::HelpEfEchCont());
    PushButton1 = c.bouton("PushButton1", 230, 271, 71, 20, "OK");
    PushButton1->setDefault(true);
    PushAnnuler = c.bouton("PushAnnuler", 111, 271, 71, 20, Module1::FpAnnuler());
    Unite1 = c.etiquette("Unite1", 202, 66, 48, 18, "N/mm");
    Unite1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.etiquette("StaticText16", 251, 60, 8, 20, "2");
    EchCouleur = new BandeCouleurs(this);
    EchCouleur->setObjectName(QStringLiteral("EchCouleur"));
    EchCouleur->setGeometry(73, 58, 26, 206);
    LevelAutomatic = c.caseACocher("LevelAutomatic", 150, 133, 196, 20, Module1::EchAutomatic(), {});
    c.separateur("Line1", 0, 50, 366, 6);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(); });
    connect(PushAnnuler, &QPushButton::clicked, this, [this] { reject(); });
    connect(LevelAutomatic, &QCheckBox::toggled, this, [this](bool on) { LevelAutomatic_ValueChanged(on); });
    // textEdited fires only for user typing, not for setText in montrerEtat, so refilling the
    // field never feeds back into etat_.
    connect(FldRouge, &QLineEdit::textEdited, this, [this](const QString& t) { etat_.Saisie(t.toStdString()); });
}

void CodeCouleurs::init(const std::shared_ptr<ElemFin>& p)
{
    // The document's units, with the raised "2".
    Unite1->setText(p ? qs(p->UniteF + "/" + p->UniteLg) : QString());
    // Polishing first makes the style and font final, so Place and Mesure measure what is actually
    // drawn.
    FldRouge->ensurePolished();
    etat_.Place(TexteAjuste::Place(*FldRouge), TexteAjuste::Mesure(FldRouge->font()));
    etat_.Init(p);
    montrerEtat();
}

void CodeCouleurs::montrerEtat()
{
    // Set while the widgets are refilled, so the toggled signal from setChecked does not call
    // Basculer again.
    remplissage_ = true;
    LevelAutomatic->setChecked(etat_.Automatique());
    FldRouge->setText(qs(etat_.Texte()));
    // Keeps the start of a long number in view.
    FldRouge->setCursorPosition(0);
    FldRouge->setEnabled(etat_.ChampActif());
    remplissage_ = false;
}

void CodeCouleurs::LevelAutomatic_ValueChanged(bool on)
{
    if (remplissage_)
        return;
    etat_.Basculer(on);
    montrerEtat();
}

void CodeCouleurs::PushButton1_Pressed()
{
    if (etat_.Valider())
        accept();
}

void CodeCouleurs::keyPressEvent(QKeyEvent* event)
{
    // Neither button answers Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
