// The preferences window: what it shows for a document, what OK stores, what
// it refuses, and what the document shows afterwards. Driven through the
// document window's command and real key and mouse events.
#include "tests/ui/settings/ReglagesTestSupport.h"

#include "ui/settings/EtatPreferences.h"
#include "ui/settings/Preferences.h"
#include "ui/settings/EnregistrerReglages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace doctest;

namespace {

// Every test runs EnregistrerReglages after the base setup, so it happens before any window
// command is chosen. Each test starts from a new problem made by nouveau(12).
class PreferencesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        EnregistrerReglages();
    }

    // The document window's Preferences command, acting on the window.
    bool preferences(Fenetre1& w, const std::function<void(Preferences&)>& action)
    {
        // Chooses the "SaisiePref" menu item of w and runs action on the shared Preferences window
        // while it is up. Returns true only when the action left the window open, for example
        // after a refused OK.
        return commandeModale<Preferences>(w, "SaisiePref", action);
    }

    // Finds a control of the window by its object name. Qt's findChild returns null when no child
    // has that name or type, and the callers use the pointer without checking it.
    template <class T>
    static T* controle(Preferences& p, const char* nom)
    {
        return p.findChild<T*>(QString::fromLatin1(nom));
    }

    // Replaces the field's whole text through real key events: focus, select all, Delete, then the
    // characters. This way the field's own input handling sees the typing as a user would type it.
    static void saisit(Preferences& p, const char* champ, const QString& texte)
    {
        QLineEdit* e = controle<QLineEdit>(p, champ);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texte);
    }

    // An ASSERT inside a void helper only returns from the helper. The calling test goes on even
    // when the compute button gave no results.
    static void calcule(Fenetre1& w)
    {
        QTest::mouseClick(ctl(w).ButCalcul, Qt::LeftButton);
        ASSERT_TRUE(w.itsContents->bCalcul);
    }
};

TEST_F(PreferencesTest, ShowsTheDocumentsSwitchesAndUnitsEachTimeItOpens)
{
    QPointer<Fenetre1> w = nouveau(12);
    // Only 1 shows a switch as on, so 2 is shown unticked, just like 0.
    w->itsContents->PrefAffFext = 2; // neither 0 nor 1: shown off
    w->itsContents->PrefAffReac = 0;
    w->itsContents->UniteF = "kg"; // letter case ignored
    w->itsContents->UniteLg = "furlong"; // no such row: the last one
    ChampsPreferences vu;
    preferences(*w, [&](Preferences& p) { vu = p.Champs(); });
    EXPECT_TRUE(vu.verif && vu.affNoeud && vu.affElem && vu.affInit);
    EXPECT_FALSE(vu.affFext);
    EXPECT_FALSE(vu.affReac);
    EXPECT_EQ(vu.ampli, "10");
    // "kg" finds the "Kg" row 1, and "furlong" falls to the last length row, 6.
    EXPECT_EQ(vu.ligneUniteF, 1);
    EXPECT_EQ(vu.ligneUniteLg, 6);
    EXPECT_EQ(vu.nbEntier, "8");
    EXPECT_EQ(vu.nbDeci, "3");

    // A second opening shows the document's units now, whatever the menus
    // were left at and whatever the program's units for new documents are.
    w->itsContents->UniteF = "ton";
    w->itsContents->UniteLg = "cm";
    Module1::PrefUniteF = "lbf";
    Module1::PrefUniteLg = "in";
    // The unit change in this opening is never confirmed: commandeModale cancels the window, so
    // the document keeps "cm". The next opening must read the document again, not the menu left at
    // row 0 or the program's lbf/in.
    preferences(*w, [&](Preferences& p) {
        controle<QComboBox>(p, "PopUniteLg")->setCurrentIndex(0);
        vu = p.Champs();
    });
    preferences(*w, [&](Preferences& p) { vu = p.Champs(); });
    EXPECT_EQ(vu.ligneUniteF, 2);
    EXPECT_EQ(vu.ligneUniteLg, 1);
    EXPECT_EQ(w->itsContents->UniteLg, "cm");
}

TEST_F(PreferencesTest, ForceUnitMenuHasExactlyTheFourUnits)
{
    QPointer<Fenetre1> w = nouveau(12);
    QStringList lignes;
    preferences(*w, [&](Preferences& p) {
        QComboBox* m = controle<QComboBox>(p, "PopUniteF");
        for (int i = 0; i < m->count(); ++i)
            lignes << m->itemText(i);
    });
    EXPECT_EQ(lignes, (QStringList{"N", "Kg", "ton", "lbf"}));
}

// Only a display switch changes, and Return gives OK. The window closes, node numbers go off, and
// units and results stay. bModif still becomes true, so any OK marks the document.
TEST_F(PreferencesTest, ASwitchAloneChangesNeitherUnitsNorResults)
{
    QPointer<Fenetre1> w = nouveau(12);
    calcule(*w);
    w->itsContents->bModif = false;
    const bool ouverte = preferences(*w, [&](Preferences& p) {
        QCheckBox* noeuds = controle<QCheckBox>(p, "CheckAffNoeud");
        QTest::mouseClick(noeuds, Qt::LeftButton, {}, QPoint(8, noeuds->height() / 2));
        QTest::keyClick(&p, Qt::Key_Return); // OK is the default button
    });
    EXPECT_FALSE(ouverte);
    EXPECT_EQ(w->itsContents->PrefAffNumNoeud, 0);
    EXPECT_EQ(w->itsContents->UniteF, "N");
    EXPECT_EQ(w->itsContents->UniteLg, "mm");
    EXPECT_EQ(Module1::PrefUniteF, "N");
    EXPECT_EQ(Module1::PrefUniteLg, "mm");
    EXPECT_TRUE(w->itsContents->bCalcul);
    EXPECT_TRUE(ctl(*w).ButDeplts->isEnabled());
    EXPECT_TRUE(w->itsContents->bModif);
}

// Which results a new unit clears is tested with several documents open
// (tests/app).
TEST_F(PreferencesTest, ANewUnitRelabelsTheHeadingsAndShowsTheNodes)
{
    QPointer<Fenetre1> w = nouveau(12);
    calcule(*w);
    preferences(*w, [&](Preferences& p) {
        QComboBox* lg = controle<QComboBox>(p, "PopUniteLg");
        lg->setFocus();
        // One Down arrow in the length menu moves from row 0, mm, to row 1, cm. OK stores the unit
        // in the document and also in Module1::PrefUniteLg.
        QTest::keyClick(lg, Qt::Key_Down); // mm -> cm
        p.boutonOK()->click();
    });
    EXPECT_EQ(w->itsContents->UniteLg, "cm");
    EXPECT_EQ(Module1::PrefUniteLg, "cm"); // for the next new document
    EXPECT_EQ(ctl(*w).UniteMaille->text(), "cm");
    // After a unit change the table shows the nodes, and their column titles carry the new unit in
    // brackets.
    EXPECT_EQ(ctl(*w).Tableau->Data, w->itsContents->cCORGu);
    bool titreEnCm = false;
    for (const auto& t : w->itsContents->cCORGu->TitreCol)
        titreEnCm = titreEnCm || t.find("[cm]") != std::string::npos;
    EXPECT_TRUE(titreEnCm);
}

TEST_F(PreferencesTest, NewDigitsRebuildTheFormatsAndKeepTheResults)
{
    QPointer<Fenetre1> w = nouveau(12);
    calcule(*w);
    QTest::mouseClick(ctl(*w).ButDeplts, Qt::LeftButton);
    preferences(*w, [&](Preferences& p) {
        saisit(p, "EditNbDeci", "5");
        p.boutonOK()->click();
    });
    EXPECT_EQ(Module1::prefNbDigitDeci, 5);
    EXPECT_TRUE(w->itsContents->bCalcul);
    EXPECT_TRUE(ctl(*w).ButDeplts->isEnabled());
    // The nodes table shows its coordinates with five decimals now.
    const std::string texte = w->itsContents->cCORGu->Printf(1, 1);
    const auto point = texte.find('.');
    ASSERT_NE(point, std::string::npos);
    EXPECT_EQ(texte.size() - point - 1, 5u) << texte;
}

// Each bad value is typed alongside two valid changes: element numbers off and force unit row 3.
// OK must beep once and keep the window up. Cancel must then leave both valid changes unstored.
// The window is driven directly because each case clicks OK and then Cancel itself.
TEST_F(PreferencesTest, ARefusedFieldBeepsKeepsTheWindowUpAndStoresNothing)
{
    struct Cas {
        const char* champ;
        const char* texte;
    };
    const Cas cas[] = {
        {"EditAmpli", "1.5"},  {"EditAmpli", "-3"},    {"EditAmpli", "2e3"},
        {"EditNbEntier", "0"}, {"EditNbEntier", "21"}, {"EditNbEntier", ""},
        {"EditNbDeci", "13"},  {"EditNbDeci", "x"},    {"EditNbDeci", "99999999999999999999"},
    };
    QPointer<Fenetre1> w = nouveau(12);
    for (const Cas& c : cas) {
        recorder().clear();
        bool ouverte = false;
        devant(w);
        quandVisible<Preferences>([&] {
            Preferences& p = Preferences::instance();
            controle<QCheckBox>(p, "CheckAffElem")->setChecked(false);
            controle<QComboBox>(p, "PopUniteF")->setCurrentIndex(3);
            saisit(p, c.champ, c.texte);
            p.boutonOK()->click();
            ouverte = p.isVisible();
            p.boutonAnnuler()->click();
        });
        Menu::Shared().Choose("SaisiePref");
        EXPECT_TRUE(ouverte) << c.champ << " " << c.texte;
        EXPECT_EQ(recorder().beeps, 1) << c.champ << " " << c.texte;
        EXPECT_EQ(w->itsContents->PrefAffNumElem, 1) << c.champ << " " << c.texte;
        EXPECT_EQ(w->itsContents->UniteF, "N") << c.champ << " " << c.texte;
        EXPECT_EQ(Module1::PrefUniteF, "N") << c.champ << " " << c.texte;
    }
}

// An empty amplification is stored as 0, and the blank between digits is dropped, so "1 2" is read
// as 12.
TEST_F(PreferencesTest, BlanksBetweenDigitsAndAnEmptyAmplificationAreAccepted)
{
    QPointer<Fenetre1> w = nouveau(12);
    preferences(*w, [&](Preferences& p) {
        saisit(p, "EditAmpli", "");
        saisit(p, "EditNbEntier", "1 2");
        p.boutonOK()->click();
    });
    EXPECT_EQ(w->itsContents->ampli, 0);
    EXPECT_EQ(Module1::prefNbDigitEntier, 12);
}

TEST_F(PreferencesTest, CancelStoresNothingAndTheDocumentIsMarkedModified)
{
    QPointer<Fenetre1> w = nouveau(12);
    w->itsContents->bModif = false;
    preferences(*w, [&](Preferences& p) {
        controle<QCheckBox>(p, "CheckVerif")->setChecked(false);
        saisit(p, "EditAmpli", "50");
        // Escape is pressed first to show it does not close the window. Only the Cancel button
        // ends it, and nothing typed is stored.
        QTest::keyClick(&p, Qt::Key_Escape); // no button answers Escape
        EXPECT_TRUE(p.isVisible());
        p.boutonAnnuler()->click();
    });
    EXPECT_EQ(w->itsContents->PrefVerifData, 1);
    EXPECT_EQ(w->itsContents->ampli, 10);
    // Even a cancelled Preferences window leaves the document marked modified.
    EXPECT_TRUE(w->itsContents->bModif);
}

// Unit rows are matched without regard to letter case. An empty or unknown unit gives the menu's
// last row: 3 for force, 6 for length.
TEST(EtatPreferences, UnitRowsAreFoundWhateverTheirCase)
{
    const auto& f = EtatPreferences::UnitesForce();
    EXPECT_EQ(EtatPreferences::Ligne(f, "LBF"), 3);
    EXPECT_EQ(EtatPreferences::Ligne(f, "n"), 0);
    EXPECT_EQ(EtatPreferences::Ligne(f, ""), 3);
    const auto& l = EtatPreferences::UnitesLongueur();
    EXPECT_EQ(EtatPreferences::Ligne(l, "Ft"), 5);
    EXPECT_EQ(EtatPreferences::Ligne(l, "km"), 6);
}

} // namespace
