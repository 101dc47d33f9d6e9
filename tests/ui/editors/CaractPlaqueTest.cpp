// The plane and plate characteristics window and the material window of
// solids of revolution opened from their documents (a double click on the
// elements table, the characteristics menu command), driven with the mouse
// and the keyboard: fields, titles and units, OK storing what changed, a
// bad or refused value and Cancel storing nothing, one shared window that
// follows the document that asks, and closes with it.
#include "tests/ui/editors/EditeursTestSupport.h"

#include "model/ElemFin.h"
#include "ui/editors/CaractMatiere.h"
#include "ui/editors/CaractPlaque.h"

#include <QClipboard>
#include <QLabel>

using namespace edtest;

namespace {

class CaractPlaqueTest : public EditeurTest {
protected:
    Fenetre1* document(std::int64_t type)
    {
        Fenetre1* d = nouveau(type);
        EXPECT_TRUE(d);
        if (!d)
            return nullptr;
        d->itsContents->Young = 200000;
        d->itsContents->poisson = 0.3;
        d->itsContents->section = 1.0 / 3.0;
        d->itsContents->Densite = 7.85;
        d->itsContents->bModif = false;
        d->itsContents->bCalcul = true;
        return d;
    }
    template <class T>
    T* parDoubleClic(Fenetre1* d)
    {
        return nouvelle<T>([&] {
            QTest::mouseClick(ctl(*d).ButEditElts, Qt::LeftButton);
            doubleClique(*d, 1, 1);
        });
    }
};

TEST_F(CaractPlaqueTest, EachPlaneAndPlateTypeStoresWhatChanged)
{
    struct Cas {
        std::int64_t type;
        const char* titre;
    };
    for (const Cas& c : {Cas{31, "Plane Stresses"}, Cas{32, "Plane Deformations"}, Cas{41, "Board flexion"}}) {
        SCOPED_TRACE(c.titre);
        QPointer<Fenetre1> d = document(c.type);
        std::shared_ptr<ElemFin> p = d->itsContents;
        QPointer<CaractPlaque> e = parDoubleClic<CaractPlaque>(d);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->windowTitle(), c.titre);
        EXPECT_EQ(texte(e, "TFyoung"), "200000");
        EXPECT_EQ(texte(e, "TFpoisson"), "0.3");
        EXPECT_EQ(texte(e, "TFdensite"), "7.85");
        EXPECT_EQ(controle<QLabel>(e, "UniteEpaisseur")->text(), "mm");
        EXPECT_EQ(controle<QLabel>(e, "UniteYoung")->text(), "N/mm2");
        // The thickness field first, its text selected.
        EXPECT_EQ(QApplication::focusWidget(), controle<QWidget>(e, "TFEpaisseur"));
        EXPECT_EQ(controle<QLineEdit>(e, "TFEpaisseur")->selectedText(), texte(e, "TFEpaisseur"));
        if (c.type == 31)
            photo(e, "CaractPlaque");

        // Untouched OK: nothing stored (a third stays a third), no flag.
        touche(Qt::Key_Return);
        purge();
        EXPECT_FALSE(e);
        EXPECT_EQ(p->section, 1.0 / 3.0);
        EXPECT_FALSE(p->bModif);
        EXPECT_TRUE(p->bCalcul);

        // A refused value among good ones: a beep, open, nothing stored.
        e = parDoubleClic<CaractPlaque>(d);
        tapeIci("5");
        saisit(e, "TFyoung", "210000");
        saisit(e, "TFpoisson", c.type == 32 ? "0.5" : "1");
        recorder().clear();
        touche(Qt::Key_Return);
        purge();
        ASSERT_TRUE(e);
        EXPECT_EQ(recorder().beeps, 1);
        EXPECT_EQ(p->Young, 200000);
        EXPECT_EQ(p->section, 1.0 / 3.0);
        EXPECT_FALSE(p->bModif);
        // Corrected: all of it stored, the flags set, the window gone, and
        // the document's result buttons off.
        saisit(e, "TFpoisson", "0,25");
        touche(Qt::Key_Return);
        purge();
        EXPECT_FALSE(e);
        EXPECT_EQ(p->Young, 210000);
        EXPECT_EQ(p->poisson, 0.25);
        EXPECT_EQ(p->section, 5);
        EXPECT_EQ(p->Densite, 7.85);
        EXPECT_TRUE(p->bModif);
        EXPECT_FALSE(p->bCalcul);
        EXPECT_FALSE(ctl(*d).ButDeplts->isEnabled());
        ferme(d);
    }
}

TEST_F(CaractPlaqueTest, CancelAMaterialAndAZeroThicknessStoreNothing)
{
    QPointer<Fenetre1> d = document(41);
    std::shared_ptr<ElemFin> p = d->itsContents;
    QPointer<CaractPlaque> e = parDoubleClic<CaractPlaque>(d);
    const QString epaisseur = texte(e, "TFEpaisseur");
    choisitMateriau(e, 0);
    EXPECT_EQ(texte(e, "TFyoung"), "216000");
    EXPECT_EQ(texte(e, "TFpoisson"), "0.29");
    EXPECT_EQ(texte(e, "TFdensite"), "7.800");
    EXPECT_EQ(texte(e, "TFEpaisseur"), epaisseur);
    saisit(e, "TFEpaisseur", "0");
    recorder().clear();
    touche(Qt::Key_Return);
    EXPECT_EQ(recorder().beeps, 1);
    ASSERT_TRUE(e);
    bouton(e, "PushAnnuler");
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(p->Young, 200000);
    EXPECT_EQ(p->poisson, 0.3);
    EXPECT_FALSE(p->bModif);
}

TEST_F(CaractPlaqueTest, OneWindowFollowsTheDocumentThatAsksAndClosesWithIt)
{
    QPointer<Fenetre1> a = document(31);
    // b is made in other units (as after the preferences), a keeps its own.
    Module1::PrefUniteF = "Kg";
    Module1::PrefUniteLg = "cm";
    QPointer<Fenetre1> b = document(32);
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
    b->itsContents->Young = 1000;
    QPointer<CaractPlaque> e = parDoubleClic<CaractPlaque>(a);
    ASSERT_TRUE(e);
    EXPECT_EQ(controle<QLabel>(e, "UniteYoung")->text(), "N/mm2");
    saisit(e, "TFyoung", "5");
    // Asked from b: the same window, b's values, title and units; a keeps
    // its own.
    devant(b);
    Menu::Shared().Choose("SaisieCaract");
    QCoreApplication::processEvents();
    EXPECT_EQ(ouverts<CaractPlaque>().size(), 1);
    EXPECT_EQ(ouverts<CaractPlaque>().value(0), e.data());
    EXPECT_EQ(e->windowTitle(), "Plane Deformations");
    EXPECT_EQ(texte(e, "TFyoung"), "1000");
    EXPECT_EQ(controle<QComboBox>(e, "PopMenuMaterial")->count(), 16);
    EXPECT_EQ(controle<QLabel>(e, "UniteYoung")->text(), "Kg/cm2");
    EXPECT_EQ(controle<QLabel>(e, "UniteEpaisseur")->text(), "cm");
    // A library modulus (N/mm2) comes in b's units.
    choisitMateriau(e, 0);
    const double kgcm2 = 216000 * 1e6 / (9.81 * 100 * 100);
    EXPECT_NEAR(texte(e, "TFyoung").toDouble(), kgcm2, 1e-6 * kgcm2);
    saisit(e, "TFyoung", "1000");
    // The menu command marks the document modified, as it always has.
    EXPECT_TRUE(b->itsContents->bModif);
    EXPECT_FALSE(a->itsContents->bModif);
    EXPECT_EQ(a->itsContents->Young, 200000);
    // a closing leaves b's window open; b closing closes it.
    ferme(a);
    purge();
    EXPECT_TRUE(e);
    ferme(b);
    purge();
    EXPECT_FALSE(e);
}

TEST_F(CaractPlaqueTest, EditMenuActsOnTheFocusedField)
{
    QPointer<Fenetre1> d = document(31);
    QPointer<CaractPlaque> e = parDoubleClic<CaractPlaque>(d);
    ASSERT_TRUE(e);
    saisit(e, "TFyoung", "123");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(actif("EditCut"));
    EXPECT_TRUE(actif("SaisieAddLine"));
    Menu::Shared().Choose("EditCut");
    EXPECT_EQ(texte(e, "TFyoung"), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "123");
    Menu::Shared().Choose("EditPaste");
    EXPECT_EQ(texte(e, "TFyoung"), "123");
    // The line items do nothing here.
    const std::int64_t elements = d->itsContents->NELTu;
    Menu::Shared().Choose("SaisieAddLine");
    EXPECT_EQ(d->itsContents->NELTu, elements);
    bouton(e, "PushAnnuler");
    purge();
}

TEST_F(CaractPlaqueTest, SolidOfRevolutionMaterialWindow)
{
    QPointer<Fenetre1> d = document(52);
    std::shared_ptr<ElemFin> p = d->itsContents;
    QPointer<CaractMatiere> e = parDoubleClic<CaractMatiere>(d);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), "Characteristic");
    EXPECT_FALSE(e->findChild<QLineEdit*>("TFEpaisseur"));
    EXPECT_EQ(QApplication::focusWidget(), controle<QWidget>(e, "TFyoung"));
    EXPECT_EQ(controle<QLabel>(e, "UniteYoung")->text(), "N/mm2");
    photo(e, "CaractMatiere");
    // A ratio of one half is refused for a solid of revolution.
    tapeIci("190000");
    saisit(e, "TFpoisson", "0.5");
    recorder().clear();
    touche(Qt::Key_Return);
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_EQ(p->Young, 200000);
    saisit(e, "TFpoisson", "0.49");
    touche(Qt::Key_Return);
    purge();
    EXPECT_FALSE(e);
    EXPECT_EQ(p->Young, 190000);
    EXPECT_EQ(p->poisson, 0.49);
    EXPECT_EQ(p->section, 1.0 / 3.0);
    EXPECT_TRUE(p->bModif);
    EXPECT_FALSE(p->bCalcul);
}

} // namespace
