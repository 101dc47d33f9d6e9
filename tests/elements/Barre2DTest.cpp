// Plane truss: example document, checks, self weight, stiffness, solved
// trusses against statics, per-bar end values and stresses, result tables.
#include "elements/Barre2D.h"

#include "tests/elements/BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bartest;

namespace {

// Tolerance for the entries of the rotation matrices.
constexpr double kTol = 1e-9;
// Bar 1 of the example runs from (0,0) to (400,200), so its length is 200√5 = √200000, and √5
// recurs in the expected values.
const double kRac5 = std::sqrt(5.0);

// The default settings come before nouveau, because the problem takes their units when it is made.
class Barre2DTest : public ::testing::Test {
protected:
    // The problem is made once the settings are those of a fresh install:
    // it takes their units.
    void SetUp() override
    {
        reglagesParDefaut();
        p = nouveau<Barre2D>();
    }
    std::shared_ptr<Barre2D> p;
};

// ---- new document ----------------------------------------------------------------

TEST_F(Barre2DTest, NewDocumentHoldsTheExampleTriangle)
{
    // A fresh document has two axes, two nodes per element and two degrees of freedom per node. It
    // holds the example triangle: three nodes, three bars, one load and two supports.
    EXPECT_EQ(p->TypePb, 12);
    EXPECT_EQ(p->TitrePb, "Bars 2D");
    EXPECT_EQ(p->NDIM, 2);
    EXPECT_EQ(p->NNEL, 2);
    EXPECT_EQ(p->NDLN, 2);
    EXPECT_EQ(p->NNTu, 3);
    EXPECT_EQ(p->NELTu, 3);
    EXPECT_EQ(p->NFEXTu, 1);
    EXPECT_EQ(p->NREACu, 2);
    EXPECT_EQ(p->NFREPu, 0);
    EXPECT_EQ(lignes(*p->cCORGu), (Rows{{0, 0}, {400, 200}, {0, 400}}));
    // Each bar row holds its two node numbers, then modulus, section and specific gravity, the
    // columns that VerifCarac tests.
    EXPECT_EQ(lignes(*p->cCONECu), (Rows{{1, 2, 200000, 12, 7.8}, {2, 3, 200000, 12, 7.8}, {3, 1, 200000, 12, 7.8}}));
    EXPECT_EQ(lignes(*p->cFEXTu), (Rows{{2, 0, -1000}}));
    // Each support row holds a node, then a block flag for x and one for y. Node 1 is held in x
    // only, and node 3 in both axes, so three degrees of freedom are blocked.
    EXPECT_EQ(lignes(*p->cREACu), (Rows{{1, 1, 0}, {3, 1, 1}}));
    EXPECT_EQ(p->Young, 200000);
    EXPECT_EQ(p->section, 12);
    EXPECT_EQ(p->Densite, 7.8);
    EXPECT_EQ(p->poisson, 0.2);
    EXPECT_EQ(p->Pesanteur, 0);

    struct Kind {
        const cArray* t;
        std::int64_t quoi;
        bool editable;
        std::int64_t cols;
    };
    // For each table, the test checks its kind code, whether it is editable, and its width. The
    // distributed-load table and the result table are read-only.
    for (const Kind& k :
         {Kind{p->cCORGu.get(), 1, true, 2}, Kind{p->cCONECu.get(), 2, true, 5}, Kind{p->cFEXTu.get(), 3, true, 3},
          Kind{p->cREACu.get(), 4, true, 3}, Kind{p->cFREPu.get(), 0, false, 3}, Kind{p->cCORP.get(), 6, true, 2},
          Kind{p->cResult.get(), 0, false, 2}}) {
        EXPECT_EQ(k.t->quoi, k.quoi);
        EXPECT_EQ(k.t->bEditable, k.editable);
        EXPECT_EQ(k.t->NbColonnes(), k.cols);
    }
    EXPECT_EQ(p->cFREPu->NbLignes(), 0);
    EXPECT_EQ(p->cCORP->NbLignes(), 0);
    EXPECT_EQ(p->cResult->NbLignes(), 3);
}

// ---- checks ------------------------------------------------------------------------

TEST_F(Barre2DTest, ExamplePassesTheChecksAtEquality)
{
    EXPECT_TRUE(p->VerifDDL()); // 3 bars + 3 blocked = 2 x 3 nodes
    EXPECT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());
}

TEST_F(Barre2DTest, TooFewBarsAndSupportsIsRefused)
{
    p->cREACu->Put(1, 2, 0); // node 1 free along x: 3 + 2 < 6
    EXPECT_FALSE(p->VerifDDL());
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "The structure is too deformable, or not sufficiently blocked.");
    EXPECT_EQ(recorder().beeps, 1);
}

TEST_F(Barre2DTest, ZeroModulusOrSectionIsRefusedWithTheFirstElement)
{
    // The negative modulus of bar 1 is accepted. Bars 2 (section 0) and 3 (modulus 0) both fail,
    // and only the first failing bar, 2, is reported.
    p->cCONECu->Put(1, 3, -5); // a negative modulus passes
    p->cCONECu->Put(2, 4, 0);
    p->cCONECu->Put(3, 3, 0);
    EXPECT_FALSE(p->VerifCarac());
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0], "One of elem characteristic is incorrect.: 2");

    recorder().clear();
    p->cCONECu->Put(2, 4, 12);
    p->cCONECu->Put(3, 3, 1);
    p->cCONECu->Put(3, 5, 0); // specific gravity is not tested
    EXPECT_TRUE(p->VerifCarac());
    EXPECT_TRUE(recorder().messages.empty());
}

// A bar without length never reaches the stiffness, checks on or off.
TEST_F(Barre2DTest, ZeroLengthBarIsRefusedWhenSizing)
{
    // Three ways to give a bar zero length. In the third case, node 9 does not exist, reads as the
    // origin, and so coincides with node 1. With the checks on or off, the same single message
    // appears.
    struct Case {
        const char* name;
        Rows noeuds;
        Rows barres;
        std::string message;
    };
    const Case cases[] = {
        {"same node twice",
         {{0, 0}, {400, 0}, {0, 400}},
         {{1, 2, 200000, 12, 7.8}, {2, 2, 200000, 12, 7.8}, {3, 1, 200000, 12, 7.8}},
         "A elem is fixed with a impossible node.: 2"},
        {"coincident nodes",
         {{0, 0}, {400, 0}, {400, 0}},
         {{1, 2, 200000, 12, 7.8}, {3, 2, 200000, 12, 7.8}, {3, 1, 200000, 12, 7.8}},
         "Two nodes have same the co-ordinates.: \r2\r3"},
        {"node that does not exist, at the origin",
         {{0, 0}, {400, 0}, {0, 400}},
         {{1, 2, 200000, 12, 7.8}, {9, 1, 200000, 12, 7.8}, {3, 1, 200000, 12, 7.8}},
         "A elem is fixed with a impossible node.: 2"},
    };
    for (const Case& c : cases) {
        for (std::int64_t verif : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (verif ? ", checks on" : ", checks off"));
            auto q = nouveau<Barre2D>();
            donnees(*q, c.noeuds, c.barres, {{2, 0, -1000}}, {{1, 1, 1}, {3, 1, 1}});
            q->PrefVerifData = verif;
            recorder().clear();
            // CalculSysteme gives 0 and does not mark the problem as solved.
            EXPECT_EQ(q->CalculSysteme(), 0);
            EXPECT_FALSE(q->bCalcul);
            // One clear message, nothing else: no "Memory insufficient.".
            EXPECT_EQ(recorder().messages, std::vector<std::string>{c.message});
            EXPECT_EQ(recorder().beeps, 1);

            // Sizing on its own refuses it too.
            recorder().clear();
            // DimMatCalcul alone reaches the same refusal with the same message.
            EXPECT_FALSE(q->DimMatCalcul());
            EXPECT_EQ(recorder().messages, std::vector<std::string>{c.message});
        }
    }
}

// With the checks on, the model's checks speak first and in their own
// sequence; a bar without length that they let through (two nodes apart by
// less than the length test's tolerance) is refused after them, with one
// message and no "Memory insufficient.".
TEST_F(Barre2DTest, ChecksOnKeepTheirMessageSequence)
{
    struct Case {
        const char* name;
        Rows noeuds, barres, charges, appuis;
        std::vector<std::string> messages;
    };
    // The twin bars join the same two nodes in reverse order. They are reported first, and the bar
    // to node 9 after them. The nodes 2e-11 apart pass the model's own checks and are refused at
    // the sizing step.
    const Case cases[] = {
        {"twin bars, then a node that does not exist",
         {{0, 0}, {400, 200}, {0, 400}},
         {{1, 2, 200000, 12, 7.8}, {2, 1, 200000, 12, 7.8}, {3, 9, 200000, 12, 7.8}},
         {{2, 0, -1000}},
         {{1, 1, 0}, {3, 1, 1}},
         {"There are two elements defined with same nodes.: \r1\r2", "A elem is fixed with a impossible node.: 3"}},
        {"a single node",
         {{0, 0}},
         {{1, 2, 200000, 12, 7.8}},
         {{1, 0, -1000}},
         {{1, 1, 1}},
         {"You must define two nodes"}},
        {"nodes 2e-11 apart",
         {{4e-11, 0}, {6e-11, 0}, {0, 400}},
         {{1, 2, 200000, 12, 7.8}, {2, 3, 200000, 12, 7.8}, {3, 1, 200000, 12, 7.8}},
         {{3, 0, -1000}},
         {{1, 1, 1}, {2, 1, 1}},
         {"Two nodes have same the co-ordinates.: \r1\r2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = nouveau<Barre2D>();
        donnees(*q, c.noeuds, c.barres, c.charges, c.appuis);
        q->PrefVerifData = 1;
        recorder().clear();
        EXPECT_EQ(q->CalculSysteme(), 0);
        EXPECT_FALSE(q->bCalcul);
        EXPECT_EQ(recorder().messages, c.messages);
        // Each message brings its own beep.
        EXPECT_EQ(recorder().beeps, static_cast<int>(c.messages.size()));
        // The Verify command gives the same sequence.
        recorder().clear();
        EXPECT_FALSE(q->VerifData());
        EXPECT_EQ(recorder().messages, c.messages);
    }
}

// ---- working tables and self weight ------------------------------------------------

TEST_F(Barre2DTest, WorkingTablesAreCopiesWithoutSelfWeight)
{
    // Without self weight, the working tables are copies of the user tables and the counts match.
    p->Pesanteur = 0;
    p->constDonnees();
    EXPECT_EQ(p->NNT, 3);
    EXPECT_EQ(p->NELT, 3);
    EXPECT_EQ(p->NREAC, 2);
    EXPECT_EQ(p->NFEXT, 1);
    EXPECT_EQ(lignes(*p->cCORG), lignes(*p->cCORGu));
    EXPECT_EQ(lignes(*p->cCONEC), lignes(*p->cCONECu));
    EXPECT_EQ(lignes(*p->cREAC), lignes(*p->cREACu));
    EXPECT_EQ(lignes(*p->cFEXT), lignes(*p->cFEXTu));
}

TEST_F(Barre2DTest, SelfWeightGivesHalfOfEachBarToEachEnd)
{
    // Each end receives half of L x 7.8 x 12 x 9810 / 1e9. w1 belongs to bars 1 and 2, whose
    // length is √200000, and w3 to bar 3, whose length is 400.
    auto w = [](double L) { return L * 7.8 * 12 * 9810 / 1e9 / 2; };
    const double w1 = w(std::sqrt(200000.0)), w3 = w(400);

    p->Pesanteur = 1;
    p->constDonnees();
    ASSERT_EQ(p->NFEXT, 3);
    EXPECT_EQ(p->NFEXTu, 1);
    const Rows f = lignes(*p->cFEXT);
    // Node 2 ends bars 1 and 2, so its existing load row gains 2 x w1. Nodes 1 and 3 get new rows
    // at the end, bringing the count to 3, while the user count stays 1.
    const Rows attendu = {{2, 0, -1000 - 2 * w1}, {1, 0, -w1 - w3}, {3, 0, -w1 - w3}};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_NEAR(f[i][j], attendu[i][j], 1e-12) << "row " << i + 1 << " col " << j + 1;
    EXPECT_EQ(lignes(*p->cFEXTu), (Rows{{2, 0, -1000}}));

    // Switching it off again gives the user loads back.
    p->Pesanteur = 0;
    p->constDonnees();
    EXPECT_EQ(lignes(*p->cFEXT), (Rows{{2, 0, -1000}}));
}

TEST_F(Barre2DTest, SelfWeightFollowsTheUnits)
{
    p->UniteF = "Kg";
    p->UniteLg = "m";
    // One bar of 2 m, 0.01 m2, density 7.8 t/m3: 156 kg, 78 kgf to each end.
    donnees(*p, {{0, 0}, {2, 0}}, {{1, 2, 2e11, 0.01, 7.8}}, {}, {{1, 1, 1}, {2, 0, 1}});
    p->Pesanteur = 1;
    p->constDonnees();
    ASSERT_EQ(p->NFEXT, 2);
    EXPECT_NEAR(p->cFEXT->Get(1, 3), -78.0, 1e-9);
    EXPECT_NEAR(p->cFEXT->Get(2, 3), -78.0, 1e-9);
    // Self weight acts only along y: the x column stays 0.
    EXPECT_EQ(p->cFEXT->Get(1, 2), 0.0);
}

// Solving never changes the section and density saved with the document.
TEST_F(Barre2DTest, SelfWeightLeavesTheDocumentValuesAlone)
{
    // Bar 3's own section and density differ from the document's values. Solving with self weight
    // must not copy a bar's values into the document's modulus, section or density.
    p->cCONECu->Put(3, 4, 5);
    p->cCONECu->Put(3, 5, 2.5);
    p->section = 33;
    p->Densite = 1.25;
    ASSERT_TRUE(resoudre(*p, true));
    EXPECT_EQ(p->section, 33);
    EXPECT_EQ(p->Densite, 1.25);
    EXPECT_EQ(p->Young, 200000);
}

// ---- stiffness ------------------------------------------------------------------------

void attendreRaideur(const matrice& K, const std::vector<std::vector<double>>& attendu)
{
    // Two nodes with two degrees of freedom each give a 4 x 4 stiffness.
    ASSERT_EQ(K.NbLignes(), 4);
    ASSERT_EQ(K.NbColonnes(), 4);
    for (std::int64_t i = 1; i <= 4; ++i)
        for (std::int64_t j = 1; j <= 4; ++j)
            EXPECT_NEAR(K.Get(i, j), attendu[i - 1][j - 1], 1e-6) << "(" << i << ", " << j << ")";
}

TEST_F(Barre2DTest, BarStiffnessInGlobalAxes)
{
    // k = EA / L = 200 x 12 / 400 = 6.
    const double k = 6.0; // E 200, A 12, L 400
    struct Case {
        const char* name;
        Rows noeuds;
        Rows barres;
        std::vector<std::vector<double>> K;
    };
    // (240, 320) is a 3-4-5 direction of length 400, with cosine 0.6 and sine 0.8.
    const double s = 0.8, c = 0.6; // bar (0,0)-(300,400)
    // The global matrix is k times the blocks [cc cs; cs ss], with negative blocks between the two
    // nodes. Reversing the node order flips the signs of both c and s, which leaves every product
    // unchanged.
    const Case cases[] = {
        {"along +x",
         {{0, 0}, {400, 0}},
         {{1, 2, 200, 12, 0}},
         {{k, 0, -k, 0}, {0, 0, 0, 0}, {-k, 0, k, 0}, {0, 0, 0, 0}}},
        {"along +y",
         {{0, 0}, {0, 400}},
         {{1, 2, 200, 12, 0}},
         {{0, 0, 0, 0}, {0, k, 0, -k}, {0, 0, 0, 0}, {0, -k, 0, k}}},
        {"slanted",
         {{0, 0}, {240, 320}},
         {{1, 2, 200, 12, 0}}, // L = 400
         {{k * c * c, k * c * s, -k * c * c, -k * c * s},
          {k * c * s, k * s * s, -k * c * s, -k * s * s},
          {-k * c * c, -k * c * s, k * c * c, k * c * s},
          {-k * c * s, -k * s * s, k * c * s, k * s * s}}},
        {"slanted, reversed",
         {{240, 320}, {0, 0}},
         {{1, 2, 200, 12, 0}},
         {{k * c * c, k * c * s, -k * c * c, -k * c * s},
          {k * c * s, k * s * s, -k * c * s, -k * s * s},
          {-k * c * c, -k * c * s, k * c * c, k * c * s},
          {-k * c * s, -k * s * s, k * c * s, k * s * s}}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // Sizing and CalculKe need only the nodes and bars, so there are no loads and no supports.
        donnees(*p, cs.noeuds, cs.barres, {}, {});
        ASSERT_TRUE(p->DimMatCalcul());
        p->CalculKe(1);
        attendreRaideur(*p->cVKE, cs.K);
    }
}

TEST_F(Barre2DTest, ExampleBarOneStiffness)
{
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    // L = √200000, with c = 2/√5 and s = 1/√5, so c² = 0.8, cs = 0.4 and s² = 0.2.
    const double k = 12 * 200000 / std::sqrt(200000.0);
    attendreRaideur(*p->cVKE, {{0.8 * k, 0.4 * k, -0.8 * k, -0.4 * k},
                               {0.4 * k, 0.2 * k, -0.4 * k, -0.2 * k},
                               {-0.8 * k, -0.4 * k, 0.8 * k, 0.4 * k},
                               {-0.4 * k, -0.2 * k, 0.4 * k, 0.2 * k}});
    // The rotation: (c, s; -s, c) on each node.
    const double c = 2 / kRac5, s = 1 / kRac5;
    // cB repeats the 2 x 2 rotation on each node's diagonal block, so (4,3) is -s. cBT is its
    // transpose, so (1,2) is -s.
    EXPECT_NEAR(p->cB->Get(1, 1), c, kTol);
    EXPECT_NEAR(p->cB->Get(1, 2), s, kTol);
    EXPECT_NEAR(p->cB->Get(2, 1), -s, kTol);
    EXPECT_NEAR(p->cB->Get(4, 3), -s, kTol);
    EXPECT_NEAR(p->cBT->Get(1, 2), -s, kTol);
    EXPECT_EQ(p->cB->Get(1, 3), 0.0);
}

// ---- solved trusses ----------------------------------------------------------------------

void verifierResultats(Barre2D& q, const Attendu& a, double tol)
{
    // A plane truss has two axes, and its reaction table must be read-only.
    bartest::verifierResultats(q, a, tol, 2, /*nonEditable*/ true);
}

TEST_F(Barre2DTest, ExampleSolvesToTheClosedForm)
{
    ASSERT_TRUE(resoudre(*p));
    // Each stress is the bar force divided by the section 12: bar 1 is in compression and bar 2 in
    // tension. The x reactions at nodes 1 and 3 balance each other, and node 3 carries the whole
    // 1000 in y.
    verifierResultats(*p,
                      {{{0, -1.0 / 12}, {-1.0 / 48, -(1 + 5 * kRac5) / 24}, {0, 0}},
                       {-1000 * kRac5 / 24, 1000 * kRac5 / 24, 1000.0 / 24},
                       {{1, 1000, 0}, {3, -1000, 1000}}},
                      1e-9);
    // ContrainteMax gives the largest stress magnitude, here |-1000√5/24|.
    EXPECT_NEAR(p->ContrainteMax(), 1000 * kRac5 / 24, 1e-9);
    EXPECT_NEAR(p->FindDeplacementU(2, 1), -1.0 / 48, 1e-12);
    EXPECT_EQ(p->FindDeplacementU(1, 1), 0.0); // blocked
    // A blocked axis and a node that does not exist both read 0.
    EXPECT_EQ(p->FindDeplacementU(9, 1), 0.0); // no such node
}

// The example with self weight, against the statics of the determinate
// triangle: bar forces from the joints, elongations T L / EA, then the
// displacements by compatibility.
TEST_F(Barre2DTest, ExampleWithSelfWeightSolvesToTheStatics)
{
    auto w = [](double L) { return L * 7.8 * 12 * 9810 / 1e9 / 2; };
    const double L1 = std::sqrt(200000.0), EA = 200000.0 * 12;
    const double w1 = w(L1), w3 = w(400);
    const double Fy2 = -1000 - 2 * w1, Fy1 = -w1 - w3;
    // Joint 2 gives T1 and T2 = -T1. Joint 1, which is free in y, gives T3 from its vertical
    // balance.
    const double T1 = Fy2 * kRac5 / 2, T2 = -T1, T3 = -Fy1 - T1 / kRac5;
    const double e1 = T1 * L1 / EA, e2 = T2 * L1 / EA, e3 = T3 * 400 / EA;
    // Bar 3 runs from fixed node 3 down to node 1, so node 1's drop is minus bar 3's elongation.
    const double v1 = -e3;
    const double u2 = kRac5 * (e1 + e2) / 4 + v1 / 4;
    const double v2 = (kRac5 * (e1 - e2) + v1) / 2;
    // Node 1's x reaction balances bar 1's horizontal part. Node 3's y reaction carries the load
    // plus the whole weight: each bar weighs 2w.
    const double Rx1 = -2 * T1 / kRac5;

    ASSERT_TRUE(resoudre(*p, true));
    verifierResultats(
        *p,
        {{{0, v1}, {u2, v2}, {0, 0}}, {T1 / 12, T2 / 12, T3 / 12}, {{1, Rx1, 0}, {3, -Rx1, 1000 + 4 * w1 + 2 * w3}}},
        1e-9);
}

// Further plane trusses with bar forces known from statics (E 200000, A 12).
TEST_F(Barre2DTest, TrussesSolveToTheirBarForces)
{
    // EA = 200000 x 12.
    const double EA = 2.4e6;
    struct Case {
        const char* name;
        Rows noeuds, barres, charges, appuis;
        Attendu attendu;
    };
    // Symmetric V: two 500 bars at 0.6 / 0.8 slopes carrying 1200 down:
    // T = 1200 / 1.6 = 750 in tension, drop e / 0.8.
    const double T = 750, dropV = -(T * 500 / EA) / 0.8;
    // By symmetry the apex moves straight down. Each support is pulled toward the apex, so its
    // reaction is (-0.6T, 0.8T) or (0.6T, 0.8T).
    const Attendu v = {{{0, 0}, {0, 0}, {0, dropV}}, {T / 12, T / 12}, {{1, -0.6 * T, 0.8 * T}, {2, 0.6 * T, 0.8 * T}}};
    // Bracket: horizontal bar 1-3 (400) in compression, diagonal 2-3 (500)
    // in tension under 600 down at node 3.
    const double T23 = 600 / 0.6, T13 = -0.8 * T23;
    // u3 is the shortening of bar 1-3. Along the direction (0.8, -0.6) from node 2 to node 3, the
    // diagonal's elongation is 0.8 u3 - 0.6 v3 = T23 x 500 / EA, which gives v3.
    const double u3 = T13 * 400 / EA, v3 = (0.8 * u3 - T23 * 500 / EA) / 0.6;
    const Attendu bracket = {
        {{0, 0}, {0, 0}, {u3, v3}}, {T13 / 12, T23 / 12}, {{1, -T13, 0}, {2, -0.8 * T23, 0.6 * T23}}};
    // The cases with reversed bars expect the same results, so node order must not change any
    // sign.
    const Case cases[] = {
        {"V",
         {{0, 0}, {600, 0}, {300, -400}},
         {{1, 3, 200000, 12, 7.8}, {2, 3, 200000, 12, 7.8}},
         {{3, 0, -1200}},
         {{1, 1, 1}, {2, 1, 1}},
         v},
        {"V, bars reversed",
         {{0, 0}, {600, 0}, {300, -400}},
         {{3, 1, 200000, 12, 7.8}, {3, 2, 200000, 12, 7.8}},
         {{3, 0, -1200}},
         {{1, 1, 1}, {2, 1, 1}},
         v},
        {"bracket",
         {{0, 0}, {0, 300}, {400, 0}},
         {{1, 3, 200000, 12, 7.8}, {2, 3, 200000, 12, 7.8}},
         {{3, 0, -600}},
         {{1, 1, 1}, {2, 1, 1}},
         bracket},
        {"bracket, one bar reversed",
         {{0, 0}, {0, 300}, {400, 0}},
         {{3, 1, 200000, 12, 7.8}, {2, 3, 200000, 12, 7.8}},
         {{3, 0, -600}},
         {{1, 1, 1}, {2, 1, 1}},
         bracket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = nouveau<Barre2D>();
        donnees(*q, c.noeuds, c.barres, c.charges, c.appuis);
        ASSERT_TRUE(resoudre(*q));
        verifierResultats(*q, c.attendu, 1e-9);
    }
}

// ---- per-bar end values --------------------------------------------------------------------

// One bar of k = 6 pulled 0.5 along x at its free end, nodes in either order.
struct BarreTiree : public ::testing::Test {
    // Each test makes its own problems, so only the settings are reset here.
    void SetUp() override { reglagesParDefaut(); }
    // A bar along x with EA/L = 6 is held at one end and blocked only in y at the other, where it
    // takes 3 along x. It stretches by 0.5. The reversed form swaps the node numbers and
    // positions.
    std::shared_ptr<Barre2D> tiree(bool inverse)
    {
        auto q = nouveau<Barre2D>();
        if (!inverse)
            donnees(*q, {{0, 0}, {400, 0}}, {{1, 2, 200, 12, 0}}, {{2, 3, 0}}, {{1, 1, 1}, {2, 0, 1}});
        else
            donnees(*q, {{400, 0}, {0, 0}}, {{1, 2, 200, 12, 0}}, {{1, 3, 0}}, {{2, 1, 1}, {1, 0, 1}});
        EXPECT_TRUE(resoudre(*q));
        return q;
    }
};

TEST_F(BarreTiree, EndDisplacementsForcesAndStress)
{
    struct Case {
        bool inverse;
        std::vector<double> deplt;
        double N1;
    };
    // The seven entries are three per node, then the length. In the reversed bar the axis runs
    // from x = 400 toward 0, so the same motion reads -0.5 at the first end, in bar axes.
    const Case cases[] = {
        {false, {0, 0, 0, 0.5, 0, 0, 400}, -3},
        {true, {-0.5, 0, 0, 0, 0, 0, 400}, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inverse ? "reversed" : "first node fixed");
        auto q = tiree(c.inverse);
        std::vector<double> v(9, 99.0);
        q->DpltElemU(1, v);
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_NEAR(v[i], c.deplt[i], 1e-12) << "entry " << i;
        // Only the entries that DpltElemU fills are written. Entry 7 keeps the caller's 99.
        EXPECT_EQ(v[7], 99.0);
        q->EffortElemU(1, v);
        EXPECT_NEAR(v[0], c.N1, 1e-12); // tension: negative at node 1
        EXPECT_NEAR(v[3], -c.N1, 1e-12);
        for (std::size_t i : {1u, 2u, 4u, 5u})
            EXPECT_EQ(v[i], 0.0) << "entry " << i;
        EXPECT_NEAR(v[6], 400, 1e-12);

        // The stress is 3 / 12 = 0.25. Entry 5 holds the length and entry 7 the stress magnitude.
        std::vector<double> s(12, 99.0);
        q->ContElem(1, s);
        EXPECT_NEAR(s[0], 0.25, 1e-12);
        EXPECT_EQ(s[1], 0.0);
        EXPECT_EQ(s[3], 0.0);
        EXPECT_NEAR(s[5], 400, 1e-12);
        EXPECT_EQ(s[6], 0.0);
        EXPECT_NEAR(s[7], 0.25, 1e-12);
        for (std::size_t i = 8; i < 12; ++i)
            EXPECT_EQ(s[i], 99.0) << "entry " << i << " must keep the caller's value";
        EXPECT_NEAR(q->ContrainteMax(), 0.25, 1e-12);
    }
}

TEST_F(BarreTiree, ShorteningBarIsCompressed)
{
    auto q = nouveau<Barre2D>();
    donnees(*q, {{0, 0}, {400, 0}}, {{1, 2, 200, 12, 0}}, {{2, -3, 0}}, {{1, 1, 1}, {2, 0, 1}});
    ASSERT_TRUE(resoudre(*q));
    std::vector<double> s(9, 0.0);
    q->ContElem(1, s);
    // The stress is negative under shortening, while entry 7 and ContrainteMax stay positive: both
    // are magnitudes.
    EXPECT_NEAR(s[0], -0.25, 1e-12);
    EXPECT_NEAR(s[7], 0.25, 1e-12);
    std::vector<double> f(9, 0.0);
    q->DpltElem(1, f);
    q->EffortElem(1, f);
    EXPECT_NEAR(f[0], 3, 1e-12); // compression: positive at node 1
    EXPECT_NEAR(q->ContrainteMax(), 0.25, 1e-12);
}

// The queries never write past the array; a short one is grown to what they
// write, never shrunk.
TEST_F(BarreTiree, ShortArraysAreGrown)
{
    auto q = tiree(false);
    // Each of the three queries grows a 2-entry array to Barre2D::kResultSize. A 30-entry array
    // keeps its size and the entries past those written.
    for (auto appel : {0, 1, 2}) {
        std::vector<double> v(2, 0.0);
        if (appel == 0)
            q->DpltElem(1, v);
        else if (appel == 1)
            q->EffortElem(1, v);
        else
            q->ContElem(1, v);
        EXPECT_EQ(v.size(), Barre2D::kResultSize);
    }
    std::vector<double> big(30, 7.0);
    q->ContElem(1, big);
    EXPECT_EQ(big.size(), 30u);
    EXPECT_EQ(big[20], 7.0);
}

TEST_F(Barre2DTest, QueriesOutsideTheSolvedBarsGiveZeros)
{
    ASSERT_TRUE(resoudre(*p));
    recorder().clear();
    // Bar numbers 0, past the last bar, negative and huge all give zeros in the first eight
    // entries.
    for (std::int64_t a : {0, 4, -1, 1000000}) {
        std::vector<double> v(9, 5.0);
        p->ContElem(a, v);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(v[i], 0.0) << "bar " << a << " entry " << i;
    }
    // Lines added after the solve: the stress table follows the user count
    // and shows 0 beyond the solved bars; the maximum is unchanged.
    p->cCONECu->AddLigne(4);
    p->NELTu = 4;
    p->Contraintes();
    ASSERT_EQ(p->cResult->NbLignes(), 4);
    EXPECT_EQ(p->cResult->Get(4, 1), 0.0);
    EXPECT_NEAR(p->ContrainteMax(), 1000 * kRac5 / 24, 1e-9);
}

TEST_F(Barre2DTest, ContrainteMaxWithoutBarsIsZero)
{
    // One node and no bars give a maximum stress of 0.
    donnees(*p, {{0, 0}}, {}, {}, {{1, 1, 1}});
    EXPECT_EQ(p->ContrainteMax(), 0.0);
}

// ---- result tables --------------------------------------------------------------------------

TEST_F(Barre2DTest, TablesBeforeAnySolveHoldZeros)
{
    // Before any solve, there is one row of zeros per user node, and an empty reaction table that
    // is still three columns wide.
    p->Deplacements();
    EXPECT_EQ(lignes(*p->cResult), (Rows{{0, 0}, {0, 0}, {0, 0}}));
    p->Reactions();
    EXPECT_EQ(p->cResult->NbLignes(), 0);
    EXPECT_EQ(p->cResult->NbColonnes(), 3);
}

TEST_F(Barre2DTest, ReactionRowsOfOddNodes)
{
    ASSERT_TRUE(resoudre(*p));
    // A node number that is not whole reads as its truncation; a node that
    // does not exist shows zeros.
    p->cREAC->iArray(2, 3);
    p->cREAC->Put(1, 1, 3.7);
    p->cREAC->Put(2, 1, 17);
    p->Reactions();
    EXPECT_EQ(lignes(*p->cResult), (Rows{{3, -1000, 1000}, {17, 0, 0}}));
}

TEST_F(Barre2DTest, ResultTableHeadings)
{
    ASSERT_TRUE(resoudre(*p));
    struct Case {
        std::int64_t E, D;
        std::int64_t w;
        const char* row;
        const char* node;
        const char* value;
        std::int64_t wStress;
    };
    // Each case sets the integer and decimal digit preferences. It then gives the column widths
    // and format strings expected in each table. The row and node columns keep width 80.
    const Case cases[] = {
        {8, 3, 91, "08-######0", "12-##########0", "12-######0.000", 120},
        {12, 6, 140, "12-##########0", "16-##############0", "19-##########0.000000", 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.E);
        // These are Module1 static preferences, read again each time a result table is built.
        Module1::prefNbDigitEntier = c.E;
        Module1::prefNbDigitDeci = c.D;
        p->Deplacements();
        // The headings carry the default units mm and N.
        EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Displts", "dx [mm]", "dy [mm]"}));
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, c.w, c.w}));
        EXPECT_EQ(p->cResult->FormatCol, (std::vector<std::string>{c.row, c.value, c.value}));
        p->Contraintes();
        EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Stresses", "normal [N/mm2]"}));
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, c.wStress}));
        EXPECT_EQ(p->cResult->FormatCol, (std::vector<std::string>{c.row, c.value}));
        p->Reactions();
        EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Reactions", "Node", "Rx [N]", "Ry [N]"}));
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, 80, c.w, c.w}));
        EXPECT_EQ(p->cResult->FormatCol, (std::vector<std::string>{c.row, c.node, c.value, c.value}));
    }
}

// ---- data file ---------------------------------------------------------------------------------

TEST_F(Barre2DTest, SolvedTrussSurvivesSaveAndReload)
{
    // The problem is solved with self weight before saving, so the results in the file include it.
    ASSERT_TRUE(resoudre(*p, true));
    auto tables = [](ElemFin& q) {
        std::vector<Rows> t;
        q.Deplacements();
        t.push_back(lignes(*q.cResult));
        q.Contraintes();
        t.push_back(lignes(*q.cResult));
        q.Reactions();
        t.push_back(lignes(*q.cResult));
        return t;
    };
    const auto avant = tables(*p);
    const double maxAvant = p->ContrainteMax();
    const std::string octets = enregistrer(*p);

    auto q = relire<Barre2D>(octets);
    EXPECT_TRUE(q->bCalcul);
    EXPECT_EQ(q->TitrePb, "Bars 2D");
    EXPECT_EQ(tables(*q), avant); // bit for bit
    EXPECT_EQ(q->ContrainteMax(), maxAvant);
    // Both queries fill the same 13-entry array, which starts at zero for both problems.
    std::vector<double> a(13, 0.0), b(13, 0.0);
    p->DpltElemU(2, a);
    p->EffortElemU(2, a);
    q->DpltElemU(2, b);
    q->EffortElemU(2, b);
    EXPECT_EQ(a, b);
}

TEST_F(Barre2DTest, ReadingTakesTheFileUnitsIntoTheHeadings)
{
    // The units stored in the file replace those of the settings and appear in the headings of the
    // loaded tables.
    p->UniteF = "Kg";
    p->UniteLg = "cm";
    const std::string octets = enregistrer(*p);
    auto q = relire<Barre2D>(octets);
    EXPECT_EQ(q->UniteF, "Kg");
    EXPECT_EQ(q->UniteLg, "cm");
    EXPECT_EQ(q->cCORGu->TitreCol[1], "x [cm]");
    EXPECT_EQ(q->cCONECu->TitreCol[3], "Young [Kg/cm2]");
    EXPECT_EQ(q->cFEXTu->TitreCol[2], "Fx [Kg]");
}

// A damaged file whose element table lacks its last columns is refused
// before anything of the problem or the settings changes.
TEST_F(Barre2DTest, ReaderRefusesTooNarrowTables)
{
    struct Case {
        const char* name;
        // A pointer to member lets each case name the table to narrow.
        std::shared_ptr<cArray> ElemFin::*table;
        std::int64_t cols;
    };
    const Case cases[] = {
        {"elements", &ElemFin::cCONECu, 4},
        {"nodes", &ElemFin::cCORGu, 1},
        {"point loads", &ElemFin::cFEXTu, 2},
        {"supports", &ElemFin::cREACu, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto src = nouveau<Barre2D>();
        cArray& t = *((*src).*(c.table));
        // Columns are removed from the end until cols remain, one fewer than the reader needs in
        // each case.
        while (t.NbColonnes() > c.cols)
            t.SupColonne(t.NbColonnes());
        // A unit other than the default would show if the reader changed the units before refusing
        // the file.
        src->UniteLg = "cm";
        const std::string octets = enregistrer(*src);
        auto dst = nouveau<Barre2D>();
        std::istringstream is(octets, std::ios::binary);
        BinaryReader r(is);
        // After DataFileError, the global length unit, the problem's units and its table widths
        // must all be those of a fresh problem.
        EXPECT_THROW(dst->GetFrom(r), DataFileError);
        EXPECT_EQ(Module1::PrefUniteLg, "mm");
        EXPECT_EQ(dst->UniteLg, "mm");
        EXPECT_EQ(dst->cCONECu->NbColonnes(), 5);
        EXPECT_EQ(dst->cCORGu->NbColonnes(), 2);
    }
}

} // namespace
