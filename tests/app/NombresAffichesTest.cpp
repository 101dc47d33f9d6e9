// What the user reads of numbers and results, end to end: a number wider
// than its column is shown, edited and printed as itself (never its last
// digits), and the result views on the screen are drawn again by Compute.
#include "tests/app/EndToEndSupport.h"

#include "ui/views/FenetreVue.h"

#include <QImage>
#include <QScreen>
#include <QWindow>

#include <set>
#include <string>

using namespace e2e;

namespace {

class NombresAffichesTest : public EndToEndTest {};

bool contient(const std::string& texte, const std::string& t) { return texte.find(t) != std::string::npos; }

// The number a cell shows, and the step of its last digit.
double pasAffiche(const std::string& texte)
{
    const std::size_t e = texte.find('e');
    const std::string mantisse = texte.substr(0, e);
    const std::size_t point = mantisse.find('.');
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(mantisse.size() - point - 1);
    const int exposant = e == std::string::npos ? 0 : std::stoi(texte.substr(e + 1));
    return std::pow(10.0, exposant - decimales);
}

std::set<FenetreVue*> vuesOuvertes()
{
    std::set<FenetreVue*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FenetreVue*>(w); f && f->isVisible())
            s.insert(f);
    return s;
}

// What the screen shows of a widget, as last painted (no new paint).
QImage aLEcran(QWidget* w)
{
    QCoreApplication::processEvents();
    const QPoint o = w->mapTo(w->window(), QPoint(0, 0));
    return w->window()
        ->windowHandle()
        ->screen()
        ->grabWindow(w->window()->winId(), o.x(), o.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A steel cantilever in newtons and metres: 10 m, I = 1e-4 m4, extreme fibre
// 0.1 m, A = 0.01 m2, 12,345 N at its tip. The root stress M v / I is
// 12,345 x 10 x 0.1 / 1e-4 = 123,450,000 Pa, nine digits in a column of
// eight: the grid and the printout show it whole in exponential form.
TEST_F(NombresAffichesTest, TheRootStressOfASteelCantileverInPascalsReadsAsItself)
{
    Fenetre1* w = fileNew(22);
    ASSERT_TRUE(w);
    typeInto(*w, 1, 2, "10");
    press(ctl(*w).ButEditElts);
    typeInto(*w, 3, 1, "210000000000");
    typeInto(*w, 4, 1, "0.01");
    typeInto(*w, 5, 1, "0.0001");
    typeInto(*w, 6, 1, "0.1");
    press(ctl(*w).ButEditFponct);
    typeInto(*w, 3, 1, "-12345");
    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    press(ctl(*w).ButContraintes);
    ASSERT_EQ(w->BoundTable()->quoi, 12);

    // Bending stress at the root, then von Mises with the shear 12,345 / 0.01.
    const double vonMises = std::sqrt(123450000.0 * 123450000.0 + 3 * 1234500.0 * 1234500.0);
    const std::int64_t cVM = column(*w, "von Mises");
    ASSERT_GT(cVM, 0);
    bool racine = false;
    for (std::int64_t c = 1; c < cVM; ++c) {
        const std::string t = shown(*w, 1, c);
        if (std::fabs(std::fabs(number(*w, 1, c)) - 123450000.0) <= 0.5 * pasAffiche(t)) {
            EXPECT_EQ(t.substr(t.find_first_not_of('-')), "1.234500e+08");
            racine = true;
        }
    }
    EXPECT_TRUE(racine) << dump(*w);
    EXPECT_EQ(shown(*w, 1, cVM), "1.234685e+08");
    EXPECT_NEAR(number(*w, 1, cVM), vonMises, 0.5 * pasAffiche(shown(*w, 1, cVM)));

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("console.pdf");
    ASSERT_TRUE(printToPdf(*w, pdf));
    std::string tout;
    for (const std::string& page : pdfPages(pdf))
        tout += page;
    EXPECT_TRUE(contient(tout, "1.234500e+08")) << tout;
    EXPECT_TRUE(contient(tout, "1.234685e+08")) << tout;
    EXPECT_TRUE(contient(tout, "210000000000")) << tout; // the Young's modulus fits its column
    EXPECT_FALSE(contient(tout, "23450000.000")) << tout;
    EXPECT_FALSE(contient(tout, "23468516.111")) << tout;
}

// A node typed at x = -1234567890: the grid shows it in exponential form,
// the edit field, which has room, the whole number; an unchanged Return
// leaves the value as typed.
TEST_F(NombresAffichesTest, ANumberWiderThanItsColumnIsShownAndEditedWhole)
{
    Fenetre1* w = fileNew(12);
    ASSERT_TRUE(w);
    typeInto(*w, 1, 2, "-1234567890");
    EXPECT_EQ(w->itsContents->cCORGu->Get(2, 1), -1234567890.0);
    EXPECT_EQ(shown(*w, 2, 1), "-1.23457e+09");
    click(*w, 1, 2);
    EXPECT_EQ(ctl(*w).EditCell->text(), "-1234567890.000");
    QTest::keyClick(ctl(*w).EditCell, Qt::Key_Return);
    EXPECT_EQ(w->itsContents->cCORGu->Get(2, 1), -1234567890.0);
    // Beyond what a double holds in 27 characters, every digit it has.
    typeInto(*w, 1, 2, "-1.2345e300");
    EXPECT_EQ(shown(*w, 2, 1), "-1.2345e+300");
    click(*w, 1, 2);
    EXPECT_EQ(ctl(*w).EditCell->text(), "-1.2345e+300");
}

// A result view stays open while the data change (it then draws the data)
// and Compute: the screen shows the new results at once.
TEST_F(NombresAffichesTest, AResultViewOnTheScreenShowsTheResultsOfEachCompute)
{
    Fenetre1* w = fileNew(22);
    ASSERT_TRUE(w);
    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    const auto avant = vuesOuvertes();
    press(ctl(*w).ButGraphResult);
    FenetreVue* vue = nullptr;
    for (FenetreVue* v : vuesOuvertes())
        if (!avant.count(v))
            vue = v;
    ASSERT_TRUE(vue);
    QWidget* pict = vue->findChild<QWidget*>("Pict");
    ASSERT_TRUE(pict);
    apptest::bringToFront(vue);
    const QImage resultats = aLEcran(pict);

    // A new load: the results are gone and the view shows the data.
    apptest::bringToFront(w);
    press(ctl(*w).ButEditFponct);
    typeInto(*w, 3, 1, "-300");
    ASSERT_FALSE(w->itsContents->bCalcul);
    const QImage donnees = aLEcran(pict);
    ASSERT_NE(donnees, resultats);

    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    const QImage apres = aLEcran(pict);
    EXPECT_NE(apres, donnees) << "the view on the screen still shows the data";
    // What a new paint draws: the results of this Compute.
    EXPECT_EQ(apres, pict->grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(apres, resultats); // three times the load: another deformed shape
    apptest::shoot(vue, "vue-apres-calcul");
}
