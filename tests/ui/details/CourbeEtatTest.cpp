// The curve canvas's geometry drawn into a recording context: axis and end
// discs, the scale that puts the farthest point 30 pixels from the edge, the
// cursor column for known canvas sizes, and the read-outs: the abscissa the
// cursor stands for and the curve's value there, with evenly and unevenly
// spaced points.
#include "tests/support/core/RecordingContext.h"
#include "tests/support/ui/TextesCoupes.h"

#include "common/Module1.h"
#include "ui/details/CourbeEtat.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::RecordingContext;
using Kind = RecordingContext::Kind;

namespace {

const platform::Colour kRouge{255, 0, 0};
const platform::Colour kNoir{0, 0, 0};

class CourbeEtatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::prefNbDigitEntier = 8;
        Module1::prefNbDigitDeci = 3;
    }
};

// 11 points at i L / 10 with values f(x), labels as the deflection's.
CourbeEtat courbe(double L, double (*f)(double))
{
    CourbeEtat e;
    e.donnees.lg = L;
    for (int i = 0; i <= 10; ++i) {
        e.donnees.abscisseX[i] = i * L / 10;
        e.donnees.DefY[i] = f(i * L / 10);
    }
    e.donnees.nameX = "u=";
    e.donnees.uniteX = "mm";
    e.donnees.nameY = "dv=";
    e.donnees.uniteY = "mm";
    e.donnees.valide = true;
    return e;
}

} // namespace

TEST_F(CourbeEtatTest, CursorColumnForKnownSizes)
{
    struct Cas {
        int W, t, colonne;
    };
    for (const Cas& k : {Cas{669, 0, 80}, Cas{669, 37, 268}, Cas{669, 50, 334}, Cas{669, 55, 359}, Cas{669, 100, 589},
                         Cas{737, 50, 368}, Cas{737, 100, 657}}) {
        CourbeEtat e;
        e.setT(k.t);
        EXPECT_EQ(e.ColonneCurseur(k.W), k.colonne) << k.W << " t " << k.t;
    }
    CourbeEtat e;
    e.setT(140);
    EXPECT_EQ(e.t(), 100);
    e.setT(-3);
    EXPECT_EQ(e.t(), 0);
}

// Canvas 669 x 159: the axis from 80 to 589 at 79.5, the discs on its ends,
// the curve in red with its highest point 30 pixels from the top, the cursor
// line from 20 to 139 and the two read-outs centred on it.
TEST_F(CourbeEtatTest, PaintsAxisCurveCursorAndReadOuts)
{
    CourbeEtat e = courbe(1000, [](double x) { return x * x / 1000; });
    e.setT(55);
    RecordingContext g;
    e.Dessine(g, 669, 159);

    const auto lignes = g.of(Kind::Line);
    ASSERT_EQ(lignes.size(), 12u); // axis, 10 segments, cursor
    EXPECT_EQ(lignes[0].v, (std::vector<double>{80, 79.5, 589, 79.5}));
    EXPECT_EQ(lignes[0].colour, kNoir);
    for (const auto& l : lignes)
        EXPECT_EQ(l.penWidth, 3);
    const auto disques = g.of(Kind::FillOval);
    ASSERT_EQ(disques.size(), 2u);
    EXPECT_EQ(disques[0].v, (std::vector<double>{74, 73.5, 12, 12}));
    EXPECT_EQ(disques[1].v, (std::vector<double>{583, 73.5, 12, 12}));

    // Segments: from point i - 1 to point i; the last point (value 1000,
    // the largest) lies 30 pixels from the top, at the right end of the axis.
    for (int i = 1; i <= 10; ++i) {
        const auto& s = lignes[i];
        EXPECT_EQ(s.colour, kRouge);
        EXPECT_NEAR(s.v[2], 80 + 509.0 * i / 10, 1e-9);
        EXPECT_NEAR(s.v[3], 79.5 - 49.5 * (i * i) / 100.0, 1e-9);
    }
    EXPECT_NEAR(lignes[10].v[3], 30, 1e-9);

    EXPECT_EQ(lignes[11].v, (std::vector<double>{359, 20, 359, 139}));
    EXPECT_EQ(lignes[11].colour, kRouge);

    // Read-outs: 550 along the element, the curve's value there halfway
    // between points 5 and 6 (250 and 360). The recording context's text is
    // 7 pixels a character and 14 high.
    const auto textes = g.of(Kind::Text);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].text, "u=550.000mm");
    EXPECT_EQ(textes[0].v[0], 359 - 77 / 2.0);
    EXPECT_EQ(textes[0].v[1], 16);
    EXPECT_EQ(textes[1].text, "dv=305.000mm");
    EXPECT_EQ(textes[1].v[0], 359 - std::trunc(12 * 7) / 2);
    EXPECT_EQ(textes[1].v[1], 153);
    EXPECT_EQ(textes[1].colour, kRouge);
}

// The read-out follows the cursor: exact points at multiples of 10, linear
// in between (t = 37 is 0.7 of the way from point 3 to point 4).
TEST_F(CourbeEtatTest, ReadOutInterpolatesBetweenPoints)
{
    CourbeEtat e = courbe(200, [](double x) { return x * x; });
    struct Cas {
        int t;
        double X, Y;
    };
    for (const Cas& k : {Cas{0, 0, 0}, Cas{100, 200, 40000}, Cas{30, 60, 3600}, Cas{37, 74, 3600 + 0.7 * 2800},
                         Cas{55, 110, (10000 + 14400) / 2.0}}) {
        e.setT(k.t);
        EXPECT_NEAR(e.AbscisseCurseur(), k.X, 1e-9) << "t " << k.t;
        EXPECT_NEAR(e.ValeurCurseur(), k.Y, 1e-9) << "t " << k.t;
    }
}

// Unevenly spaced points (a member split at 0, L/18, 3L/18, ..., L): each
// point is drawn at its own abscissa, and the read-out is the curve's value
// at the abscissa under the cursor, not at an index.
TEST_F(CourbeEtatTest, ReadOutOfUnevenlySpacedPointsIsTakenAtTheCursorsAbscissa)
{
    const double L = 1800;
    CourbeEtat e;
    e.donnees.lg = L;
    e.donnees.valide = true;
    for (int i = 0; i <= 10; ++i) {
        const double x = i == 0 ? 0 : i == 10 ? L : (2 * i - 1) * L / 18;
        e.donnees.abscisseX[i] = x;
        e.donnees.DefY[i] = 3 * x; // a straight line: interpolation is exact
    }
    for (int t : {0, 5, 37, 50, 64, 99, 100}) {
        e.setT(t);
        EXPECT_NEAR(e.AbscisseCurseur(), L * t / 100, 1e-9);
        EXPECT_NEAR(e.ValeurCurseur(), 3 * L * t / 100, 1e-9) << "t " << t;
    }
    RecordingContext g;
    e.Dessine(g, 669, 159);
    const auto lignes = g.of(Kind::Line);
    ASSERT_EQ(lignes.size(), 12u);
    EXPECT_NEAR(lignes[1].v[2], 80 + 509 * (1.0 / 18), 1e-9);
    EXPECT_NEAR(lignes[2].v[2], 80 + 509 * (3.0 / 18), 1e-9);
}

// Scale: values all 0 lie on the axis; equal negative values 30 pixels from
// the bottom.
TEST_F(CourbeEtatTest, ScaleOfFlatCurves)
{
    CourbeEtat zero = courbe(10, [](double) { return 0.0; });
    EXPECT_EQ(zero.Echelle(159), 1);
    CourbeEtat negatif = courbe(10, [](double) { return -4.0; });
    RecordingContext g;
    negatif.Dessine(g, 669, 159);
    for (int i = 1; i <= 10; ++i)
        EXPECT_NEAR(g.lines()[i][3], 159 - 30, 1e-9);
}

// No curve (none computed, results gone), a length of 0 and values that are
// not numbers: the axis and its discs only, nothing in red.
TEST_F(CourbeEtatTest, NothingButTheAxisWithoutACurve)
{
    CourbeEtat sansCourbe;
    CourbeEtat longueurNulle = courbe(0, [](double) { return 1.0; });
    CourbeEtat nan = courbe(10, [](double x) { return x > 5 ? std::nan("") : 1.0; });
    CourbeEtat invalide = courbe(10, [](double) { return 1.0; });
    invalide.donnees.valide = false;
    for (CourbeEtat* e : {&sansCourbe, &longueurNulle, &nan, &invalide}) {
        e->setT(50);
        RecordingContext g;
        e->Dessine(g, 669, 159);
        EXPECT_EQ(g.of(Kind::Line).size(), 1u);
        EXPECT_EQ(g.of(Kind::FillOval).size(), 2u);
        EXPECT_TRUE(g.of(Kind::Text).empty());
        for (const auto& op : g.ops)
            EXPECT_EQ(op.colour, kNoir);
    }
}

// Read-outs of numbers too wide for the canvas at the cursor's place, the
// cursor at either end or in the middle: each read-out lies whole inside the
// canvas, 2 pixels from its edges (7 pixels a character), and its number
// reads as the value under the cursor to the digits it shows; one that fits
// in the digit settings is written so.
TEST_F(CourbeEtatTest, ReadOutsStayWholeInsideTheCanvas)
{
    struct Cas {
        double valeur; // every point's value: the read-out is this number
        int t, W;
        const char* texte; // the bottom read-out when it is written whole
    };
    const Cas cas[] = {
        {1000000000000000.4, 0, 669, "dv=1000000000000000.400mm"}, // 25 characters centred on column 80
        {-10000000000000.002, 100, 669, "dv=-10000000000000.002mm"}, // and on column 589
        {123468516.111, 50, 669, "dv=123468516.111mm"},
        {-1e200, 0, 737, nullptr}, // 201 digits: exponential form
        {1e200, 50, 160, nullptr},
        {1.2345e8, 100, 120, nullptr}, // a canvas too narrow for the whole text
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.valeur << " t " << k.t << " W " << k.W);
        CourbeEtat e = courbe(1000, [](double) { return 0.0; });
        e.donnees.DefY.fill(k.valeur);
        e.setT(k.t);
        RecordingContext g;
        e.Dessine(g, k.W, 159);
        const auto textes = g.of(Kind::Text);
        ASSERT_EQ(textes.size(), 2u);
        for (const auto& texte : textes) {
            EXPECT_GE(texte.v[0], 2) << texte.text;
            EXPECT_LE(texte.v[0] + 7.0 * texte.text.size(), k.W - 2) << texte.text;
        }
        const std::string& bas = textes[1].text;
        if (k.texte) {
            EXPECT_EQ(bas, k.texte);
        }
        ASSERT_EQ(bas.rfind("dv=", 0), 0u) << bas;
        ASSERT_EQ(bas.substr(bas.size() - 2), "mm") << bas;
        const std::string nombre = bas.substr(3, bas.size() - 5);
        EXPECT_TRUE(LuCommeNombre(nombre, k.valeur)) << bas;
        EXPECT_TRUE(LuCommeNombre(textes[0].text.substr(2, textes[0].text.size() - 4), 10.0 * k.t)) << textes[0].text;
    }
}
