// The element detail windows as the user opens and uses them: from the
// document window's Details button (typing the element number into its
// prompt) and from a double click on a row of the element results, offscreen,
// with real clicks and keys; the fields, the curve choices, the slider, the
// pictures, and what happens when the document changes or closes.
#include "tests/ui/DocumentTestSupport.h"

#include "ui/details/EnregistrerDetails.h"
#include "ui/details/InfoElt2D.h"
#include "ui/details/InfoElt3D.h"
#include "ui/grid/FDemandeNum.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

using namespace doctest;
using C = DetailElement::Courbe;

namespace {

class InfoEltTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        EnregistrerDetails();
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<FenetreDetail*>(t))
                t->close();
        if (FDemandeNum* d = FDemandeNum::existing())
            d->hide();
        ferme(w);
        DocumentTest::TearDown();
    }

    // Compute, then Details and the element number typed into the prompt.
    template <class F>
    F* details(const QString& n)
    {
        const auto avant = ouvertes<F>();
        QTest::mouseClick(w->ButDetails, Qt::LeftButton);
        FDemandeNum* d = FDemandeNum::existing();
        if (!d || !d->isVisible())
            return nullptr;
        d->EfReponse()->selectAll();
        QTest::keyClicks(d->EfReponse(), n);
        QTest::keyClick(d->EfReponse(), Qt::Key_Return);
        return nouvelle<F>(avant);
    }

    template <class F>
    static std::vector<F*> ouvertes()
    {
        std::vector<F*> r;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F*>(t); f && f->isVisible())
                r.push_back(f);
        return r;
    }
    template <class F>
    static F* nouvelle(const std::vector<F*>& avant)
    {
        for (F* f : ouvertes<F>())
            if (std::find(avant.begin(), avant.end(), f) == avant.end())
                return f;
        return nullptr;
    }

    QPointer<Fenetre1> w;
};

QString champ(QWidget* f, const char* nom)
{
    auto* e = f->findChild<QLineEdit*>(nom);
    return e ? e->text() : QStringLiteral("<none>");
}

void clique(QWidget* f, const char* nom)
{
    QWidget* b = f->findChild<QWidget*>(nom);
    ASSERT_NE(b, nullptr) << nom;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Red pixels of the curve canvas in a picture of the window.
int pixelsRouges(QWidget* f)
{
    QWidget* c = f->findChild<QWidget*>("CourbeElem");
    const QImage im = c->grab().toImage();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor p = im.pixelColor(x, y);
            if (p.red() > 200 && p.green() < 80 && p.blue() < 80)
                ++n;
        }
    return n;
}

std::string txt(double v) { return Module1::FormatNum(v); }

} // namespace

// The example cantilever (L 1000, E 200000, I 13333, -100 at its tip): the
// end forces, then the end displacements, the deflection and stress curves,
// and the cursor moved with the keyboard.
TEST_F(InfoEltTest, DetailsOpensThePlaneWindowOfTheCantilever)
{
    w = nouveau(22);
    ASSERT_TRUE(w);
    QTest::mouseClick(w->ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(w->itsContents->bCalcul);
    InfoElt2D* f = details<InfoElt2D>("1");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), Module1::Titre81() + "1");
    EXPECT_EQ(f->size(), QSize(682, 450));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Forces: T1 = P, M1 = P L, T2 = -P.
    const struct {
        const char* nom;
        const char* texte;
    } forces[] = {{"Efx1", "0.000"}, {"Efy1", "100.000"}, {"Efm1", "100000.000"},
                  {"Efx2", "0.000"}, {"Efy2", "-100.000"}, {"Efm2", "0.000"}};
    for (const auto& k : forces)
        EXPECT_EQ(champ(f, k.nom), k.texte) << k.nom;
    EXPECT_TRUE(f->findChild<QLineEdit*>("Efy1")->isReadOnly());

    const double EI = 200000.0 * 13333;
    const CourbeEtat& c = f->EtatCourbe();
    EXPECT_EQ(c.t(), 0);
    EXPECT_EQ(c.donnees.nameY, "dv=");
    EXPECT_NEAR(c.donnees.DefY[5], -5 * 100 * 1e9 / (48 * EI), 1e-9);

    // Displacements: the tip goes down by P L^3 / 3EI and turns by P L^2 / 2EI;
    // the curve stays.
    clique(f, "RBdef");
    EXPECT_FALSE(f->EffortsChoisis());
    EXPECT_EQ(champ(f, "Efy1"), "0.000");
    EXPECT_EQ(champ(f, "Efy2").toStdString(), txt(-100 * 1e9 / (3 * EI)));
    EXPECT_EQ(champ(f, "Efm2").toStdString(), txt(-100 * 1e6 / (2 * EI)));
    EXPECT_EQ(c.donnees.nameY, "dv=");
    const QString avant = photo(f, "detail2d-cantilever-displacements");

    // The stress curve; the fields stay.
    clique(f, "RBMises");
    EXPECT_EQ(f->CourbeChoisie(), C::Contrainte);
    EXPECT_EQ(c.donnees.nameY, "s=");
    EXPECT_EQ(c.donnees.uniteY, "N/mm2");
    EXPECT_EQ(champ(f, "Efy2").toStdString(), txt(-100 * 1e9 / (3 * EI)));

    // The slider, from the keyboard: a page is 20, an arrow 1.
    auto* curseur = f->findChild<QSlider*>("Curseur");
    ASSERT_NE(curseur, nullptr);
    ASSERT_TRUE(devant(f));
    curseur->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), curseur);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(c.t(), 41);
    EXPECT_EQ(f->CourbeChoisie(), C::Contrainte);
    // Back to the deflection: the cursor stays at 41 % and reads the cubic there.
    clique(f, "RBAllure");
    EXPECT_EQ(c.t(), 41);
    const double x = 410;
    EXPECT_NEAR(c.ValeurCurseur(), -100 * x * x * (3000 - x) / (6 * EI), 0.02 * 100 * x * x * (3000 - x) / (6 * EI));
    EXPECT_GT(pixelsRouges(f), 300);
    photo(f, "detail2d-cantilever-deflection");
    (void)avant;
}

// The example truss's element results: a double click on the row of bar 3
// (the vertical bar, 500 in tension) opens its window.
TEST_F(InfoEltTest, DoubleClickOnAnElementResultOpensItsWindow)
{
    w = nouveau(12);
    QTest::mouseClick(w->ButCalcul, Qt::LeftButton);
    QTest::mouseClick(w->ButContraintes, Qt::LeftButton);
    ASSERT_EQ(w->Tableau->Data->quoi, 12);
    doubleClique(*w, 1, 3);
    auto fen = ouvertes<InfoElt2D>();
    ASSERT_EQ(fen.size(), 1u);
    InfoElt2D* f = fen[0];
    EXPECT_EQ(f->windowTitle().toStdString(), Module1::Titre81() + "3");
    EXPECT_EQ(champ(f, "Efx1"), "-500.000");
    EXPECT_EQ(champ(f, "Efx2"), "-500.000");
    for (const char* nom : {"Efy1", "Efm1", "Efy2", "Efm2"})
        EXPECT_EQ(champ(f, nom), "0.000") << nom;
    clique(f, "RBMises");
    for (double s : f->EtatCourbe().donnees.DefY)
        EXPECT_NEAR(s, 500.0 / 12, 1e-9);
    EXPECT_GT(pixelsRouges(f), 300);
    photo(f, "detail2d-truss-stress");
    // Closing the document closes its detail windows.
    QPointer<InfoElt2D> garde(f);
    ferme(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull());
}

// The space frame's example cantilever (-10 along y and z at its tip): twelve
// fields, the v, w and stress curves, five page steps cross the element.
TEST_F(InfoEltTest, DetailsOpensTheSpaceWindow)
{
    w = nouveau(23);
    QTest::mouseClick(w->ButCalcul, Qt::LeftButton);
    InfoElt3D* f = details<InfoElt3D>("1");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), QSize(749, 492));
    EXPECT_EQ(champ(f, "Efx1"), "0.000");
    EXPECT_EQ(champ(f, "Efy1"), "10.000");
    EXPECT_EQ(champ(f, "Efz1"), "10.000");
    EXPECT_EQ(champ(f, "Efy2"), "-10.000");
    EXPECT_EQ(champ(f, "Efz2"), "-10.000");
    EXPECT_EQ(champ(f, "EfRx1"), "0.000");
    EXPECT_EQ(f->CourbeChoisie(), C::DeformeeV);
    const double EI = 200000.0 * 13333;
    EXPECT_NEAR(f->EtatCourbe().donnees.DefY[10], -10 * 1e9 / (3 * EI), 1e-9);

    clique(f, "RBdef");
    EXPECT_EQ(champ(f, "Efy2").toStdString(), txt(-10 * 1e9 / (3 * EI)));
    EXPECT_EQ(champ(f, "Efz2").toStdString(), txt(-10 * 1e9 / (3 * EI)));

    clique(f, "RBAllureZ");
    EXPECT_EQ(f->CourbeChoisie(), C::DeformeeW);
    EXPECT_EQ(f->EtatCourbe().donnees.nameY, "dw=");
    EXPECT_NEAR(f->EtatCourbe().donnees.DefY[5], -5 * 10 * 1e9 / (48 * EI), 1e-9);

    ASSERT_TRUE(devant(f));
    auto* curseur = f->findChild<QSlider*>("Curseur");
    curseur->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(f->EtatCourbe().t(), 100);
    EXPECT_GT(pixelsRouges(f), 300);
    photo(f, "detail3d-cantilever-w");
    clique(f, "RBMises");
    EXPECT_EQ(f->EtatCourbe().donnees.nameY, "s=");
    EXPECT_EQ(f->EtatCourbe().t(), 100);
}

// An edit in the document clears its results: the window, back in front,
// shows empty fields and no curve; once computed again it shows the new
// results.
TEST_F(InfoEltTest, WindowShowsNothingWhileTheResultsDoNotHold)
{
    w = nouveau(22);
    QTest::mouseClick(w->ButCalcul, Qt::LeftButton);
    InfoElt2D* f = details<InfoElt2D>("1");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(champ(f, "Efy1"), "100.000");

    // The load at the tip becomes -200.
    ASSERT_TRUE(devant(w));
    QTest::mouseClick(w->ButEditFponct, Qt::LeftButton);
    clique(*w, 3, 1);
    tape(*w, "-200");
    ASSERT_FALSE(w->itsContents->bCalcul);
    ASSERT_TRUE(devant(f));
    for (const char* nom : {"Efx1", "Efy1", "Efm1", "Efx2", "Efy2", "Efm2"})
        EXPECT_EQ(champ(f, nom), "") << nom;
    EXPECT_EQ(pixelsRouges(f), 0);
    EXPECT_FALSE(f->EtatCourbe().Tracable());
    photo(f, "detail2d-stale");

    ASSERT_TRUE(devant(w));
    QTest::mouseClick(w->ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(devant(f));
    EXPECT_EQ(champ(f, "Efy1"), "200.000");
    EXPECT_GT(pixelsRouges(f), 300);
}

// Two windows on one element are independent; File > Close closes the front
// one only.
TEST_F(InfoEltTest, WindowsAreIndependentAndFileCloseClosesTheFrontOne)
{
    w = nouveau(22);
    QTest::mouseClick(w->ButCalcul, Qt::LeftButton);
    QPointer<InfoElt2D> a = details<InfoElt2D>("1");
    ASSERT_TRUE(devant(w));
    QPointer<InfoElt2D> b = details<InfoElt2D>("1");
    ASSERT_TRUE(a && b && a != b);
    clique(b, "RBMises");
    EXPECT_EQ(a->CourbeChoisie(), C::DeformeeV);
    EXPECT_EQ(b->CourbeChoisie(), C::Contrainte);

    ASSERT_TRUE(devant(b));
    EXPECT_TRUE(actif("FileClose"));
    Menu::Shared().Choose("FileClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.isNull());
    ASSERT_FALSE(a.isNull());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(w->isVisible());
}
