// The beam characteristics window opened from a frame document as a user
// does it (a double click on a row of the elements table), driven with the
// mouse and the keyboard: shape pages and their calculators, a material,
// OK writing the element's row, Cancel and a bad field writing nothing, and
// the window bound to its document and to its row.
#include "tests/ui/editors/EditeursTestSupport.h"

#include "model/ElemFin.h"
#include "ui/editors/CaractPoutre.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <cmath>

using namespace edtest;

namespace {

class CaractPoutreTest : public EditeurTest {
protected:
    // A frame document with three elements, its elements table shown.
    void ouvreDocument(std::int64_t type)
    {
        w = nouveau(type);
        ASSERT_TRUE(w);
        p = w->itsContents;
        QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
        choisit(*w, "SaisieAddLine");
        choisit(*w, "SaisieAddLine");
        ASSERT_EQ(p->NELTu, 3);
        for (std::int64_t l = 1; l <= 3; ++l) {
            p->cCONECu->Put(l, 1, 1);
            p->cCONECu->Put(l, 2, 2);
            for (std::int64_t c = 3; c < p->cCONECu->NbColonnes(); ++c)
                p->cCONECu->Put(l, c, 10 * l + c);
        }
        w->MajTab();
        p->bModif = false;
    }
    CaractPoutre* ouvre(std::int64_t ligne)
    {
        return nouvelle<CaractPoutre>([&] { doubleClique(*w, 3, ligne); });
    }
    QPointer<Fenetre1> w;
    std::shared_ptr<ElemFin> p;
};

TEST_F(CaractPoutreTest, PlaneFrameRectangleAndSteelWrittenIntoTheRow)
{
    ouvreDocument(22);
    QPointer<CaractPoutre> e = ouvre(2);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), "Element N° 2");
    // Columns 3 to 7 of row 2 in the E, section, Iw, v and density rows;
    // the rows a plane frame lacks are hidden.
    EXPECT_EQ(texte(e, "TFyoung"), "23");
    EXPECT_EQ(texte(e, "TFsection"), "24.000");
    EXPECT_EQ(texte(e, "TFinertieW"), "25.000");
    EXPECT_EQ(texte(e, "TFfibreV"), "26.000");
    EXPECT_EQ(texte(e, "TFdensite"), "27.000");
    for (const char* cache :
         {"TFtrans", "LabelTrans", "UniteTrans", "TFinertieU", "TFinertieV", "TFfibreU", "TFfibreW", "UniteLgFibreW"})
        EXPECT_FALSE(controle<QWidget>(e, cache)->isVisible()) << cache;
    EXPECT_EQ(controle<QLabel>(e, "UniteYoung")->text(), "N/mm2");
    EXPECT_EQ(controle<QLabel>(e, "InertieUniteLg4w")->text(), "mm4");
    EXPECT_EQ(controle<QLabel>(e, "RectHauteurUniteLg")->text(), "mm");
    // The diameter field has the focus.
    EXPECT_EQ(QApplication::focusWidget(), controle<QWidget>(e, "RondDiametre"));

    // The rectangle page: 20 high, 10 wide.
    page(e, 2);
    EXPECT_EQ(QApplication::focusWidget(), controle<QWidget>(e, "RectHauteur"));
    tapeIci("20");
    EXPECT_EQ(texte(e, "TFsection"), ""); // the width is still missing
    touche(Qt::Key_Tab);
    tapeIci("10");
    EXPECT_EQ(texte(e, "TFsection"), "200.000");
    EXPECT_EQ(texte(e, "TFinertieW"), "6666.667");
    EXPECT_EQ(texte(e, "TFfibreV"), "10.000");
    // Steel.
    choisitMateriau(e, 0);
    EXPECT_EQ(texte(e, "TFyoung"), "216000");
    EXPECT_EQ(texte(e, "TFdensite"), "7.800");
    photo(e, "CaractPoutre_plane");

    // Return presses OK: the row, the flags, the window gone.
    saisit(e, "TFfibreV", "10");
    touche(Qt::Key_Return);
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(p->cCONECu->Get(2, 3), 216000);
    EXPECT_EQ(p->cCONECu->Get(2, 4), 200);
    EXPECT_EQ(p->cCONECu->Get(2, 5), 8000.0 * 10 / 12);
    EXPECT_EQ(p->cCONECu->Get(2, 6), 10);
    EXPECT_EQ(p->cCONECu->Get(2, 7), 7.8);
    EXPECT_EQ(p->cCONECu->Get(1, 3), 13);
    EXPECT_EQ(p->cCONECu->Get(3, 3), 33);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
    // The grid shows the new row.
    EXPECT_EQ(ctl(*w).Tableau->Data, p->cCONECu);
}

TEST_F(CaractPoutreTest, SpaceFrameTubeTypedAndAModulusTyped)
{
    ouvreDocument(23);
    QPointer<CaractPoutre> e = ouvre(3);
    ASSERT_TRUE(e);
    for (const char* nom : {"TFtrans", "TFinertieU", "TFinertieV", "TFfibreU", "TFfibreW"})
        EXPECT_TRUE(controle<QWidget>(e, nom)->isVisible()) << nom;
    // Iu shows Iv + Iw.
    EXPECT_EQ(texte(e, "TFinertieU"), QString::fromStdString(Module1::FormatNum(36 + 37)));
    page(e, 1);
    tapeIci("10");
    touche(Qt::Key_Tab);
    tapeIci("1");
    EXPECT_EQ(texte(e, "TFsection"), "28.274");
    EXPECT_EQ(texte(e, "TFinertieV"), "289.812");
    saisit(e, "TFyoung", "210 000");
    saisit(e, "TFtrans", "80000,5");
    photo(e, "CaractPoutre_space");
    bouton(e, "BtOK");
    purge();
    EXPECT_FALSE(e);
    const double pi = 3.141592654;
    EXPECT_EQ(p->cCONECu->Get(3, 3), 210000);
    EXPECT_EQ(p->cCONECu->Get(3, 4), 80000.5);
    EXPECT_NEAR(p->cCONECu->Get(3, 5), 28.2743339, 1e-7);
    EXPECT_EQ(p->cCONECu->Get(3, 6), ((std::pow(10, 4) - std::pow(8, 4)) * pi) / 64);
    EXPECT_EQ(p->cCONECu->Get(3, 8), 5);
    EXPECT_EQ(p->cCONECu->Get(3, 11), 41); // the density as it was
    EXPECT_TRUE(p->bModif);
}

TEST_F(CaractPoutreTest, CancelABadFieldAndAnUntouchedOkLeaveTheDocumentAsItWas)
{
    // The example frame, computed.
    w = nouveau(22);
    ASSERT_TRUE(w);
    p = w->itsContents;
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(p->bCalcul) << (recorder().messages.empty() ? "" : recorder().messages[0]);
    QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
    p->bModif = false;
    auto ligne = [this] {
        std::vector<double> v;
        for (std::int64_t c = 1; c <= p->cCONECu->NbColonnes(); ++c)
            v.push_back(p->cCONECu->Get(1, c));
        return v;
    };
    const std::vector<double> avant = ligne();

    // A material, then Cancel.
    QPointer<CaractPoutre> e = ouvre(1);
    choisitMateriau(e, 3);
    bouton(e, "PushButton1");
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(ligne(), avant);
    EXPECT_FALSE(p->bModif);

    // An emptied field: a beep, the window stays, nothing written; then a
    // good value goes in.
    e = ouvre(1);
    saisit(e, "TFyoung", "5");
    saisit(e, "TFdensite", "");
    ASSERT_NO_FATAL_FAILURE(okRefuse(e));
    EXPECT_TRUE(recorder().messages.empty());
    EXPECT_EQ(ligne(), avant);
    EXPECT_FALSE(p->bModif);
    EXPECT_TRUE(p->bCalcul);
    // Escape presses nothing.
    touche(Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());
    bouton(e, "PushButton1");
    purge();

    // Untouched OK: nothing written, still computed.
    e = ouvre(1);
    touche(Qt::Key_Return);
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(ligne(), avant);
    EXPECT_FALSE(p->bModif);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_TRUE(ctl(*w).ButDeplts->isEnabled());

    // A change: the results go, and their buttons with them.
    e = ouvre(1);
    saisit(e, "TFsection", "99");
    touche(Qt::Key_Return);
    purge();
    EXPECT_EQ(p->cCONECu->Get(1, 4), 99);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_FALSE(ctl(*w).ButDeplts->isEnabled());
}

TEST_F(CaractPoutreTest, BoundToItsDocumentAndToItsRow)
{
    ouvreDocument(22);
    QPointer<CaractPoutre> e1 = ouvre(1);
    QPointer<CaractPoutre> e2 = ouvre(2);
    QPointer<CaractPoutre> e3 = ouvre(3);
    QPointer<CaractPoutre> e3bis = ouvre(3);
    ASSERT_TRUE(e1 && e2 && e3 && e3bis);

    // A row inserted at row 3: the editors of rows 3 close.
    devant(w);
    clique(*w, 1, 3);
    choisit(*w, "SaisieInsLine");
    purge();
    EXPECT_EQ(p->NELTu, 4);
    EXPECT_TRUE(e1);
    EXPECT_TRUE(e2);
    EXPECT_FALSE(e3);
    EXPECT_FALSE(e3bis);
    // A row deleted before row 2: its editor closes.
    clique(*w, 1, 1);
    choisit(*w, "SaisieDelLine");
    purge();
    EXPECT_FALSE(e1);
    EXPECT_FALSE(e2);
    // Rows added at the end change no element's row.
    e1 = ouvre(1);
    choisit(*w, "SaisieAddLine");
    purge();
    EXPECT_TRUE(e1);
    // File > Close with the editor in front closes the editor alone.
    ASSERT_TRUE(devant(e1));
    EXPECT_TRUE(actif("FileClose"));
    Menu::Shared().Choose("FileClose");
    purge();
    EXPECT_FALSE(e1);
    EXPECT_TRUE(w);
    // Closing the document closes its editors.
    e2 = ouvre(2);
    ASSERT_TRUE(e2);
    ferme(w);
    purge();
    EXPECT_FALSE(e2);
}

TEST_F(CaractPoutreTest, NothingIsWrittenWhileTheDocumentComputes)
{
    w = nouveau(22);
    ASSERT_TRUE(w);
    p = w->itsContents;
    QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
    QPointer<CaractPoutre> e = ouvre(1);
    ASSERT_TRUE(e);
    saisit(e, "TFsection", "77");
    const double avant = p->cCONECu->Get(1, 4);
    // OK pressed while the solve lets pending events run.
    bool presse = false;
    QTimer::singleShot(0, e, [&] {
        presse = w->Occupe();
        recorder().clear();
        QTest::keyClick(controle<QLineEdit>(e, "TFsection"), Qt::Key_Return);
    });
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(presse);
    // The key reaches nothing: a run throws the user's input away (the
    // editor's own refusal stands behind that); only the solve's end beeps.
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(p->cCONECu->Get(1, 4), avant);
    ASSERT_TRUE(e);
    // Once the solve is over, the same OK goes through.
    ASSERT_TRUE(QTest::qWaitForWindowActive(e, 2000));
    touche(Qt::Key_Return);
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(p->cCONECu->Get(1, 4), 77);
    EXPECT_FALSE(p->bCalcul);
}

TEST_F(CaractPoutreTest, TheOtherTablesHaveNoEditor)
{
    ouvreDocument(22);
    QTest::mouseClick(ctl(*w).ButEditNoeuds, Qt::LeftButton);
    doubleClique(*w, 1, 1);
    EXPECT_TRUE(ouverts<CaractPoutre>().isEmpty());
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "There is no specific editing window");
}

} // namespace
