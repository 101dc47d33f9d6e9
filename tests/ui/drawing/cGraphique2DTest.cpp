// The plane view canvas read back from a recording context: the fit of a
// known box on a known canvas, the keys, the supports, loads and axes at the
// pixels a hand layout gives, the pass order and switch gating of the data
// and result drawings of a truss, a frame and a plane mesh, and damaged data
// drawn without a beep or a message.
#include "ui/drawing/cGraphique2D.h"

#include "elements/Barre2D.h"
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "elements/Poutre2D.h"
#include "elements/SolideRevolution.h"
#include "tests/elements/PoutreTestSupport.h"
#include "tests/support/core/RecordingContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using platform::Colour;
using platform::RecordingContext;
using Kind = platform::RecordingContext::Kind;
using Pixel = cGraphique::Pixel;
using namespace poutretest;

namespace {

const Colour kRouge{255, 0, 0};
const Colour kNoir{0, 0, 0};
const Colour kVert{0, 255, 0};
const Colour kBleu{22, 33, 204};
const Colour kGris{190, 190, 190};
const double kNan = std::numeric_limits<double>::quiet_NaN();

std::shared_ptr<cGraphique2D> canevas(const std::shared_ptr<ElemFin>& p, std::int64_t mode, Pixel largeur = 496,
                                      Pixel hauteur = 440)
{
    auto c = std::make_shared<cGraphique2D>();
    c->Width = largeur;
    c->Height = hauteur;
    c->iGraphique2D(p, mode);
    return c;
}

std::pair<Pixel, Pixel> pixel(const cGraphique2D& c, double x, double y)
{
    Pixel px = -77, py = -77;
    EXPECT_TRUE(c.Project(px, py, x, y));
    return {px, py};
}

RecordingContext peindre(cGraphique2D& c)
{
    RecordingContext g;
    c.Event_Paint(g);
    return g;
}

// Index of the first op matching, or ops.size().
template <class F>
std::size_t premier(const RecordingContext& g, F f)
{
    for (std::size_t i = 0; i < g.ops.size(); ++i)
        if (f(g.ops[i]))
            return i;
    return g.ops.size();
}

template <class F>
std::size_t compte(const RecordingContext& g, F f)
{
    std::size_t n = 0;
    for (const auto& op : g.ops)
        n += f(op) ? 1 : 0;
    return n;
}

bool finis(const RecordingContext& g)
{
    for (const auto& op : g.ops) {
        for (double v : op.v)
            if (!std::isfinite(v) || std::fabs(v) > 2.0e6)
                return false;
        for (const auto& p : op.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
    }
    return true;
}

// A truss with chosen nodes, bars, loads and supports (columns as the
// example's).
std::shared_ptr<Barre2D> treillis(const Rows& noeuds, const Rows& barres, const Rows& charges, const Rows& appuis)
{
    auto p = nouveau<Barre2D>();
    Rows b = barres;
    for (auto& r : b)
        r.resize(std::max<std::size_t>(r.size(), p->cCONECu->NbColonnes()), 0);
    for (auto& r : b) {
        // Section and Young's modulus of the example's first bar.
        for (std::int64_t j = 3; j <= p->cCONECu->NbColonnes(); ++j)
            if (r[j - 1] == 0)
                r[j - 1] = p->cCONECu->Get(1, j);
    }
    tablesUtilisateur(*p, noeuds, b, charges, appuis);
    return p;
}

// Solves (the solve beeps when it succeeds) and forgets the beep.
bool resolu(ElemFin& p)
{
    const bool ok = resoudre(p);
    recorder().clear();
    return ok;
}

} // namespace

// ---- view geometry ---------------------------------------------------------------------

TEST(VuePlane, FitsAKnownBoxOnAKnownCanvas)
{
    reglagesParDefaut();
    auto p = treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}}, {}, {});
    auto c = canevas(p, 1);
    EXPECT_EQ(c->dXEcran, 396);
    EXPECT_EQ(c->dYEcran, 340);
    EXPECT_EQ(c->Marge, 100);
    EXPECT_DOUBLE_EQ(c->echX, 39.6);
    EXPECT_DOUBLE_EQ(c->echY, 68);
    EXPECT_EQ(c->XEcran, 248);
    EXPECT_EQ(c->YEcran, 220);
    EXPECT_EQ(pixel(*c, 0, 0), (std::pair<Pixel, Pixel>{50, 319}));
    EXPECT_EQ(pixel(*c, 10, 5), (std::pair<Pixel, Pixel>{446, 121}));

    // An odd width puts the centre half a pixel left.
    EXPECT_EQ(canevas(p, 1, 497, 440)->XEcran, 248);

    // The same box a million times larger fits the same way: the trial
    // measure is not limited by the pixel range.
    auto grand = treillis({{0, 0}, {1e7, 5e6}}, {{1, 2}}, {}, {});
    auto cg = canevas(grand, 1);
    EXPECT_NEAR(cg->echX, 39.6e-6, 1e-15);
    EXPECT_EQ(pixel(*cg, 1e7, 5e6), (std::pair<Pixel, Pixel>{446, 121}));
}

TEST(VuePlane, DegenerateBoxes)
{
    reglagesParDefaut();
    struct Cas {
        Rows noeuds;
        double echX;
    };
    const Cas cas[] = {
        {{{3, 4}}, 3400}, // one node: both extents count as 10
        {{{3, 4}, {3, 4}}, 3400},  {{{0, 0}, {0, 5}}, 68}, // one vertical line: the height fit wins
        {{{0, 0}, {0.01, 5}}, 68}, {{{0, 0}, {5, 0}}, 79.2}, // one horizontal line: the width fit wins
    };
    for (const auto& k : cas) {
        auto p = treillis(k.noeuds, {}, {}, {});
        auto c = canevas(p, 1);
        EXPECT_NEAR(c->echX, k.echX, 1e-9) << k.noeuds.size();
        // The box centre on the canvas centre.
        EXPECT_EQ(pixel(*c, c->VueX, c->VueY), (std::pair<Pixel, Pixel>{248, 220}));
    }
    // No node at all: the centre is the origin and the scale tiny but positive.
    auto vide = treillis({}, {}, {}, {});
    auto c = canevas(vide, 1);
    EXPECT_EQ(c->VueX, 0);
    EXPECT_EQ(c->VueY, 0);
    EXPECT_GT(c->echX, 0);
    EXPECT_LT(c->echX, 1e-3);
}

TEST(VuePlane, UnboundCanvasOnlyTakesItsUsableArea)
{
    cGraphique2D c;
    c.Width = 300;
    c.Height = 200;
    c.initGraph();
    EXPECT_EQ(c.dXEcran, c.Width - 20);
    EXPECT_EQ(c.Marge, 100);
    EXPECT_EQ(c.echX, 0);
    Pixel x = 0, y = 0;
    EXPECT_FALSE(c.Project(x, y, 1, 1));
    RecordingContext g;
    c.Event_Paint(g);
    EXPECT_TRUE(g.ops.empty());
    EXPECT_TRUE(c.Event_KeyDown("+")); // no matrices: nothing to zoom, no fault
}

TEST(VuePlane, KeysPanAndZoomAboutTheViewCentre)
{
    reglagesParDefaut();
    auto p = treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}}, {}, {});
    auto c = canevas(p, 1);
    int repaints = 0;
    c->DemandeRepaint = [&] { ++repaints; };
    const double ech = c->echX;

    EXPECT_TRUE(c->Event_KeyDown("+"));
    EXPECT_TRUE(c->Event_KeyDown("-"));
    EXPECT_NEAR(c->echX, 0.99 * ech, 1e-12);
    EXPECT_EQ(repaints, 2);

    c->FlechesTenues.gauche = true;
    c->FlechesTenues.haut = true;
    EXPECT_TRUE(c->Event_KeyDown("+"));
    EXPECT_EQ(c->XEcran, 228);
    EXPECT_EQ(c->YEcran, 200);
    EXPECT_NEAR(c->echX, 0.99 * 1.1 * ech, 1e-12);
    // The view centre stays on its pixel through the zoom.
    EXPECT_EQ(pixel(*c, c->VueX, c->VueY), (std::pair<Pixel, Pixel>{228, 200}));

    c->FlechesTenues = {};
    c->FlechesTenues.droite = true;
    c->FlechesTenues.bas = true;
    EXPECT_TRUE(c->Event_KeyDown("a")); // any key pans with the held arrows
    EXPECT_EQ(c->XEcran, 248);
    EXPECT_EQ(c->YEcran, 220);
    c->FlechesTenues = {};
    const double avant = c->echX;
    EXPECT_TRUE(c->Event_KeyDown(""));
    EXPECT_EQ(c->echX, avant);
    EXPECT_EQ(repaints, 5);

    // A refit (every resize) restores the fitted view.
    c->initGraph();
    EXPECT_DOUBLE_EQ(c->echX, 39.6);
    EXPECT_EQ(pixel(*c, 0, 0), (std::pair<Pixel, Pixel>{50, 319}));
}

// ---- symbols at nodes ---------------------------------------------------------------------

TEST(VuePlane, SupportSymbolByTypeAndFlags)
{
    reglagesParDefaut();
    // Lines and ovals of each symbol: roller 9 + 3, pin 17, clamp 6, rotation restraint 5.
    struct Cas {
        std::int64_t type;
        std::int64_t c1, c2, c3;
        double a;
        std::size_t lignes, ovales;
        double x0, y0;
    };
    // (x0, y0): start of the first line, from a node drawn at (248, 220).
    const Cas cas[] = {
        {12, 1, 1, 0, 0.5, 17, 0, 248, 225}, // pin
        {12, 1, 0, 1, 0.5, 9, 3, 245, 219}, // roller turned by pi; rotation ignored
        {12, 0, 1, 0, 0, 9, 3, 247, 223}, // roller turned by pi/2
        {12, 2, 0, 0, 0, 0, 0, 0, 0}, // a flag of 2 counts as free
        {22, 0, 0, 1, 0, 5, 0, 248, 220}, // rotation restraint only
        {22, 1, 0, 1, 0, 14, 3, 245, 219}, // roller, then rotation restraint
        {22, 1, 1, 1, 0.5, 6, 0, 0, 0}, // clamp at angle 0.5
        {22, 1, 1, 0, 0.5, 17, 0, 248, 225}, // pin
        {31, 1, 1, 0, 0.5, 6, 0, 245, 230}, // clamp at angle 0 whatever a
        {32, 1, 1, 1, 0.5, 6, 0, 245, 230},  {52, 0, 1, 0, 0.5, 9, 3, 247, 223},
        {13, 1, 1, 1, 0, 0, 0, 0, 0}, // not a plane problem: nothing
    };
    for (const auto& k : cas) {
        auto p = treillis({{3, 4}}, {}, {}, {});
        auto c = canevas(p, 1);
        p->TypePb = k.type;
        RecordingContext g;
        c->DrawReact(g, 3, 4, k.c1, k.c2, k.c3, k.a);
        const auto l = g.lines();
        EXPECT_EQ(l.size(), k.lignes) << k.type << " " << k.c1 << k.c2 << k.c3;
        EXPECT_EQ(g.of(Kind::Oval).size(), k.ovales);
        if (!l.empty() && k.x0 != 0) {
            EXPECT_NEAR(l[0][0], k.x0, 0.6) << k.type << " " << k.c1 << k.c2 << k.c3;
            EXPECT_NEAR(l[0][1], k.y0, 0.6) << k.type << " " << k.c1 << k.c2 << k.c3;
        }
        if (k.type == 22 && k.c3 == 1 && k.c1 == 1 && k.c2 == 1) {
            // The clamp's wall turned by -0.5 from (-3, 10).
            double u = -3, v = 10;
            Module1::rotation(u, v, -0.5);
            EXPECT_NEAR(l[0][0], 248 + u, 1e-9);
            EXPECT_NEAR(l[0][1], 220 + v, 1e-9);
        }
    }
    EXPECT_EQ(recorder().beeps, 0);
    EXPECT_TRUE(recorder().messages.empty());
}

TEST(VuePlane, SupportOutsideTheVisibleBoxDrawsNothing)
{
    reglagesParDefaut();
    auto p = treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}}, {}, {});
    auto c = canevas(p, 1);
    RecordingContext g;
    c->DrawReact(g, -3, 0, 1, 1, 0, 0); // x pixel -68: within the margin
    EXPECT_FALSE(g.ops.empty());
    RecordingContext h;
    c->DrawReact(h, -10, 0, 1, 1, 0, 0); // x pixel -346: beyond it
    p->TypePb = 13;
    c->DrawReact(h, -10, 0, 1, 1, 0, 0);
    EXPECT_TRUE(h.ops.empty());
}

TEST(VuePlane, PointLoadArrowAndMoment)
{
    reglagesParDefaut();
    auto p = treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}}, {}, {});
    auto c = canevas(p, 1);
    struct Cas {
        double fx, fy, m;
        std::size_t fleches, moments;
    };
    const Cas cas[] = {
        {0.01, 0, 0, 0, 0}, // exactly 0.01: no arrow
        {0.0101, 0, 0, 1, 0},  {1e6, 0, 0, 1, 0},    {0, 0, 5, 0, 1}, // the moment alone
        {0, 0, 1e-11, 0, 0}, // nearly 0: nothing
        {0, 0, 1e-6, 0, 0}, // reaches the symbol, which draws nothing
        {0, 0, 0, 0, 0}, // a zero load row
        {kNan, 3, kNan, 0, 0}, {-1e308, 0, 0, 1, 0}, // a magnitude near the double range
    };
    for (const auto& k : cas) {
        RecordingContext g;
        c->DrawFext(g, 0, 0, k.fx, k.fy, k.m);
        const auto l = g.lines();
        EXPECT_EQ(l.size(), 3 * k.fleches + 17 * k.moments) << k.fx << " " << k.fy << " " << k.m;
        if (k.fleches == 1) {
            EXPECT_EQ(l[0][0], 50);
            EXPECT_EQ(l[0][1], 319);
            EXPECT_NEAR(std::fabs(l[0][2] - l[0][0]), 100, 1);
            EXPECT_EQ(l[0][3], 319);
            EXPECT_EQ(g.ops[0].colour, kVert);
        }
        EXPECT_TRUE(finis(g));
    }
    // A load pointing down and left at 45 degrees.
    RecordingContext g;
    c->DrawFext(g, 10, 5, -3, -3, 0);
    const auto l = g.lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(l[0][2] - l[0][0], -70.7, 1);
    EXPECT_NEAR(l[0][3] - l[0][1], 70.7, 1);
}

TEST(VuePlane, AxesSketchAndAxisOfRevolution)
{
    reglagesParDefaut();
    for (std::int64_t type : {12, 52}) {
        auto p = treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}}, {}, {});
        auto c = canevas(p, 1);
        p->TypePb = type;
        RecordingContext g;
        g.setPenWidth(3);
        c->DrawRepere(g);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 6u);
        EXPECT_EQ(l[0], (std::vector<double>{10, 420, 100, 420}));
        EXPECT_EQ(l[3], (std::vector<double>{10, 420, 10, 330}));
        const auto t = g.of(Kind::Text);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].text, type == 52 ? "R" : "X");
        EXPECT_EQ(t[0].v, (std::vector<double>{105, 425, 0}));
        EXPECT_EQ(t[1].text, type == 52 ? "Z" : "Y");
        EXPECT_EQ(t[1].v, (std::vector<double>{type == 52 ? 20.0 : 15.0, 325, 0}));
        EXPECT_EQ(t[0].colour, kBleu);
        EXPECT_EQ(g.ops[0].penWidth, 1);
        EXPECT_EQ(g.colour(), kNoir);
    }
    // The axis along x = 0 from the bottom to the top of the box, stepped
    // from the top: node (0, 0) at (50, 319) and (0, 5) at (50, 121).
    auto p = treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}}, {}, {});
    auto c = canevas(p, 1);
    RecordingContext g;
    c->DrawAxePiece(g);
    const auto l = g.lines();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], (std::vector<double>{50, 121, 50, 131}));
    EXPECT_EQ(l.size(), 2u * 8u); // periods at 121, 146, ..., 296
    // One end beyond the margin: no axis at all.
    c->YEcran += 400;
    RecordingContext h;
    c->DrawAxePiece(h);
    EXPECT_TRUE(h.ops.empty());
}

// ---- data drawing ------------------------------------------------------------------------------

TEST(VuePlane, TrussDataDrawingOrderAndPixels)
{
    reglagesParDefaut();
    // The example truss: nodes (0, 0), (400, 200), (0, 400); bars 1-2, 2-3,
    // 3-1; a roller along x at node 1, a pin at node 3; a load of -1000 in y
    // at node 2. Box 400 x 400 on 500 x 500: scale 1, centre (200, 200) on
    // (250, 250).
    auto p = nouveau<Barre2D>();
    auto c = canevas(p, 1, 500, 500);
    EXPECT_DOUBLE_EQ(c->echX, 1);
    const auto g = peindre(*c);
    EXPECT_EQ(recorder().beeps, 0);

    const auto chemins = g.of(Kind::ClosedPath);
    ASSERT_EQ(chemins.size(), 3u);
    EXPECT_EQ(chemins[0].points, (std::vector<platform::PointF>{{50, 450}, {450, 250}}));
    for (const auto& ch : chemins)
        EXPECT_EQ(ch.colour, kNoir);
    EXPECT_TRUE(g.of(Kind::FillPath).empty()); // bars are never filled

    const auto noeuds = g.of(Kind::FillOval);
    ASSERT_EQ(noeuds.size(), 3u);
    EXPECT_EQ(noeuds[1].v, (std::vector<double>{447, 247, 6, 6}));
    for (const auto& n : noeuds)
        EXPECT_EQ(n.colour, kBleu);

    // Element numbers at the mean pixel one up, node numbers beside the nodes.
    const auto textes = g.of(Kind::Text);
    ASSERT_EQ(textes.size(), 3u + 3u + 2u);
    EXPECT_EQ(textes[0].text, "1");
    EXPECT_EQ(textes[0].v, (std::vector<double>{250, 350 - 1 - 3, 100}));
    EXPECT_EQ(textes[4].text, "2");
    EXPECT_EQ(textes[4].v, (std::vector<double>{450 + 4, 250 - 1 - 3, 100}));

    // Pass order: elements, nodes, supports (red), loads (green), axes last.
    const auto premierNoeud = premier(g, [](const auto& op) { return op.kind == Kind::FillOval; });
    const auto rouge = premier(g, [](const auto& op) { return op.colour == kRouge; });
    const auto vert = premier(g, [](const auto& op) { return op.colour == kVert; });
    const auto axes = g.ops.size() - 8;
    EXPECT_LT(premierNoeud, rouge);
    EXPECT_LT(rouge, vert);
    EXPECT_LT(vert, axes);
    EXPECT_EQ(g.ops[axes].v, (std::vector<double>{10, 480, 100, 480}));
    // The roller at node 1 turned by pi, the pin at node 3.
    EXPECT_EQ(compte(g, [](const auto& op) { return op.colour == kRouge && op.kind == Kind::Line; }), 9u + 17u);
    EXPECT_NEAR(g.ops[rouge].v[0], 47, 1e-6);
    EXPECT_NEAR(g.ops[rouge].v[1], 449, 1e-6);
    // The load: 100 pixels straight down from node 2.
    EXPECT_EQ(g.ops[vert].v, (std::vector<double>{450, 250, 450, 350}));
}

TEST(VuePlane, DataDrawingSwitches)
{
    reglagesParDefaut();
    struct Cas {
        std::int64_t numNoeud, numElem, reac, fext;
        std::size_t textes, rouges, verts;
    };
    const Cas cas[] = {
        {1, 1, 1, 1, 8, 26, 3}, {0, 1, 1, 1, 5, 26, 3}, {1, 0, 1, 1, 5, 26, 3},
        {1, 1, 0, 1, 8, 0, 3},  {1, 1, 1, 0, 8, 26, 0}, {2, 2, 2, 2, 2, 0, 0}, // a switch counts only at 1
    };
    for (const auto& k : cas) {
        auto p = nouveau<Barre2D>();
        p->PrefAffNumNoeud = k.numNoeud;
        p->PrefAffNumElem = k.numElem;
        p->PrefAffReac = k.reac;
        p->PrefAffFext = k.fext;
        auto c = canevas(p, 1);
        const auto g = peindre(*c);
        EXPECT_EQ(g.of(Kind::Text).size(), k.textes) << k.numNoeud << k.numElem << k.reac << k.fext;
        EXPECT_EQ(compte(g, [](const auto& op) { return op.colour == kRouge; }), k.rouges + (k.reac == 1 ? 3 : 0));
        EXPECT_EQ(compte(g, [](const auto& op) { return op.colour == kVert; }), k.verts);
    }
}

TEST(VuePlane, EmptyProblemDrawsTheAxesOnlyAndTheAxisForRevolution)
{
    reglagesParDefaut();
    auto p = treillis({}, {}, {}, {});
    auto c = canevas(p, 1);
    auto g = peindre(*c);
    EXPECT_EQ(g.lines().size(), 6u);
    EXPECT_EQ(g.of(Kind::Text).size(), 2u);

    auto s = nouveau<SolideRevolution>();
    auto cs = canevas(s, 1);
    g = peindre(*cs);
    const auto t = g.of(Kind::Text);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2].text, "R");
    // The chain line (black, pen 1, along x = 0) comes before the axes sketch.
    Pixel ax = 0, ay = 0;
    ASSERT_TRUE(cs->Project(ax, ay, 0, s->Ymini));
    const auto axe = premier(g, [&](const auto& op) {
        return op.kind == Kind::Line && op.v[0] == static_cast<double>(ax) && op.v[2] == op.v[0] && op.colour == kNoir;
    });
    EXPECT_LT(axe, g.ops.size() - 8);
}

TEST(VuePlane, MeshDataDrawingFillsTrianglesGreyWithABlackBorder)
{
    reglagesParDefaut();
    for (std::shared_ptr<ElemFin> p :
         {std::shared_ptr<ElemFin>(nouveau<ContPlane>()), std::shared_ptr<ElemFin>(nouveau<DefPlane>())}) {
        auto c = canevas(p, 1);
        const auto g = peindre(*c);
        const auto fills = g.of(Kind::FillPath);
        const auto bords = g.of(Kind::ClosedPath);
        ASSERT_EQ(fills.size(), static_cast<std::size_t>(p->NELTu));
        ASSERT_EQ(bords.size(), fills.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            EXPECT_EQ(fills[i].colour, kGris);
            EXPECT_EQ(fills[i].points.size(), 3u);
            EXPECT_EQ(bords[i].colour, kNoir);
            EXPECT_EQ(bords[i].points, fills[i].points);
        }
        EXPECT_EQ(recorder().beeps, 0);
    }
}

// ---- result drawing -----------------------------------------------------------------------------

TEST(VuePlane, ResultDrawingShowsTheDataUntilTheResultsAreValid)
{
    reglagesParDefaut();
    auto p = nouveau<Barre2D>();
    auto donnees = canevas(p, 1);
    auto resultats = canevas(p, 2);
    const auto d = peindre(*donnees);
    auto r = peindre(*resultats);
    ASSERT_EQ(r.ops.size(), d.ops.size());
    for (std::size_t i = 0; i < d.ops.size(); ++i) {
        EXPECT_EQ(r.ops[i].kind, d.ops[i].kind);
        EXPECT_EQ(r.ops[i].v, d.ops[i].v);
    }
    ASSERT_TRUE(resolu(*p));
    r = peindre(*resultats);
    EXPECT_NE(r.ops.size(), d.ops.size());
    // An edit clears the results: the data again.
    p->bCalcul = false;
    r = peindre(*resultats);
    EXPECT_EQ(r.ops.size(), d.ops.size());
}

TEST(VuePlane, TrussResultsDisplacedAndColouredByStress)
{
    reglagesParDefaut();
    auto p = nouveau<Barre2D>();
    p->PrefAffResinit = 0;
    p->PrefAffContrainte = 1;
    p->contrainte5 = 1;
    ASSERT_TRUE(resolu(*p));
    auto c = canevas(p, 2);
    const auto g = peindre(*c);
    EXPECT_EQ(recorder().beeps, 0);

    // Automatic top: the largest absolute stress of the bars.
    double top = 0;
    std::vector<double> v(21);
    for (std::int64_t e = 1; e <= p->NELTu; ++e) {
        p->ContElem(e, v);
        top = std::max(top, std::fabs(v[0]));
    }
    EXPECT_GT(top, 0);
    EXPECT_DOUBLE_EQ(p->contrainte4, top);

    const auto chemins = g.of(Kind::ClosedPath);
    ASSERT_EQ(chemins.size(), 3u);
    const auto valeurs = g.of(Kind::Text);
    for (std::int64_t e = 1; e <= 3; ++e) {
        p->ContElem(e, v);
        RecordingContext attendu;
        c->SelectCouleur(attendu, v[7]);
        EXPECT_EQ(chemins[e - 1].colour, attendu.colour()) << e;
        // The displaced ends.
        for (int k = 0; k < 2; ++k) {
            const auto n = static_cast<std::int64_t>(p->cCONECu->Get(e, k + 1));
            const double x = p->cCORGu->Get(n, 1) + p->ampli * p->FindDeplacementU(n, 1);
            const double y = p->cCORGu->Get(n, 2) + p->ampli * p->FindDeplacementU(n, 2);
            const auto [px, py] = pixel(*c, x, y);
            EXPECT_EQ(chemins[e - 1].points[k].x, static_cast<double>(px));
            EXPECT_EQ(chemins[e - 1].points[k].y, static_cast<double>(py));
        }
        // The stress label shows the stress itself, in red.
        const std::string s = Module1::FormatNum(v[7]);
        const auto label = std::find_if(valeurs.begin(), valeurs.end(), [&](const auto& op) { return op.text == s; });
        ASSERT_NE(label, valeurs.end()) << s;
        EXPECT_EQ(label->colour, kRouge);
    }
}

TEST(VuePlane, TrussResultSwitchesAndPassOrder)
{
    reglagesParDefaut();
    // The example truss: 3 bars, 3 nodes, a roller (12 red ops) and a pin
    // (17), one load (3 green lines).
    struct Cas {
        std::int64_t resinit, numNoeud, numElem, contrainte, reac, fext;
        std::size_t gris, textes, cadres, rouges, verts;
    };
    const Cas cas[] = {
        {1, 1, 1, 1, 1, 1, 6, 3 + 3 + 3 + 2, 3, 29 + 3, 3},
        {0, 1, 1, 1, 1, 1, 0, 3 + 3 + 3 + 2, 3, 29 + 3, 3},
        {0, 0, 1, 0, 1, 1, 0, 3 + 2, 0, 29, 3},
        {0, 1, 0, 0, 0, 1, 0, 3 + 2, 0, 0, 3},
        {0, 0, 0, 1, 1, 0, 0, 3 + 2, 3, 29 + 3, 0},
        {2, 2, 2, 2, 2, 2, 0, 2, 0, 0, 0},
    };
    for (const auto& k : cas) {
        auto p = nouveau<Barre2D>();
        p->PrefAffResinit = k.resinit;
        p->PrefAffNumNoeud = k.numNoeud;
        p->PrefAffNumElem = k.numElem;
        p->PrefAffContrainte = k.contrainte;
        p->PrefAffReac = k.reac;
        p->PrefAffFext = k.fext;
        p->contrainte5 = 1;
        ASSERT_TRUE(resolu(*p));
        auto c = canevas(p, 2);
        const auto g = peindre(*c);
        const std::string cas = std::to_string(k.resinit) + std::to_string(k.numNoeud) + std::to_string(k.numElem)
                                + std::to_string(k.contrainte) + std::to_string(k.reac) + std::to_string(k.fext);
        EXPECT_EQ(compte(g, [](const auto& op) { return op.colour == kGris; }), k.gris) << cas;
        EXPECT_EQ(g.of(Kind::Text).size(), k.textes) << cas;
        EXPECT_EQ(g.of(Kind::Rect).size(), k.cadres) << cas;
        EXPECT_EQ(compte(g,
                         [](const auto& op) {
                             return op.colour == kRouge && op.kind != Kind::Path && op.kind != Kind::ClosedPath;
                         }),
                  k.rouges)
            << cas;
        EXPECT_EQ(compte(g, [](const auto& op) { return op.colour == kVert; }), k.verts) << cas;
        // Grey copy, then the coloured elements, the blue nodes, the
        // supports (pen 2, red), the loads, the axes last.
        const auto element =
            premier(g, [](const auto& op) { return op.kind == Kind::ClosedPath && op.colour != kGris; });
        const auto noeud = premier(g, [](const auto& op) { return op.kind == Kind::FillOval && op.colour == kBleu; });
        const auto appui = premier(g, [](const auto& op) { return op.colour == kRouge && op.penWidth == 2; });
        const auto charge = premier(g, [](const auto& op) { return op.colour == kVert; });
        EXPECT_LT(element, noeud) << cas;
        if (k.resinit == 1) {
            EXPECT_LT(premier(g, [](const auto& op) { return op.colour == kGris; }), element);
        }
        if (k.reac == 1) {
            EXPECT_LT(noeud, appui) << cas;
        }
        if (k.reac == 1 && k.fext == 1) {
            EXPECT_LT(appui, charge) << cas;
        }
        EXPECT_EQ(g.ops[g.ops.size() - 8].v, (std::vector<double>{10, 420, 100, 420})) << cas;
    }
}

TEST(VuePlane, AllCompressedTrussStillGetsAPositiveTop)
{
    reglagesParDefaut();
    // Two bars meeting at a loaded apex, pushed down: both compressed.
    auto p = treillis({{0, 0}, {400, 300}, {800, 0}}, {{1, 2}, {2, 3}}, {{2, 0, -1000}}, {{1, 1, 1}, {3, 1, 1}});
    p->contrainte5 = 1;
    ASSERT_TRUE(resolu(*p));
    std::vector<double> v(21);
    p->ContElem(1, v);
    ASSERT_LT(v[0], 0);
    auto c = canevas(p, 2);
    peindre(*c);
    EXPECT_NEAR(p->contrainte4, std::fabs(v[0]), 1e-9 * std::fabs(v[0]));
}

TEST(VuePlane, GreyUndeformedCopyUnderTheResults)
{
    reglagesParDefaut();
    auto p = nouveau<Barre2D>();
    p->PrefAffResinit = 1;
    ASSERT_TRUE(resolu(*p));
    auto c = canevas(p, 2, 500, 500);
    const auto g = peindre(*c);
    const auto chemins = g.of(Kind::ClosedPath);
    ASSERT_EQ(chemins.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chemins[i].colour, kGris);
    EXPECT_EQ(chemins[0].points, (std::vector<platform::PointF>{{50, 450}, {450, 250}}));
    const auto disques = g.of(Kind::FillOval);
    ASSERT_EQ(disques.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(disques[i].colour, kGris);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(disques[i].colour, kBleu);
}

TEST(VuePlane, MeshResultsAreSolidStressPolygons)
{
    reglagesParDefaut();
    auto p = nouveau<ContPlane>();
    p->PrefAffResinit = 0;
    ASSERT_TRUE(resolu(*p));
    auto c = canevas(p, 2);
    const auto g = peindre(*c);
    const auto fills = g.of(Kind::FillPath);
    const auto bords = g.of(Kind::ClosedPath);
    ASSERT_EQ(fills.size(), static_cast<std::size_t>(p->NELTu));
    ASSERT_EQ(bords.size(), fills.size());
    std::vector<double> v(21);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        p->ContElem(static_cast<std::int64_t>(i + 1), v);
        RecordingContext attendu;
        c->SelectCouleur(attendu, v[7]);
        EXPECT_EQ(fills[i].colour, attendu.colour());
        EXPECT_EQ(bords[i].colour, attendu.colour());
    }
    EXPECT_EQ(recorder().beeps, 0);
}

// A frame: a clamped column 1-2 and a beam 2-3 on a roller, a side load at
// 2 and a downward distributed load on the beam, which the solve splits.
std::shared_ptr<Poutre2D> portique()
{
    auto p = nouveau<Poutre2D>();
    const double E = 200000, A = 400, I = 13333, v = 10;
    donnees(*p, {{0, 0}, {0, 400}, {400, 400}}, {{1, 2, E, A, I, v, 0, 0}, {2, 3, E, A, I, v, 0, 0}}, {{2, 100, 0, 0}},
            {{1, 1, 1, 1}, {3, 0, 1, 0}}, {{2, 0, -1}});
    return p;
}

TEST(VuePlane, FrameDataDrawing)
{
    reglagesParDefaut();
    auto p = portique();
    auto c = canevas(p, 1);
    const auto g = peindre(*c);
    EXPECT_EQ(recorder().beeps, 0);
    // Eleven blue arrows of 100 pixels hanging from the beam at tenths of its
    // chord.
    std::vector<std::vector<double>> fleches;
    for (const auto& op : g.ops)
        if (op.kind == Kind::Line && op.colour == kBleu)
            fleches.push_back(op.v);
    ASSERT_EQ(fleches.size(), 33u);
    const auto [x2, y2] = pixel(*c, 0, 400);
    const auto [x3, y3] = pixel(*c, 400, 400);
    for (int i = 0; i < 11; ++i) {
        const auto& tige = fleches[3 * i];
        EXPECT_EQ(tige[0], std::trunc(static_cast<double>(x2) + i * static_cast<double>(x3 - x2) / 10));
        EXPECT_EQ(tige[1], static_cast<double>(y2));
        EXPECT_EQ(tige[2], tige[0]);
        EXPECT_NEAR(tige[3] - tige[1], 100, 1);
    }
    // The clamp at node 1, turned toward the column (pi/2): its wall lies
    // along the x axis, 3 pixels below the node.
    const auto [x1, y1] = pixel(*c, 0, 0);
    const auto mur = premier(g, [](const auto& op) { return op.colour == kRouge; });
    ASSERT_LT(mur, g.ops.size());
    EXPECT_NEAR(g.ops[mur].v[1], static_cast<double>(y1) + 3, 1e-6);
    EXPECT_NEAR(g.ops[mur].v[0], static_cast<double>(x1) + 10, 1e-6);
}

TEST(VuePlane, FrameResultCurvesEachSubElementByItsOwnStress)
{
    reglagesParDefaut();
    auto p = portique();
    p->PrefAffResinit = 0;
    p->PrefAffNumElem = 1;
    p->PrefAffContrainte = 1;
    p->PrefAffFext = 1;
    p->contrainte5 = 1;
    ASSERT_TRUE(resolu(*p));
    const auto lien1 = static_cast<std::int64_t>(p->cCONECu->Get(1, 8));
    const auto lien2 = static_cast<std::int64_t>(p->cCONECu->Get(2, 8));
    ASSERT_GT(lien1, 0);
    ASSERT_LT(lien2, 0);
    auto c = canevas(p, 2);
    const auto g = peindre(*c);
    EXPECT_EQ(recorder().beeps, 0);

    // Member 1: one curve of ten segments; member 2: ten curves of ten.
    std::vector<RecordingContext::Op> courbes;
    for (const auto& op : g.ops)
        if (op.kind == Kind::Line && op.penWidth == 1 && op.colour != kBleu && op.colour != kNoir)
            courbes.push_back(op);
    ASSERT_GE(courbes.size(), 110u);
    std::vector<double> v(21);
    auto couleur = [&](double s) {
        RecordingContext k;
        c->SelectCouleur(k, s);
        return k.colour();
    };
    p->ContElem(lien1, v);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(courbes[i].colour, couleur(v[7]));
    const std::int64_t f = -lien2;
    bool differentes = false;
    for (int s = 0; s < 10; ++s) {
        p->ContElem(f + s, v);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(courbes[10 + 10 * s + i].colour, couleur(v[7])) << s;
        if (couleur(v[7]) != courbes[10].colour)
            differentes = true;
    }
    EXPECT_TRUE(differentes); // the beam's sub-elements do not share one colour
    // The first curve starts on the displaced foot (the clamp: no displacement).
    const auto [x1, y1] = pixel(*c, 0, 0);
    EXPECT_EQ(courbes[0].v[0], static_cast<double>(x1));
    EXPECT_EQ(courbes[0].v[1], static_cast<double>(y1));
    // Member 2's label: its largest stress over the ten, beside the fifth.
    p->ContElemU(2, v);
    const std::string s2 = Module1::FormatNum(v[7]);
    const auto textes = g.of(Kind::Text);
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [&](const auto& op) { return op.text == s2; }), 1);
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(), [&](const auto& op) { return op.text == "2"; }), 2);
    // The distributed load at the eleven displaced working nodes.
    EXPECT_EQ(compte(g, [](const auto& op) { return op.kind == Kind::Line && op.colour == kBleu; }), 33u);
    EXPECT_DOUBLE_EQ(p->contrainte4, p->ContrainteMax());
}

// ---- robustness ------------------------------------------------------------------------------------

TEST(VuePlane, DamagedAndDegenerateDataDrawWithoutABeep)
{
    reglagesParDefaut();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        const char* nom;
        Rows noeuds;
        Rows barres;
        Rows charges;
        Rows appuis;
        std::int64_t nnt;
    };
    const Cas cas[] = {
        {"one node", {{5, 5}}, {}, {{1, 10, 0}}, {{1, 1, 1}}, 1},
        {"zero load row", {{0, 0}, {10, 0}}, {{1, 2}}, {{2, 0, 0}}, {{1, 1, 1}}, 2},
        {"zero-length bar", {{0, 0}, {0, 0}}, {{1, 2}}, {}, {{1, 1, 1}}, 2},
        {"NaN cells",
         {{kNan, 0}, {10, kNan}, {3, 3}},
         {{1, 2}, {kNan, 3}, {2, 3}},
         {{kNan, 1, 1}, {3, kNan, 1}},
         {{3, kNan, 1}, {kNan, 1, 1}},
         3},
        {"huge cells",
         {{1e300, 0}, {-1e300, 1e300}, {3, 3}},
         {{1, 2}, {1e300, 3}, {2, 3}},
         {{3, 1e300, 1e300}, {1e300, 1, 1}},
         {{3, 1e300, 1}, {1e300, 1, 1}},
         3},
        {"infinite cells", {{inf, 0}, {0, -inf}, {3, 3}}, {{1, 2}, {2, 3}}, {{3, inf, 0}}, {{1, 1, 1}}, 3},
        {"rows outside the tables",
         {{0, 0}, {1, 1}},
         {{1, 7}, {-2, 1}, {2.9, 1}},
         {{9, 1, 1}, {0, 1, 1}},
         {{-1, 1, 1}, {9, 1, 1}},
         2},
        {"counts beyond the tables", {{0, 0}, {1, 1}}, {{1, 2}}, {}, {}, 1000},
    };
    for (const auto& k : cas) {
        for (std::int64_t mode : {1, 2}) {
            // Results mode: a sound truss solved, then its user tables
            // damaged behind the results' back.
            auto p =
                treillis({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}, {1, 3}}, {{3, 0, -100}}, {{1, 1, 1}, {2, 0, 1}});
            if (mode == 2) {
                ASSERT_TRUE(resolu(*p));
            }
            tablesUtilisateur(*p, k.noeuds, k.barres, k.charges, k.appuis);
            if (k.nnt > 100)
                p->NNTu = p->NELTu = p->NFEXTu = p->NREACu = k.nnt;
            p->PrefAffContrainte = 1;
            p->contrainte5 = 1;
            auto c = canevas(p, mode);
            recorder().clear();
            for (const char* touche : {"+", "-", "+"})
                c->Event_KeyDown(touche);
            const auto g = peindre(*c);
            EXPECT_EQ(recorder().beeps, 0) << k.nom << " mode " << mode;
            EXPECT_TRUE(recorder().messages.empty()) << k.nom;
            EXPECT_TRUE(finis(g)) << k.nom << " mode " << mode;
            EXPECT_GE(g.lines().size(), 6u) << k.nom; // the axes sketch at least
        }
    }
}

TEST(VuePlane, ZeroTopAndHugeZoomKeepColoursAndPixelsDefined)
{
    reglagesParDefaut();
    auto p = nouveau<Barre2D>();
    p->contrainte5 = 0;
    p->contrainte4 = 0;
    p->PrefAffResinit = 0;
    ASSERT_TRUE(resolu(*p));
    auto c = canevas(p, 2);
    auto g = peindre(*c);
    std::vector<double> v(21);
    const auto chemins = g.of(Kind::ClosedPath);
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        p->ContElem(static_cast<std::int64_t>(i + 1), v);
        EXPECT_EQ(chemins[i].colour, v[7] > 0 ? kRouge : (Colour{255, 0, 255}));
    }
    // Zoomed far in and far out: every pixel stays in range.
    for (int i = 0; i < 400; ++i)
        c->Event_KeyDown("+");
    g = peindre(*c);
    EXPECT_TRUE(finis(g));
    for (int i = 0; i < 8000; ++i)
        c->Event_KeyDown("-");
    g = peindre(*c);
    EXPECT_TRUE(finis(g));
    p->ampli = 1e300;
    c->initGraph();
    g = peindre(*c);
    EXPECT_TRUE(finis(g));
    EXPECT_EQ(recorder().beeps, 0);
}

TEST(VuePlane, FrameZeroLengthChordAndLoadsAddedAfterTheSolve)
{
    reglagesParDefaut();
    auto p = portique();
    ASSERT_TRUE(resolu(*p));
    auto c = canevas(p, 2);
    // A working element whose ends coincide draws nothing.
    const std::int64_t e = static_cast<std::int64_t>(p->cCONECu->Get(1, 8));
    const auto n2 = static_cast<std::int64_t>(p->cCONEC->Get(e, 2));
    const auto n1 = static_cast<std::int64_t>(p->cCONEC->Get(e, 1));
    p->cCORG->Put(n2, 1, p->cCORG->Get(n1, 1));
    p->cCORG->Put(n2, 2, p->cCORG->Get(n1, 2));
    p->ampli = 0;
    RecordingContext g;
    g.setColour(kBleu);
    c->DrawElemPoutre(g, e, 1, 5.0);
    EXPECT_TRUE(g.ops.empty());
    EXPECT_EQ(g.colour(), kBleu);
    // A distributed load on the unsplit member, and one with no magnitude.
    RecordingContext h;
    c->DrawFrepRes(h, -e, 0, -1);
    c->DrawFrepRes(h, 0, 0, -1);
    c->DrawFrep(h, 2, 0, 0);
    c->DrawFrepRes(h, -static_cast<std::int64_t>(p->cCONECu->Get(2, 8)), 0, 0);
    EXPECT_TRUE(h.ops.empty());
    EXPECT_EQ(recorder().beeps, 0);
}
