// The space canvas's drawings: symbol dispatch by problem type and flags,
// loads, elements in data and results mode, deformed frame members, the
// data and result drawings, and robustness (one node, damaged values).
#include "tests/ui/drawing/Graphique3DSupport.h"

#include "elements/DecoupePoutre.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace vue3d;
using Kind = RecordingContext::Kind;
using testsupport::Rows;

namespace {

constexpr double kPiStd = 3.14159265358979323846;

// A canvas that records which support symbols it was asked for.
class Espion : public cGraphique3D {
public:
    std::vector<std::string> appels;
    void DrawRotule3D(platform::GraphicsContext&, double, double, double) override { appels.push_back("pin"); }
    void DrawAppui3Dx(platform::GraphicsContext&, double, double, double) override { appels.push_back("x"); }
    void DrawAppui3Dy(platform::GraphicsContext&, double, double, double) override { appels.push_back("y"); }
    void DrawAppui3Dz(platform::GraphicsContext&, double, double, double) override { appels.push_back("z"); }
    void DrawMasse3D(platform::GraphicsContext&, double, double, double) override { appels.push_back("clamp"); }
    void DrawRrot3Dx(platform::GraphicsContext&, double, double, double) override { appels.push_back("rx"); }
    void DrawRrot3Dy(platform::GraphicsContext&, double, double, double) override { appels.push_back("ry"); }
    void DrawRrot3Dz(platform::GraphicsContext&, double, double, double) override { appels.push_back("rz"); }
};

using Liste = std::vector<std::string>;

// Solves (the solve's own beep is not the drawing's).
bool resolu(ElemFin& p)
{
    const bool ok = elemtest::resoudre(p);
    elemtest::recorder().clear();
    return ok;
}

// Sets the displacement of working node k, component j, in the solution
// (the component must be free).
void impose(ElemFin& p, std::int64_t k, std::int64_t j, double v)
{
    const std::int64_t e = IndexConv::toIndex(p.cIVK->Get(j + p.NDLN * (k - 1), 1));
    ASSERT_GT(e, 0) << k << " " << j;
    p.cUNO->Put(e, 1, v);
}

bool fini(const RecordingContext& g)
{
    for (const auto& op : g.ops) {
        for (double v : op.v)
            if (!std::isfinite(v) || std::fabs(v) > 4 * cGraphique::kPixelMax)
                return false;
        for (const auto& q : op.points)
            if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::fabs(q.x) > 4 * cGraphique::kPixelMax
                || std::fabs(q.y) > 4 * cGraphique::kPixelMax)
                return false;
    }
    return true;
}

std::size_t compte(const RecordingContext& g, Colour c)
{
    return static_cast<std::size_t>(
        std::count_if(g.ops.begin(), g.ops.end(), [&](const auto& op) { return memeCouleur(op.colour, c); }));
}

Rows membre(double n1, double n2) { return {{n1, n2, 200000, 80000, 400, 13333, 13333, 14, 10, 10, 7.8, 0, 0}}; }

class Dessin3D : public ::testing::Test {
protected:
    void SetUp() override { elemtest::reglagesParDefaut(); }
    void TearDown() override
    {
        EXPECT_EQ(elemtest::recorder().beeps, 0) << "a paint beeped";
        EXPECT_TRUE(elemtest::recorder().messages.empty()) << "a paint showed a message";
    }
};

} // namespace

// ---- supports and point loads -----------------------------------------------------------

TEST_F(Dessin3D, SupportSymbolsChosenByProblemTypeAndFlags)
{
    struct Cas {
        std::int64_t type;
        std::int64_t c[6];
        Liste attendu;
    };
    const Cas cas[] = {
        {13, {1, 1, 1, 0, 0, 0}, {"pin"}},     {13, {1, 0, 1, 0, 0, 0}, {"x", "z"}},
        {13, {0, 0, 0, 1, 1, 1}, {}},          {13, {2, -1, 1, 0, 0, 0}, {"z"}}, // only exactly 1 blocks
        {23, {1, 1, 1, 1, 1, 1}, {"clamp"}},   {23, {1, 1, 1, 1, 1, 0}, {"pin", "rx", "ry"}},
        {23, {0, 1, 0, 0, 0, 1}, {"y", "rz"}}, {41, {0, 0, 1, 1, 1, 0}, {"clamp"}},
        {41, {9, 9, 1, 1, 1, 9}, {"clamp"}}, // flags 1, 2 and 6 are not read
        {41, {1, 1, 1, 0, 0, 1}, {"z"}},       {41, {0, 0, 1, 1, 0, 0}, {"rx", "z"}},
        {12, {1, 1, 1, 1, 1, 1}, {}}, // not a space type: nothing, and no message
    };
    for (const Cas& k : cas) {
        auto p = probleme<Poutre3D>({{0, 0, 0}, {10, 0, 0}}, membre(1, 2));
        auto c = toile<Espion>(p);
        p->TypePb = k.type;
        RecordingContext g;
        c->DrawReact(g, 5, 0, 0, k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], 0);
        EXPECT_EQ(c->appels, k.attendu) << k.type << ": " << k.c[0] << k.c[1] << k.c[2] << k.c[3] << k.c[4] << k.c[5];
        // Off the visible area: nothing at all.
        c->appels.clear();
        c->DrawReact(g, 1e7, 0, 0, 1, 1, 1, 1, 1, 1, 0);
        EXPECT_TRUE(c->appels.empty());
    }
}

TEST_F(Dessin3D, DataDrawingReadsEachTypesSupportColumns)
{
    struct Cas {
        std::int64_t type;
        Rows appuis;
        Liste attendu;
    };
    const Cas cas[] = {
        // A truss reads 3 flags and never a rotation, even from wider rows.
        {13, {{1, 1, 0, 1}}, {"x", "z"}},
        {13, {{1, 1.5, 0.99, 1}}, {"x", "z"}}, // truncated: 1 and 0
        // A frame: translations then rotations.
        {23, {{1, 0, 1, 0, 0, 0, 1}}, {"y", "rz"}},
        // A plate's row is (node, rotation x, rotation y, deflection).
        {41, {{1, 1, 0, 1}}, {"rx", "z"}},
        {41, {{1, 1, 1, 1}}, {"clamp"}},
        {41, {{1, 0, 0, 1}}, {"z"}},
        // A row naming no node draws nothing.
        {13, {{0, 1, 1, 1}, {7, 1, 1, 1}, {std::nan(""), 1, 1, 1}}, {}},
    };
    for (const Cas& k : cas) {
        std::shared_ptr<ElemFin> p;
        if (k.type == 13)
            p = probleme<Barre3D>({{0, 0, 0}, {10, 0, 0}}, {{1, 2, 200000, 100, 0}}, {}, k.appuis);
        else if (k.type == 23)
            p = probleme<Poutre3D>({{0, 0, 0}, {10, 0, 0}}, membre(1, 2), {}, k.appuis);
        else
            p = probleme<FlexPlaque>({{0, 0}, {0, 10}, {10, 0}, {10, 10}}, {{1, 2, 3, 4}}, {}, k.appuis);
        auto c = toile<Espion>(p);
        RecordingContext g;
        c->DrawGraphDonnee(g);
        EXPECT_EQ(c->appels, k.attendu) << k.type;
        // The result drawing of unsolved data is the data drawing.
        c->appels.clear();
        c->DrawGraphResult(g);
        EXPECT_EQ(c->appels, k.attendu) << k.type;
    }
}

TEST_F(Dessin3D, PointLoadArrowShowsDirectionOnly)
{
    auto p = probleme<Barre3D>({{0, 0, 0}, {10, 0, 0}}, {{1, 2, 200000, 100, 0}});
    auto c = toile(p);
    struct Cas {
        double f[6];
        std::size_t vertes; // green lines
        std::vector<double> tige; // the arrow's shaft when there is one
    };
    const Cas cas[] = {
        {{3, 4, 0, 0, 0, 0}, 3, {100, 100, 160, 20}},
        {{300, 400, 0, 0, 0, 0}, 3, {100, 100, 160, 20}},
        {{0, 0, 0.01, 0, 0, 0}, 0, {}}, // norm 0.01: no arrow
        {{0, 0, 0.02, 0, 0, 0}, 3, {100, 100, 100, 100}}, // along z, seen end on
        {{0, 0, 0, 0, 0, 7}, 20, {}}, // a moment alone: its arc
        {{std::nan(""), 1, 1, 0, 0, 0}, 0, {}}, // damaged: nothing
        {{1e308, 1e308, 0, 0, 0, 0}, 3, {100, 100, 171, 29}}, // no overflow to infinity
    };
    for (const Cas& k : cas) {
        vuePlate(*c);
        RecordingContext g;
        c->DrawFext(g, 0, 0, 0, k.f[0], k.f[1], k.f[2], k.f[3], k.f[4], k.f[5]);
        EXPECT_EQ(compte(g, c->GreenColor()), k.vertes) << k.f[0] << " " << k.f[2];
        if (!k.tige.empty() && !g.lines().empty()) {
            const auto l = g.lines()[0];
            EXPECT_EQ(l, k.tige);
            EXPECT_EQ(g.ops[0].penWidth, 2);
        }
        EXPECT_TRUE(memeCouleur(g.colour(), c->BlackColor()));
        EXPECT_TRUE(fini(g));
    }
}

// ---- distributed loads ----------------------------------------------------------------------

TEST_F(Dessin3D, DistributedLoadElevenArrowsAlongTheChord)
{
    auto p = probleme<Poutre3D>({{0, 0, 0}, {13, 0, 0}, {5, 5, 5}, {5, 5, 5}}, {membre(1, 2)[0], membre(3, 4)[0]});
    auto c = toile(p);
    vuePlate(*c);
    for (double q : {-5.0, -500.0}) {
        RecordingContext g;
        c->DrawFrep(g, 1, 0, q, 0);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 33u);
        for (int i = 0; i <= 10; ++i) {
            const auto& tige = l[static_cast<std::size_t>(3 * i)];
            const double pied = std::trunc(100 + i * 13.0 / 10);
            EXPECT_EQ(tige, (std::vector<double>{pied, 100, pied, 200})) << i;
        }
        for (const auto& op : g.ops) {
            EXPECT_TRUE(memeCouleur(op.colour, c->blueColor()));
            EXPECT_EQ(op.penWidth, 1);
        }
    }
    // A load without direction, a member without length, a row naming no
    // member, a member with an end beyond the visible area: nothing.
    RecordingContext rien;
    c->DrawFrep(rien, 1, 0, 0, 0);
    c->DrawFrep(rien, 2, 0, -5, 0);
    c->DrawFrep(rien, 0, 0, -5, 0);
    c->DrawFrep(rien, 9, 0, -5, 0);
    c->DrawFrep(rien, 1, std::nan(""), -5, 0);
    vue(*c, 0, 0, 1, -0.5, 0.5, 1e12, -500, 100);
    c->DrawFrep(rien, 1, 0, -5, 0);
    EXPECT_TRUE(rien.ops.empty());
}

// ---- elements ----------------------------------------------------------------------------------

TEST_F(Dessin3D, DataElementsBarsFramesAndPlates)
{
    // A bar between pixels (101, 50) and (104, 53): centre (102, 51).
    auto t = probleme<Barre3D>({{101, -50, 0}, {104, -53, 0}}, {{1, 2, 200000, 100, 0}});
    auto ct = toile(t);
    vue(*ct, 0, 0, 1, -0.5, 0.5, 1e12, 0, 0);
    RecordingContext g;
    ct->DrawElemDon(g, 1, 1, false);
    ASSERT_EQ(g.of(Kind::ClosedPath).size(), 1u);
    EXPECT_TRUE(g.of(Kind::FillPath).empty()); // a bar is not filled
    EXPECT_EQ(g.of(Kind::ClosedPath)[0].points, (std::vector<platform::PointF>{{101, 50}, {104, 53}}));
    EXPECT_TRUE(memeCouleur(g.of(Kind::ClosedPath)[0].colour, ct->BlackColor()));
    const auto n = g.of(Kind::Text);
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].text, "1");
    EXPECT_EQ(n[0].v[0], 92);
    EXPECT_EQ(n[0].v[1], 58); // DrawNum(92, 61): 3 pixels above
    EXPECT_TRUE(memeCouleur(n[0].colour, ct->blueColor()));

    // A plate rectangle from the mesher: corners (0,0), (0,2), (3,0), (3,2)
    // in columns 1 to 4, traced 1, 2, 4, 3 round its perimeter.
    auto pl = probleme<FlexPlaque>({{0, 0}, {0, 2}, {3, 0}, {3, 2}}, {{1, 2, 3, 4}});
    auto cp = toile(pl);
    vue(*cp, 0, 0, 10, -0.05, 0.05, 1e12, 100, 100);
    RecordingContext h;
    cp->DrawElemDon(h, 1, 0, false);
    const std::vector<platform::PointF> tour = {{100, 100}, {100, 80}, {130, 80}, {130, 100}};
    ASSERT_EQ(h.of(Kind::FillPath).size(), 1u);
    EXPECT_EQ(h.of(Kind::FillPath)[0].points, tour);
    EXPECT_TRUE(memeCouleur(h.of(Kind::FillPath)[0].colour, cp->graycolor()));
    EXPECT_EQ(h.of(Kind::ClosedPath)[0].points, tour);
    EXPECT_TRUE(memeCouleur(h.of(Kind::ClosedPath)[0].colour, cp->BlackColor()));
    EXPECT_TRUE(h.of(Kind::Text).empty());
    // The grey undeformed copy: outline only.
    RecordingContext k;
    cp->DrawElemDon(k, 1, 1, true);
    EXPECT_TRUE(k.of(Kind::FillPath).empty());
    EXPECT_TRUE(memeCouleur(k.of(Kind::ClosedPath)[0].colour, cp->graycolor()));

    // A frame member carries its section mark in data mode, not in the copy.
    auto f = probleme<Poutre3D>({{0, 0, 0}, {100, 0, 0}}, membre(1, 2));
    auto cf = toile(f);
    RecordingContext a, b;
    cf->DrawElemDon(a, 1, 0, false);
    cf->DrawElemDon(b, 1, 0, true);
    EXPECT_EQ(a.lines().size(), 3u);
    EXPECT_TRUE(b.lines().empty());
}

TEST_F(Dessin3D, ElementsOffCanvasOrWithoutLengthOrBehindTheEyeDrawNothing)
{
    auto p = probleme<Barre3D>(
        {{0, 0, 0}, {10, 0, 0}, {1e6, 0, 0}, {2e6, 0, 0}, {5, 5, 5}, {5, 5, 5}, {0, 0, 500}},
        {{3, 4, 200000, 100, 0}, {5, 6, 200000, 100, 0}, {1, 9, 200000, 100, 0}, {1, 7, 200000, 100, 0}});
    auto c = toile(p);
    vue(*c, 0, 0, 1, 0, 0, 100, 300, 200); // node 7 lies behind the eye
    RecordingContext g;
    for (std::int64_t e = 1; e <= 4; ++e)
        c->DrawElemDon(g, e, 1, false);
    EXPECT_TRUE(g.ops.empty());
}

TEST_F(Dessin3D, TrussResultsInStressColoursAtTheDisplacedNodes)
{
    auto p = elemtest::nouveau<Barre3D>();
    ASSERT_TRUE(resolu(*p));
    p->contrainte5 = 1; // automatic top
    p->contrainte4 = 12345;
    p->PrefAffContrainte = 0;
    auto c = toile(p, 2);
    RecordingContext g;
    c->DrawGraphResult(g);
    EXPECT_DOUBLE_EQ(p->contrainte4, p->ContrainteMax());
    // Each bar is one segment in the colour of its own equivalent stress,
    // drawn from its nodes moved by ampli times their displacements.
    const auto chemins = g.of(Kind::ClosedPath);
    std::vector<RecordingContext::Op> couleur;
    for (const auto& op : chemins)
        if (!memeCouleur(op.colour, c->graycolor()))
            couleur.push_back(op);
    ASSERT_EQ(couleur.size(), 3u);
    for (std::int64_t e = 1; e <= 3; ++e) {
        std::vector<double> v(21, 0.0);
        p->ContElem(e, v);
        const auto& op = couleur[static_cast<std::size_t>(e - 1)];
        EXPECT_TRUE(memeCouleur(op.colour, couleurRampe(v[7], p->contrainte4))) << e;
        for (std::int64_t i = 0; i < 2; ++i) {
            const std::int64_t k = IndexConv::toIndex(p->cCONECu->Get(e, i + 1));
            const double x = p->cCORGu->Get(k, 1) + p->ampli * p->FindDeplacement(k, 1);
            const double y = p->cCORGu->Get(k, 2) + p->ampli * p->FindDeplacement(k, 2);
            const double z = p->cCORGu->Get(k, 3) + p->ampli * p->FindDeplacement(k, 3);
            const PixelAttendu a = formeFermee(*c, x, y, z);
            EXPECT_EQ(op.points[static_cast<std::size_t>(i)].x, a.x);
            EXPECT_EQ(op.points[static_cast<std::size_t>(i)].y, a.y);
        }
    }
    // The grey copy is there while its switch is on, and not otherwise.
    EXPECT_EQ(chemins.size(), 6u);
    p->PrefAffResinit = 2;
    RecordingContext h;
    c->DrawGraphResult(h);
    EXPECT_EQ(h.of(Kind::ClosedPath).size(), 3u);
    EXPECT_EQ(compte(h, c->graycolor()), 0u);
    // A fixed top stays as the user set it.
    p->contrainte5 = 5;
    p->contrainte4 = 12345;
    c->DrawGraphResult(h);
    EXPECT_DOUBLE_EQ(p->contrainte4, 12345);
}

TEST_F(Dessin3D, ResultsShowOnlyWhileTheyMatchTheData)
{
    auto p = elemtest::nouveau<Barre3D>();
    ASSERT_TRUE(resolu(*p));
    auto c = toile(p, 2);
    p->bCalcul = false; // an edit behind the open view
    RecordingContext donnees, resultats;
    c->DrawGraphDonnee(donnees);
    c->DrawGraphResult(resultats);
    ASSERT_EQ(donnees.ops.size(), resultats.ops.size());
    for (std::size_t i = 0; i < donnees.ops.size(); ++i) {
        EXPECT_EQ(donnees.ops[i].v, resultats.ops[i].v);
        EXPECT_TRUE(memeCouleur(donnees.ops[i].colour, resultats.ops[i].colour));
    }
}

TEST_F(Dessin3D, PlateCornersRiseByTheMagnifiedDeflection)
{
    auto p = elemtest::nouveau<FlexPlaque>();
    ASSERT_TRUE(resolu(*p));
    // Corner 4 (50, 100) is free: give it a deflection of 2 and rotations.
    impose(*p, 4, 1, 0.3);
    impose(*p, 4, 2, -0.2);
    impose(*p, 4, 3, 2);
    p->ampli = 10;
    p->PrefAffNumElem = 0;
    p->PrefAffContrainte = 0;
    auto c = toile(p, 2);
    RecordingContext g;
    c->DrawElemRes(g, 1);
    const auto f = g.of(Kind::FillPath);
    ASSERT_EQ(f.size(), 1u);
    ASSERT_EQ(f[0].points.size(), 4u);
    // Traced 1, 2, 4, 3: the third point is corner 4 at (50, 100, 20).
    const PixelAttendu a = formeFermee(*c, 50, 100, 20);
    EXPECT_EQ(f[0].points[2].x, a.x);
    EXPECT_EQ(f[0].points[2].y, a.y);
    // The clamped corners stay in the plane z = 0.
    const PixelAttendu b = formeFermee(*c, 0, 0, 0);
    EXPECT_EQ(f[0].points[0].x, b.x);
    EXPECT_EQ(f[0].points[0].y, b.y);
    EXPECT_EQ(g.of(Kind::ClosedPath)[0].points, f[0].points);
}

// ---- deformed frame members ---------------------------------------------------------------

namespace {

// A cantilever along x from (0, 0, 0) to (100, 0, 0), clamped at node 1,
// solved; node 2's displacements are then set by hand.
std::shared_ptr<Poutre3D> console()
{
    auto p =
        probleme<Poutre3D>({{0, 0, 0}, {100, 0, 0}}, membre(1, 2), {{2, 0, -10, 0, 0, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}});
    EXPECT_TRUE(resolu(*p));
    p->ampli = 1;
    p->PrefAffNumElem = 0;
    p->PrefAffContrainte = 0;
    return p;
}

void deplace(Poutre3D& p, const double d[6])
{
    std::int64_t k1 = 0, k2 = 0;
    ASSERT_TRUE(DecoupePoutre::NoeudsElement(p, 1, k1, k2));
    for (int j = 0; j < 6; ++j)
        impose(p, k2, j + 1, d[j]);
}

} // namespace

TEST_F(Dessin3D, DeformedMemberCurveEndsAndMidpoint)
{
    struct Cas {
        double d[6];
        double milieu[2]; // model x, y of the curve after five of ten segments
        double fin[2];
    };
    const double s = std::sin(0.1), co = std::cos(0.1);
    const Cas cas[] = {
        // Moved sideways without rotation: an S, its middle half way up.
        {{0, 10, 0, 0, 0, 0}, {50, 5}, {100, 10}},
        // Turned about z at the free end only: the middle dips by L sin(a) / 8
        // and moves along by L (1 - cos a) / 8.
        {{0, 0, 0, 0, 0, 0.1}, {50 + 12.5 * (1 - co), -100 * s / 8}, {100, 0}},
    };
    for (const Cas& k : cas) {
        auto p = console();
        deplace(*p, k.d);
        auto c = toile(p, 2);
        vue(*c, 0, 0, 1, -0.5, 0.5, 1e12, 100, 100);
        RecordingContext g;
        c->DrawElemPoutreU(g, 1);
        const auto l = g.lines();
        ASSERT_EQ(l.size(), 13u); // ten segments and the section mark
        for (std::size_t i = 1; i < 10; ++i) {
            EXPECT_EQ(l[i][0], l[i - 1][2]);
            EXPECT_EQ(l[i][1], l[i - 1][3]);
        }
        EXPECT_EQ(l[0][0], 100);
        EXPECT_EQ(l[0][1], 100);
        EXPECT_EQ(l[4][2], std::trunc(100.5 + k.milieu[0]));
        EXPECT_EQ(l[4][3], std::trunc(100.5 - k.milieu[1]));
        EXPECT_EQ(l[9][2], std::trunc(100.5 + k.fin[0]));
        EXPECT_EQ(l[9][3], std::trunc(100.5 - k.fin[1]));
        EXPECT_TRUE(memeCouleur(g.colour(), c->BlackColor()));
    }
    // ampli 0: the straight undeformed member.
    auto p = console();
    const double d[6] = {0, 10, 3, 0.2, 0.1, 0.1};
    deplace(*p, d);
    p->ampli = 0;
    auto c = toile(p, 2);
    vue(*c, 0, 0, 1, -0.5, 0.5, 1e12, 100, 100);
    RecordingContext g;
    c->DrawElemPoutreU(g, 1);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(g.lines()[i][1], 100);
        EXPECT_EQ(g.lines()[i][2], 110 + 10 * static_cast<double>(i));
    }
}

TEST_F(Dessin3D, DeformedChordOfZeroLengthDrawsNothing)
{
    auto p = console();
    const double d[6] = {-100, 0, 0, 0, 0, 0}; // the free end onto the clamped one
    deplace(*p, d);
    auto c = toile(p, 2);
    RecordingContext g;
    g.setColour(c->GreenColor());
    c->DrawElemPoutre(g, 1, 1, 5, 5);
    EXPECT_TRUE(g.ops.empty());
    EXPECT_TRUE(memeCouleur(g.colour(), c->GreenColor()));
}

TEST_F(Dessin3D, SplitMemberEachWorkingElementInItsOwnColourLabelsOnTheSixth)
{
    // A cantilever with a uniform load: split in ten, the bending stress
    // grows toward the clamp, so the working elements differ in colour.
    auto p = probleme<Poutre3D>({{0, 0, 0}, {1000, 0, 0}}, membre(1, 2), {}, {{1, 1, 1, 1, 1, 1, 1}});
    testsupport::fillTable(*p->cFREPu, {{1, 0, -1, 0}});
    p->NFREPu = 1;
    ASSERT_TRUE(resolu(*p));
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*p, Poutre3D::kDisposition, 1);
    ASSERT_EQ(el.nombre, 10);
    p->PrefAffNumElem = 1;
    p->PrefAffContrainte = 1;
    p->contrainte5 = 1;
    auto c = toile(p, 2);
    p->contrainte4 = p->ContrainteMax();
    RecordingContext g;
    c->DrawElemPoutreU(g, 1);
    std::vector<RecordingContext::Op> courbe;
    for (const auto& op : g.of(Kind::Line))
        if (!memeCouleur(op.colour, c->BlackColor()))
            courbe.push_back(op);
    ASSERT_EQ(courbe.size(), 100u);
    std::vector<Colour> vues;
    for (std::int64_t i = 0; i < 10; ++i) {
        std::vector<double> v(21, 0.0);
        p->ContElem(el.premier + i, v);
        const Colour attendu = couleurRampe(v[7], p->contrainte4);
        for (std::size_t j = 0; j < 10; ++j)
            EXPECT_TRUE(memeCouleur(courbe[static_cast<std::size_t>(10 * i) + j].colour, attendu)) << i;
        if (vues.empty() || !memeCouleur(vues.back(), attendu))
            vues.push_back(attendu);
    }
    EXPECT_GT(vues.size(), 3u); // the colour changes along the member
    // One number, one mark and one value, on the sixth working element: the value is
    // the member's largest stress.
    const auto textes = g.of(Kind::Text);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].text, "1");
    std::vector<double> m(21, 0.0);
    p->ContElemU(1, m);
    EXPECT_EQ(textes[1].text, Module1::FormatNum(m[7]));
    EXPECT_EQ(g.of(Kind::FillRect).size(), 1u);
}

TEST_F(Dessin3D, DistributedLoadOnTheDeformedShapeAtTheElevenWorkingNodes)
{
    auto p = probleme<Poutre3D>({{0, 0, 0}, {1800, 0, 0}}, membre(1, 2), {}, {{1, 1, 1, 1, 1, 1, 1}});
    testsupport::fillTable(*p->cFREPu, {{1, 0, -1, 0}});
    p->NFREPu = 1;
    ASSERT_TRUE(resolu(*p));
    p->ampli = 0;
    auto c = toile(p, 2);
    vue(*c, 0, 0, 0.1, -5, 5, 1e12, 100, 100);
    const DecoupePoutre::Elements el = DecoupePoutre::ElementsMembre(*p, Poutre3D::kDisposition, 1);
    RecordingContext g;
    c->DrawFrepRes(g, el.premier, 0, -3, 0);
    const auto l = g.lines();
    ASSERT_EQ(l.size(), 33u);
    // Feet at the ends and at 1/18, 3/18, ... 17/18 of the member.
    const double x[11] = {0, 100, 300, 500, 700, 900, 1100, 1300, 1500, 1700, 1800};
    for (int i = 0; i < 11; ++i) {
        const auto& tige = l[static_cast<std::size_t>(3 * i)];
        EXPECT_EQ(tige[0], std::trunc(100.5 + x[i] * 0.1)) << i;
        EXPECT_EQ(tige[1], 100);
        EXPECT_EQ(tige[2], tige[0]);
        EXPECT_EQ(tige[3], 200); // 100 pixels down
    }
}

// ---- the drawings -------------------------------------------------------------------------

TEST_F(Dessin3D, DataDrawingPassesInOrderUnderTheSwitches)
{
    auto p = elemtest::nouveau<Barre3D>();
    auto c = toile(p);
    RecordingContext g;
    c->DrawGraphDonnee(g);
    auto premier = [&](Colour k) {
        for (std::size_t i = 0; i < g.ops.size(); ++i)
            if (memeCouleur(g.ops[i].colour, k))
                return i;
        return g.ops.size();
    };
    auto dernier = [&](Colour k) {
        std::size_t r = 0;
        for (std::size_t i = 0; i < g.ops.size(); ++i)
            if (memeCouleur(g.ops[i].colour, k))
                r = i;
        return r;
    };
    // Elements (black paths), nodes (blue dots and numbers), supports
    // (red), loads (green), axes marker (black arrows, blue labels).
    EXPECT_EQ(g.of(Kind::ClosedPath).size(), 3u);
    EXPECT_EQ(g.of(Kind::FillOval).size(), 4u);
    EXPECT_EQ(g.of(Kind::Text).size(), 3u + 4u + 3u); // element and node numbers, axes
    EXPECT_EQ(g.ops[0].kind, Kind::ClosedPath);
    std::size_t dernierPoint = 0;
    for (std::size_t i = 0; i < g.ops.size(); ++i)
        if (g.ops[i].kind == Kind::FillOval)
            dernierPoint = i;
    EXPECT_LT(dernierPoint, premier(c->redcolor()));
    EXPECT_LT(dernier(c->redcolor()), premier(c->GreenColor()));
    EXPECT_EQ(compte(g, c->redcolor()), 3u * 12u); // three pins
    EXPECT_EQ(compte(g, c->GreenColor()), 3u); // one arrow
    EXPECT_EQ(g.ops.back().kind, Kind::Text); // the Z label, last
    EXPECT_EQ(g.ops.back().text, "Z");

    p->PrefAffReac = 0;
    p->PrefAffFext = 2;
    p->PrefAffNumNoeud = -1;
    p->PrefAffNumElem = 0;
    RecordingContext h;
    c->DrawGraphDonnee(h);
    EXPECT_EQ(compte(h, c->redcolor()), 0u);
    EXPECT_EQ(compte(h, c->GreenColor()), 0u);
    EXPECT_EQ(h.of(Kind::Text).size(), 3u); // the axes marker only
    EXPECT_EQ(h.of(Kind::FillOval).size(), 4u);
}

TEST_F(Dessin3D, OneNodeAndNoRowsAtAll)
{
    auto seul = probleme<Poutre3D>({{7, 8, 9}}, {}, {{1, 0, 5, 0, 1, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}});
    auto c = toile(seul);
    RecordingContext g;
    c->DrawGraphDonnee(g);
    ASSERT_EQ(g.of(Kind::FillOval).size(), 1u);
    const auto o = g.of(Kind::FillOval)[0];
    EXPECT_NEAR(o.v[0] + 3, 294, 1.5); // the node in the middle of the canvas
    EXPECT_NEAR(o.v[1] + 3, 224.5, 1.5);
    EXPECT_GT(compte(g, c->redcolor()), 0u); // its clamp
    EXPECT_GT(compte(g, c->GreenColor()), 0u); // its load
    EXPECT_TRUE(fini(g));

    auto vide = probleme<Barre3D>({}, {});
    auto d = toile(vide);
    RecordingContext h;
    d->DrawGraphDonnee(h);
    d->DrawGraphResult(h);
    EXPECT_EQ(h.of(Kind::Text).size(), 6u); // two axes markers
    EXPECT_TRUE(fini(h));
}

TEST_F(Dessin3D, DamagedValuesNeverBeepOrMakeAbsurdPixels)
{
    const double nan = std::nan("");
    auto p =
        probleme<Poutre3D>({{0, 0, 0}, {100, 0, 0}, {nan, 0, 0}, {1e300, -1e300, 1e300}, {HUGE_VAL, 0, 0}, {0, 50, 0}},
                           {membre(1, 2)[0], membre(1, 3)[0], membre(4, 1)[0], membre(5, 6)[0], membre(1, 99)[0],
                            membre(nan, 2)[0], membre(-1, 2.9)[0]},
                           {{1, nan, 1e308, -1e308, 0, nan, 1}, {99, 1, 1, 1, 1, 1, 1}, {4, 1, 1, 1, 1, 1, 1}},
                           {{1, nan, 1e300, -5, 1, 1, 1}, {-3, 1, 1, 1, 1, 1, 1}, {4, 1, 1, 1, 1, 1, 1}});
    testsupport::fillTable(*p->cFREPu, {{1, nan, 1, 0}, {99, 0, 1, 0}, {3, 1e308, 1e308, 1e308}, {nan, 0, 1, 0}});
    p->NFREPu = 4;
    p->NFEXTu = 5; // counts beyond the tables
    p->NREACu = 5;
    p->NELTu = 9;
    auto c = toile(p);
    for (double ech : {c->echX, 1e-300, 1e12}) {
        c->echX = ech;
        c->MakeProjStandard();
        RecordingContext g;
        c->DrawGraphDonnee(g);
        c->DrawGraphResult(g);
        EXPECT_TRUE(fini(g)) << ech;
    }
    // A damaged file that claims results without any working tables.
    p->bCalcul = true;
    RecordingContext h;
    c->initGraph();
    c->DrawGraphResult(h);
    EXPECT_TRUE(fini(h));
}

TEST_F(Dessin3D, ResultsClaimedWithoutAnySolve)
{
    // A damaged file may say "computed" and hold no working tables at all.
    std::vector<std::shared_ptr<ElemFin>> cas = {elemtest::nouveau<Barre3D>(), elemtest::nouveau<Poutre3D>(),
                                                 elemtest::nouveau<FlexPlaque>()};
    for (const auto& p : cas) {
        p->bCalcul = true;
        p->contrainte5 = 1;
        auto c = toile(p, 2);
        RecordingContext g;
        c->DrawGraphResult(g);
        EXPECT_TRUE(fini(g)) << p->TypePb;
        EXPECT_FALSE(g.ops.empty());
    }
}
