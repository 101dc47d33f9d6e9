// The solid of revolution: example document, ring matrices, self weight,
// checks, and solutions against closed forms (uniform axial stress, a solid
// cylinder under external pressure, a thick tube under internal pressure).
#include "elements/SolideRevolution.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "TriangleTestUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace tritest;

namespace {

constexpr double kPi = std::numbers::pi;

std::shared_ptr<SolideRevolution> newRing() { return newProblem<SolideRevolution>(); }

void expectRel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

} // namespace

// ---- a new document -------------------------------------------------------------------

TEST(SolideRevolution, NewDocumentHoldsTheExampleRing)
{
    auto p = newRing();
    EXPECT_EQ(p->TypePb, 52);
    EXPECT_EQ(p->TitrePb, "Solid of revolution");
    EXPECT_EQ(p->NDIM, 2);
    EXPECT_EQ(p->NNEL, 3);
    EXPECT_EQ(p->NDLN, 2);
    EXPECT_EQ(p->Young, 210000);
    EXPECT_EQ(p->poisson, 0.3);
    EXPECT_EQ(p->Densite, 7.8);
    EXPECT_EQ(p->section, 0);
    EXPECT_EQ(p->Pesanteur, 0);
    EXPECT_EQ(p->TailleMaille, 5);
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
    const double nodes[3][2] = {{50, 0}, {100, 50}, {50, 100}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(p->cCORGu->Get(i + 1, j + 1), nodes[i][j]);
    EXPECT_EQ(p->cFEXTu->Get(1, 1), 2);
    EXPECT_EQ(p->cFEXTu->Get(1, 3), 10);
    EXPECT_EQ(p->cREACu->Get(2, 1), 3);
    EXPECT_EQ(p->cD->NbLignes(), 4);
    EXPECT_EQ(p->cB->NbColonnes(), 6);

    EXPECT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());
}

TEST(SolideRevolution, DataHeadings)
{
    auto p = newRing();
    EXPECT_EQ(p->cCORGu->TitreCol[1], "r [mm]");
    EXPECT_EQ(p->cCORGu->TitreCol[2], "z [mm]");
    EXPECT_EQ(p->cCORP->TitreCol[0], "Perimeter");
    EXPECT_EQ(p->cCORP->TitreCol[1], "r [mm]");
    EXPECT_EQ(p->cFEXTu->TitreCol[2], "Fr [N]");
    EXPECT_EQ(p->cFEXTu->TitreCol[3], "Fz [N]");
    EXPECT_EQ(p->cREACu->TitreCol[2], "Rr");
    EXPECT_EQ(p->cREACu->TitreCol[3], "Rz");
    EXPECT_EQ(p->cREACu->largCol[2], 40);
    EXPECT_EQ(p->cCONECu->TitreCol[1], "Node 1");
    EXPECT_EQ(p->cCORGu->largCol[1], 91);
    EXPECT_EQ(p->cCORGu->FormatCol[1], "12-######0.000");

    struct Case {
        std::int64_t e, d;
        std::int64_t width;
    };
    for (const Case c : {Case{5, 0, 80}, Case{10, 6, 126}}) {
        SCOPED_TRACE(c.e);
        Module1::prefNbDigitEntier = c.e;
        Module1::prefNbDigitDeci = c.d;
        p->UniteLg = "cm";
        p->InitEntete();
        EXPECT_EQ(p->cCORGu->largCol[2], c.width);
        EXPECT_EQ(p->cFEXTu->largCol[3], c.width);
        EXPECT_EQ(p->cCORGu->TitreCol[1], "r [cm]");
        EXPECT_EQ(p->cREACu->TitreCol[2], "Rr");
        EXPECT_EQ(p->cREACu->largCol[2], 40);
        EXPECT_EQ(p->cCONECu->largCol[3], 80);
    }
    defaultSettings();
}

// ---- the example ring -------------------------------------------------------------------
// Nodes (50, 0), (100, 50), (50, 100): D2 = 5000, rc = 200/3, zc = 50.
TEST(SolideRevolution, ExampleRingMatrices)
{
    auto p = newRing();
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->cIVK->NbLignes(), 6);
    EXPECT_EQ(p->cVKG->NbLignes(), 2);
    EXPECT_EQ(p->cVKG->NbColonnes(), 3);
    EXPECT_EQ(p->cVKR->NbLignes(), 4);
    EXPECT_EQ(p->cVKR->NbColonnes(), 2);
    EXPECT_EQ(p->cUNO->NbLignes(), 2);

    const matrice& d = *p->cD;
    expectRel(d.Get(1, 1), 282692.3077, 1e-9);
    expectRel(d.Get(1, 2), 121153.8462, 1e-9);
    expectRel(d.Get(3, 2), 121153.8462, 1e-9);
    expectRel(d.Get(4, 4), 210000 / 2.6, 1e-12);
    EXPECT_EQ(d.Get(1, 4), 0);

    p->CalculKe(1);
    const double b[4][6] = {{-0.01, 0, 0.02, 0, -0.01, 0},
                            {0, -0.01, 0, 0, 0, 0.01},
                            {0.005, 0, 0.005, 0, 0.005, 0},
                            {-0.01, -0.01, 0, 0.02, 0.01, -0.01}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(p->cB->Get(i + 1, j + 1), b[i][j], 1e-15);
    const matrice& k = *p->cVKE;
    expectRel(k.Get(1, 1), 3.27752695e7, 1e-8);
    expectRel(k.Get(3, 3), 1.51189146e8, 1e-8);
    expectRel(k.Get(4, 4), 3.38325362e7, 1e-8);
    EXPECT_NEAR(k.Get(3, 4), 0, 1e-6);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_NEAR(k.Get(i, j), k.Get(j, i), 1e-6);
    // A rigid axial translation stores no energy (a radial one does: hoop).
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(k.Get(i, 2) + k.Get(i, 4) + k.Get(i, 6), 0, 1e-5);
}

// Node 2 moves along z only: the ring is in pure shear. With G = E / 2.6,
// grz = 0.02 w and the volume V = 6.2831853 rc A, the stiffness of uz2 is
// G 0.0004 V, so w = 10 / (G 0.0004 V) and trz = 0.02 G w; the supports
// take Rr = -5, Rz = -5 at node 1 and Rr = 5, Rz = -5 at node 3.
TEST(SolideRevolution, ExampleSolvesToTheGivenValues)
{
    auto p = newRing();
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    const double G = 210000 / 2.6, V = 6.2831853 * (200.0 / 3) * 2500;
    const double w = 10 / (G * 0.0004 * V);
    expectRel(w, 2.9557347e-7, 1e-7);

    p->Deplacements();
    const cArray& d = *p->cResult;
    EXPECT_EQ(d.quoi, 11);
    ASSERT_EQ(d.NbLignes(), 3);
    EXPECT_EQ(d.TitreCol[1], "dr [mm]");
    EXPECT_EQ(d.TitreCol[2], "dz [mm]");
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(d.Get(1, j), 0);
        EXPECT_EQ(d.Get(3, j), 0);
    }
    EXPECT_NEAR(d.Get(2, 1), 0, 1e-20);
    expectRel(d.Get(2, 2), w, 1e-12);

    p->Contraintes();
    const cArray& s = *p->cResult;
    EXPECT_EQ(s.quoi, 12);
    ASSERT_EQ(s.NbLignes(), 1);
    ASSERT_EQ(s.NbColonnes(), 5);
    const char* titles[] = {"Stresses", "Cr [N/mm2]", "Cz [N/mm2]", "Ct [N/mm2]", "Trz [N/mm2]", "von Mises [N/mm2]"};
    const std::int64_t widths[] = {80, 91, 91, 91, 91, 130};
    for (std::size_t c = 0; c <= 5; ++c) {
        EXPECT_EQ(s.TitreCol[c], titles[c]);
        EXPECT_EQ(s.largCol[c], widths[c]);
    }
    EXPECT_NEAR(s.Get(1, 1), 0, 1e-15);
    EXPECT_NEAR(s.Get(1, 2), 0, 1e-15);
    EXPECT_NEAR(s.Get(1, 3), 0, 1e-15);
    expectRel(s.Get(1, 4), 0.02 * G * w, 1e-12);
    expectRel(s.Get(1, 4), 4.7746483e-4, 1e-7);
    expectRel(s.Get(1, 5), std::sqrt(3.0) * s.Get(1, 4), 1e-12);
    expectRel(p->ContrainteMax(), 8.2699334e-4, 1e-7);

    p->Reactions();
    const cArray& r = *p->cResult;
    EXPECT_EQ(r.quoi, 13);
    ASSERT_EQ(r.NbLignes(), 2);
    EXPECT_EQ(r.TitreCol[2], "Rr [N]");
    EXPECT_EQ(r.TitreCol[3], "Rz [N]");
    EXPECT_EQ(r.Get(1, 1), 1);
    EXPECT_EQ(r.Get(2, 1), 3);
    EXPECT_NEAR(r.Get(1, 2), -5, 1e-9);
    EXPECT_NEAR(r.Get(1, 3), -5, 1e-9);
    EXPECT_NEAR(r.Get(2, 2), 5, 1e-9);
    EXPECT_NEAR(r.Get(2, 3), -5, 1e-9);
}

TEST(SolideRevolution, ContElemWritesOnlyItsEntries)
{
    auto p = newRing();
    ASSERT_EQ(p->CalculSysteme(), 1);
    std::vector<double> v(21, 9.0);
    p->ContElem(1, v);
    EXPECT_EQ(v[0], 9.0);
    EXPECT_EQ(v[5], 9.0);
    EXPECT_EQ(v[6], 9.0);
    EXPECT_EQ(v[8], 9.0);
    EXPECT_GT(v[7], 0);
    ASSERT_EQ(p->cVEE->NbLignes(), 4);
    EXPECT_EQ(p->cVEE->Get(4, 1), v[4]);
}

// ---- self weight -----------------------------------------------------------------------------
// The example in N and mm: each node carries w = 2500 x 7.8 x 2 pi x rc x
// 9810 / 10^9 / 3 = 26.7098...; node 2 keeps its row (10 - w), nodes 1 and 3
// get rows appended in that order. The reactions balance every load: the Rz
// sum is -(10 - 3w), the Rr sum 0.
TEST(SolideRevolution, SelfWeightOfTheExampleAndBalancedReactions)
{
    const double w = 2500 * 7.8 * 2 * 3.141592654 * (200.0 / 3) * 9810 / 1e9 / 3;
    expectRel(w, 26.709820744308, 1e-12);
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto p = newRing();
        if (clockwise) {
            p->cCONECu->Put(1, 2, 3);
            p->cCONECu->Put(1, 3, 2);
        }
        p->Pesanteur = 1;
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        ASSERT_EQ(p->NFEXT, 3);
        const double rows[3][3] = {{2, 0, 10 - w}, {1, 0, -w}, {3, 0, -w}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(p->cFEXT->Get(i + 1, j + 1), rows[i][j], 1e-12);
        EXPECT_EQ(p->cFEXTu->NbLignes(), 1);
        // Only node 2's share moves it: uz = (10 - w) / k(uz2, uz2).
        const double G = 210000 / 2.6, V = 6.2831853 * (200.0 / 3) * 2500;
        expectRel(p->FindDeplacement(2, 2), (10 - w) / (G * 0.0004 * V), 1e-10);

        p->Reactions();
        const cArray& r = *p->cResult;
        EXPECT_NEAR(r.Get(1, 3) + r.Get(2, 3), -(10 - 3 * w), 1e-9);
        EXPECT_NEAR(r.Get(1, 2) + r.Get(2, 2), 0, 1e-9);
    }
}

// The share of each node is (D2 / 2) x density x 2 x 3.141592654 x rc x 9810
// / (force factor x length factor^3) / 3, left to right: the working loads
// hold exactly that number in every unit system.
TEST(SolideRevolution, SelfWeightShareInTheGivenOrderOfOperations)
{
    struct Units {
        const char* force;
        const char* length;
    };
    for (const Units u : {Units{"N", "mm"}, Units{"lbf", "mm"}, Units{"Kg", "m"}}) {
        SCOPED_TRACE(std::string(u.force) + " " + u.length);
        auto p = newRing();
        p->UniteF = u.force;
        p->UniteLg = u.length;
        p->Pesanteur = 1;
        p->DimMatCalcul();
        const double d2 = 5000, rho = 7.8, rc = (50.0 + 100.0 + 50.0) / 3;
        const double w = (d2 / 2) * rho * 2 * 3.141592654 * rc * 9810
                         / (Module1::CoefUniteForce(u.force) * std::pow(Module1::CoefUniteLong(u.length), 3)) / 3;
        ASSERT_EQ(p->NFEXT, 3);
        EXPECT_EQ(p->cFEXT->Get(1, 3), 10 - w);
        EXPECT_EQ(p->cFEXT->Get(2, 3), -w);
        EXPECT_EQ(p->cFEXT->Get(3, 3), -w);
        defaultSettings();
    }
}

// ---- uniform axial stress: a patch of two rings ----------------------------------------------
// Section [20, 50] x [0, 40] in two triangles, the bottom held axially only,
// the top pulled by s = 10 through the consistent ring loads
// pi s h (2a + b) / 3 at r = a and pi s h (a + 2b) / 3 at r = b. Exact:
// sz = s, the other stresses 0, uz = s z / E, ur = -nu s r / E.
TEST(SolideRevolution, AxialPatchOfTwoRingsIsExact)
{
    const double a = 20, b = 50, H = 40, E = 210000, nu = 0.3, s = 10, h = b - a;
    const double fa = kPi * s * h * (2 * a + b) / 3, fb = kPi * s * h * (a + 2 * b) / 3;
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto p = newRing();
        // Nodes 1 (a, 0), 2 (b, 0), 3 (a, H), 4 (b, H).
        setMesh(*p, rectangle(a, 0, h, H, 1, 1, clockwise));
        setLoads(*p, {{3, 0, fa}, {4, 0, fb}});
        setSupports(*p, {{1, 0, 1}, {2, 0, 1}});
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        for (std::int64_t n = 1; n <= 4; ++n) {
            const double r = p->cCORGu->Get(n, 1), z = p->cCORGu->Get(n, 2);
            EXPECT_NEAR(p->FindDeplacement(n, 1), -nu * s * r / E, 1e-11);
            EXPECT_NEAR(p->FindDeplacement(n, 2), s * z / E, 1e-11);
        }
        p->Contraintes();
        for (std::int64_t e = 1; e <= 2; ++e) {
            EXPECT_NEAR(p->cResult->Get(e, 1), 0, 1e-6);
            EXPECT_NEAR(p->cResult->Get(e, 2), s, 1e-6);
            EXPECT_NEAR(p->cResult->Get(e, 3), 0, 1e-6);
            EXPECT_NEAR(p->cResult->Get(e, 4), 0, 1e-6);
            EXPECT_NEAR(p->cResult->Get(e, 5), s, 1e-6);
        }
        p->Reactions();
        EXPECT_NEAR(p->cResult->Get(1, 3), -fa, 1e-5);
        EXPECT_NEAR(p->cResult->Get(2, 3), -fb, 1e-5);
        EXPECT_EQ(p->cResult->Get(1, 2), 0);
    }
}

// ---- a solid cylinder under external pressure --------------------------------------------------
// Radius 30, height 20, nodes on the axis, pressure p on the mantle, the base
// held axially only and no radial support anywhere. Exact: sr = st = -p,
// sz = 0, ur = -p (1 - nu) r / E, uz = 2 nu p z / E.
TEST(SolideRevolution, SolidCylinderUnderExternalPressure)
{
    const double R = 30, H = 20, E = 210000, nu = 0.3, p0 = 5;
    const int nx = 3, ny = 2;
    auto p = newRing();
    setMesh(*p, rectangle(0, 0, R, H, nx, ny));
    std::vector<Load> loads;
    std::vector<Support> supports;
    for (int j = 0; j <= ny; ++j) {
        const double share = (j == 0 || j == ny) ? 0.5 : 1.0;
        loads.push_back({nodeId(nx, nx, j), -p0 * 2 * kPi * R * (H / ny) * share, 0});
    }
    for (int i = 0; i <= nx; ++i)
        supports.push_back({nodeId(nx, i, 0), 0, 1});
    setLoads(*p, loads);
    setSupports(*p, supports);
    ASSERT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    for (std::int64_t n = 1; n <= p->NNTu; ++n) {
        const double r = p->cCORGu->Get(n, 1), z = p->cCORGu->Get(n, 2);
        EXPECT_NEAR(p->FindDeplacement(n, 1), -p0 * (1 - nu) * r / E, 1e-11);
        EXPECT_NEAR(p->FindDeplacement(n, 2), 2 * nu * p0 * z / E, 1e-11);
    }
    std::vector<double> v(21, 0.0);
    for (std::int64_t e = 1; e <= p->NELTu; ++e) {
        p->ContElem(e, v);
        EXPECT_NEAR(v[1], -p0, 1e-6);
        EXPECT_NEAR(v[2], 0, 1e-6);
        EXPECT_NEAR(v[3], -p0, 1e-6);
        EXPECT_NEAR(v[4], 0, 1e-6);
        EXPECT_NEAR(v[7], p0, 1e-6);
    }
    p->Reactions();
    for (std::int64_t i = 1; i <= p->NREAC; ++i)
        EXPECT_NEAR(p->cResult->Get(i, 3), 0, 1e-5);
}

// ---- a thick tube under internal pressure: Lame ---------------------------------------------------
// Radii 10 and 20, internal pressure 100, plane strain (every node held
// axially). Lame: ur(r) = (1 + nu) / E ((1 - 2 nu) A r + B / r), with
// A = p a^2 / (b^2 - a^2) and B = p a^2 b^2 / (b^2 - a^2). The radial
// displacements close in on it as the wall is cut finer.
TEST(SolideRevolution, ThickTubeConvergesToLame)
{
    const double a = 10, b = 20, p0 = 100, E = 210000, nu = 0.3;
    const double A = p0 * a * a / (b * b - a * a), B = p0 * a * a * b * b / (b * b - a * a);
    auto lame = [&](double r) { return (1 + nu) / E * ((1 - 2 * nu) * A * r + B / r); };
    std::vector<double> errors;
    for (const int n : {2, 4, 8, 16, 32}) {
        SCOPED_TRACE(n);
        const double H = (b - a) / n;
        auto p = newRing();
        p->Young = E;
        p->poisson = nu;
        setMesh(*p, rectangle(a, 0, b - a, H, n, 1));
        const double f = p0 * 2 * kPi * a * H / 2;
        setLoads(*p, {{nodeId(n, 0, 0), f, 0}, {nodeId(n, 0, 1), f, 0}});
        std::vector<Support> supports;
        for (std::int64_t k = 1; k <= p->NNTu; ++k)
            supports.push_back({k, 0, 1});
        setSupports(*p, supports);
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        double worst = 0;
        for (int i = 0; i <= n; ++i) {
            const double r = a + (b - a) * i / n;
            for (int j = 0; j <= 1; ++j) {
                const double u = p->FindDeplacement(nodeId(n, i, j), 1);
                worst = std::max(worst, std::fabs(u - lame(r)) / lame(r));
            }
        }
        errors.push_back(worst);
        // The axial reactions of a plane-strain tube balance each other.
        p->Reactions();
        double rz = 0;
        for (std::int64_t i = 1; i <= p->NREAC; ++i)
            rz += p->cResult->Get(i, 3);
        EXPECT_NEAR(rz, 0, 1e-6);
    }
    for (std::size_t k = 1; k < errors.size(); ++k)
        EXPECT_LT(errors[k], errors[k - 1] / 2);
    EXPECT_LT(errors.back(), 5e-4);
}

// ---- checks ------------------------------------------------------------------------------------

TEST(SolideRevolution, SupportCheck)
{
    struct Case {
        const char* name;
        std::vector<Load> loads;
        std::vector<Support> supports;
        int selfWeight; // Pesanteur
        double density;
        std::vector<std::string> messages;
        double row1Node = 0; // when not 0, the node number stored in row 1
    };
    const std::string z = "Shortage of blockage of structure following Z";
    const std::string two = "There are two Reactions fixed on a same node: \r";
    const std::string bad = "A reaction has an impossible number of node: ";
    const Case cases[] = {
        {"example", {{2, 0, 10}}, {{1, 1, 1}, {3, 1, 1}}, 0, 7.8, {}},
        {"no supports, loads cancel", {{1, 0, 10}, {2, 0, -10}}, {}, 0, 7.8, {}},
        {"no supports, no loads", {}, {}, 0, 7.8, {}},
        {"no supports, one axial load", {{2, 0, 10}}, {}, 0, 7.8, {z}},
        {"radial supports only", {{2, 0, 10}}, {{1, 1, 0}}, 0, 7.8, {z}},
        {"radial supports only, loads cancel", {{1, 0, 10}, {2, 0, -10}}, {{1, 1, 0}}, 0, 7.8, {}},
        {"axial supports only", {{2, 5, 10}}, {{1, 0, 1}}, 0, 7.8, {}},
        // The sum is exact: small loads that do not cancel need a support.
        {"loads 0.5 and 0.4", {{1, 0, 0.5}, {2, 0, 0.4}}, {{1, 1, 0}}, 0, 7.8, {z}},
        {"load 0.3", {{2, 0, 0.3}}, {{1, 1, 0}}, 0, 7.8, {z}},
        {"loads cancelling in rounding", {{1, 0, 0.1}, {2, 0, 0.2}, {3, 0, -0.3}}, {{1, 1, 0}}, 0, 7.8, {}},
        // Self weight counts as an axial load.
        {"self weight, no axial support", {}, {{1, 1, 0}}, 1, 7.8, {z}},
        {"self weight balanced by a load", {{2, 0, 80.129462232924}}, {{1, 1, 0}}, 1, 7.8, {}},
        {"self weight of no mass", {}, {{1, 1, 0}}, 1, 0, {}},
        {"rows 3, 3, 2", {{2, 0, 10}}, {{3, 1, 1}, {3, 1, 1}, {2, 1, 1}}, 0, 7.8, {two + "1\r2"}},
        {"rows 3, 9, 3", {{2, 0, 10}}, {{3, 1, 1}, {9, 1, 1}, {3, 1, 1}}, 0, 7.8, {bad + "2"}},
        {"rows 0, 7", {{2, 0, 10}}, {{0, 1, 1}, {7, 1, 1}}, 0, 7.8, {bad + "2"}},
        {"rows 2, 2, 0", {{2, 0, 10}}, {{2, 1, 1}, {2, 1, 1}, {0, 1, 1}}, 0, 7.8, {two + "1\r2", bad + "3"}},
        {"node 2.7 is node 2", {{2, 0, 10}}, {{2, 1, 1}, {2, 1, 1}}, 0, 7.8, {two + "1\r2"}, 2.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newRing();
        setLoads(*p, c.loads);
        setSupports(*p, c.supports);
        if (c.row1Node != 0)
            p->cREACu->Put(1, 1, c.row1Node);
        p->Pesanteur = c.selfWeight;
        p->Densite = c.density;
        EXPECT_EQ(p->Verifreac(), c.messages.empty());
        EXPECT_EQ(recorder().messages, c.messages);
    }
}

TEST(SolideRevolution, SelfWeightWithoutAxialSupportStopsTheSolve)
{
    auto p = newRing();
    setLoads(*p, {});
    setSupports(*p, {{1, 1, 0}, {3, 1, 0}});
    p->Pesanteur = 1;
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_FALSE(p->bCalcul);
    ASSERT_FALSE(recorder().messages.empty());
    EXPECT_EQ(recorder().messages.back(), "Shortage of blockage of structure following Z");
}

TEST(SolideRevolution, ElementCheck)
{
    struct Case {
        const char* name;
        std::vector<std::array<double, 2>> nodes;
        bool passes;
    };
    const Case cases[] = {
        {"example", {{50, 0}, {100, 50}, {50, 100}}, true},
        {"two nodes on the axis", {{0, 0}, {10, 0}, {0, 10}}, true},
        {"radius below zero by rounding", {{-1e-12, 0}, {10, 0}, {0, 10}}, true},
        {"negative radius", {{-1, 0}, {10, 0}, {0, 10}}, false},
        {"all nodes on the axis", {{0, 0}, {0, 10}, {0, 20}}, false},
        {"collinear", {{10, 0}, {20, 10}, {30, 20}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newRing();
        setMesh(*p, {c.nodes, {{1, 2, 3}}});
        EXPECT_EQ(p->VerifElem(), c.passes);
        if (!c.passes)
            EXPECT_EQ(recorder().messages, std::vector<std::string>{"A elem is fixed with a impossible node.: 1"});
        else
            EXPECT_TRUE(recorder().messages.empty());
    }
}

// A ring without area or with a node at a negative radius never reaches the
// stiffness, whatever the check setting: one message, nothing sized or
// solved; with the checks on they speak first.
TEST(SolideRevolution, RingRefusedByTheElementCheckNeverSolvesWhateverTheCheckSetting)
{
    const std::string refus = "A elem is fixed with a impossible node.: 2";
    struct Case {
        const char* name;
        std::vector<std::array<double, 2>> nodes;
        bool solves;
    };
    // Rings 1-2-3 and 1-3-4 of the section [10, 20] x [0, 10], node 4 moved.
    const Case cases[] = {
        {"intact", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true},
        {"radius below zero by rounding", {{10, 0}, {20, 0}, {20, 10}, {-1e-12, 10}}, true},
        {"negative radius", {{10, 0}, {20, 0}, {20, 10}, {-5, 10}}, false},
        {"section in a line", {{10, 0}, {20, 0}, {20, 10}, {15, 5}}, false},
        {"all three nodes on the axis", {{0, 0}, {20, 0}, {0, 10}, {0, 20}}, false},
    };
    for (const auto& c : cases) {
        for (std::int64_t verif : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (verif ? ", checks on" : ", checks off"));
            auto p = newRing();
            setMesh(*p, {c.nodes, {{1, 2, 3}, {1, 3, 4}}});
            setLoads(*p, {{3, 0, -10}});
            setSupports(*p, {{1, 1, 1}, {2, 0, 1}});
            p->PrefVerifData = verif;
            recorder().clear();
            EXPECT_EQ(p->CalculSysteme(), c.solves ? 1 : 0);
            EXPECT_EQ(p->bCalcul, c.solves);
            EXPECT_EQ(recorder().messages, c.solves ? std::vector<std::string>{} : std::vector<std::string>{refus});
            if (!c.solves) {
                EXPECT_EQ(p->NELT, 0); // refused before the working tables
                EXPECT_EQ(recorder().beeps, 1);
            }
        }
    }
}

TEST(SolideRevolution, MaterialCheck)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double E, nu;
        bool passes;
    };
    const Case cases[] = {
        {"defaults", 210000, 0.3, true},
        {"nu 0.49", 210000, 0.49, true},
        {"nu 0.5", 210000, 0.5, false},
        {"nu 0.7", 210000, 0.7, false},
        {"nu -0.9", 210000, -0.9, true},
        {"nu -1", 210000, -1, false},
        {"zero modulus", 0, 0.3, false},
        {"negative modulus", -210000, 0.3, false},
        {"modulus not a number", nan, 0.3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newRing();
        p->Young = c.E;
        p->poisson = c.nu;
        EXPECT_EQ(p->VerifCarac(), c.passes);
        if (!c.passes) {
            EXPECT_EQ(recorder().messages, std::vector<std::string>{"One of elem characteristic is incorrect."});
            EXPECT_EQ(p->CalculSysteme(), 0);
            EXPECT_FALSE(p->bCalcul);
        }
    }
}

TEST(SolideRevolution, FreedomCheckAlwaysPasses)
{
    auto p = newRing();
    setSupports(*p, {});
    EXPECT_TRUE(p->VerifDDL());
    EXPECT_TRUE(recorder().messages.empty());
}

// ---- data file --------------------------------------------------------------------------------

TEST(SolideRevolution, SolvedDocumentReadsBackWithItsResults)
{
    auto p = newRing();
    p->UniteLg = "cm";
    ASSERT_EQ(p->CalculSysteme(), 1);
    const double vm = p->ContrainteMax();
    std::stringstream file;
    {
        BinaryWriter out(file);
        p->PutTo(out);
    }
    defaultSettings();
    auto q = std::make_shared<SolideRevolution>();
    q->iElemFin();
    file.seekg(4);
    BinaryReader in(file);
    q->GetFrom(in);
    EXPECT_EQ(q->TypePb, 52);
    ASSERT_TRUE(q->bCalcul);
    EXPECT_EQ(q->cCORGu->TitreCol[2], "z [cm]");
    // The elasticity matrix travels with the results: stresses need no solve.
    expectRel(q->ContrainteMax(), vm, 1e-12);
    q->Reactions();
    EXPECT_NEAR(q->cResult->Get(2, 2), 5, 1e-9);
    defaultSettings();
}

// A computed ring file holds the strain and elasticity matrices its
// stresses are worked out with: of another size it is refused as damaged.
// The end-displacement matrix is 2 x 2 after a solve and 4 x 1 once a stress
// has been asked: both read.
TEST(SolideRevolution, ComputedFileWithStrainMatricesOfAnotherSizeIsRefused)
{
    struct Case {
        const char* name;
        std::function<void(ElemFin&)> apres;
        bool reads;
    };
    const Case cases[] = {
        {"as solved", [](ElemFin&) {}, true},
        {"after a stress", [](ElemFin& p) { p.ContrainteMax(); }, true},
        {"strain matrix 3 x 6", [](ElemFin& p) { p.cB->imatrice(3, 6); }, false},
        {"its transpose 6 x 3", [](ElemFin& p) { p.cBT->imatrice(6, 3); }, false},
        {"elasticity 3 x 3", [](ElemFin& p) { p.cD->imatrice(3, 3); }, false},
        {"elasticity empty", [](ElemFin& p) { p.cD->imatrice(0, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = newRing();
        ASSERT_EQ(p->CalculSysteme(), 1);
        c.apres(*p);
        std::stringstream file;
        {
            BinaryWriter out(file);
            p->PutTo(out);
        }
        auto q = newRing();
        file.seekg(0);
        BinaryReader in(file);
        if (c.reads) {
            q->GetFrom(in);
            ASSERT_TRUE(q->bCalcul);
            expectRel(q->ContrainteMax(), p->ContrainteMax(), 1e-12);
        } else {
            EXPECT_THROW(q->GetFrom(in), DataFileError);
            EXPECT_FALSE(q->bCalcul);
        }
    }
}
