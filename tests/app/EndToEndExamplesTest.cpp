// End to end: every problem type made with File > New, its example computed
// with the Compute button, and the displacement, stress and reaction tables
// read as the grid shows them, against hand results; the computed document
// printed to PDF (the printed numbers are the ones shown), saved, closed and
// opened again (the same tables, results still valid, the file's name as the
// title).
#include "tests/app/EndToEndSupport.h"

#include <QFileInfo>

#include <functional>
#include <map>
#include <sstream>

using namespace e2e;

namespace {

class EndToEndExamplesTest : public EndToEndTest {};

// Half a unit of the last decimal shown (3 decimals), with a margin.
constexpr double kShown = 0.0006;

// The three result tables as shown, each as its dump.
struct Shown {
    std::string displacements, stresses, reactions;
};

Shown results(Fenetre1& w)
{
    Shown s;
    press(ctl(w).ButDeplts);
    s.displacements = dump(w);
    press(ctl(w).ButContraintes);
    s.stresses = dump(w);
    press(ctl(w).ButReacts);
    s.reactions = dump(w);
    return s;
}

// What each example gives, by hand (statics, energy or beam theory), checked
// on the tables the grid shows.
struct Example {
    std::int64_t code;
    std::function<void(Fenetre1&)> displacements, stresses, reactions;
};

const std::vector<Example>& examples()
{
    static const std::vector<Example> all = {
        // Plane truss: nodes 1 (0, 0), 2 (400, 200), 3 (0, 400); bars 1-2, 2-3,
        // 3-1, E A = 200000 x 12; P = 1000 down at node 2; node 1 held in x,
        // node 3 in x and y. Node 2: the inclined bars (sin a = 1/sqrt5) carry
        // -+P / (2 sin a) = -+500 sqrt5; node 1: the vertical bar carries
        // 500 in tension. Node 2 sinks by sum N^2 L / (E A P) (energy).
        {12,
         [](Fenetre1& w) {
             const double EA = 200000.0 * 12, L = std::sqrt(200000.0), N = 500 * std::sqrt(5.0);
             const double dy2 = -(2 * N * N * L + 500.0 * 500.0 * 400.0) / EA / 1000.0;
             EXPECT_NEAR(number(w, 2, 2), dy2, kShown);
             EXPECT_NEAR(number(w, 1, 2), -500.0 * 400.0 / EA, kShown); // the vertical bar's stretch
             EXPECT_NEAR(number(w, 3, 1), 0, kShown);
             EXPECT_NEAR(number(w, 3, 2), 0, kShown);
         },
         [](Fenetre1& w) {
             const double N = 500 * std::sqrt(5.0);
             ASSERT_EQ(rows(w), 3);
             EXPECT_NEAR(number(w, 1, 1), -N / 12, kShown);
             EXPECT_NEAR(number(w, 2, 1), N / 12, kShown);
             EXPECT_NEAR(number(w, 3, 1), 500.0 / 12, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 2);
             EXPECT_EQ(shown(w, 1, 1), "1");
             EXPECT_EQ(shown(w, 2, 1), "3");
             EXPECT_NEAR(columnSum(w, 2), 0, kShown); // no load along x
             EXPECT_NEAR(columnSum(w, 3), 1000, kShown); // the load along y
             EXPECT_NEAR(number(w, 1, 2), 1000, kShown); // moments about node 3
             EXPECT_NEAR(number(w, 2, 3), 1000, kShown);
         }},
        // Space truss: bars 1-3, 2-3, 4-3 meet at node 3 (400, 200, 0), loaded
        // by 1000 down; by equilibrium of node 3 the bars from 1 and 2 carry
        // 250 sqrt6 and the bar from 4 carries -500 sqrt5.
        {13,
         [](Fenetre1& w) {
             const double EA = 200000.0 * 12, T = 250 * std::sqrt(6.0), C = 500 * std::sqrt(5.0);
             const double dy3 = -(2 * T * T * 200 * std::sqrt(6.0) + C * C * 200 * std::sqrt(5.0)) / EA / 1000.0;
             ASSERT_EQ(rows(w), 4);
             EXPECT_NEAR(number(w, 3, 2), dy3, kShown);
             EXPECT_NEAR(number(w, 3, 3), 0, kShown);
             for (int r : {1, 2, 4})
                 for (int c = 1; c <= 3; ++c)
                     EXPECT_NEAR(number(w, r, c), 0, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 3);
             EXPECT_NEAR(number(w, 1, 1), 250 * std::sqrt(6.0) / 12, kShown);
             EXPECT_NEAR(number(w, 2, 1), 250 * std::sqrt(6.0) / 12, kShown);
             EXPECT_NEAR(number(w, 3, 1), -500 * std::sqrt(5.0) / 12, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 3);
             EXPECT_NEAR(columnSum(w, 2), 0, kShown);
             EXPECT_NEAR(columnSum(w, 3), 1000, kShown);
             EXPECT_NEAR(columnSum(w, 4), 0, kShown);
             EXPECT_NEAR(number(w, 3, 3), 500, kShown); // the bar from node 4: -C sin
             EXPECT_NEAR(number(w, 1, 4), 250, kShown);
         }},
        // Plane cantilever: L 1000, E I = 200000 x 13333, P = 100 down at the
        // tip: PL^3/3EI, PL^2/2EI; root shear 100, moment P L; bending stress
        // P L v / I, shear P / A.
        {22,
         [](Fenetre1& w) {
             const double EI = 200000.0 * 13333;
             EXPECT_NEAR(number(w, 2, 2), -100 * 1e9 / (3 * EI), kShown);
             EXPECT_NEAR(number(w, 2, 3), -100 * 1e6 / (2 * EI), kShown);
             EXPECT_NEAR(number(w, 2, 1), 0, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             const double sb = 100 * 1000 * 10 / 13333.0, tau = 100 / 400.0;
             EXPECT_NEAR(number(w, 1, column(w, "normal")), 0, kShown);
             EXPECT_NEAR(number(w, 1, column(w, "Slicing")), tau, kShown);
             EXPECT_NEAR(number(w, 1, column(w, "Max. bending")), sb, kShown);
             EXPECT_NEAR(number(w, 1, column(w, "von Mises")), std::sqrt(sb * sb + 3 * tau * tau), kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             EXPECT_NEAR(number(w, 1, 2), 0, kShown);
             EXPECT_NEAR(number(w, 1, 3), 100, kShown);
             EXPECT_NEAR(number(w, 1, 4), 100000, kShown);
         }},
        // Space cantilever: 10 down along y and z at the tip of 1000.
        {23,
         [](Fenetre1& w) {
             const double EI = 200000.0 * 13333;
             EXPECT_NEAR(number(w, 2, 2), -10 * 1e9 / (3 * EI), kShown);
             EXPECT_NEAR(number(w, 2, 3), -10 * 1e9 / (3 * EI), kShown);
             EXPECT_NEAR(number(w, 2, 5), 10 * 1e6 / (2 * EI), kShown);
             EXPECT_NEAR(number(w, 2, 6), -10 * 1e6 / (2 * EI), kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             // Bending about both axes: each gives 10 x 1000 x 10 / 13333 at the
             // root; the corner fibre takes both.
             const double sb = 2 * 10 * 1000 * 10 / 13333.0;
             EXPECT_NEAR(number(w, 1, column(w, "Max. bending")), sb, kShown);
             EXPECT_NEAR(number(w, 1, column(w, "Slicing")), std::sqrt(2.0) * 10 / 400, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             EXPECT_NEAR(number(w, 1, 3), 10, kShown);
             EXPECT_NEAR(number(w, 1, 4), 10, kShown);
             // r x F at the tip (1000, 0, 0) x (0, -10, -10) = (0, 10000, -10000).
             EXPECT_NEAR(number(w, 1, 6), -10000, kShown);
             EXPECT_NEAR(number(w, 1, 7), 10000, kShown);
         }},
        // Plane stress triangle (0, 0), (10, 5), (0, 10): only node 3 is free;
        // its x stiffness is t A b^2 / (2A)^2 x E / (1 - nu^2) with b = 10 and
        // 2A = 100, its y stiffness the same with G; so u3 = 1000 / (E / 2 /
        // 0.96), sigma x = E / 0.96 x u3 / 10, sigma y = nu sigma x.
        {31,
         [](Fenetre1& w) {
             EXPECT_NEAR(number(w, 3, 1), 1000 / (0.5 * 200000 / 0.96), kShown);
             EXPECT_NEAR(number(w, 3, 2), 0, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             EXPECT_NEAR(number(w, 1, 1), 200, kShown);
             EXPECT_NEAR(number(w, 1, 2), 40, kShown);
             EXPECT_NEAR(number(w, 1, 3), 0, kShown);
             EXPECT_NEAR(number(w, 1, 4), std::sqrt(200.0 * 200 + 40 * 40 - 200 * 40), kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 2);
             EXPECT_NEAR(columnSum(w, 2), -1000, kShown);
             EXPECT_NEAR(columnSum(w, 3), 0, kShown);
             // Moments about node 1: the reaction at (0, 10) balances the load
             // 1000 along x at height 5: Rx2 x 10 = -1000 x 5 ... and both
             // x reactions share it equally.
             EXPECT_NEAR(number(w, 2, 2), -500, kShown);
             EXPECT_NEAR(number(w, 1, 2), -500, kShown);
         }},
        // Plane strain: the same triangle with E (1 - nu) / ((1 + nu)(1 - 2 nu)).
        {32,
         [](Fenetre1& w) {
             const double D11 = 200000 * 0.8 / (1.2 * 0.6);
             EXPECT_NEAR(number(w, 3, 1), 1000 / (0.5 * D11), kShown);
             EXPECT_NEAR(number(w, 3, 2), 0, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             EXPECT_NEAR(number(w, 1, 1), 200, kShown);
             EXPECT_NEAR(number(w, 1, 2), 200 * 0.2 / 0.8, kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 2);
             EXPECT_NEAR(columnSum(w, 2), -1000, kShown);
             EXPECT_NEAR(columnSum(w, 3), 0, kShown);
         }},
        // Plate 50 x 100, t 5, clamped along y = 0, 50 up at each corner of
        // the free edge: root moment 100 x 100 / 50 per unit width, stress
        // 6 M / t^2 = 48; tip deflection within 2 % of the plate strip
        // P L^3 (1 - nu^2) / (3 E I).
        {41,
         [](Fenetre1& w) {
             const double I = 50 * 125 / 12.0;
             const double strip = 100 * 1e6 * (1 - 0.04) / (3 * 200000 * I);
             EXPECT_NEAR(number(w, 2, 3), strip, 0.02 * strip);
             EXPECT_NEAR(number(w, 4, 3), strip, 0.02 * strip);
             EXPECT_EQ(shown(w, 2, 3), shown(w, 4, 3));
             for (int c = 1; c <= 3; ++c) {
                 EXPECT_NEAR(number(w, 1, c), 0, kShown);
                 EXPECT_NEAR(number(w, 3, c), 0, kShown);
             }
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             EXPECT_NEAR(std::fabs(number(w, 1, 2)), 6 * 200 / 25.0, kShown);
             EXPECT_NEAR(number(w, 1, 1), 0.2 * number(w, 1, 2), kShown);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 2);
             EXPECT_NEAR(columnSum(w, 4), -100, kShown);
             // Moments about the clamped edge: 2 x 50 x 100.
             EXPECT_NEAR(std::fabs(columnSum(w, 2)), 10000, kShown);
             EXPECT_NEAR(columnSum(w, 3), 0, kShown);
         }},
        // Solid of revolution: one ring, nodes 1 and 3 held; node 2 moves
        // only along z: Fz / (V G (b2 / 2A)^2), V = 2 pi rc A, shown with the
        // digits raised to 10 decimals (see the test).
        {52,
         [](Fenetre1& w) {
             const double V = 2 * M_PI * (200.0 / 3) * 2500, G = 210000 / 2.6;
             EXPECT_NEAR(number(w, 2, 2), 10 / (V * G * 0.02 * 0.02), 1e-9);
             EXPECT_NEAR(number(w, 2, 1), 0, 1e-9);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 1);
             // Only the shear strain 0.02 dz: Trz = G x 0.02 x dz, von Mises sqrt3 Trz.
             const double V = 2 * M_PI * (200.0 / 3) * 2500, G = 210000 / 2.6;
             const double trz = G * 0.02 * 10 / (V * G * 0.0004);
             EXPECT_NEAR(number(w, 1, 4), trz, 1e-7);
             EXPECT_NEAR(number(w, 1, 5), std::sqrt(3.0) * trz, 1e-7);
         },
         [](Fenetre1& w) {
             ASSERT_EQ(rows(w), 2);
             EXPECT_NEAR(columnSum(w, 3), -10, 1e-7);
             EXPECT_NEAR(columnSum(w, 2), 0, 1e-7);
         }},
    };
    return all;
}

std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> t;
    std::istringstream in(text);
    for (std::string s; in >> s;)
        t.push_back(s);
    return t;
}

// Whether the row texts are printed in order: on one line, or split into
// bands of columns, each band's part on a line of its own.
bool printedRow(const std::vector<std::string>& lines, const std::vector<std::string>& cells)
{
    std::size_t k = 0;
    while (k < cells.size()) {
        std::size_t best = k;
        for (const std::string& line : lines) {
            const auto t = tokens(line);
            for (std::size_t i = 0; i < t.size(); ++i) {
                std::size_t m = k;
                while (m < cells.size() && i + (m - k) < t.size() && t[i + (m - k)] == cells[m])
                    ++m;
                best = std::max(best, m);
            }
        }
        if (best == k)
            return false;
        k = best;
    }
    return true;
}

} // namespace

TEST_F(EndToEndExamplesTest, EveryExampleComputedShowsTheHandResults)
{
    for (const Example& ex : examples()) {
        SCOPED_TRACE(ex.code);
        Module1::prefNbDigitDeci = ex.code == 52 ? 10 : 3;
        recorder().clear();
        Fenetre1* w = fileNew(ex.code);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Untitled");
        EXPECT_FALSE(ctl(*w).ButDeplts->isEnabled());
        compute(*w);
        EXPECT_TRUE(recorder().messages.empty()) << recorder().messages.front();
        ASSERT_TRUE(w->itsContents->bCalcul);
        // Compute shows the displacements at once.
        EXPECT_EQ(w->BoundTable()->quoi, 11);
        for (QPushButton* b : {ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts})
            EXPECT_TRUE(b->isEnabled());
        {
            SCOPED_TRACE("displacements\n" + dump(*w));
            ex.displacements(*w);
        }
        press(ctl(*w).ButContraintes);
        EXPECT_EQ(w->BoundTable()->quoi, 12);
        {
            SCOPED_TRACE("stresses\n" + dump(*w));
            ex.stresses(*w);
        }
        press(ctl(*w).ButReacts);
        EXPECT_EQ(w->BoundTable()->quoi, 13);
        {
            SCOPED_TRACE("reactions\n" + dump(*w));
            ex.reactions(*w);
        }
        apptest::shoot(w, QString("e2e-computed-%1").arg(ex.code));
        closeAll();
    }
}

TEST_F(EndToEndExamplesTest, PrintedNumbersAreTheShownOnes)
{
    for (const Example& ex : examples()) {
        SCOPED_TRACE(ex.code);
        Fenetre1* w = fileNew(ex.code);
        ASSERT_TRUE(w);
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        // What the user reads, table by table, before printing.
        std::vector<std::vector<std::vector<std::string>>> tables;
        for (QPushButton* b : {ctl(*w).ButEditNoeuds, ctl(*w).ButDeplts, ctl(*w).ButContraintes, ctl(*w).ButReacts}) {
            press(b);
            std::vector<std::vector<std::string>> t;
            for (std::int64_t r = 1; r <= rows(*w); ++r) {
                std::vector<std::string> cells;
                for (std::int64_t c = 1; c <= columns(*w); ++c)
                    if (w->BoundTable()->largCol[static_cast<std::size_t>(c)] > 0)
                        cells.push_back(shown(*w, r, c));
                t.push_back(cells);
            }
            tables.push_back(t);
        }
        const QString pdf = file(QString("print%1.pdf").arg(ex.code));
        ASSERT_TRUE(printToPdf(*w, pdf));
        QFile::remove(
            QDir(QCoreApplication::applicationDirPath()).filePath(QString("shots/e2e-print%1.pdf").arg(ex.code)));
        QFile::copy(
            pdf, QDir(QCoreApplication::applicationDirPath()).filePath(QString("shots/e2e-print%1.pdf").arg(ex.code)));
        std::vector<std::string> lines;
        for (const std::string& page : pdfPages(pdf)) {
            std::istringstream in(page);
            for (std::string l; std::getline(in, l);)
                lines.push_back(l);
        }
        ASSERT_FALSE(lines.empty());
        for (const auto& t : tables)
            for (const auto& cells : t)
                EXPECT_TRUE(printedRow(lines, cells))
                    << "row not printed as shown: " << ::testing::PrintToString(cells);
        // Printing changes neither the data nor the results.
        EXPECT_TRUE(w->itsContents->bCalcul);
        closeAll();
    }
}

TEST_F(EndToEndExamplesTest, SaveCloseOpenGivesTheSameTablesAndResults)
{
    for (const Example& ex : examples()) {
        SCOPED_TRACE(ex.code);
        Fenetre1* w = fileNew(ex.code);
        ASSERT_TRUE(w);
        compute(*w);
        ASSERT_TRUE(w->itsContents->bCalcul);
        const Shown before = results(*w);
        std::vector<std::string> data;
        for (QPushButton* b :
             {ctl(*w).ButEditNoeuds, ctl(*w).ButEditElts, ctl(*w).ButEditFponct, ctl(*w).ButEditReac}) {
            press(b);
            data.push_back(dump(*w));
        }
        const QString time = ctl(*w).tfDureeCalcul->text();
        const QString path = file(QString("doc%1.dat").arg(ex.code));
        ASSERT_TRUE(saveAs(*w, path));
        EXPECT_EQ(w->windowTitle(), QFileInfo(path).fileName());
        EXPECT_FALSE(w->itsContents->bModif);
        closeWindow(w);
        ASSERT_TRUE(apptest::documentWindows().isEmpty());
        EXPECT_TRUE(recorder().messages.empty());

        Fenetre1* v = fileOpen(path);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->windowTitle(), QFileInfo(path).fileName());
        EXPECT_TRUE(v->itsContents->bCalcul);
        EXPECT_FALSE(v->itsContents->bModif);
        EXPECT_EQ(ctl(*v).tfDureeCalcul->text(), time);
        EXPECT_EQ(v->BoundTable()->quoi, 1);
        for (QPushButton* b : {ctl(*v).ButDeplts, ctl(*v).ButContraintes, ctl(*v).ButReacts})
            EXPECT_TRUE(b->isEnabled());
        std::size_t i = 0;
        for (QPushButton* b :
             {ctl(*v).ButEditNoeuds, ctl(*v).ButEditElts, ctl(*v).ButEditFponct, ctl(*v).ButEditReac}) {
            press(b);
            EXPECT_EQ(dump(*v), data[i++]);
        }
        const Shown after = results(*v);
        EXPECT_EQ(after.displacements, before.displacements);
        EXPECT_EQ(after.stresses, before.stresses);
        EXPECT_EQ(after.reactions, before.reactions);
        closeAll();
    }
}
