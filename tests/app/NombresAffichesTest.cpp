// What the user reads of numbers and results, end to end: a number wider
// than its column is shown, edited and printed as itself (never its last
// digits), and the result views on the screen are drawn again by Compute.
#include "tests/app/EndToEndSupport.h"

#include "ui/views/FenetreVue.h"

#include <QFontMetricsF>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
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

// The number a text shows and the step of its last digit; false when the
// text is not a number.
bool litNombre(const std::string& s, double& valeur, double& pas)
{
    char* fin = nullptr;
    valeur = std::strtod(s.c_str(), &fin);
    if (s.empty() || fin != s.c_str() + s.size())
        return false;
    pas = pasAffiche(s);
    return true;
}

// Whether text reads as v to the precision it shows.
bool litComme(const std::string& texte, double v)
{
    double lu = 0, pas = 0;
    return litNombre(texte, lu, pas) && std::fabs(lu - v) <= 0.5 * pas * (1 + 1e-12);
}

// What the grid of w paints of cell (row, column) in its font (empty when
// the cell is not painted); fails the test when the text leaves the room
// between the column's lines.
std::string peint(const Fenetre1& w, std::int64_t row, std::int64_t column)
{
    const CTableau& g = *ctl(w).Tableau;
    const QFontMetricsF fm(g.font());
    const auto largeur = [&](const std::string& s) { return fm.horizontalAdvance(QString::fromStdString(s)); };
    for (const TableauEtat::Texte& t : g.Plan(g.width(), g.height(), largeur, fm.height()).textes) {
        if (t.row != row || t.column != column)
            continue;
        const double gauche = static_cast<double>(g.GaucheColonne(column) - g.Xpos);
        EXPECT_GT(t.x, gauche) << t.text;
        EXPECT_LT(t.x + largeur(t.text), gauche + static_cast<double>(g.LargeurColonne(column))) << t.text;
        return t.text;
    }
    return {};
}

} // namespace

// A steel cantilever in newtons and metres: 10 m, I = 1e-4 m4, extreme fibre
// 0.1 m, A = 0.01 m2, 12,345 N at its tip. The root stress M v / I is
// 12,345 x 10 x 0.1 / 1e-4 = 123,450,000 Pa, nine digits in a column of
// eight: its text in characters is the exponential form; the grid paints
// and the printout prints it whole, as its room in pixels allows.
TEST_F(NombresAffichesTest, TheRootStressOfASteelCantileverInPascalsReadsAsItself)
{
    Fenetre1* w = fileNew(22);
    ASSERT_TRUE(w);
    typeSteelCantilever(*w);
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
    EXPECT_TRUE(litComme(peint(*w, 1, cVM), vonMises)) << peint(*w, 1, cVM);

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("console.pdf");
    ASSERT_TRUE(printToPdf(*w, pdf));
    // The printed cells have their own room, in the printer's font: each
    // number is printed as a word of its own that reads as itself.
    std::string tout;
    for (const std::string& page : pdfPages(pdf))
        tout += page;
    std::vector<std::string> mots;
    std::istringstream lu(tout);
    for (std::string mot; lu >> mot;)
        mots.push_back(mot);
    const auto imprime = [&](double v) {
        return std::any_of(mots.begin(), mots.end(), [v](const std::string& m) { return litComme(m, v); });
    };
    EXPECT_TRUE(imprime(123450000.0)) << tout;
    EXPECT_TRUE(imprime(vonMises)) << tout;
    EXPECT_TRUE(contient(tout, "210000000000")) << tout; // the Young's modulus fits its column
    EXPECT_FALSE(imprime(23450000.0)) << tout;
    EXPECT_FALSE(imprime(23468516.111)) << tout;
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
    FenetreVue* vue = openResultView(*w);
    ASSERT_TRUE(vue);
    QWidget* pict = vue->findChild<QWidget*>("Pict");
    ASSERT_TRUE(pict);
    const QImage resultats = onScreen(pict);

    // A new load: the results are gone and the view shows the data.
    apptest::bringToFront(w);
    press(ctl(*w).ButEditFponct);
    typeInto(*w, 3, 1, "-300");
    ASSERT_FALSE(w->itsContents->bCalcul);
    const QImage donnees = onScreen(pict);
    ASSERT_NE(donnees, resultats);

    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    const QImage apres = onScreen(pict);
    EXPECT_NE(apres, donnees) << "the view on the screen still shows the data";
    // What a new paint draws: the results of this Compute.
    EXPECT_EQ(apres, pict->grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(apres, resultats); // three times the load: another deformed shape
    apptest::shoot(vue, "vue-apres-calcul");
}

// A plane frame cantilever of 1000 mm (the new document's member, node 1
// fixed), loaded at its tip. Mz = 123456789012 N.mm beside Fy = -1000 N:
// each is painted in its own cell and reads as itself. Then Fy = -1e12 N:
// the support holds Ry = 1e12 N and Rz = F L = 1e12 x 1000 = 1e15 N.mm,
// which the grid shows in their cells and the printout as two numbers.
TEST_F(NombresAffichesTest, TheReactionsOfAHeavilyLoadedCantileverReadAsThemselvesOnScreenAndOnPaper)
{
    Fenetre1* w = fileNew(22);
    ASSERT_TRUE(w);
    press(ctl(*w).ButEditFponct);
    ASSERT_EQ(column(*w, "Mz"), 4);
    typeInto(*w, 4, 1, "123456789012");
    typeInto(*w, 3, 1, "-1000");
    EXPECT_TRUE(litComme(peint(*w, 1, 4), 123456789012.0)) << peint(*w, 1, 4);
    EXPECT_TRUE(litComme(peint(*w, 1, 3), -1000.0)) << peint(*w, 1, 3);

    typeInto(*w, 4, 1, "0");
    typeInto(*w, 3, 1, "-1e12");
    ASSERT_EQ(w->itsContents->cFEXTu->Get(1, 3), -1e12);
    compute(*w);
    ASSERT_TRUE(w->itsContents->bCalcul);
    press(ctl(*w).ButReacts);
    ASSERT_EQ(w->BoundTable()->quoi, 13);
    ASSERT_EQ(column(*w, "Ry"), 3);
    ASSERT_EQ(column(*w, "Rz"), 4);
    EXPECT_TRUE(litComme(peint(*w, 1, 3), 1e12)) << peint(*w, 1, 3);
    EXPECT_TRUE(litComme(peint(*w, 1, 4), 1e15)) << peint(*w, 1, 4);
    apptest::shoot(w, "reactions-1e15");

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath("console-1e15.pdf");
    ASSERT_TRUE(printToPdf(*w, pdf));
    // The reactions table comes last: a line of it holds both reactions as
    // separate numbers.
    std::string tout;
    for (const std::string& page : pdfPages(pdf))
        tout += page;
    const std::size_t debut = tout.rfind(w->BoundTable()->TitreCol[0]);
    ASSERT_NE(debut, std::string::npos) << tout;
    bool trouve = false;
    std::istringstream lignes(tout.substr(debut));
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::istringstream mots(ligne);
        bool ry = false, rz = false;
        for (std::string mot; mots >> mot;) {
            ry = ry || litComme(mot, 1e12);
            rz = rz || litComme(mot, 1e15);
        }
        trouve = trouve || (ry && rz);
    }
    EXPECT_TRUE(trouve) << tout.substr(debut);
}
