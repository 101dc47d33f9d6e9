// The space canvas's geometry: projection, fit, keys, axes marker, section
// frames and the symbols laid in the model's planes, read back from a
// recording context.
#include "tests/ui/drawing/Graphique3DSupport.h"

#include "data/matrice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vue3d;

namespace {

constexpr double kPiStd = 3.14159265358979323846;

std::shared_ptr<Barre3D> deuxNoeuds(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return probleme<Barre3D>({{x1, y1, z1}, {x2, y2, z2}}, {{1, 2, 200000, 100, 0}});
}

struct Px {
    Pixel x, y;
};

Px projette(const cGraphique3D& c, double x, double y, double z)
{
    Px p{-7777, -7777};
    EXPECT_TRUE(c.Project(p.x, p.y, x, y, z)) << x << " " << y << " " << z;
    return p;
}

} // namespace

// ---- projection ----------------------------------------------------------------------

TEST(Projection3D, KnownPointsAtScaleOffsetsAndPerspective)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    struct Cas {
        double vx, ech;
        Pixel xe, ye;
        double x, y, z;
        Pixel px, py;
    };
    // Angles 0, VueY 0, VueZ 1000: w = 1 - ech z / 1000.
    const Cas cas[] = {
        {0, 2, 100, 100, 10, 5, 0, 120, 90}, // no depth
        {0, 2, 100, 100, 10, 5, 100, 125, 87}, // w = 0.8: (25, 12.5), 87.5 truncates
        {10, 2, 100, 100, 10, 5, 100, 105, 87}, // the fixed point moved to x = 10
        {10, 2, 100, 100, 10, 0, 0, 100, 100}, // (VueX, VueY, 0) on (XEcran, YEcran)
        {10, 2, 100, 100, 0, 0, 0, 80, 100},    {0, 1, 0, 0, -2.5, 2.5, 0, -2, -2}, // truncation toward zero, not floor
        {0, 1, 0, 0, 10, 0, -1000, 5, 0}, // behind the origin: w = 2, halved
    };
    for (const Cas& k : cas) {
        vue(*c, 0, 0, k.ech, k.vx, 0, 1000, k.xe, k.ye);
        const Px p = projette(*c, k.x, k.y, k.z);
        EXPECT_EQ(p.x, k.px) << k.x << " " << k.y << " " << k.z;
        EXPECT_EQ(p.y, k.py) << k.x << " " << k.y << " " << k.z;
    }
}

TEST(Projection3D, QuarterTurnsAboutYAndX)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    // A quarter turn about y brings z onto the screen's x; about x it brings
    // z onto the screen's downward y (y turns toward z).
    vue(*c, 0, kPiStd / 2, 2, 0, 0, 1e12, 100, 100);
    Px p = projette(*c, 0, 0, 10);
    EXPECT_EQ(p.x, 120);
    EXPECT_EQ(p.y, 100);
    vue(*c, kPiStd / 2, 0, 2, 0, 0, 1e12, 100, 100);
    p = projette(*c, 0, 0, 10);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 120);
}

TEST(Projection3D, AgreesWithTheClosedFormAtAnyAnglesScaleAndPerspective)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    struct Vue {
        double rx, ry, ech, vx, vy, vz;
    };
    const Vue vues[] = {
        {cGraphique3D::kRotXDefaut, cGraphique3D::kRotYDefaut, 0.484, 500, 250, 1135781.67},
        {0.7, -1.2, 3.3, -20, 45, 5000},
        {-2.5, 2.9, 0.05, 1000, -300, 1e7},
        // A short perspective distance: the depth shows strongly.
        {0.3, 0.4, 1, 0, 0, 150},
    };
    const double points[][3] = {{0, 0, 0},      {100, 0, 0},  {0, 100, 0},     {0, 0, 100},
                                {-35, 70, -20}, {12, -9, 40}, {1000, 500, 200}};
    for (const Vue& v : vues) {
        vue(*c, v.rx, v.ry, v.ech, v.vx, v.vy, v.vz, 294, 224);
        for (const auto& q : points) {
            const PixelAttendu a = formeFermee(*c, q[0], q[1], q[2]);
            Pixel px = 0, py = 0;
            const bool ok = c->Project(px, py, q[0], q[1], q[2]);
            ASSERT_EQ(ok, a.devant) << q[0] << " " << q[1] << " " << q[2];
            if (!ok)
                continue;
            EXPECT_EQ(px, static_cast<Pixel>(a.x)) << v.vz << ": " << q[0] << " " << q[1] << " " << q[2];
            EXPECT_EQ(py, static_cast<Pixel>(a.y)) << v.vz << ": " << q[0] << " " << q[1] << " " << q[2];
        }
        // The fixed point of zoom and rotation.
        const Px f = projette(*c, v.vx, v.vy, 0);
        EXPECT_EQ(f.x, 294);
        EXPECT_EQ(f.y, 224);
    }
}

TEST(Projection3D, ShortPerspectiveDistanceShowsDepthAndSkipsPointsAtOrBehindTheEye)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    vue(*c, 0, 0, 1, 0, 0, 100, 0, 0);
    // Nearer the eye (z > 0) grows, farther away shrinks.
    EXPECT_EQ(projette(*c, 10, 0, 50).x, 20); // w = 0.5
    EXPECT_EQ(projette(*c, 10, 0, 0).x, 10);
    EXPECT_EQ(projette(*c, 10, 0, -100).x, 5); // w = 2
    // At the eye (w = 0) and behind it (w < 0): not drawn, never mirrored.
    Pixel px = 4242, py = 4242;
    EXPECT_FALSE(c->Project(px, py, 10, 0, 100));
    EXPECT_FALSE(c->Project(px, py, 10, 0, 150));
    EXPECT_FALSE(c->Project(px, py, 10, 0, 1e9));
    EXPECT_EQ(px, 4242);
    EXPECT_EQ(py, 4242);
    // Just in front of the eye the pixel saturates instead of overflowing.
    ASSERT_TRUE(c->Project(px, py, 10, 0, 100 - 1e-12));
    EXPECT_EQ(px, static_cast<Pixel>(cGraphique::kPixelMax));
    // A point that is not a number has no pixel.
    EXPECT_FALSE(c->Project(px, py, std::nan(""), 0, 0));
    EXPECT_FALSE(c->Project(px, py, 0, HUGE_VAL, 0));
}

TEST(Projection3D, FactorMatricesHoldTheirSixteenEntries)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    c->MakeRotX(0.5);
    c->MakeRotY(0.5);
    c->MakeRotZ(0.5);
    c->MakeTrans(1, 2, 3);
    c->MakeEch(4, 5, 6);
    c->MakePers(8);
    const double co = std::cos(0.5), si = std::sin(0.5);
    const std::vector<std::vector<double>> attendus[] = {
        {{1, 0, 0, 0}, {0, co, -si, 0}, {0, si, co, 0}, {0, 0, 0, 1}},
        {{co, 0, si, 0}, {0, 1, 0, 0}, {-si, 0, co, 0}, {0, 0, 0, 1}},
        {{co, -si, 0, 0}, {si, co, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
        {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}},
        {{4, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 6, 0}, {0, 0, 0, 1}},
        {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, -0.125, 1}},
    };
    const matrice* m[] = {c->cRotX.get(),  c->cRotY.get(), c->cRotZ.get(),
                          c->cTrans.get(), c->cEch.get(),  c->cPers.get()};
    for (int k = 0; k < 6; ++k)
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j)
                EXPECT_DOUBLE_EQ(m[k]->Get(i, j), attendus[k][i - 1][j - 1]) << k << " " << i << j;
}

// ---- set-up and fit ------------------------------------------------------------------------

TEST(Fit3D, KnownBoxOnKnownCanvas)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 1000, 500, 200));
    EXPECT_EQ(c->TypeAff, 1);
    EXPECT_EQ(c->dXEg, 40);
    EXPECT_EQ(c->dYEb, 40);
    EXPECT_EQ(c->Marge, 200);
    EXPECT_EQ(c->dXEcran, 488);
    EXPECT_EQ(c->dYEcran, 349);
    EXPECT_DOUBLE_EQ(c->VueX, 500);
    EXPECT_DOUBLE_EQ(c->VueY, 250);
    EXPECT_NEAR(c->VueZ, 1135781.6691600548, 1e-6);
    EXPECT_DOUBLE_EQ(c->ROTX, 0.17453292522222222);
    EXPECT_DOUBLE_EQ(c->ROTY, -0.34906585044444444);
    EXPECT_DOUBLE_EQ(c->ROTZ, 0);
    // Trial extents 1007 x 583 pixels: the width limits.
    EXPECT_DOUBLE_EQ(c->echX, 488.0 / 1007.0);
    EXPECT_EQ(c->XEcran, 310);
    EXPECT_EQ(c->YEcran, 217);
}

TEST(Fit3D, SmallBoxFallsBackToTenPixelsAndPlateUsesItsRectangle)
{
    auto petit = toile(deuxNoeuds(0, 0, 0, 1, 1, 1));
    EXPECT_DOUBLE_EQ(petit->echX, 34.9);

    auto plaque = probleme<FlexPlaque>({{0, 0}, {0, 40}, {30, 0}, {30, 40}}, {{1, 2, 3, 4}});
    auto c = toile(plaque);
    EXPECT_DOUBLE_EQ(plaque->Zmini, 0);
    EXPECT_DOUBLE_EQ(plaque->Zmaxi, 0);
    EXPECT_NEAR(c->VueZ, 50000, 1e-9); // 1000 x the 30 x 40 diagonal
}

TEST(Fit3D, InitGraphRestoresTheViewAndNeedsABoundProblem)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 1000, 500, 200));
    c->ROTX = 1.1;
    c->ROTY = 0.3;
    c->echX *= 3;
    c->XEcran += 77;
    c->MakeProjStandard();
    c->initGraph();
    EXPECT_DOUBLE_EQ(c->ROTX, cGraphique3D::kRotXDefaut);
    EXPECT_DOUBLE_EQ(c->ROTY, cGraphique3D::kRotYDefaut);
    EXPECT_DOUBLE_EQ(c->echX, 488.0 / 1007.0);
    EXPECT_EQ(c->XEcran, 310);
    EXPECT_EQ(c->Marge, 200);

    cGraphique3D libre;
    libre.Width = 300;
    libre.Height = 300;
    libre.echX = 5;
    libre.initGraph();
    EXPECT_DOUBLE_EQ(libre.echX, 5);
    EXPECT_EQ(libre.XEcran, 0);
    Pixel px = 0, py = 0;
    EXPECT_FALSE(libre.Project(px, py, 0, 0, 0)); // no matrices yet
}

TEST(Fit3D, OneNodeOrCoincidentNodesGetAPositivePerspectiveDistance)
{
    const double points[][3] = {{0, 0, 0}, {5, 5, 5}, {0, 0, 5000}, {-300, 2, -7}};
    for (const auto& q : points) {
        auto p = probleme<Barre3D>({{q[0], q[1], q[2]}}, {});
        auto c = toile(p);
        EXPECT_GT(c->VueZ, 0) << q[2];
        EXPECT_TRUE(std::isfinite(c->VueZ));
        EXPECT_DOUBLE_EQ(c->echX, 34.9); // both extents fall back to 10 pixels
        // The one node lies in the middle of the canvas (two truncations
        // toward zero: within a pixel and a half).
        const Px n = projette(*c, q[0], q[1], q[2]);
        EXPECT_NEAR(static_cast<double>(n.x), 294, 1.5);
        EXPECT_NEAR(static_cast<double>(n.y), 224.5, 1.5);
    }
}

namespace {

// The extent of the box's eight projected corners, in pixels.
struct Etendue {
    double x, y;
};
Etendue etendueProjetee(const cGraphique3D& c, const double a[3], const double b[3])
{
    Pixel xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool premier = true;
    for (double x : {a[0], b[0]})
        for (double y : {a[1], b[1]})
            for (double z : {a[2], b[2]}) {
                const Px p = projette(c, x, y, z);
                if (premier) {
                    xmin = xmax = p.x;
                    ymin = ymax = p.y;
                    premier = false;
                }
                xmin = std::min(xmin, p.x);
                xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y);
                ymax = std::max(ymax, p.y);
            }
    return {static_cast<double>(xmax - xmin), static_cast<double>(ymax - ymin)};
}

} // namespace

TEST(Fit3D, SmallBoxFarFromThePlaneZ0StaysInFrontOfTheEye)
{
    // 1000 x the diagonal is about 17 units, far less than the box's z.
    auto c = toile(deuxNoeuds(0, 0, 1000, 10, 10, 1010));
    EXPECT_GE(c->VueZ, 2 * c->echX * 1010);
    for (double z : {1000.0, 1010.0}) {
        const Px n = projette(*c, 10, 10, z);
        EXPECT_TRUE(c->InAffichage(n.x, n.y));
    }
    // The projected box still fills the usable width or height, to within
    // what the trial's whole pixels leave out (two pixels of each extent at
    // scale 1).
    const double a[3] = {0, 0, 1000}, b[3] = {10, 10, 1010};
    const Etendue e = etendueProjetee(*c, a, b);
    EXPECT_LE(std::min(std::fabs(488 - e.x), std::fabs(349 - e.y)), 2 * c->echX + 2) << e.x << " x " << e.y;
}

TEST(Fit3D, ABoxFarFromThePlaneZ0FillsTheUsableAreaWithThePerspectiveItIsDrawnWith)
{
    // The worked box 1000 x 500 x 200 moved along z, both ways, nearer and
    // farther than half its perspective distance (1000 x its diagonal,
    // 1135781.67): drawn, it fills the usable width (488) or height (349)
    // to within the two truncations of its extremes and stays within both.
    struct Cas {
        double dz;
    };
    const Cas cas[] = {{0},       {2000},   {-2000},   {50000}, {-50000}, {300000},
                       {-300000}, {600000}, {-600000}, {1e6},   {-1e6}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.dz);
        const double a[3] = {0, 0, k.dz}, b[3] = {1000, 500, 200 + k.dz};
        auto c = toile(deuxNoeuds(a[0], a[1], a[2], b[0], b[1], b[2]));
        const Etendue e = etendueProjetee(*c, a, b);
        const double ecartX = 488 - e.x, ecartY = 349 - e.y;
        EXPECT_GE(ecartX, -2);
        EXPECT_GE(ecartY, -2);
        EXPECT_LE(std::min(std::fabs(ecartX), std::fabs(ecartY)), 2) << e.x << " x " << e.y;
        // The nearest corners stay well in front of the eye: w >= 1/2.
        EXPECT_GE(1 - c->echX * std::max(std::fabs(a[2]), std::fabs(b[2])) / c->VueZ, 0.5 - 1e-12);
    }
}

TEST(Fit3D, ASmallBoxWhoseDistanceIsRaisedAfterTheTrialStillFillsTheUsableArea)
{
    // 40 units across (a scale above 1): the trial's whole pixels leave
    // up to two pixels of each extent out, that is up to 2 echX drawn
    // pixels. From z = 400 on, the distance (1000 x its diagonal, about
    // 57000) is raised after the trial to keep the box in front of the eye.
    for (double dz : {0.0, 400.0, 2000.0, 5000.0, 10000.0, -5000.0, 1e5}) {
        SCOPED_TRACE(dz);
        const double a[3] = {0, 0, dz}, b[3] = {40, 20, 8 + dz};
        auto c = toile(deuxNoeuds(a[0], a[1], a[2], b[0], b[1], b[2]));
        const Etendue e = etendueProjetee(*c, a, b);
        const double tolerance = 2 * c->echX + 2;
        EXPECT_LE(e.x, 488 + tolerance);
        EXPECT_LE(e.y, 349 + tolerance);
        EXPECT_LE(std::min(std::fabs(488 - e.x), std::fabs(349 - e.y)), tolerance)
            << e.x << " x " << e.y << " at " << c->echX;
        EXPECT_GE(1 - c->echX * std::max(std::fabs(a[2]), std::fabs(b[2])) / c->VueZ, 0.5 - 1e-12);
    }
}

TEST(Fit3D, NoNodesOrAbsurdBoxesStillGiveAFiniteView)
{
    auto vide = probleme<Barre3D>({}, {});
    auto c = toile(vide);
    EXPECT_TRUE(std::isfinite(c->echX));
    EXPECT_GT(c->echX, 0);

    auto enorme = deuxNoeuds(-1e300, 0, 0, 1e300, 1e300, 1e300);
    auto d = toile(enorme);
    EXPECT_TRUE(std::isfinite(d->echX));
    Pixel px = 0, py = 0;
    if (d->Project(px, py, 1e300, 1e300, 1e300)) {
        EXPECT_LE(std::fabs(static_cast<double>(px)), cGraphique::kPixelMax);
        EXPECT_LE(std::fabs(static_cast<double>(py)), cGraphique::kPixelMax);
    }
}

// ---- keys ----------------------------------------------------------------------------------

TEST(Keys3D, ArrowsHeldPanPlusAndMinusZoomEveryKeyRepaints)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 1000, 500, 200));
    int repaints = 0;
    c->DemandeRepaint = [&] { ++repaints; };
    const Pixel x0 = c->XEcran, y0 = c->YEcran;
    const double e0 = c->echX;

    EXPECT_TRUE(c->Event_KeyDown("a"));
    EXPECT_EQ(c->XEcran, x0);
    EXPECT_EQ(repaints, 1);

    c->FlechesTenues.gauche = true;
    c->FlechesTenues.bas = true;
    EXPECT_TRUE(c->Event_KeyDown(""));
    EXPECT_EQ(c->XEcran, x0 - 20);
    EXPECT_EQ(c->YEcran, y0 + 20);
    c->FlechesTenues = {};
    c->FlechesTenues.droite = true;
    c->FlechesTenues.haut = true;
    c->Event_KeyDown("");
    EXPECT_EQ(c->XEcran, x0);
    EXPECT_EQ(c->YEcran, y0);
    c->FlechesTenues = {};

    c->Event_KeyDown("+");
    EXPECT_DOUBLE_EQ(c->echX, e0 * 1.1);
    c->Event_KeyDown("-");
    EXPECT_DOUBLE_EQ(c->echX, e0 * 1.1 * 0.9); // 0.99 of the start, not restored
    EXPECT_EQ(repaints, 5);
    // The zoom rebuilt the projection about the fixed point.
    const Px f = projette(*c, c->VueX, c->VueY, 0);
    EXPECT_EQ(f.x, c->XEcran);
    EXPECT_EQ(f.y, c->YEcran);
}

// ---- axes marker ---------------------------------------------------------------------------

TEST(Repere3D, TipsFollowTheAnglesNotThePan)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10), 1, 500, 400);
    struct Cas {
        double rx, ry;
        Pixel tips[3][2]; // X, Y, Z
    };
    const Cas cas[] = {
        // Face on: x to the right, y up, z toward the viewer (a dot).
        {0, 0, {{190, 300}, {100, 210}, {100, 300}}},
        // A quarter turn about y: z to the right, x toward the back.
        {0, kPiStd / 2, {{100, 300}, {100, 210}, {190, 300}}},
    };
    for (const Cas& k : cas) {
        for (Pixel pan : {0, 137}) {
            vue(*c, k.rx, k.ry, 2, 0.25, 0.25, 1e12, 100 + pan, 60 - pan);
            RecordingContext g;
            c->DrawRepere(g);
            const auto lignes = g.lines();
            ASSERT_EQ(lignes.size(), 9u); // three arrows of three lines
            const auto textes = g.of(RecordingContext::Kind::Text);
            ASSERT_EQ(textes.size(), 3u);
            const char* noms[] = {"X", "Y", "Z"};
            for (int i = 0; i < 3; ++i) {
                const auto& tige = lignes[static_cast<std::size_t>(3 * i)];
                EXPECT_EQ(tige[0], 100);
                EXPECT_EQ(tige[1], 300); // 100 above the bottom of a 400-pixel canvas
                EXPECT_NEAR(tige[2], static_cast<double>(k.tips[i][0]), 1) << noms[i];
                EXPECT_NEAR(tige[3], static_cast<double>(k.tips[i][1]), 1) << noms[i];
                EXPECT_EQ(textes[static_cast<std::size_t>(i)].text, noms[i]);
                EXPECT_EQ(textes[static_cast<std::size_t>(i)].v[0], tige[2] + 5);
                EXPECT_EQ(textes[static_cast<std::size_t>(i)].v[1], tige[3] + 5);
                EXPECT_TRUE(memeCouleur(textes[static_cast<std::size_t>(i)].colour, c->blueColor()));
                EXPECT_TRUE(memeCouleur(g.of(RecordingContext::Kind::Line)[static_cast<std::size_t>(3 * i)].colour,
                                        c->BlackColor()));
            }
            EXPECT_TRUE(memeCouleur(g.colour(), c->BlackColor()));
            EXPECT_EQ(g.penWidth(), 1);
        }
    }
}

// ---- section frames ------------------------------------------------------------------------

TEST(Section3D, WebAndFlangeDirectionsOfMembersAlongEachAxisAndSkew)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    const double r2 = 1 / std::sqrt(2.0), r6 = 1 / std::sqrt(6.0), r23 = std::sqrt(2.0 / 3.0);
    struct Cas {
        double d[3], web[3], flange[3];
        bool longueur;
    };
    const Cas cas[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true},      {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, true},
        {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, true},     {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}, true},
        {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, true},     {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, true},
        {{1, 0, 1}, {0, 1, 0}, {-r2, 0, r2}, true},   {{1, 1, 0}, {-r2, r2, 0}, {0, 0, 1}, true},
        {{-1, 1, 0}, {r2, r2, 0}, {0, 0, -1}, true},  {{1, 1, 1}, {-r6, r23, -r6}, {-r2, 0, r2}, true},
        {{2e-11, 5, 0}, {-1, 0, 0}, {0, 0, 1}, true}, // parallel to y within 10 decimals
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, false}, // coincident nodes: identity, no mark
    };
    for (const Cas& k : cas) {
        const bool l = c->CalculRotGPoints(3, -4, 7, 3 + k.d[0], -4 + k.d[1], 7 + k.d[2]);
        EXPECT_EQ(l, k.longueur);
        const matrice& R = *c->cRotG;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(R.Get(i + 1, 2), k.web[i], 1e-11) << k.d[0] << k.d[1] << k.d[2];
            EXPECT_NEAR(R.Get(i + 1, 3), k.flange[i], 1e-11) << k.d[0] << k.d[1] << k.d[2];
        }
        // Web and flanges are perpendicular to the member and to each other.
        double dw = 0, df = 0, wf = 0;
        for (int i = 1; i <= 3; ++i) {
            dw += R.Get(i, 1) * R.Get(i, 2);
            df += R.Get(i, 1) * R.Get(i, 3);
            wf += R.Get(i, 2) * R.Get(i, 3);
        }
        EXPECT_NEAR(dw, 0, 1e-12);
        EXPECT_NEAR(df, 0, 1e-12);
        EXPECT_NEAR(wf, 0, 1e-12);
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(R.Get(4, j), 0);
            EXPECT_EQ(R.Get(j, 4), 0);
        }
    }
}

TEST(Section3D, MarkKeepsItsPixelSizeAndSkipsZeroDirections)
{
    // A member along x seen face on: the flanges (along z) are edge on.
    auto p = probleme<Poutre3D>({{0, 0, 0}, {100, 0, 0}, {5, 5, 5}, {5, 5, 5}},
                                {{1, 2, 200000, 80000, 400, 13333, 13333, 14, 10, 10, 0, 0, 0},
                                 {3, 4, 200000, 80000, 400, 13333, 13333, 14, 10, 10, 0, 0, 0}});
    auto c = toile(p);
    for (double ech : {0.5, 1.0, 4.0}) {
        vue(*c, 0, 0, ech, 0, 0, HUGE_VAL, 0, 0); // no perspective at all

        RecordingContext g;
        g.setColour(c->GreenColor());
        c->DrawSectionU(g, 1, 200, 150);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 3u);
        // 100 units of web make 100 ech pixels: D = 100 ech, h = 1000 / ech
        // units, so the web runs 10 pixels each way whatever the zoom.
        EXPECT_EQ(l[0], (std::vector<double>{200, 140, 200, 160}));
        EXPECT_EQ(l[1], (std::vector<double>{200, 140, 200, 140})); // flange at +h, edge on
        EXPECT_EQ(l[2], (std::vector<double>{200, 160, 200, 160}));
        for (const auto& op : g.of(RecordingContext::Kind::Line))
            EXPECT_TRUE(memeCouleur(op.colour, c->GreenColor())); // the caller's colour
    }
    // A member without length and a scale at which 100 units are less than
    // a pixel draw no mark.
    RecordingContext g;
    c->DrawSectionU(g, 2, 200, 150);
    vue(*c, 0.3, 0.4, 1e-5, 0, 0, 1e12, 0, 0);
    c->DrawSectionU(g, 1, 200, 150);
    c->DrawSectionU(g, 9, 200, 150); // no such member
    EXPECT_TRUE(g.ops.empty());
}

// ---- symbols -------------------------------------------------------------------------------

namespace {

// The pixel segments a symbol table gives at the flat view's node pixel.
std::vector<std::vector<double>> attendus(const std::vector<cGraphique3D::Segment>& t, bool tourne)
{
    std::vector<std::vector<double>> r;
    auto px = [&](double p, double q) { return std::trunc(100.5 + (tourne ? -q : p)); };
    auto py = [&](double p, double q) { return std::trunc(100.5 - (tourne ? p : q)); };
    for (const auto& s : t)
        r.push_back({px(s.p1, s.q1), py(s.p1, s.q1), px(s.p2, s.q2), py(s.p2, s.q2)});
    return r;
}

} // namespace

TEST(Symboles3D, PinAndClampSegmentsInTheXYPlane)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    vuePlate(*c);
    RecordingContext g;
    g.setPenWidth(3);
    c->DrawRotule3D(g, 0, 0, 0);
    const std::vector<cGraphique3D::Segment> pin = {{0, -5, 0, -10},     {-2, -5, 2, -5},     {-2, -5, -5, -2},
                                                    {2, -5, 5, -2},      {-5, 0, -5, -2},     {5, 0, 5, -2},
                                                    {-10, -10, 10, -10}, {-5, -10, -10, -15}, {0, -10, -5, -15},
                                                    {5, -10, 0, -15},    {10, -10, 5, -15},   {10, -14, 9, -15}};
    EXPECT_EQ(g.lines(), attendus(pin, false));
    for (const auto& op : g.ops) {
        EXPECT_TRUE(memeCouleur(op.colour, c->redcolor()));
        EXPECT_EQ(op.penWidth, 1);
    }
    EXPECT_TRUE(memeCouleur(g.colour(), c->BlackColor()));

    RecordingContext h;
    c->DrawMasse3D(h, 0, 0, 0);
    const std::vector<cGraphique3D::Segment> clamp = {{0, -3, 0, -9},   {-10, -9, 10, -9}, {-10, -14, -5, -9},
                                                      {-5, -14, 0, -9}, {0, -14, 5, -9},   {5, -14, 10, -9},
                                                      {9, -14, 10, -13}};
    EXPECT_EQ(h.lines(), attendus(clamp, false));
}

TEST(Symboles3D, RollersLieOnTheirSidesOfTheNode)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    vuePlate(*c);
    RecordingContext gy, gx;
    c->DrawAppui3Dy(gy, 0, 0, 0);
    c->DrawAppui3Dx(gx, 0, 0, 0);
    ASSERT_EQ(gy.lines().size(), 33u);
    ASSERT_EQ(gx.lines().size(), 33u);
    // First segments: the V, then the plate; the rollers are octagons.
    EXPECT_EQ(gy.lines()[0], (std::vector<double>{100, 104, 105, 109}));
    EXPECT_EQ(gy.lines()[2], (std::vector<double>{90, 109, 110, 109}));
    EXPECT_EQ(gy.lines()[27], (std::vector<double>{90, 117, 110, 117})); // ground line
    for (const auto& l : gy.lines()) {
        EXPECT_GE(l[1], 104); // below the node (screen y grows downwards)
        EXPECT_GE(l[3], 104);
    }
    // The x roller is the same table turned a quarter turn: on the +x side.
    EXPECT_EQ(gx.lines()[0], (std::vector<double>{104, 100, 109, 95}));
    for (const auto& l : gx.lines()) {
        EXPECT_GE(l[0], 104);
        EXPECT_GE(l[2], 104);
    }
    // The z roller lies toward -z: seen with z turned onto the screen's up
    // direction (a quarter turn about x), it hangs below the node.
    vue(*c, -kPiStd / 2, 0, 1, -0.5, 0, 1e12, 100, 100);
    RecordingContext gz;
    c->DrawAppui3Dz(gz, 0, 0, 0.5);
    ASSERT_EQ(gz.lines().size(), 33u);
    EXPECT_EQ(gz.lines()[2], (std::vector<double>{90, 108, 110, 108}));
    for (const auto& l : gz.lines())
        EXPECT_GE(l[1], 103);
}

TEST(Symboles3D, RotationBlocksSitOnThePositiveSideOfTheirAxes)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    vuePlate(*c);
    RecordingContext gx, gy;
    c->DrawRrot3Dx(gx, 0, 0, 0);
    c->DrawRrot3Dy(gy, 0, 0, 0);
    EXPECT_EQ(
        gx.lines(),
        (std::vector<std::vector<double>>{
            {103, 100, 120, 100}, {107, 104, 107, 96}, {107, 96, 116, 96}, {116, 96, 116, 104}, {116, 104, 107, 104}}));
    // About y: the stub runs up the screen (+y), the box 7 to 16 pixels up.
    ASSERT_EQ(gy.lines().size(), 5u);
    EXPECT_EQ(gy.lines()[0], (std::vector<double>{100, 97, 100, 80}));
    // About z: seen with z turned onto the screen's right (a quarter turn
    // about y), the stub runs to the right.
    vue(*c, 0, kPiStd / 2, 1, 0, 0.5, 1e12, 100, 100);
    RecordingContext gz;
    c->DrawRrot3Dz(gz, 0, 0, 0.5);
    ASSERT_EQ(gz.lines().size(), 5u);
    EXPECT_EQ(gz.lines()[0], (std::vector<double>{103, 100, 120, 100}));
}

TEST(Symboles3D, SymbolsKeepTheirPixelSizeUnderZoom)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    for (double ech : {0.25, 1.0, 8.0}) {
        vue(*c, 0, 0, ech, -0.5 / ech, 0.5 / ech, 1e12, 100, 100);
        RecordingContext g;
        c->DrawMasse3D(g, 0, 0, 0);
        ASSERT_EQ(g.lines().size(), 7u);
        EXPECT_EQ(g.lines()[1], (std::vector<double>{90, 109, 110, 109})) << ech;
    }
}

TEST(Symboles3D, MomentArcsShowTheirSenseAndSkipTinyMoments)
{
    auto c = toile(deuxNoeuds(0, 0, 0, 10, 10, 10));
    vue(*c, 0.3, 0.4, 1, 0, 0, 1e12, 300, 300);
    using Dessin = void (cGraphique3D::*)(platform::GraphicsContext&, double, double, double, double);
    struct Cas {
        Dessin f;
        double m;
        bool auBout; // head at the 315-degree end of the arc
    };
    const Cas cas[] = {
        {&cGraphique3D::DrawMomX, 1, false},      {&cGraphique3D::DrawMomX, -1, true},
        {&cGraphique3D::DrawMomY, 1, true},       {&cGraphique3D::DrawMomY, -1, false},
        {&cGraphique3D::DrawMomZ, 1, true},       {&cGraphique3D::DrawMomZ, -1, false},
        {&cGraphique3D::DrawMomZ, 0.00001, true},
    };
    for (const Cas& k : cas) {
        RecordingContext g;
        (c.get()->*k.f)(g, 10, 20, 30, k.m);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 20u); // 18 arc segments and a two-line head
        for (std::size_t i = 1; i < 18; ++i) {
            EXPECT_EQ(l[i][0], l[i - 1][2]);
            EXPECT_EQ(l[i][1], l[i - 1][3]);
        }
        const std::vector<double> debut = {l[0][0], l[0][1]}, fin = {l[17][2], l[17][3]};
        const std::vector<double> pied = {l[18][0], l[18][1]};
        EXPECT_EQ(pied, k.auBout ? fin : debut) << k.m;
        EXPECT_EQ((std::vector<double>{l[19][0], l[19][1]}), pied);
        for (const auto& op : g.ops) {
            EXPECT_TRUE(memeCouleur(op.colour, c->GreenColor()));
            EXPECT_EQ(op.penWidth, 2);
        }
        EXPECT_TRUE(memeCouleur(g.colour(), c->BlackColor()));
        EXPECT_EQ(g.penWidth(), 1);
    }
    // The arc of a moment about z in the face-on view: radius 50 pixels,
    // open toward +x (its plane axes are u = y, v = x).
    vue(*c, 0, 0, 1, -0.5, 0.5, 1e12, 100, 100);
    RecordingContext g;
    c->DrawMomZ(g, 0, 0, 0, 5);
    const auto l = g.lines();
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ((std::vector<double>{l[0][0], l[0][1]}), (std::vector<double>{135, 65})); // 45 degrees
    EXPECT_EQ((std::vector<double>{l[17][2], l[17][3]}), (std::vector<double>{135, 135})); // 315
    EXPECT_EQ((std::vector<double>{l[8][2], l[8][3]}), (std::vector<double>{50, 100})); // 180: -x

    RecordingContext rien;
    rien.setPenWidth(3);
    c->DrawMomX(rien, 0, 0, 0, 0.000009);
    c->DrawMomY(rien, 0, 0, 0, -0.000009);
    c->DrawMomZ(rien, 0, 0, 0, std::nan(""));
    EXPECT_TRUE(rien.ops.empty());
    EXPECT_EQ(rien.penWidth(), 3);
}
