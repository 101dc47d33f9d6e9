// The preferences window and the windows already open on its document.
// A characteristics editor left open while its document's units change
// follows them: its unit labels, and a library material chosen afterwards
// is converted into the new units, so that OK writes what a freshly opened
// editor would. Unit names are compared without regard to case: a document
// whose file spells its units "kg" and "CM" is in the menus' Kg and cm, and
// OK without a change keeps its results and its names as the file has them.
#include "tests/app/EndToEndSupport.h"
#include "tests/support/ui/FenetreModale.h"

#include "ui/editors/FenetreEditeur.h"
#include "ui/settings/Preferences.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>
#include <functional>

using namespace e2e;

namespace {

// The preferences command of w: each unit menu moved down from the
// document's unit by the given number of rows with the keyboard, then OK
// with Return (OK is the default button). inspecte (when given) reads the
// window first.
void preferences(Fenetre1& w, int basForce, int basLongueur, const std::function<void(Preferences&)>& inspecte = {})
{
    apptest::bringToFront(&w);
    bool ferme = false;
    testsupport::quandVisible<Preferences>([&] {
        Preferences& p = Preferences::instance();
        if (inspecte)
            inspecte(p);
        const auto descend = [](QComboBox* menu, int n) {
            menu->setFocus();
            for (int i = 0; i < n; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        };
        descend(p.findChild<QComboBox*>("PopUniteF"), basForce);
        descend(p.findChild<QComboBox*>("PopUniteLg"), basLongueur);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ferme = !p.isVisible();
        if (!ferme)
            p.boutonAnnuler()->click();
    });
    ASSERT_TRUE(choose("SaisiePref"));
    ASSERT_TRUE(ferme);
}

// Chooses row i of the editor's material list with the mouse and the keys.
void choisitMateriau(FenetreEditeur& e, int i)
{
    apptest::bringToFront(&e);
    auto* liste = e.findChild<QComboBox*>("PopMenuMaterial");
    ASSERT_TRUE(liste);
    QTest::mouseClick(liste, Qt::LeftButton); // opens the list...
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close(); // ...closed again: the keys choose
    ASSERT_EQ(QApplication::focusWidget(), liste);
    while (liste->currentIndex() < i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(liste->currentIndex(), i);
}

class UnitesFenetresOuvertesTest : public EndToEndTest {};

TEST_F(UnitesFenetresOuvertesTest, AnEditorOpenBeforeAUnitChangeConvertsTheLibraryIntoTheNewUnits)
{
    // Steel C1045 (row 2 of the library): E = 200000 N/mm2. In lbf/in2, by
    // hand: 2e11 N/m2 / (4.4497405 N/lbf x 39.370079^2 in2/m2).
    const double inParM = 39.370079;
    const double attendu = 200000 * 1e6 / (4.4497405 * inParM * inParM);
    ASSERT_NEAR(attendu, 28997645.66, 0.01);

    struct Cas {
        std::int64_t type;
        const char* ok;
        std::function<double(const ElemFin&)> young;
    };
    const auto colonne3 = [](const ElemFin& p) { return p.cCONECu->Get(1, 3); };
    const auto young = [](const ElemFin& p) { return p.Young; };
    const Cas cas[] = {
        {22, "BtOK", colonne3}, // beam editor
        {12, "BtOK", colonne3}, // bar editor
        {31, "PushButtonOK", young}, // plane and plate window
        {52, "PushButton2", young}, // material window
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        closeAll();
        Module1::PrefUniteF = "N";
        Module1::PrefUniteLg = "mm";
        QPointer<Fenetre1> w = fileNew(c.type);
        ASSERT_TRUE(w);
        QPointer<FenetreEditeur> e = elementEditor(*w);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->findChild<QLabel*>("UniteYoung")->text(), "N/mm2");

        // N and mm -> lbf and in, the editor still open.
        preferences(*w, 3, 4);
        ASSERT_EQ(w->itsContents->UniteF, "lbf");
        ASSERT_EQ(w->itsContents->UniteLg, "in");
        ASSERT_TRUE(e);
        EXPECT_EQ(e->findChild<QLabel*>("UniteYoung")->text(), "lbf/in2");

        ASSERT_NO_FATAL_FAILURE(choisitMateriau(*e, 1));
        QTest::mouseClick(e->findChild<QPushButton*>(c.ok), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_FALSE(e);
        EXPECT_DOUBLE_EQ(c.young(*w->itsContents), attendu);
    }
}

TEST_F(UnitesFenetresOuvertesTest, OkWithoutAChangeKeepsTheResultsAndTheUnitsAsTheFileSpellsThem)
{
    // A plane frame with self weight whose file spells its units "kg" and
    // "CM".
    QPointer<Fenetre1> w = fileNew(22);
    ASSERT_TRUE(w);
    w->itsContents->UniteF = "kg";
    w->itsContents->UniteLg = "CM";
    QTest::mouseClick(ctl(*w).CBpoids, Qt::LeftButton, {}, QPoint(6, ctl(*w).CBpoids->height() / 2));
    ASSERT_EQ(w->itsContents->Pesanteur, 1);
    const QString fichier = file("kgCM.dat");
    ASSERT_TRUE(saveAs(*w, fichier));
    closeWindow(w);
    w = fileOpen(fichier);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->itsContents->UniteF, "kg");
    ASSERT_EQ(w->itsContents->UniteLg, "CM");

    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    press(ctl(*w).ButDeplts);
    const std::string deplacements = dump(*w);
    ASSERT_NE(deplacements.find("[CM]"), std::string::npos) << deplacements;
    const QString avant = file("avant.dat");
    ASSERT_TRUE(saveAs(*w, avant));

    QString force, longueur;
    preferences(*w, 0, 0, [&](Preferences& p) {
        force = p.findChild<QComboBox*>("PopUniteF")->currentText();
        longueur = p.findChild<QComboBox*>("PopUniteLg")->currentText();
    });
    // The menus showed the document's units.
    EXPECT_EQ(force, "Kg");
    EXPECT_EQ(longueur, "cm");

    const ElemFin& p = *w->itsContents;
    EXPECT_EQ(p.UniteF, "kg");
    EXPECT_EQ(p.UniteLg, "CM");
    EXPECT_EQ(ctl(*w).UniteMaille->text(), "CM");
    EXPECT_TRUE(p.bCalcul);
    for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts, ctl(*w).ButGraphResult})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    press(ctl(*w).ButDeplts);
    EXPECT_EQ(dump(*w), deplacements);

    // Saved again, the file is the same, byte for byte.
    const QString apres = file("apres.dat");
    ASSERT_TRUE(saveAs(*w, apres));
    QFile a(avant), b(apres);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll());
}

} // namespace
