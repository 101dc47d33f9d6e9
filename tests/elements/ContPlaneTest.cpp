// Plane stress and the behaviour that plane stress and plane strain share
// (typed tests run on both classes). Plane strain's own values are in
// DefPlaneTest.cpp.
#include "elements/ContPlane.h"
#include "elements/DefPlane.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "TriangleTestUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace tritest;

namespace {

// Elasticity coefficients of the class for E and nu: D11 and D12.
template <class P>
struct Elastic;
template <>
struct Elastic<ContPlane> {
    static double d11(double E, double nu) { return E / (1 - nu * nu); }
    static double d12(double E, double nu) { return nu * E / (1 - nu * nu); }
    // Strains of uniaxial stress s along x: along x and along y.
    static double ex(double E, double, double s) { return s / E; }
    static double ey(double E, double nu, double s) { return -nu * s / E; }
};
template <>
struct Elastic<DefPlane> {
    static double d11(double E, double nu) { return E * (1 - nu) / ((1 + nu) * (1 - 2 * nu)); }
    static double d12(double E, double nu) { return nu * E / ((1 + nu) * (1 - 2 * nu)); }
    static double ex(double E, double nu, double s) { return s * (1 - nu * nu) / E; }
    static double ey(double E, double nu, double s) { return -nu * (1 + nu) * s / E; }
};

template <class P>
class PlaneTriangleTest : public ::testing::Test {};
using PlaneTypes = ::testing::Types<ContPlane, DefPlane>;
TYPED_TEST_SUITE(PlaneTriangleTest, PlaneTypes);

} // namespace

// ---- a new document -------------------------------------------------------------------

TYPED_TEST(PlaneTriangleTest, NewDocumentHoldsTheExampleTriangle)
{
    auto p = newProblem<TypeParam>();
    const bool stress = std::is_same_v<TypeParam, ContPlane>;
    EXPECT_EQ(p->TypePb, stress ? 31 : 32);
    EXPECT_EQ(p->TitrePb, stress ? "Plane Stresses" : "Plane Deformations");
    EXPECT_EQ(p->NDIM, 2);
    EXPECT_EQ(p->NNEL, 3);
    EXPECT_EQ(p->NDLN, 2);
    EXPECT_EQ(p->Young, 200000);
    EXPECT_EQ(p->poisson, 0.2);
    EXPECT_EQ(p->section, 1);
    EXPECT_EQ(p->Densite, 7.8);
    EXPECT_EQ(p->Pesanteur, 0);
    EXPECT_EQ(p->TailleMaille, 5);
    EXPECT_FALSE(p->bModif);
    EXPECT_FALSE(p->bCalcul);

    struct TableCase {
        const char* name;
        const cArray* t;
        std::int64_t count, rows, cols, kind;
        bool editable;
    };
    const TableCase tables[] = {
        {"perimeter", p->cCORP.get(), 0, 0, 2, 6, true},
        {"nodes", p->cCORGu.get(), p->NNTu, 3, 2, 1, true},
        {"elements", p->cCONECu.get(), p->NELTu, 1, 3, 2, true},
        {"point loads", p->cFEXTu.get(), p->NFEXTu, 1, 3, 3, true},
        {"supports", p->cREACu.get(), p->NREACu, 2, 3, 4, true},
        {"distributed loads", p->cFREPu.get(), p->NFREPu, 0, 3, 0, false},
        {"result", p->cResult.get(), 3, 3, 2, 0, false},
    };
    for (const auto& c : tables) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.t->NbLignes(), c.rows);
        EXPECT_EQ(c.count, c.rows);
        EXPECT_EQ(c.t->NbColonnes(), c.cols);
        EXPECT_EQ(c.t->quoi, c.kind);
        EXPECT_EQ(c.t->bEditable, c.editable);
    }
    const double nodes[3][2] = {{0, 0}, {0, 10}, {10, 5}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(p->cCORGu->Get(i + 1, j + 1), nodes[i][j]);
    EXPECT_EQ(p->cCONECu->Get(1, 1), 1);
    EXPECT_EQ(p->cCONECu->Get(1, 2), 3);
    EXPECT_EQ(p->cCONECu->Get(1, 3), 2);
    EXPECT_EQ(p->cFEXTu->Get(1, 1), 3);
    EXPECT_EQ(p->cFEXTu->Get(1, 2), 1000);
    EXPECT_EQ(p->cREACu->Get(2, 1), 2);

    // It passes every check without a message (counter-clockwise, loaded).
    EXPECT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());
}

TYPED_TEST(PlaneTriangleTest, DataHeadingsFollowUnitsAndDigits)
{
    auto p = newProblem<TypeParam>();
    const cArray& n = *p->cCORGu;
    EXPECT_EQ(n.TitreCol[0], "Nodes");
    EXPECT_EQ(n.TitreCol[1], "x [mm]");
    EXPECT_EQ(n.TitreCol[2], "y [mm]");
    EXPECT_EQ(n.largCol[1], 91);
    EXPECT_EQ(n.FormatCol[0], "08-######0");
    EXPECT_EQ(n.FormatCol[1], "12-######0.000");
    EXPECT_EQ(p->cCORP->TitreCol[0], "Perimeter");
    EXPECT_EQ(p->cCORP->TitreCol[2], "y [mm]");
    EXPECT_EQ(p->cCONECu->TitreCol[3], "Node 3");
    EXPECT_EQ(p->cCONECu->FormatCol[3], "12-##########0");
    EXPECT_EQ(p->cCONECu->largCol[3], 80);
    EXPECT_EQ(p->cFEXTu->TitreCol[1], "Node");
    EXPECT_EQ(p->cFEXTu->TitreCol[2], "Fx [N]");
    EXPECT_EQ(p->cFEXTu->TitreCol[3], "Fy [N]");
    EXPECT_EQ(p->cREACu->TitreCol[0], "Reactions");
    EXPECT_EQ(p->cREACu->TitreCol[2], "Rx");
    EXPECT_EQ(p->cREACu->largCol[3], 40);
    EXPECT_EQ(p->cREACu->FormatCol[3], "12-##########0");

    // Headings carry the settings of the moment they are rebuilt.
    struct Case {
        std::int64_t e, d;
        const char* force;
        const char* length;
        std::int64_t width;
        const char* format;
    };
    const Case cases[] = {
        {5, 0, "Kg", "cm", 80, "05-###0"},
        {3, 3, "N", "mm", 80, "09-###0.000"},
        {10, 4, "lbf", "in", 112, "15-########0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e);
        Module1::prefNbDigitEntier = c.e;
        Module1::prefNbDigitDeci = c.d;
        p->UniteF = c.force;
        p->UniteLg = c.length;
        EXPECT_EQ(p->cCORGu->TitreCol[1], "x [mm]"); // not until rebuilt
        p->InitEntete();
        EXPECT_EQ(p->cCORGu->TitreCol[1], std::string("x [") + c.length + "]");
        EXPECT_EQ(p->cFEXTu->TitreCol[3], std::string("Fy [") + c.force + "]");
        EXPECT_EQ(p->cFEXTu->largCol[2], c.width);
        EXPECT_EQ(p->cCORP->FormatCol[1], c.format);
        EXPECT_EQ(p->cREACu->largCol[2], 40);
        EXPECT_EQ(p->cCONECu->largCol[1], 80);
        defaultSettings();
        p->UniteF = "N";
        p->UniteLg = "mm";
        p->InitEntete();
    }
}

// ---- the example solved ------------------------------------------------------------------
// One triangle, corners (0,0), (10,5), (0,10): node 3's displacement only
// sees k(u3,u3) = D11 |A| t / 100 and k(v3,v3) = D33 |A| t / 100, uncoupled.
// With 1000 along x: u = 2000 / D11, v = 0; the strain is 0.1 u along x only,
// so sigma x = 200 and sigma y = 200 D12 / D11; the supports take
// Rx = -500, -500 and Ry = -1000 D12 / D11, +1000 D12 / D11.
TYPED_TEST(PlaneTriangleTest, ExampleSolvesToHandValues)
{
    auto p = newProblem<TypeParam>();
    using El = Elastic<TypeParam>;
    const double d11 = El::d11(200000, 0.2), ratio = El::d12(200000, 0.2) / d11;
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_EQ(p->cVKG->NbLignes(), 2);
    EXPECT_EQ(p->cVKR->NbLignes(), 4);
    EXPECT_EQ(p->cIVK->NbLignes(), 6);

    p->Deplacements();
    const cArray& d = *p->cResult;
    EXPECT_EQ(d.quoi, 11);
    ASSERT_EQ(d.NbLignes(), 3);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(d.Get(i, j), 0);
    EXPECT_NEAR(d.Get(3, 1), 2000 / d11, 1e-15);
    EXPECT_NEAR(d.Get(3, 2), 0, 1e-15);
    EXPECT_EQ(d.TitreCol[0], "Displts");
    EXPECT_EQ(d.TitreCol[1], "dx [mm]");
    EXPECT_EQ(d.TitreCol[2], "dy [mm]");
    EXPECT_EQ(d.largCol[2], 91);

    p->Contraintes();
    const cArray& s = *p->cResult;
    EXPECT_EQ(s.quoi, 12);
    ASSERT_EQ(s.NbLignes(), 1);
    ASSERT_EQ(s.NbColonnes(), 4);
    EXPECT_NEAR(s.Get(1, 1), 200, 1e-9);
    EXPECT_NEAR(s.Get(1, 2), 200 * ratio, 1e-9);
    EXPECT_NEAR(s.Get(1, 3), 0, 1e-9);
    const double sy = 200 * ratio;
    EXPECT_NEAR(s.Get(1, 4), std::sqrt(200 * 200 - 200 * sy + sy * sy), 1e-9);
    EXPECT_EQ(s.TitreCol[1], "Cx [N/mm2]");
    EXPECT_EQ(s.TitreCol[3], "Cxy [N/mm2]");
    EXPECT_EQ(s.TitreCol[4], "von Mises [N/mm2]");
    const std::int64_t widths[] = {80, 91, 91, 100, 130};
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(s.largCol[static_cast<std::size_t>(k)], widths[k]);
    EXPECT_NEAR(p->ContrainteMax(), s.Get(1, 4), 1e-9);

    p->Reactions();
    const cArray& r = *p->cResult;
    EXPECT_EQ(r.quoi, 13);
    ASSERT_EQ(r.NbLignes(), 2);
    EXPECT_EQ(r.Get(1, 1), 1);
    EXPECT_EQ(r.Get(2, 1), 2);
    EXPECT_NEAR(r.Get(1, 2), -500, 1e-9);
    EXPECT_NEAR(r.Get(1, 3), -1000 * ratio, 1e-9);
    EXPECT_NEAR(r.Get(2, 2), -500, 1e-9);
    EXPECT_NEAR(r.Get(2, 3), 1000 * ratio, 1e-9);
    EXPECT_EQ(r.TitreCol[1], "Node");
    EXPECT_EQ(r.TitreCol[2], "Rx [N]");
    EXPECT_EQ(r.TitreCol[3], "Ry [N]");
    EXPECT_EQ(r.FormatCol[1], "12-##########0");
}

// The element matrices of the example as given for plane stress: 2A = 100,
// D11 = 25E/24, D12 = 5E/24, D33 = 5E/12; K(1,1) = 65E/192, K(2,2) = 55E/96,
// K(3,3) = 25E/48, K(1,2) = 5E/32.
TEST(ContPlane, ExampleElementMatrices)
{
    auto p = newProblem<ContPlane>();
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    const double E = 200000;
    const matrice& d = *p->cD;
    EXPECT_NEAR(d.Get(1, 1), 25 * E / 24, 1e-9);
    EXPECT_NEAR(d.Get(2, 1), 5 * E / 24, 1e-9);
    EXPECT_NEAR(d.Get(3, 3), 5 * E / 12, 1e-9);
    EXPECT_EQ(d.Get(1, 3), 0);
    const matrice& k = *p->cVKE;
    ASSERT_EQ(k.NbLignes(), 6);
    ASSERT_EQ(k.NbColonnes(), 6);
    EXPECT_NEAR(k.Get(1, 1), 65 * E / 192, 1e-8);
    EXPECT_NEAR(k.Get(2, 2), 55 * E / 96, 1e-8);
    EXPECT_NEAR(k.Get(3, 3), 25 * E / 48, 1e-8);
    EXPECT_NEAR(k.Get(1, 2), 5 * E / 32, 1e-8);
    // Symmetric, and a rigid translation along x or y stores no energy.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_NEAR(k.Get(i, j), k.Get(j, i), 1e-8);
    for (int i = 1; i <= 6; ++i) {
        double sx = 0, sy = 0;
        for (int n = 0; n < 3; ++n) {
            sx += k.Get(i, 1 + 2 * n);
            sy += k.Get(i, 2 + 2 * n);
        }
        EXPECT_NEAR(sx, 0, 1e-7);
        EXPECT_NEAR(sy, 0, 1e-7);
    }
    EXPECT_EQ(p->cB->NbLignes(), 3);
    EXPECT_EQ(p->cBT->NbLignes(), 6);
}

TEST(ContPlane, ZeroPoissonMatchesPlaneStrain)
{
    auto a = newProblem<ContPlane>();
    auto b = newProblem<DefPlane>();
    a->poisson = 0;
    b->poisson = 0;
    ASSERT_TRUE(a->DimMatCalcul());
    ASSERT_TRUE(b->DimMatCalcul());
    a->CalculKe(1);
    b->CalculKe(1);
    EXPECT_NEAR(a->cD->Get(1, 1), 200000, 1e-9);
    EXPECT_NEAR(a->cD->Get(3, 3), 100000, 1e-9);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_NEAR(a->cVKE->Get(i, j), b->cVKE->Get(i, j), 1e-8);
}

// ---- uniform stress: the patch of two triangles -------------------------------------------
// A 20 x 10 rectangle of thickness 2 pulled along x by 50 per unit area: the
// stress is 50 along x in both triangles, exactly; the contraction along y
// is -nu s / E in plane stress and -nu (1 + nu) s / E in plane strain. A
// clockwise numbering gives the same results, with its warning.
TYPED_TEST(PlaneTriangleTest, UniaxialPatchIsExactInBothOrientations)
{
    using El = Elastic<TypeParam>;
    const double E = 70000, nu = 0.3, t = 2, s = 50, L = 20, H = 10;
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto p = newProblem<TypeParam>();
        p->Young = E;
        p->poisson = nu;
        p->section = t;
        // Nodes 1 (0,0), 2 (L,0), 3 (0,H), 4 (L,H).
        setMesh(*p, rectangle(0, 0, L, H, 1, 1, clockwise));
        const double f = s * H * t / 2;
        setLoads(*p, {{2, f, 0}, {4, f, 0}});
        setSupports(*p, {{1, 1, 1}, {3, 1, 0}});
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        if (clockwise) {
            ASSERT_FALSE(recorder().messages.empty());
            EXPECT_EQ(recorder().messages.front(), "The element is not enumerate properly: 1");
        }

        const double ex = El::ex(E, nu, s), ey = El::ey(E, nu, s);
        const double x[] = {0, L, 0, L}, y[] = {0, 0, H, H};
        for (int n = 1; n <= 4; ++n) {
            EXPECT_NEAR(p->FindDeplacement(n, 1), ex * x[n - 1], 1e-13);
            EXPECT_NEAR(p->FindDeplacement(n, 2), ey * y[n - 1], 1e-13);
        }
        std::vector<double> v(21, 0.0);
        for (int e = 1; e <= 2; ++e) {
            p->ContElem(e, v);
            EXPECT_NEAR(v[0], s, 1e-9);
            EXPECT_NEAR(v[1], 0, 1e-9);
            EXPECT_NEAR(v[3], 0, 1e-9);
            EXPECT_NEAR(v[7], s, 1e-9);
        }
        p->Reactions();
        EXPECT_NEAR(p->cResult->Get(1, 2), -f, 1e-9);
        EXPECT_NEAR(p->cResult->Get(1, 3), 0, 1e-9);
        EXPECT_NEAR(p->cResult->Get(2, 2), -f, 1e-9);
        EXPECT_EQ(p->cResult->Get(2, 3), 0); // y of node 3 is free
    }
}

// ---- self weight ---------------------------------------------------------------------------
// Each corner of the example carries W = 50 x 7.8 x 1 x 9810 / 10^9 / 3.
TYPED_TEST(PlaneTriangleTest, SelfWeightOfTheExampleAndBalancedReactions)
{
    const double W = 50 * 7.8 * 1 * 9810 / 1e9 / 3;
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto p = newProblem<TypeParam>();
        if (clockwise) {
            p->cCONECu->Put(1, 2, 2);
            p->cCONECu->Put(1, 3, 3);
        }
        p->Pesanteur = 1;
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        ASSERT_EQ(p->NFEXT, 3);
        ASSERT_EQ(p->cFEXT->NbLignes(), 3);
        const double rows[3][3] = {{3, 1000, -W}, {1, 0, -W}, {2, 0, -W}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(p->cFEXT->Get(i + 1, j + 1), rows[i][j], 1e-15);
        EXPECT_EQ(p->NFEXTu, 1);
        EXPECT_EQ(p->cFEXTu->NbLignes(), 1);

        p->Reactions();
        const cArray& r = *p->cResult;
        EXPECT_NEAR(r.Get(1, 2) + r.Get(2, 2), -1000, 1e-9);
        EXPECT_NEAR(r.Get(1, 3) + r.Get(2, 3), 3 * W, 1e-12);
        // Moments about the origin balance too (x Fy - y Fx): the loads at
        // node 3 (10, 5), the reaction Rx at node 2 (0, 10); the other forces
        // act on x = 0 along y or at the origin.
        const double m = (10 * -W - 5 * 1000) + (-10 * r.Get(2, 2));
        EXPECT_NEAR(m, 0, 1e-9);
    }
}

// The share of each corner is ((((2A / 2) rho) t) 9810) / (force factor x
// length factor^3) / 3, in this order of operations: the working loads hold
// exactly that number in every unit system (and not one a rounding away).
TYPED_TEST(PlaneTriangleTest, SelfWeightShareInTheGivenOrderOfOperations)
{
    struct Units {
        const char* force;
        const char* length;
    };
    for (const Units u : {Units{"N", "mm"}, Units{"lbf", "cm"}, Units{"Kg", "in"}}) {
        SCOPED_TRACE(std::string(u.force) + " " + u.length);
        auto p = newProblem<TypeParam>();
        p->UniteF = u.force;
        p->UniteLg = u.length;
        p->Pesanteur = 1;
        p->DimMatCalcul();
        const double a2 = 100, rho = 7.8, t = 1;
        const double w = ((((a2 / 2) * rho) * t) * 9810)
                         / (Module1::CoefUniteForce(u.force) * std::pow(Module1::CoefUniteLong(u.length), 3)) / 3;
        ASSERT_EQ(p->NFEXT, 3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(p->cFEXT->Get(i, 3), -w);
        defaultSettings();
    }
}

TYPED_TEST(PlaneTriangleTest, ReactionsSubtractLoadsOnBlockedComponents)
{
    auto p = newProblem<TypeParam>();
    setLoads(*p, {{3, 1000, 0}, {1, 300, -40}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    p->Reactions();
    const cArray& r = *p->cResult;
    // The blocked load changes no displacement, so the elastic forces stay
    // those of the example; the support at node 1 also holds the 300 and -40.
    EXPECT_NEAR(r.Get(1, 2), -500 - 300, 1e-9);
    EXPECT_NEAR(r.Get(2, 2), -500, 1e-9);
    EXPECT_NEAR(r.Get(1, 2) + r.Get(2, 2), -1300, 1e-9);
    EXPECT_NEAR(r.Get(1, 3) + r.Get(2, 3), 40, 1e-9);
}

TYPED_TEST(PlaneTriangleTest, ReactionRowsFollowTheSupportTable)
{
    auto p = newProblem<TypeParam>();
    // Node 2 blocked in x only, node 1 in both; an empty row on node 3.
    setMesh(*p, rectangle(0, 0, 10, 10, 1, 1));
    setLoads(*p, {{4, 0, -100}});
    setSupports(*p, {{2, 1, 1}, {1, 1, 1}, {4, 0, 0}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    p->Reactions();
    const cArray& r = *p->cResult;
    ASSERT_EQ(r.NbLignes(), 3);
    EXPECT_EQ(r.Get(1, 1), 2);
    EXPECT_EQ(r.Get(2, 1), 1);
    EXPECT_EQ(r.Get(3, 1), 4);
    EXPECT_EQ(r.Get(3, 2), 0);
    EXPECT_EQ(r.Get(3, 3), 0);
    EXPECT_NEAR(r.Get(1, 3) + r.Get(2, 3), 100, 1e-9);
    EXPECT_NEAR(r.Get(1, 2) + r.Get(2, 2), 0, 1e-9);

    // No support rows: no rows, the headings stay.
    p->NREAC = 0;
    p->Reactions();
    EXPECT_EQ(p->cResult->NbLignes(), 0);
    EXPECT_EQ(p->cResult->TitreCol[3], "Ry [N]");
}

// ---- a cantilever strip approaching beam theory ---------------------------------------------
// Strip 100 x 10, thickness 1, E = 200000, nu = 0, clamped at x = 0, 100 down
// at the free end shared over its nodes. Beam theory with shear:
// P L^3 / (3 E I) + P L / (k G A) = 2 + 0.012. The constant-strain triangle
// is too stiff in bending: its tip deflection stays below and closes in as
// the mesh is refined, the error falling faster at each halving toward the
// factor 4 of a second-order method; the extrapolation of the two finest
// meshes lands on beam theory.
TEST(ContPlane, CantileverStripConvergesToBeamTheory)
{
    const double L = 100, H = 10, P = 100, E = 200000;
    const double I = H * H * H / 12;
    const double beam = P * L * L * L / (3 * E * I) + P * L / (5.0 / 6 * E / 2 * H);
    std::vector<double> errors;
    for (const int ny : {1, 2, 4, 8}) {
        SCOPED_TRACE(ny);
        const int nx = 10 * ny;
        auto p = newProblem<ContPlane>();
        p->Young = E;
        p->poisson = 0;
        setMesh(*p, rectangle(0, 0, L, H, nx, ny));
        std::vector<Load> loads;
        std::vector<Support> supports;
        for (int j = 0; j <= ny; ++j) {
            const double share = (j == 0 || j == ny) ? P / (2 * ny) : P / ny;
            loads.push_back({nodeId(nx, nx, j), 0, -share});
            supports.push_back({nodeId(nx, 0, j), 1, 1});
        }
        setLoads(*p, loads);
        setSupports(*p, supports);
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        double tip = 0;
        for (int j = 0; j <= ny; ++j)
            tip += -p->FindDeplacement(nodeId(nx, nx, j), 2) / (ny + 1);
        errors.push_back((beam - tip) / beam);
        EXPECT_GT(errors.back(), 0);
    }
    double previousRatio = 1;
    for (std::size_t k = 1; k < errors.size(); ++k) {
        const double ratio = errors[k - 1] / errors[k];
        EXPECT_GT(ratio, previousRatio);
        previousRatio = ratio;
    }
    EXPECT_GT(previousRatio, 3);
    EXPECT_LT(errors.back(), 0.06);
    const double extrapolated = errors[3] - (errors[2] - errors[3]) / 3;
    EXPECT_LT(std::fabs(extrapolated), 0.02);
}

// ---- checks ------------------------------------------------------------------------------------

TEST(ContPlane, BlockedFreedomCheck)
{
    struct Case {
        const char* name;
        int nx;
        std::vector<Support> supports;
        bool passes;
    };
    // One triangle needs 3 blocked components (2 + b + 1 < 6 fails b < 3); a
    // strip of two triangles on four nodes needs 3 too.
    const Case cases[] = {
        {"triangle, b = 3", 0, {{1, 1, 1}, {2, 1, 0}}, true},
        {"triangle, b = 2", 0, {{1, 1, 1}}, false},
        {"triangle, b = 4", 0, {{1, 1, 1}, {2, 1, 1}}, true},
        {"strip, b = 3", 1, {{1, 1, 1}, {3, 1, 0}}, true},
        {"strip, b = 2", 1, {{1, 1, 0}, {3, 1, 0}}, false},
        // A component flagged by two rows is blocked once.
        {"strip, one component twice", 1, {{1, 1, 1}, {1, 1, 0}}, false},
        // A flag that is not 1 blocks nothing.
        {"strip, flag 2", 1, {{1, 1, 1}, {3, 2, 0}}, false},
        {"strip, node outside", 1, {{1, 1, 1}, {9, 1, 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newProblem<ContPlane>();
        if (c.nx > 0)
            setMesh(*p, rectangle(0, 0, 10, 10, 1, 1));
        setSupports(*p, c.supports);
        EXPECT_EQ(p->VerifDDL(), c.passes);
        if (c.passes) {
            EXPECT_TRUE(recorder().messages.empty());
        } else {
            ASSERT_EQ(recorder().messages.size(), 1u);
            EXPECT_EQ(recorder().messages[0], "The structure is too deformable, or not sufficiently blocked.");
        }
    }
}

TYPED_TEST(PlaneTriangleTest, MaterialCheck)
{
    const bool stress = std::is_same_v<TypeParam, ContPlane>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double E, t, nu;
        bool stressPasses, strainPasses;
    };
    const Case cases[] = {
        {"defaults", 200000, 1, 0.2, true, true},         {"zero modulus", 0, 1, 0.2, false, false},
        {"negative modulus", -1, 1, 0.2, false, false},   {"modulus not a number", nan, 1, 0.2, false, false},
        {"zero thickness", 200000, 0, 0.2, false, false}, {"negative thickness", 200000, -2, 0.2, false, false},
        {"nu 0.49", 200000, 1, 0.49, true, true},         {"nu 0.5", 200000, 1, 0.5, true, false},
        {"nu 0.9", 200000, 1, 0.9, true, false},          {"nu 1", 200000, 1, 1, false, false},
        {"nu -0.99", 200000, 1, -0.99, true, true},       {"nu -1", 200000, 1, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newProblem<TypeParam>();
        p->Young = c.E;
        p->section = c.t;
        p->poisson = c.nu;
        const bool expected = stress ? c.stressPasses : c.strainPasses;
        EXPECT_EQ(p->VerifCarac(), expected);
        if (!expected) {
            ASSERT_EQ(recorder().messages.size(), 1u);
            EXPECT_EQ(recorder().messages[0], "One of elem characteristic is incorrect.");
            // The solve stops at the check and reports nothing as solved.
            recorder().clear();
            EXPECT_EQ(p->CalculSysteme(), 0);
            EXPECT_FALSE(p->bCalcul);
        }
    }
}

TYPED_TEST(PlaneTriangleTest, FlatTrianglesAreRefused)
{
    struct Case {
        const char* name;
        double x3, y3;
        bool passes;
    };
    // Corners (0,0), (10,0) and the third one given.
    const Case cases[] = {
        {"collinear", 20, 0, false},      {"collinear between", 5, 0, false}, {"negligible height", 5, 1e-11, false},
        {"thin but real", 5, 1e-6, true}, {"ordinary", 5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newProblem<TypeParam>();
        setMesh(*p, {{{0, 0}, {10, 0}, {c.x3, c.y3}}, {{1, 2, 3}}});
        EXPECT_EQ(p->VerifElem(), c.passes);
        if (!c.passes) {
            ASSERT_EQ(recorder().messages.size(), 1u);
            EXPECT_EQ(recorder().messages[0], "A elem is fixed with a impossible node.: 1");
        }
    }
    // Size does not matter: a small well-shaped triangle passes.
    auto p = newProblem<TypeParam>();
    setMesh(*p, {{{0, 0}, {1e-4, 0}, {0, 1e-4}}, {{1, 2, 3}}});
    EXPECT_TRUE(p->VerifElem());
}

// A triangle without area (or one on a node that does not exist) never
// reaches the stiffness, whatever the check setting: one message, nothing
// sized or solved. With the checks on they speak first and in their own
// order; with them off the triangle's refusal is the only message.
TYPED_TEST(PlaneTriangleTest, TriangleWithoutAreaNeverSolvesWhateverTheCheckSetting)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string refus = "A elem is fixed with a impossible node.: 2";
    struct Case {
        const char* name;
        std::vector<std::array<double, 2>> nodes;
        std::array<std::int64_t, 3> second; // corners of triangle 2
        std::vector<std::string> checksOn, checksOff;
        bool solves;
    };
    // Square (0,0) (10,0) (10,10) (0,10) cut along its diagonal 1-3.
    const std::vector<std::array<double, 2>> carre = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Case cases[] = {
        {"intact", carre, {1, 3, 4}, {}, {}, true},
        {"clockwise: a warning, and it solves",
         carre,
         {1, 4, 3},
         {"The element is not enumerate properly: 2"},
         {},
         true},
        {"corners in a line", {{0, 0}, {10, 0}, {10, 10}, {5, 5}}, {1, 3, 4}, {refus}, {refus}, false},
        {"negligible height", {{0, 0}, {10, 0}, {10, 10}, {5, 5 + 1e-11}}, {1, 3, 4}, {refus}, {refus}, false},
        {"two corners at one place",
         {{0, 0}, {10, 0}, {10, 10}, {10, 10}},
         {1, 3, 4},
         {"Two nodes have same the co-ordinates.: \r3\r4"},
         {refus},
         false},
        {"the same node twice", carre, {1, 3, 3}, {refus}, {refus}, false},
        {"a node that does not exist", carre, {1, 3, 9}, {refus}, {refus}, false},
        {"a corner that is not a number", {{0, 0}, {10, 0}, {10, 10}, {nan, 10}}, {1, 3, 4}, {refus}, {refus}, false},
    };
    for (const auto& c : cases) {
        for (std::int64_t verif : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (verif ? ", checks on" : ", checks off"));
            auto p = newProblem<TypeParam>();
            setMesh(*p, {c.nodes, {{1, 2, 3}, c.second}});
            setLoads(*p, {{3, 1000, 0}});
            setSupports(*p, {{1, 1, 1}, {4, 1, 1}});
            p->PrefVerifData = verif;
            recorder().clear();
            EXPECT_EQ(p->CalculSysteme(), c.solves ? 1 : 0);
            EXPECT_EQ(p->bCalcul, c.solves);
            EXPECT_EQ(recorder().messages, verif ? c.checksOn : c.checksOff);
            if (!c.solves) {
                // Refused before the working tables were built.
                EXPECT_EQ(p->NELT, 0);
                if (verif == 0) {
                    EXPECT_EQ(recorder().beeps, 1);
                }
            }
        }
    }
}

// ---- data file --------------------------------------------------------------------------------

TYPED_TEST(PlaneTriangleTest, SavedDocumentReadsBackWithItsUnits)
{
    auto p = newProblem<TypeParam>();
    p->UniteLg = "cm";
    p->UniteF = "Kg";
    p->Young = 123;
    p->Pesanteur = 1;
    std::stringstream file;
    {
        BinaryWriter out(file);
        p->PutTo(out);
    }
    defaultSettings();
    auto q = std::make_shared<TypeParam>();
    q->iElemFin();
    EXPECT_EQ(q->cCORGu->TitreCol[1], "x [mm]");
    file.seekg(4); // the shell has read the type code
    BinaryReader in(file);
    q->GetFrom(in);
    EXPECT_EQ(q->TypePb, p->TypePb);
    EXPECT_EQ(q->Young, 123);
    EXPECT_EQ(q->NNTu, 3);
    EXPECT_EQ(q->cCONECu->Get(1, 2), 3);
    EXPECT_EQ(q->cCORGu->TitreCol[1], "x [cm]");
    EXPECT_EQ(q->cFEXTu->TitreCol[2], "Fx [Kg]");
    EXPECT_EQ(q->TitrePb, p->TitrePb);
    defaultSettings();
}

TYPED_TEST(PlaneTriangleTest, SolvedDocumentKeepsItsStressesAfterReading)
{
    auto p = newProblem<TypeParam>();
    ASSERT_EQ(p->CalculSysteme(), 1);
    const double vm = p->ContrainteMax();
    std::stringstream file;
    {
        BinaryWriter out(file);
        p->PutTo(out);
    }
    auto q = std::make_shared<TypeParam>();
    q->iElemFin();
    file.seekg(0);
    BinaryReader in(file);
    q->GetFrom(in);
    ASSERT_TRUE(q->bCalcul);
    EXPECT_NEAR(q->ContrainteMax(), vm, 1e-9);
    q->Reactions();
    EXPECT_NEAR(q->cResult->Get(1, 2), -500, 1e-9);
}

// The stresses of a computed file are worked out with the strain and
// elasticity matrices as the file holds them: a file whose matrices do not
// have the triangle's sizes is refused as damaged, never read into zero
// stresses. The element stiffness is sized again by every solve: any size.
TYPED_TEST(PlaneTriangleTest, ComputedFileWithStrainMatricesOfAnotherSizeIsRefused)
{
    struct Case {
        const char* name;
        std::shared_ptr<matrice> ElemFin::*m;
        std::int64_t rows, cols;
        bool reads;
    };
    const Case cases[] = {
        {"as solved", &ElemFin::cB, 3, 6, true},
        {"strain matrix 10 x 10", &ElemFin::cB, 10, 10, false},
        {"strain matrix 4 x 6", &ElemFin::cB, 4, 6, false},
        {"its transpose 3 x 6", &ElemFin::cBT, 3, 6, false},
        {"elasticity 2 x 2", &ElemFin::cD, 2, 2, false},
        {"element stiffness 2 x 2", &ElemFin::cVKE, 2, 2, true},
        {"end displacements 9 x 1", &ElemFin::cVEE, 9, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newProblem<TypeParam>();
        ASSERT_EQ(p->CalculSysteme(), 1);
        const double vm = p->ContrainteMax();
        ASSERT_GT(vm, 0);
        if (((*p).*(c.m))->NbLignes() != c.rows || ((*p).*(c.m))->NbColonnes() != c.cols)
            ((*p).*(c.m))->imatrice(c.rows, c.cols);
        std::stringstream file;
        {
            BinaryWriter out(file);
            p->PutTo(out);
        }
        auto q = newProblem<TypeParam>();
        file.seekg(0);
        BinaryReader in(file);
        if (c.reads) {
            q->GetFrom(in);
            ASSERT_TRUE(q->bCalcul);
            EXPECT_NEAR(q->ContrainteMax(), vm, 1e-9 * vm);
            EXPECT_EQ(recorder().beeps, 0);
        } else {
            EXPECT_THROW(q->GetFrom(in), DataFileError);
            EXPECT_FALSE(q->bCalcul);
        }
    }
}

TYPED_TEST(PlaneTriangleTest, StressMaximumWithoutElements)
{
    auto p = newProblem<TypeParam>();
    ASSERT_EQ(p->CalculSysteme(), 1);
    // Rows added after the solve have no results: the maximum stays that of
    // the solved element and nothing beeps.
    p->NELTu = 2;
    p->cCONECu->iArray(2, 3);
    recorder().clear();
    EXPECT_GT(p->ContrainteMax(), 0);
    EXPECT_EQ(recorder().beeps, 0);
    p->NELTu = 0;
    EXPECT_EQ(p->ContrainteMax(), 0);
    p->NELT = 0;
    p->Contraintes();
    EXPECT_EQ(p->cResult->NbLignes(), 0);
    EXPECT_EQ(p->cResult->TitreCol[4], "von Mises [N/mm2]");
}
