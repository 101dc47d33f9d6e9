// The bar characteristics window opened from a truss document by a double
// click on its elements table, driven with the mouse and the keyboard: its
// fields and units, the section area computed from each shape, a material,
// OK writing the row, a bad field and Cancel writing nothing, and the
// window bound to its document and its row.
#include "tests/ui/editors/EditeursTestSupport.h"

#include "model/ElemFin.h"
#include "ui/editors/CaractBarre.h"

#include <QLabel>

using namespace edtest;

namespace {

class CaractBarreTest : public EditeurTest {
protected:
    void SetUp() override
    {
        EditeurTest::SetUp();
        w = nouveau(13); // the example space truss
        ASSERT_TRUE(w);
        p = w->itsContents;
        QTest::mouseClick(ctl(*w).ButEditElts, Qt::LeftButton);
        p->cCONECu->Put(2, 3, 210000);
        p->cCONECu->Put(2, 4, 100.0 / 3.0);
        p->cCONECu->Put(2, 5, 7.85);
        w->MajTab();
        p->bModif = false;
    }
    CaractBarre* ouvre(std::int64_t ligne)
    {
        return nouvelle<CaractBarre>([&] { doubleClique(*w, 2, ligne); });
    }
    std::vector<double> ligne(std::int64_t l) const
    {
        return {p->cCONECu->Get(l, 3), p->cCONECu->Get(l, 4), p->cCONECu->Get(l, 5)};
    }
    QPointer<Fenetre1> w;
    std::shared_ptr<ElemFin> p;
};

TEST_F(CaractBarreTest, ARoundTubeAndAMaterialWrittenIntoTheRow)
{
    QPointer<CaractBarre> e = ouvre(2);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), "Element N° 2");
    EXPECT_EQ(texte(e, "TFyoung"), "210000");
    EXPECT_EQ(texte(e, "TFsection"), "33.333");
    EXPECT_EQ(texte(e, "TFdensite"), "7.850");
    EXPECT_EQ(controle<QLabel>(e, "UniteYoung")->text(), "N/mm2");
    EXPECT_EQ(controle<QLabel>(e, "SectionUniteLg2")->text(), "mm2");
    EXPECT_EQ(controle<QLabel>(e, "TubeRectLargeurUniteLg")->text(), "mm");
    EXPECT_EQ(QApplication::focusWidget(), controle<QWidget>(e, "RondDiametre"));

    // Round tube D 20, wall 2: 36 pi.
    page(e, 1);
    EXPECT_EQ(QApplication::focusWidget(), controle<QWidget>(e, "TubeDiametre"));
    tapeIci("20");
    EXPECT_EQ(texte(e, "TFsection"), "");
    touche(Qt::Key_Tab);
    tapeIci("2");
    EXPECT_EQ(texte(e, "TFsection"), "113.097");
    // The rectangular tube page: 20 by 10, wall 2 gives 104; cleared height
    // empties the section.
    page(e, 3);
    tapeIci("10");
    touche(Qt::Key_Tab);
    tapeIci("20");
    touche(Qt::Key_Tab);
    tapeIci("2");
    EXPECT_EQ(texte(e, "TFsection"), "104.000");
    touche(Qt::Key_Backspace);
    EXPECT_EQ(texte(e, "TFsection"), "");
    tapeIci("2");
    EXPECT_EQ(texte(e, "TFsection"), "104.000");
    choisitMateriau(e, 0);
    EXPECT_EQ(texte(e, "TFyoung"), "216000");
    EXPECT_EQ(texte(e, "TFdensite"), "7.800");
    photo(e, "CaractBarre");
    bouton(e, "BtOK");
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(ligne(2), (std::vector<double>{216000, 104, 7.8}));
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
}

TEST_F(CaractBarreTest, UntouchedOkBadFieldAndCancelWriteNothing)
{
    const std::vector<double> avant = ligne(2);
    // Untouched: the third of an area shown with three decimals stays.
    QPointer<CaractBarre> e = ouvre(2);
    touche(Qt::Key_Return);
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(ligne(2), avant);
    EXPECT_FALSE(p->bModif);

    // A typed modulus and an unreadable density: a beep, open, nothing.
    e = ouvre(2);
    saisit(e, "TFyoung", "1e5");
    saisit(e, "TFdensite", "7,8,5");
    ASSERT_NO_FATAL_FAILURE(okRefuse(e));
    EXPECT_EQ(ligne(2), avant);
    EXPECT_FALSE(p->bModif);
    // Cancel: still nothing.
    bouton(e, "PushButton1");
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(ligne(2), avant);
    EXPECT_FALSE(p->bModif);
}

TEST_F(CaractBarreTest, BoundToItsRowAndItsDocument)
{
    QPointer<CaractBarre> e1 = ouvre(1);
    QPointer<CaractBarre> e3 = ouvre(3);
    ASSERT_TRUE(e1 && e3);
    devant(w);
    clique(*w, 1, 2);
    choisit(*w, "SaisieDelLine");
    purge();
    EXPECT_TRUE(e1);
    EXPECT_FALSE(e3);
    ferme(w);
    purge();
    EXPECT_FALSE(e1);
}

} // namespace
