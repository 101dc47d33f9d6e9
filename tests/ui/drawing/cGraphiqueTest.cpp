// The canvas base: paint dispatch, colours, the stress ramp, the visibility
// test, and the symbols, marks, labels and arrows read back from a recording
// context at the pixels a hand layout gives.
#include "ui/drawing/cGraphique.h"

#include "common/Module1.h"
#include "model/ElemFin.h"
#include "tests/support/core/RecordingContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using platform::Colour;
using platform::RecordingContext;
using Kind = platform::RecordingContext::Kind;

namespace {

// The expected fixed colours; kBleu also serves as a caller's colour set before a drawing, so the
// tests can tell whether a drawing keeps it or replaces it.
const Colour kRouge{255, 0, 0};
const Colour kNoir{0, 0, 0};
const Colour kVert{0, 255, 0};
const Colour kBleu{22, 33, 204};
const Colour kGris{190, 190, 190};

// Records which drawing the paint ran.
class CanevasTemoin : public cGraphique {
public:
    // Each override appends 1 for the data drawing or 2 for the result drawing, so the vector
    // gives which drawings ran and in what order.
    std::vector<int> appels;
    void DrawGraphDonnee(platform::GraphicsContext&) override { appels.push_back(1); }
    void DrawGraphResult(platform::GraphicsContext&) override { appels.push_back(2); }
};

// Compares one recorded line given as x1, y1, x2, y2 within tol; the size check ends only this
// helper, not the whole test.
void attendLigne(const std::vector<double>& l, double x1, double y1, double x2, double y2, double tol = 1e-9)
{
    ASSERT_EQ(l.size(), 4u);
    EXPECT_NEAR(l[0], x1, tol);
    EXPECT_NEAR(l[1], y1, tol);
    EXPECT_NEAR(l[2], x2, tol);
    EXPECT_NEAR(l[3], y2, tol);
}

// The points of a polyline drawn as consecutive lines.
std::vector<std::pair<double, double>> points(const std::vector<std::vector<double>>& lignes)
{
    // The first line's start, then every line's end; it assumes each line starts where the
    // previous ended and does not check it. No lines give no points.
    std::vector<std::pair<double, double>> p;
    if (lignes.empty())
        return p;
    p.emplace_back(lignes[0][0], lignes[0][1]);
    for (const auto& l : lignes)
        p.emplace_back(l[2], l[3]);
    return p;
}

} // namespace

TEST(Canevas, PaintRunsTheDrawingOfItsModeOnly)
{
    struct Cas {
        std::int64_t mode;
        std::vector<int> attendu;
    };
    // Modes 1 and 2 each run exactly one drawing, while 0 and 3 run none; the empty ops check
    // shows the paint itself records nothing on the context.
    for (const Cas& c : {Cas{0, {}}, Cas{1, {1}}, Cas{2, {2}}, Cas{3, {}}}) {
        CanevasTemoin canevas;
        canevas.TypeAff = c.mode;
        RecordingContext g;
        canevas.Event_Paint(g);
        EXPECT_EQ(canevas.appels, c.attendu) << "mode " << c.mode;
        EXPECT_TRUE(g.ops.empty());
    }
}

TEST(Canevas, FixedColours)
{
    cGraphique c;
    EXPECT_EQ(c.redcolor(), kRouge);
    EXPECT_EQ(c.graycolor(), kGris);
    EXPECT_EQ(c.BlackColor(), kNoir);
    EXPECT_EQ(c.GreenColor(), kVert);
    EXPECT_EQ(c.magentacolor(), (Colour{130, 84, 209}));
    EXPECT_EQ(c.blueColor(), kBleu);
    EXPECT_EQ(c.yellowColor(), (Colour{255, 234, 22}));
}

TEST(Canevas, StressRampEndsMiddleAndTopsOfZeroOrLess)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double bas = 300.0 / 360.0;
    struct Cas {
        double top;
        double v;
        double teinte;
    };
    // The hue falls linearly from bas at 0 to 0 at the top and is clamped outside that range: with
    // top 100 and v 25, 300 * (1 - 25 / 100) = 225 degrees. A top of zero or less, or a NaN top,
    // gives only the two ends: bottom for v up to 0 and top above. A NaN v, or inf over an inf
    // top, lands on the bottom, and a positive inf lands on the top.
    const Cas cas[] = {
        {100, 0, bas},
        {100, 50, 150.0 / 360.0},
        {100, 100, 0},
        {100, 250, 0},
        {100, -20, bas},
        {100, 25, 225.0 / 360.0},
        // No ramp below a positive top: bottom up to 0, top colour above.
        {0, 10, 0},
        {0, 0, bas},
        {0, -10, bas},
        {-100, 20, 0},
        {-100, -50, bas},
        {-100, 0, bas},
        {nan, 5, 0},
        {nan, -5, bas},
        // Damaged values never reach the hue as a NaN.
        {100, nan, bas},
        {100, inf, 0},
        {100, -inf, bas},
        {inf, inf, bas},
    };
    // SelectCouleur reads the top from contrainte4 of the element that cElFin points to, so one
    // shared element is changed for each case.
    auto probleme = std::make_shared<ElemFin>();
    cGraphique c;
    c.cElFin = probleme;
    for (const auto& k : cas) {
        probleme->contrainte4 = k.top;
        RecordingContext g;
        g.setPenWidth(3);
        c.SelectCouleur(g, k.v);
        EXPECT_EQ(g.colour(), Colour::fromHsv(k.teinte, 1, 1)) << "top " << k.top << " v " << k.v;
        // The ramp sets only the colour and leaves the pen width as the caller set it.
        EXPECT_EQ(g.penWidth(), 3);
    }
    // The ends as red, green, blue.
    probleme->contrainte4 = 100;
    RecordingContext g;
    c.SelectCouleur(g, 0);
    EXPECT_EQ(g.colour(), (Colour{255, 0, 255}));
    c.SelectCouleur(g, 100);
    EXPECT_EQ(g.colour(), kRouge);
}

TEST(Canevas, VisibleBoxIsTheCanvasWidenedByTheMargin)
{
    cGraphique c;
    c.Width = 496;
    c.Height = 440;
    c.Marge = 100;
    struct Cas {
        cGraphique::Pixel x, y;
        bool visible;
    };
    // The box is inclusive on all four sides: x from -Marge to Width + Marge (596) and y from
    // -Marge to Height + Marge (540), so one pixel past either end is outside.
    const Cas cas[] = {
        {-100, -100, true}, {596, 540, true}, {0, 0, true},    {-101, 0, false},
        {597, 0, false},    {0, -101, false}, {0, 541, false},
    };
    for (const auto& k : cas)
        EXPECT_EQ(c.InAffichage(k.x, k.y), k.visible) << k.x << ", " << k.y;
    // Widening the margin moves all four limits by the same amount: 496 + 200 = 696 and 440 + 200
    // = 640.
    c.Marge = 200;
    EXPECT_TRUE(c.InAffichage(-200, -200));
    EXPECT_TRUE(c.InAffichage(696, 640));
    EXPECT_FALSE(c.InAffichage(697, 0));
    EXPECT_FALSE(c.InAffichage(0, 641));
}

TEST(Canevas, PixelHelperRefusesNonFiniteAndClampsHugeValues)
{
    cGraphique::Pixel p = 7;
    EXPECT_FALSE(cGraphique::VersPixel(std::numeric_limits<double>::quiet_NaN(), p));
    EXPECT_FALSE(cGraphique::VersPixel(std::numeric_limits<double>::infinity(), p));
    // A refused value leaves the output untouched, so it still holds the 7 it had before.
    EXPECT_EQ(p, 7);
    ASSERT_TRUE(cGraphique::VersPixel(-3.7, p));
    EXPECT_EQ(p, -3); // toward zero, not down
    ASSERT_TRUE(cGraphique::VersPixel(3.7, p));
    EXPECT_EQ(p, 3);
    // Finite values beyond a million pixels are clamped to plus or minus 1000000 instead of
    // overflowing the pixel type.
    ASSERT_TRUE(cGraphique::VersPixel(1e300, p));
    EXPECT_EQ(p, 1000000);
    ASSERT_TRUE(cGraphique::VersPixel(-1e300, p));
    EXPECT_EQ(p, -1000000);
}

// ---- symbols ---------------------------------------------------------------------

TEST(Symboles, PinAtTwoPlaces)
{
    struct Cas {
        cGraphique::Pixel x;
        std::vector<std::pair<double, double>> arc;
    };
    // The two centres check that truncation toward zero applies to the final coordinate and not to
    // the offset: the same arc gives 95 at x 100 but -4 (not -5) at x 0, because -4.x truncates
    // up.
    const Cas cas[] = {
        {100,
         {{95, 100},
          {95, 101},
          {95, 102},
          {97, 104},
          {98, 104},
          {100, 105},
          {101, 104},
          {102, 104},
          {104, 102},
          {104, 101},
          {105, 99}}},
        {0,
         {{-5, 100},
          {-4, 101},
          {-4, 102},
          {-2, 104},
          {-1, 104},
          {0, 105},
          {1, 104},
          {2, 104},
          {4, 102},
          {4, 101},
          {5, 99}}},
    };
    for (const auto& k : cas) {
        cGraphique c;
        RecordingContext g;
        c.DrawRotule(g, k.x, 100);
        const auto l = g.lines();
        // Seven straight strokes (stem, base and hatches) come first, then a ten-segment arc of
        // eleven points.
        ASSERT_EQ(l.size(), 7u + 10u);
        const double x = static_cast<double>(k.x);
        attendLigne(l[0], x, 105, x, 110);
        attendLigne(l[1], x - 10, 110, x + 10, 110);
        attendLigne(l[6], x + 10, 114, x + 9, 115);
        EXPECT_EQ(points({l.begin() + 7, l.end()}), k.arc);
        // Every stroke is red with pen width 2, and afterwards the context is left black with
        // width 1 rather than returned to the caller's settings.
        for (const auto& op : g.ops) {
            EXPECT_EQ(op.colour, kRouge);
            EXPECT_EQ(op.penWidth, 2);
        }
        EXPECT_EQ(g.colour(), kNoir);
        EXPECT_EQ(g.penWidth(), 1);
    }
}

TEST(Symboles, MomentTurnsWithItsSignAndVanishesNearZero)
{
    const std::vector<std::pair<double, double>> arc = {
        {112, 87}, {108, 83}, {102, 82}, {97, 82},  {91, 83},  {87, 87},   {83, 91},   {82, 97},
        {82, 102}, {83, 108}, {87, 112}, {91, 116}, {97, 117}, {102, 117}, {108, 116}, {112, 112}};
    struct Cas {
        double m;
        double yTete;
        double yPointe;
    };
    // The arc is the same for both signs. Only the arrow head is mirrored: down to 122 for a
    // positive moment and up to 78 for a negative one. 0.00001 is still large enough to draw.
    for (const Cas& k : {Cas{5, 112, 122}, Cas{-5, 88, 78}, Cas{0.00001, 112, 122}}) {
        cGraphique c;
        RecordingContext g;
        g.setColour(kBleu);
        g.setPenWidth(3);
        c.DrawMom(g, 100, 100, k.m, 0);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 17u) << k.m;
        EXPECT_EQ(points({l.begin(), l.begin() + 15}), arc);
        attendLigne(l[15], 112, k.yTete, 103, k.yTete);
        attendLigne(l[16], 112, k.yTete, 110, k.yPointe);
        EXPECT_EQ(g.ops[0].colour, kVert);
        EXPECT_EQ(g.ops[0].penWidth, 2);
        EXPECT_EQ(g.colour(), kNoir);
        EXPECT_EQ(g.penWidth(), 1);
    }
    // A magnitude of 0.000009 or less, or a NaN, draws nothing and does not even touch the
    // caller's colour and width.
    for (double m : {0.0, 0.000009, -0.000009, std::numeric_limits<double>::quiet_NaN()}) {
        cGraphique c;
        RecordingContext g;
        g.setColour(kBleu);
        g.setPenWidth(3);
        c.DrawMom(g, 100, 100, m, 0);
        EXPECT_TRUE(g.ops.empty()) << m;
        EXPECT_EQ(g.colour(), kBleu);
        EXPECT_EQ(g.penWidth(), 3);
    }
}

TEST(Symboles, RollerUprightAndTurnedDown)
{
    cGraphique c;
    RecordingContext g;
    g.setColour(kBleu);
    c.DrawAppui(g, 100, 100, 0);
    auto l = g.lines();
    ASSERT_EQ(l.size(), 9u);
    attendLigne(l[0], 103, 101, 110, 105);
    attendLigne(l[2], 109, 90, 109, 110);
    attendLigne(l[3], 116, 90, 116, 110);
    attendLigne(l[8], 120, 110, 121, 109);
    const auto ovales = g.of(Kind::Oval);
    ASSERT_EQ(ovales.size(), 3u);
    // Three 6 by 6 rollers at x 111, spaced 8 pixels apart downward from y 90.
    const double y0[] = {90, 98, 106};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ovales[i].v, (std::vector<double>{111, y0[i], 6, 6}));
    EXPECT_EQ(g.ops[0].colour, kRouge);
    EXPECT_EQ(g.ops[0].penWidth, 2);
    EXPECT_EQ(g.colour(), kNoir);
    EXPECT_EQ(g.penWidth(), 1);

    RecordingContext bas;
    // Near a quarter turn each offset (dx, dy) becomes (-dy, dx): the first line's (3, 1) and (10,
    // 5) become (-1, 3) and (-5, 10), that is (99, 103) to (95, 110). The tolerance covers the
    // rounded value of pi / 2.
    c.DrawAppui(bas, 100, 100, 1.570796327);
    attendLigne(bas.lines()[0], 99, 103, 95, 110, 1e-6);
}

TEST(Symboles, ClampTurnsTheOtherWayAndRotationRestraint)
{
    cGraphique c;
    RecordingContext g;
    c.DrawMasse(g, 100, 100, 0);
    auto l = g.lines();
    ASSERT_EQ(l.size(), 6u);
    attendLigne(l[0], 97, 110, 97, 90);
    attendLigne(l[5], 97, 95, 92, 90);
    EXPECT_EQ(g.ops[0].colour, kRouge);
    EXPECT_EQ(g.colour(), kNoir);
    EXPECT_EQ(g.penWidth(), 1);

    RecordingContext tourne;
    // The clamp turns the opposite way to the roller: (dx, dy) becomes (dy, -dx), so (-3, 10) and
    // (-3, -10) become (110, 103) and (90, 103).
    c.DrawMasse(tourne, 100, 100, 1.570796327);
    attendLigne(tourne.lines()[0], 110, 103, 90, 103, 1e-6);

    RecordingContext r;
    c.DrawRrot(r, 50, 60, 0);
    l = r.lines();
    ASSERT_EQ(l.size(), 5u);
    // The rotation restraint is a 14-pixel bar from the point, and a quarter turn sends it to (50,
    // 74), as the roller's rotation would.
    attendLigne(l[0], 50, 60, 64, 60);
    attendLigne(l[1], 57, 63, 57, 57);
    attendLigne(l[4], 62, 63, 57, 63);
    RecordingContext r2;
    c.DrawRrot(r2, 50, 60, 1.570796327);
    attendLigne(r2.lines()[0], 50, 60, 50, 74, 1e-6);
    // After drawing the restraint, the context is left black.
    EXPECT_EQ(r2.colour(), kNoir);
}

TEST(Symboles, ArcBounds)
{
    cGraphique c;
    RecordingContext g;
    c.DrawArc(g, 0, 0, 10, 90, 90); // one point, no line
    c.DrawArc(g, 0, 0, 10, 100, 90); // nothing
    EXPECT_TRUE(g.ops.empty());
    // Angles are in degrees with an 18-degree step, and y grows upward on screen: the first step
    // gives 10 cos 18 = 9.51 and -10 sin 18 = -3.09, truncated to (9, -3).
    c.DrawArc(g, 0, 0, 10, 0, 90); // 0, 18, ..., 90: six points
    const auto l = g.lines();
    ASSERT_EQ(l.size(), 5u);
    attendLigne(l[0], 10, 0, 9, -3);
    attendLigne(l[4], 3, -9, 0, -10); // cos of the written pi / 2 just below 0 truncates to 0
}

// ---- marks, labels, arrows -----------------------------------------------------------

TEST(Marques, PointNumberAndValueLabels)
{
    cGraphique c;
    RecordingContext g;
    g.setColour(kBleu);
    c.DrawPoint(g, 10, 20);
    c.DrawNum(g, 50, 60, 7);
    c.DrawNum(g, 50, 60, -12);
    c.DrawVal(g, 5, 6, 12.75);
    ASSERT_EQ(g.ops.size(), 4u);
    EXPECT_EQ(g.ops[0].kind, Kind::FillOval);
    // A point is a filled 6 by 6 oval centred on it, so (10, 20) starts at (7, 17).
    EXPECT_EQ(g.ops[0].v, (std::vector<double>{7, 17, 6, 6}));
    EXPECT_EQ(g.ops[1].text, "7");
    // A number's text is placed 3 pixels above the given y.
    EXPECT_EQ(g.ops[1].v, (std::vector<double>{50, 57, 100}));
    EXPECT_EQ(g.ops[2].text, "-12");
    // The value itself, not its integer part.
    EXPECT_EQ(g.ops[3].text, "12.75");
    EXPECT_EQ(g.ops[3].v, (std::vector<double>{5, 6, 0}));
    // These four marks draw in the caller's colour and leave it set. The grey point instead
    // switches the context to grey and leaves it grey.
    for (const auto& op : g.ops)
        EXPECT_EQ(op.colour, kBleu);
    EXPECT_EQ(g.colour(), kBleu);

    c.DrawPointGray(g, 0, 0);
    EXPECT_EQ(g.ops.back().colour, kGris);
    EXPECT_EQ(g.colour(), kGris);
}

TEST(Marques, BoxedValueLabel)
{
    // DrawDble formats with these two global settings, and three decimals give "12.700".
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    cGraphique c;
    RecordingContext g;
    g.setColour(kRouge);
    c.DrawDble(g, 200, 100, 12.7);
    // "12.700": 6 characters of 7 pixels, line height 14.
    ASSERT_EQ(g.ops.size(), 3u);
    EXPECT_EQ(g.ops[0].kind, Kind::FillRect);
    EXPECT_EQ(g.ops[0].colour, (Colour{255, 255, 255}));
    // The box is the text plus a 3-pixel pad on each side: 6 * 7 + 6 = 48 wide and 14 + 6 = 20
    // high. The text sits at (x + 3, y + 14).
    EXPECT_EQ(g.ops[0].v, (std::vector<double>{200, 100, 48, 20}));
    EXPECT_EQ(g.ops[1].kind, Kind::Rect);
    EXPECT_EQ(g.ops[1].colour, kNoir);
    // The white fill comes first, then the black outline on the same rectangle, then the text in
    // the caller's colour, which stays set afterwards.
    EXPECT_EQ(g.ops[1].v, g.ops[0].v);
    EXPECT_EQ(g.ops[2].text, "12.700");
    EXPECT_EQ(g.ops[2].colour, kRouge);
    EXPECT_EQ(g.ops[2].v, (std::vector<double>{203, 114, 100}));
    EXPECT_EQ(g.colour(), kRouge);
}

TEST(Marques, ArrowHeadsAndLoadArrowState)
{
    cGraphique c;
    struct Cas {
        double x2, y2, ax, ay, bx, by;
    };
    // The shaft comes first, then two head strokes ending at the tip. For a horizontal shaft they
    // mirror each other in y, and a tolerance of 0.01 is used because the head points are
    // fractional.
    for (const Cas& k : {Cas{100, 0, 73.86, 13.02, 73.86, -13.02}, Cas{40, 30, 25.64, 27.37, 33.45, 16.95}}) {
        RecordingContext g;
        c.DrawFleche(g, 0, 0, static_cast<cGraphique::Pixel>(k.x2), static_cast<cGraphique::Pixel>(k.y2));
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 3u);
        attendLigne(l[0], 0, 0, k.x2, k.y2);
        attendLigne(l[1], k.ax, k.ay, k.x2, k.y2, 0.01);
        attendLigne(l[2], k.bx, k.by, k.x2, k.y2, 0.01);
    }
    RecordingContext g;
    g.setColour(kBleu);
    g.setPenWidth(3);
    // A load arrow is drawn green at width 2 whatever the caller set, and the context ends black
    // at width 1.
    c.DrawCom(g, 0, 0, 10, 0);
    for (const auto& op : g.ops) {
        EXPECT_EQ(op.colour, kVert);
        EXPECT_EQ(op.penWidth, 2);
    }
    EXPECT_EQ(g.colour(), kNoir);
    EXPECT_EQ(g.penWidth(), 1);
    RecordingContext r;
    r.setPenWidth(3);
    // The repeated load arrow is drawn blue at width 1 and also leaves the context black.
    c.DrawComRep(r, 0, 0, 10, 0);
    for (const auto& op : r.ops) {
        EXPECT_EQ(op.colour, kBleu);
        EXPECT_EQ(op.penWidth, 1);
    }
    EXPECT_EQ(r.colour(), kNoir);
}

TEST(Marques, ChainLine)
{
    cGraphique c;
    {
        RecordingContext g;
        g.setColour(kBleu);
        g.setPenWidth(2);
        c.DrawMixteFin(g, 100, 300, 100, 100);
        const auto l = g.lines();
        // The pattern repeats every 25 pixels: a 10-pixel dash, a 5-pixel gap, a 5-pixel dash and
        // a 5-pixel gap. For 100 to 300 the ninth period starts at 100 + 25 * 8 = 300, so the last
        // dashes run past the end to 320.
        ASSERT_EQ(l.size(), 18u);
        for (int i = 0; i < 9; ++i) {
            const double y = 100 + 25 * i;
            attendLigne(l[2 * i], 100, y, 100, y + 10);
            attendLigne(l[2 * i + 1], 100, y + 15, 100, y + 20);
        }
        // The chain line uses black at width 1 regardless of the caller's blue at width 2.
        EXPECT_EQ(g.ops[0].colour, kNoir);
        EXPECT_EQ(g.ops[0].penWidth, 1);
    }
    {
        RecordingContext g;
        c.DrawMixteFin(g, 100, 50, 160, 50);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 6u);
        // For 100 to 160 the third period starts at 150, and its dashes reach 170.
        attendLigne(l[4], 150, 50, 160, 50);
        attendLigne(l[5], 165, 50, 170, 50);
    }
    {
        RecordingContext g;
        c.DrawMixteFin(g, 0, 0, 50, 25);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 6u);
        attendLigne(l[0], 0, 0, 10, 5);
        // A sloped line steps along x, so three periods cover x from 0 to 60.
        attendLigne(l[1], 15, 7.5, 20, 10);
        attendLigne(l[2], 25, 12, 35, 17);
        attendLigne(l[4], 50, 24, 60, 29);
    }
    // Steppings that cannot reach the end, and the undefined slopes.
    struct Cas {
        cGraphique::Pixel x1, y1, x2, y2;
    };
    // Each of these draws no line: a backward x, a zero length, a vertical line going down the
    // screen, and a horizontal line going right to left.
    for (const Cas& k : {Cas{100, 100, 90, 300}, Cas{100, 100, 50, 120}, Cas{100, 100, 100, 100},
                         Cas{100, 100, 100, 300}, Cas{160, 50, 100, 50}}) {
        RecordingContext g;
        c.DrawMixteFin(g, k.x1, k.y1, k.x2, k.y2);
        EXPECT_TRUE(g.lines().empty()) << k.x1 << " " << k.y1 << " " << k.x2 << " " << k.y2;
    }
}
