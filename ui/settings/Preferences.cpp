/*
 * The preferences window around EtatPreferences. The constructor builds the fixed-size layout
 * through ControlesReglages, Init copies a document's values into the controls, and OK gathers
 * them with Champs, hands them to EtatPreferences::Valider and, on success, refreshes the document
 * window before hiding. A single instance is kept behind a guarded pointer and made again if it is
 * destroyed.
 */
#include "ui/settings/Preferences.h"

#include "common/Module1.h"
#include "common/Texts.h"
#include "model/ElemFin.h"
#include "ui/document/Fenetre1.h"
#include "ui/settings/ControlesReglages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A QPointer turns null when the window is destroyed, so instance() then builds a new one.
QPointer<Preferences> partagee;

void remplirMenu(QComboBox* menu, const std::vector<std::string>& lignes)
{
    for (const auto& l : lignes)
        menu->addItem(qs(l));
}

} // namespace

Preferences& Preferences::instance()
{
    if (!partagee)
        partagee = new Preferences();
    return *partagee;
}

// Top-level window with a title bar, close and minimise buttons only; its size is fixed below.
Preferences::Preferences()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(qs(Module1::FpPreferences()));
    // Blocks input to every other window of the program while shown.
    setWindowModality(Qt::ApplicationModal);
    // Matches the pixel positions of the controls placed below.
    setFixedSize(305, 410);

    using namespace HelpPrefs;
    const ControlesReglages c(this);
    PushButton1 = c.bouton("PushButton1", 196, 367, 71, 20, "OK");
    // Enter presses OK; the other buttons have auto-default turned off by ControlesReglages.
    PushButton1->setDefault(true);
    CheckVerif =
        c.caseACocher("CheckVerif", 13, 3, 274, 25, Module1::FpVerifDonneesAvantCalcul(), HelpCbVerifDonnees());
    QLabel* visu = c.etiquette("StaticVisuGraph", 20, 39, 167, 16, Module1::FpVisualisationGraphique());
    // An underlined copy of the shared font, for this heading only.
    QFont souligne = c.police();
    souligne.setUnderline(true);
    visu->setFont(souligne);
    CheckAffNoeud =
        c.caseACocher("CheckAffNoeud", 13, 64, 284, 20, Module1::FpAffNumerosNoeuds(), HelpCbAffNumNoeuds());
    CheckAffElem = c.caseACocher("CheckAffElem", 13, 84, 284, 20, Module1::FpAffNumerosElts(), HelpCbAffNumElts());
    CheckAffFext = c.caseACocher("CheckAffFext", 13, 106, 284, 20, Module1::FpAffForcesExt(), HelpCbAffFext());
    CheckAffReac = c.caseACocher("CheckAffReac", 13, 132, 284, 20, Module1::FpAffAppuis(), HelpCbAffAppuis());
    c.etiquette("StaticCoef", 13, 210, 169, 16, Module1::FpCoefMultiplicateur());
    EditAmpli = c.champ("EditAmpli", 197, 207, 80, 22, HelpEfCoef());
    PushAnnuler = c.bouton("PushAnnuler", 80, 367, 71, 20, Module1::FpAnnuler());
    CheckAffInit =
        c.caseACocher("CheckAffInit", 13, 170, 284, 20, Module1::FpAffStructureInit(), HelpCbAffStructInit());
    c.separateur("Separator1", 4, 241, 292, 4);
    c.etiquette("StaticUniteLg", 20, 257, 150, 20, Module1::FpUniteLongueur());
    c.etiquette("StaticUniteF", 20, 283, 150, 20, Module1::FpUniteForce());
    PopUniteF = c.menu("PopUniteF", 172, 283, 80, 25, HelpPMForce());
    // Filled from the same lists that Ligne and Valider index, so menu rows and list indices
    // agree.
    remplirMenu(PopUniteF, EtatPreferences::UnitesForce());
    PopUniteLg = c.menu("PopUniteLg", 172, 257, 80, 25, HelpPMLong());
    remplirMenu(PopUniteLg, EtatPreferences::UnitesLongueur());
    c.separateur("Separator2", 4, 307, 292, 6);
    c.separateur("Separator3", 4, 355, 292, 6);
    EditNbEntier = c.champ("EditNbEntier", 135, 325, 35, 22, HelpEfCoef());
    EditNbDeci = c.champ("EditNbDeci", 264, 325, 32, 22, HelpEfCoef());
    // The integer-digits caption is long: it wraps over the height of its row.
    QLabel* entier = c.etiquette("StaticUniteF1", 13, 313, 118, 42, Module1::FpNbDigitEntier());
    entier->setWordWrap(true);
    c.etiquette("StaticUniteF11", 176, 326, 86, 20, Module1::FpNbDigitDeci())
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.separateur("Separator4", 5, 32, 292, 4);

    // Keyboard order: the order the controls were made in, not their places.
    QWidget* ordre[] = {PushButton1, CheckVerif,   CheckAffNoeud, CheckAffElem, CheckAffFext, CheckAffReac, EditAmpli,
                        PushAnnuler, CheckAffInit, PopUniteF,     PopUniteLg,   EditNbEntier, EditNbDeci};
    // Chains each control to the next, pairwise.
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(); });
    connect(PushAnnuler, &QPushButton::clicked, this, [this] { PushAnnuler_Pressed(); });
}

void Preferences::Init(Fenetre1& fenetre)
{
    // Kept even without a problem; OK then rejects without storing.
    myFenetre = &fenetre;
    // Without a problem, the controls keep the values they last showed.
    if (!fenetre.itsContents)
        return;
    const ChampsPreferences c = EtatPreferences::Remplir(*fenetre.itsContents);
    CheckVerif->setChecked(c.verif);
    CheckAffNoeud->setChecked(c.affNoeud);
    CheckAffElem->setChecked(c.affElem);
    CheckAffFext->setChecked(c.affFext);
    CheckAffReac->setChecked(c.affReac);
    CheckAffInit->setChecked(c.affInit);
    EditAmpli->setText(qs(c.ampli));
    // Selected so that typing replaces the amplification outright.
    EditAmpli->selectAll();
    // The unit menus show the document's units each time, so that confirming
    // the window for a switch never changes a unit by accident.
    PopUniteF->setCurrentIndex(c.ligneUniteF);
    PopUniteLg->setCurrentIndex(c.ligneUniteLg);
    EditNbEntier->setText(qs(c.nbEntier));
    EditNbDeci->setText(qs(c.nbDeci));
}

ChampsPreferences Preferences::Champs() const
{
    ChampsPreferences c;
    c.verif = CheckVerif->isChecked();
    c.affNoeud = CheckAffNoeud->isChecked();
    c.affElem = CheckAffElem->isChecked();
    c.affFext = CheckAffFext->isChecked();
    c.affReac = CheckAffReac->isChecked();
    c.affInit = CheckAffInit->isChecked();
    c.ampli = EditAmpli->text().toStdString();
    c.ligneUniteF = PopUniteF->currentIndex();
    c.ligneUniteLg = PopUniteLg->currentIndex();
    c.nbEntier = EditNbEntier->text().toStdString();
    c.nbDeci = EditNbDeci->text().toStdString();
    return c;
}

void Preferences::PushButton1_Pressed()
{
    // The document window may have closed while this one was open; the guarded pointer is then
    // null.
    Fenetre1* fenetre = myFenetre.data();
    if (!fenetre || !fenetre->itsContents) {
        reject();
        return;
    }
    ElemFin& p = *fenetre->itsContents;
    const EtatPreferences::Issue issue = EtatPreferences::Valider(p, Champs());
    // On a refusal the window stays open with the text as typed, so the user can correct it.
    if (!issue.accepte)
        return;
    // Results computed with self weight under the document's former units
    // no longer hold.
    if (issue.unitesChangees)
        fenetre->UnitesChangees();
    // The document follows the new settings: its unit label and result
    // buttons, its headings, and the nodes table from its first cell.
    p.InitEntete();
    fenetre->MajWin();
    fenetre->SetTab(p.cCORGu);
    // Hides the window and ends the exec call that showed it.
    accept();
}

// Nothing is stored before OK, so Cancel only hides.
void Preferences::PushAnnuler_Pressed() { reject(); }

void Preferences::keyPressEvent(QKeyEvent* event)
{
    // Neither button is the cancel button: Escape presses nothing.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event here keeps QDialog from rejecting on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
