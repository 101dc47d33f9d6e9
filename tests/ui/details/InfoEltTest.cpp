// The element detail windows as the user opens and uses them: from the
// document window's Details button (typing the element number into its
// prompt) and from a double click on a row of the element results, offscreen,
// with real clicks and keys; the fields, the curve choices, the slider, the
// pictures, and what happens when the document changes or closes.
#include "tests/ui/DocumentTestSupport.h"
#include "tests/support/ui/CadreFenetre.h"

#include "ui/details/EnregistrerDetails.h"
#include "ui/details/InfoElt2D.h"
#include "ui/details/InfoElt3D.h"
#include "ui/grid/FDemandeNum.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QMouseEvent>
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
        QTest::mouseClick(ctl(*w).ButDetails, Qt::LeftButton);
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
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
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
    } forces[] = {{"Efx1", "0.000"}, {"Efy1", "100.000"},  {"Efm1", "100000.000"},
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
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    QTest::mouseClick(ctl(*w).ButContraintes, Qt::LeftButton);
    ASSERT_EQ(ctl(*w).Tableau->Data->quoi, 12);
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
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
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
// The frame as the desktop shows it: a title bar with a close box only and
// a size the user cannot change; a window that the desktop would put past
// the screen's available area opens inside it.
TEST_F(InfoEltTest, WindowsHaveACloseBoxOnlyAndOpenInsideTheAvailableArea)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    struct Cas {
        std::int64_t type;
        QSize taille;
    };
    const Cas cas[] = {{22, {682, 450}}, {23, {749, 492}}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.type);
        w = nouveau(k.type);
        ASSERT_TRUE(w);
        QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
        ASSERT_TRUE(w->itsContents->bCalcul);
        FenetreDetail* f = k.type == 22 ? static_cast<FenetreDetail*>(details<InfoElt2D>("1"))
                                        : static_cast<FenetreDetail*>(details<InfoElt3D>("1"));
        ASSERT_NE(f, nullptr);
        testsupport::attendCadreFixeFermetureSeule(*f, k.taille);
        f->close();
        ferme(w);
    }

    // The plane window, made as the Details button makes it but put with
    // its bottom right corner past the area's: shown against that corner.
    w = nouveau(22);
    ASSERT_TRUE(w);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    auto* f = new InfoElt2D();
    f->move(zone.right() - 200, zone.bottom() - 100);
    f->iInfoElt2D(w->itsContents, 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->isVisible());
    const QRect g = f->frameGeometry();
    EXPECT_TRUE(zone.contains(g)) << g.left() << "," << g.top();
    EXPECT_EQ(g.bottomRight(), zone.bottomRight());
    EXPECT_EQ(f->size(), QSize(682, 450));
}

TEST_F(InfoEltTest, WindowShowsNothingWhileTheResultsDoNotHold)
{
    w = nouveau(22);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    InfoElt2D* f = details<InfoElt2D>("1");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(champ(f, "Efy1"), "100.000");

    // The load at the tip becomes -200.
    ASSERT_TRUE(devant(w));
    QTest::mouseClick(ctl(*w).ButEditFponct, Qt::LeftButton);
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
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(devant(f));
    EXPECT_EQ(champ(f, "Efy1"), "200.000");
    EXPECT_GT(pixelsRouges(f), 300);
}

namespace {

// Counts the times a window comes to the front.
class Activations : public QObject {
public:
    explicit Activations(QWidget* w) { w->installEventFilter(this); }
    int nombre = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++nombre;
        return false;
    }
};

} // namespace

// A window left behind the document window follows it at once, never
// brought to the front: the example cantilever in N and m (1000 long, -100
// at its tip, node 1 clamped) shows end forces 100 / -100; the load becomes
// -300, which clears the results; Compute shows three times the end values
// and the deflection.
TEST_F(InfoEltTest, AWindowLeftBehindFollowsEachComputeAndLossOfResults)
{
    Module1::PrefUniteLg = "m";
    w = nouveau(22);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    InfoElt2D* f = details<InfoElt2D>("1");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(champ(f, "Efy1"), "100.000");
    ASSERT_EQ(champ(f, "Efy2"), "-100.000");
    QCoreApplication::processEvents();
    const double fleche = f->EtatCourbe().donnees.DefY[10];
    ASSERT_LT(fleche, 0);

    ASSERT_TRUE(devant(w));
    Activations activations(f);
    QTest::mouseClick(ctl(*w).ButEditFponct, Qt::LeftButton);
    clique(*w, 3, 1);
    tape(*w, "-300");
    ASSERT_FALSE(w->itsContents->bCalcul);
    QCoreApplication::processEvents();
    for (const char* nom : {"Efx1", "Efy1", "Efm1", "Efx2", "Efy2", "Efm2"})
        EXPECT_EQ(champ(f, nom), "") << "results lost: " << nom;
    EXPECT_FALSE(f->EtatCourbe().Tracable());

    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    ASSERT_TRUE(w->itsContents->bCalcul);
    QCoreApplication::processEvents();
    const struct {
        const char* nom;
        const char* texte;
    } forces[] = {{"Efx1", "0.000"}, {"Efy1", "300.000"},  {"Efm1", "300000.000"},
                  {"Efx2", "0.000"}, {"Efy2", "-300.000"}, {"Efm2", "0.000"}};
    for (const auto& k : forces)
        EXPECT_EQ(champ(f, k.nom), k.texte) << k.nom;
    EXPECT_NEAR(f->EtatCourbe().donnees.DefY[10], 3 * fleche, 1e-12 * std::fabs(fleche));
    EXPECT_EQ(f->EtatCourbe().donnees.uniteX, "m");
    EXPECT_EQ(activations.nombre, 0);
    EXPECT_NE(QApplication::activeWindow(), f);
}

// Two windows on one element are independent; File > Close closes the front
// one only.
TEST_F(InfoEltTest, WindowsAreIndependentAndFileCloseClosesTheFrontOne)
{
    w = nouveau(22);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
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

// Every control where the window's design puts it (window coordinates), the
// field colours, the captions and the slider's steps.
TEST_F(InfoEltTest, ControlsSitWhereTheDesignPutsThem)
{
    struct Place {
        const char* nom;
        int left, top, width, height;
    };
    const std::vector<Place> plan2D = {
        {"CvsEffortDef", 6, 37, 670, 150}, {"Efx1", 12, 66, 130, 22},        {"Efy1", 177, 153, 130, 22},
        {"Efy2", 376, 153, 130, 22},       {"Efx2", 539, 66, 130, 22},       {"Efm2", 347, 59, 130, 22},
        {"Efm1", 200, 59, 130, 22},        {"Placard1", 6, 2, 669, 32},      {"RBeffort", 26, 9, 315, 20},
        {"RBdef", 353, 9, 316, 20},        {"CourbeElem", 6, 240, 669, 159}, {"Curseur", 56, 411, 563, 19},
        {"Placard2", 6, 205, 669, 32},     {"RBAllure", 26, 211, 304, 20},   {"RBMises", 353, 211, 316, 20}};
    const std::vector<Place> plan3D = {
        {"CvsEffortDef", 5, 39, 740, 185}, {"Efx1", 14, 102, 130, 22},       {"Efy1", 80, 192, 130, 22},
        {"Efy2", 419, 192, 130, 22},       {"Efx2", 603, 102, 130, 22},      {"Efz2", 420, 89, 130, 22},
        {"Efz1", 236, 98, 130, 22},        {"EfRx1", 34, 141, 130, 22},      {"EfRx2", 587, 147, 130, 22},
        {"EfRz1", 126, 44, 130, 22},       {"EfRz2", 572, 44, 130, 22},      {"EfRy1", 221, 150, 130, 22},
        {"EfRy2", 398, 150, 130, 22},      {"Placard1", 3, 5, 739, 29},      {"RBeffort", 15, 10, 370, 20},
        {"RBdef", 394, 10, 346, 20},       {"CourbeElem", 5, 281, 737, 159}, {"Curseur", 83, 457, 563, 19},
        {"Placard2", 5, 245, 740, 32},     {"RBAllureY", 27, 251, 240, 20},  {"RBMises", 534, 251, 200, 20},
        {"RBAllureZ", 279, 251, 240, 20}};
    InfoElt2D f2;
    InfoElt3D f3;
    for (auto [f, plan] : {std::pair<QWidget*, const std::vector<Place>*>{&f2, &plan2D}, {&f3, &plan3D}}) {
        for (const Place& p : *plan) {
            QWidget* c = f->findChild<QWidget*>(p.nom);
            ASSERT_NE(c, nullptr) << p.nom;
            EXPECT_EQ(QRect(c->mapTo(f, QPoint(0, 0)), c->size()), QRect(p.left, p.top, p.width, p.height)) << p.nom;
        }
        auto* curseur = f->findChild<QSlider*>("Curseur");
        EXPECT_EQ(curseur->minimum(), 0);
        EXPECT_EQ(curseur->maximum(), 100);
        EXPECT_EQ(curseur->pageStep(), 20);
        EXPECT_EQ(curseur->singleStep(), 1);
        EXPECT_FALSE(curseur->hasTracking());
        EXPECT_TRUE(f->findChild<QRadioButton*>("RBeffort")->isChecked());
        EXPECT_FALSE(f->findChild<QRadioButton*>("RBdef")->isChecked());
        EXPECT_EQ(f->findChild<QRadioButton*>("RBMises")->text().toStdString(), Module1::Titre83());
        EXPECT_EQ(f->findChild<QRadioButton*>("RBdef")->toolTip().toStdString(), HelpFenetre::HelpRBDef());
        EXPECT_EQ(f->windowTitle(), "Sans titre");
    }
    EXPECT_EQ(f2.findChild<QRadioButton*>("RBAllure")->text().toStdString(), Module1::Titre82());
    EXPECT_EQ(f3.findChild<QRadioButton*>("RBAllureZ")->text().toStdString(), Module1::Titre85());
    // A moment field light red, a force field light green.
    EXPECT_TRUE(f2.findChild<QLineEdit*>("Efm1")->styleSheet().contains("rgb(255, 191, 191)"));
    EXPECT_TRUE(f3.findChild<QLineEdit*>("Efz2")->styleSheet().contains("rgb(130, 255, 127)"));
}

// Dragging the slider's thumb moves the cursor when the thumb is let go, not
// while it is dragged.
TEST_F(InfoEltTest, CursorMovesWhenTheThumbIsLetGo)
{
    w = nouveau(22);
    QTest::mouseClick(ctl(*w).ButCalcul, Qt::LeftButton);
    InfoElt2D* f = details<InfoElt2D>("1");
    ASSERT_NE(f, nullptr);
    auto* curseur = f->findChild<QSlider*>("Curseur");
    // The thumb sits at the left end at value 0.
    const QPoint depart(5, curseur->height() / 2);
    const QPoint arrivee(curseur->width() / 2, curseur->height() / 2);
    QTest::mousePress(curseur, Qt::LeftButton, {}, depart);
    QMouseEvent bouge(QEvent::MouseMove, arrivee, curseur->mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(curseur, &bouge);
    EXPECT_GT(curseur->sliderPosition(), 30);
    EXPECT_EQ(f->EtatCourbe().t(), 0);
    QTest::mouseRelease(curseur, Qt::LeftButton, {}, arrivee);
    EXPECT_EQ(f->EtatCourbe().t(), curseur->value());
    EXPECT_GT(f->EtatCourbe().t(), 30);
    EXPECT_LT(f->EtatCourbe().t(), 70);
}
