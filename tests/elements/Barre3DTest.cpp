// Space truss: example document, bar axes and stiffness, solved trusses
// against statics, per-bar end values and stresses, result tables, data file.
#include "elements/Barre3D.h"

#include "tests/elements/BarTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bartest;

namespace {

// Square roots used by the example's closed-form results: bars 1 and 2 are 200√6 long, e.g. node 1
// (0,400,200) to node 3 (400,200,0) gives √(400²+200²+200²), and bar 3 from the origin to node 3
// is 200√5.
const double kRac5 = std::sqrt(5.0);
const double kRac6 = std::sqrt(6.0);

class Barre3DTest : public ::testing::Test {
protected:
    // The problem is made once the settings are those of a fresh install:
    // it takes their units.
    void SetUp() override
    {
        reglagesParDefaut();
        p = nouveau<Barre3D>();
    }
    // Each test gets its own freshly made document, so changes made in one test never reach
    // another.
    std::shared_ptr<Barre3D> p;
};

// The example is a tripod: bars from fixed nodes 1, 2 and 4 meet at free node 3, which carries
// -1000 along y.
TEST_F(Barre3DTest, NewDocumentHoldsTheExampleTripod)
{
    EXPECT_EQ(p->TypePb, 13);
    EXPECT_EQ(p->TitrePb, "Bars 3D");
    EXPECT_EQ(p->NDIM, 3);
    EXPECT_EQ(p->NNEL, 2);
    EXPECT_EQ(p->NDLN, 3);
    EXPECT_EQ(p->NNTu, 4);
    EXPECT_EQ(p->NELTu, 3);
    EXPECT_EQ(p->NFEXTu, 1);
    EXPECT_EQ(p->NREACu, 3);
    EXPECT_EQ(lignes(*p->cCORGu), (Rows{{0, 400, 200}, {0, 400, -200}, {400, 200, 0}, {0, 0, 0}}));
    EXPECT_EQ(lignes(*p->cCONECu), (Rows{{1, 3, 200000, 12, 7.8}, {2, 3, 200000, 12, 7.8}, {4, 3, 200000, 12, 7.8}}));
    EXPECT_EQ(lignes(*p->cFEXTu), (Rows{{3, 0, -1000, 0}}));
    EXPECT_EQ(lignes(*p->cREACu), (Rows{{1, 1, 1, 1}, {2, 1, 1, 1}, {4, 1, 1, 1}}));
    EXPECT_EQ(p->cCORP->NbColonnes(), 3);
    EXPECT_EQ(p->cResult->NbLignes(), 4);
    EXPECT_EQ(p->cResult->NbColonnes(), 3);
    EXPECT_TRUE(p->VerifDDL()); // 3 bars + 9 blocked = 3 x 4 nodes
    EXPECT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());

    // Freeing node 4's z leaves 8 blocked directions; with 3 bars that makes 11 equations for 12
    // unknowns, so the count check fails and reports the message below.
    p->cREACu->Put(3, 4, 0);
    EXPECT_FALSE(p->VerifDDL());
    EXPECT_EQ(recorder().messages,
              std::vector<std::string>{"The structure is too deformable, or not sufficiently blocked."});
}

TEST_F(Barre3DTest, ZeroModulusOrSectionIsRefused)
{
    // Column 4 of a bar row is its section (12 here), so bar 3 gets a zero section and the message
    // names bar 3.
    p->cCONECu->Put(3, 4, 0);
    EXPECT_FALSE(p->VerifCarac());
    EXPECT_EQ(recorder().messages, std::vector<std::string>{"One of elem characteristic is incorrect.: 3"});
}

TEST_F(Barre3DTest, ZeroLengthBarIsRefusedWhenSizing)
{
    p->cCONECu->Put(2, 1, 3); // bar 3-3
    // Data checks are turned off, so the zero-length bar is only caught while the system is sized;
    // the message then names bar 2, the row that was changed.
    p->PrefVerifData = 0;
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(recorder().messages, std::vector<std::string>{"A elem is fixed with a impossible node.: 2"});

    // Two distinct nodes at the same place, checks on.
    recorder().clear();
    auto q = nouveau<Barre3D>();
    // Node 4 is moved onto node 3's place, so the data check rejects the pair and lists both node
    // numbers separated by \r.
    q->cCORGu->Put(4, 1, 400);
    q->cCORGu->Put(4, 2, 200);
    EXPECT_EQ(q->CalculSysteme(), 0);
    EXPECT_FALSE(q->bCalcul);
    EXPECT_EQ(recorder().messages, std::vector<std::string>{"Two nodes have same the co-ordinates.: \r3\r4"});
}

// ---- bar axes ---------------------------------------------------------------------------

TEST_F(Barre3DTest, RotationOfBarsAlongTheAxes)
{
    struct Case {
        const char* name;
        std::vector<double> fin; // second node; the first is at the origin
        double R[3][3];
    };
    const Case cases[] = {
        {"along +z", {0, 0, 400}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
        {"along +x", {400, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"along -x", {-400, 0, 0}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},
        // Vertical: no horizontal projection, rows 2 and 3 degenerate.
        {"along +y", {0, 400, 0}, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"along -y", {0, -400, 0}, {{0, -1, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A single bar from the origin, with density 0 so no self weight enters; DimMatCalcul must
        // size the matrices before CalculKe fills them.
        donnees(*p, {{0, 0, 0}, {c.fin[0], c.fin[1], c.fin[2]}}, {{1, 2, 200000, 12, 0}}, {}, {});
        ASSERT_TRUE(p->DimMatCalcul());
        p->CalculKe(1);
        // cB holds the same 3x3 rotation in both diagonal blocks (node 1 at offset 0, node 2 at
        // offset 3), and cBT must be its exact transpose.
        for (std::int64_t bloc : {0, 3})
            for (std::int64_t i = 1; i <= 3; ++i)
                for (std::int64_t j = 1; j <= 3; ++j) {
                    EXPECT_NEAR(p->cB->Get(bloc + i, bloc + j), c.R[i - 1][j - 1], 1e-15)
                        << "(" << bloc + i << ", " << bloc + j << ")";
                    EXPECT_EQ(p->cBT->Get(bloc + j, bloc + i), p->cB->Get(bloc + i, bloc + j));
                }
        EXPECT_EQ(p->cB->Get(1, 4), 0.0);
        // Global stiffness: k only between the components along the bar.
        const double k = 6000;
        for (std::int64_t i = 1; i <= 6; ++i)
            for (std::int64_t j = 1; j <= 6; ++j) {
                // ui and uj are the bar's direction cosines for the components of i and j;
                // same-node blocks get +k·ui·uj and cross blocks get -k·ui·uj. Along +z, for
                // example, only (3,3) and (6,6) equal 6000 and (3,6) and (6,3) equal -6000.
                const std::int64_t ci = (i - 1) % 3, cj = (j - 1) % 3;
                const double ui = c.fin[ci] / 400, uj = c.fin[cj] / 400;
                const double signe = ((i <= 3) == (j <= 3)) ? 1.0 : -1.0;
                EXPECT_NEAR(p->cVKE->Get(i, j), signe * k * ui * uj, 1e-9) << "(" << i << ", " << j << ")";
            }
    }
}

// Row 1 of the rotation is the bar's unit vector, rows 2 and 3 complete a
// right-handed orthonormal frame, row 3 horizontal.
TEST_F(Barre3DTest, SlantedBarFrameIsOrthonormal)
{
    double a, b, c, d, L;
    // The points are (1,2,3) and (4,-2,15); their difference (3,-4,12) has length 13, so row 1
    // must be (3,-4,12)/13.
    ASSERT_TRUE(Barre3D::Direction(1, 2, 3, 4, -2, 15, a, b, c, d, L));
    EXPECT_NEAR(L, 13, 1e-12);
    p->ConstB(a, b, c, d, 0, 1);
    double R[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            R[i][j] = p->cB->Get(i + 1, j + 1);
    EXPECT_NEAR(R[0][0], 3.0 / 13, 1e-15);
    EXPECT_NEAR(R[0][1], -4.0 / 13, 1e-15);
    EXPECT_NEAR(R[0][2], 12.0 / 13, 1e-15);
    // Row 3 is horizontal, so its y component is exactly zero.
    EXPECT_EQ(R[2][1], 0.0);
    // R·Rᵀ must be the identity: each row has unit length and each pair of rows is orthogonal.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k)
                s += R[i][k] * R[j][k];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
        }
    // row 2 = row 3 x row 1
    EXPECT_NEAR(R[1][0], R[2][1] * R[0][2] - R[2][2] * R[0][1], 1e-14);
    EXPECT_NEAR(R[1][1], R[2][2] * R[0][0] - R[2][0] * R[0][2], 1e-14);
    EXPECT_NEAR(R[1][2], R[2][0] * R[0][1] - R[2][1] * R[0][0], 1e-14);
}

// ---- solved trusses ----------------------------------------------------------------------

void verifierResultats(Barre3D& q, const Attendu& a, double tol)
{
    // Each node has 3 result components, and the tables are checked as editable.
    bartest::verifierResultats(q, a, tol, 3, /*nonEditable*/ false);
}

// Expected results for a load of 1000·f at node 3; all values scale linearly with f. Statics gives
// tensions 250√6 in bars 1 and 2 and -500√5 in bar 3, so the stresses are those divided by section
// 12. For node 1 the reaction is -250√6·(400,-200,-200)/(200√6) = (-500,250,250).
Attendu exempleAttendu(double f)
{
    return {{{0, 0, 0}, {0, 0, 0}, {f * (3 * kRac6 - 5 * kRac5) / 96, -f * (5 * kRac5 + 3 * kRac6) / 48, 0}, {0, 0, 0}},
            {f * 250 * kRac6 / 12, f * 250 * kRac6 / 12, -f * 1000 * kRac5 / 24},
            {{1, -500 * f, 250 * f, 250 * f}, {2, -500 * f, 250 * f, -250 * f}, {4, 1000 * f, 500 * f, 0}}};
}

TEST_F(Barre3DTest, ExampleSolvesToTheClosedForm)
{
    ASSERT_TRUE(resoudre(*p));
    verifierResultats(*p, exempleAttendu(1.0), 1e-9);
    // Bar 3's compressive stress, about 93.2, is the largest magnitude; bars 1 and 2 reach about
    // 51.0.
    EXPECT_NEAR(p->ContrainteMax(), 1000 * kRac5 / 24, 1e-9);
}

// With self weight the only free node carries 1000 plus three half weights;
// the supports also take the halves that sit on them.
TEST_F(Barre3DTest, ExampleWithSelfWeight)
{
    // Half a bar's weight: length × 7.8 × 12 × 9810, scaled by 1e-9. w1 is for bars 1 and 2 and w3
    // for bar 3.
    auto w = [](double L) { return L * 7.8 * 12 * 9810 / 1e9 / 2; };
    const double w1 = w(200 * kRac6), w3 = w(200 * kRac5);
    ASSERT_TRUE(resoudre(*p, true));
    // Self weight adds three loads at the supports after the merged load at node 3, raising the
    // count from 1 to 4.
    ASSERT_EQ(p->NFEXT, 4);
    const Rows f = lignes(*p->cFEXT);
    const Rows attendu = {{3, 0, -1000 - 2 * w1 - w3, 0}, {1, 0, -w1, 0}, {2, 0, -w1, 0}, {4, 0, -w3, 0}};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(f[i][j], attendu[i][j], 1e-12);

    // Halves placed on supports go straight into reactions, so the bar forces follow only node 3's
    // total load; the closed form is scaled by that total over 1000. The y reactions (index 2)
    // then gain the halves that sit on the supports.
    const double facteur = (1000 + 2 * w1 + w3) / 1000;
    Attendu a = exempleAttendu(facteur);
    a.reactions[0][2] += w1;
    a.reactions[1][2] += w1;
    a.reactions[2][2] += w3;
    verifierResultats(*p, a, 1e-9);
    EXPECT_EQ(p->section, 12);
    EXPECT_EQ(p->Densite, 7.8);
}

// Three bars along the axes meet at a loaded free node: each axis carries
// its own load component, whichever side the support is on and whichever
// way the bar is numbered.
TEST_F(Barre3DTest, BarAlongEachAxis)
{
    const double F[3] = {100, -200, 300};
    const double k = 6000; // E 200000, A 12, L 400
    // cote puts the supports on the positive or negative side of each axis, and inverse swaps the
    // numbering of each bar's end nodes.
    for (double cote : {1.0, -1.0}) {
        for (bool inverse : {false, true}) {
            SCOPED_TRACE(std::string(cote > 0 ? "supports on +" : "supports on -")
                         + (inverse ? ", bars reversed" : ""));
            auto q = nouveau<Barre3D>();
            const double L = 400 * cote;
            Rows barres;
            for (double n : {1.0, 2.0, 3.0})
                barres.push_back(inverse ? std::vector<double>{n, 4, 200000, 12, 0}
                                         : std::vector<double>{4, n, 200000, 12, 0});
            donnees(*q, {{L, 0, 0}, {0, L, 0}, {0, 0, L}, {0, 0, 0}}, barres, {{4, F[0], F[1], F[2]}},
                    {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}});
            ASSERT_TRUE(resoudre(*q));
            Attendu a;
            // Each bar is stiff only along its own axis, so the free node moves by F/k on each
            // axis, e.g. 100/6000 along x.
            a.deplacements = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {F[0] / k, F[1] / k, F[2] / k}};
            for (int i = 0; i < 3; ++i) {
                // Tension T = -cote * F: the support side pulls the node back.
                a.contraintes.push_back(-cote * F[i] / 12);
                std::vector<double> r = {double(i + 1), 0, 0, 0};
                // Each support reaction is the opposite of the load component on its axis, and has
                // no other component.
                r[i + 1] = -F[i];
                a.reactions.push_back(r);
            }
            verifierResultats(*q, a, 1e-9);
            // The largest magnitude is 300/12 = 25, from the z bar, whatever its sign.
            EXPECT_NEAR(q->ContrainteMax(), 300 / 12.0, 1e-9);
        }
    }
}

// ---- per-bar end values --------------------------------------------------------------------

TEST_F(Barre3DTest, EndValuesLayout)
{
    ASSERT_TRUE(resoudre(*p));
    const double L = 200 * kRac5;
    std::vector<double> v(16, 99.0);
    // Bar 3 runs from fixed node 4 at the origin to node 3. Entries 0-5 belong to the fixed end
    // and entries 9-11 stay zero, entry 6 is node 3's displacement projected on the axis
    // (400,200,0)/L, entry 12 is the length, and entry 13 is never written.
    p->DpltElemU(3, v); // bar 4-3: node 4 fixed
    const double dx = (3 * kRac6 - 5 * kRac5) / 96, dy = -(5 * kRac5 + 3 * kRac6) / 48;
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 9u, 10u, 11u})
        EXPECT_EQ(v[i], 0.0) << "entry " << i;
    EXPECT_NEAR(v[6], (400 * dx + 200 * dy) / L, 1e-12); // along the bar
    EXPECT_NEAR(v[12], L, 1e-12);
    EXPECT_EQ(v[13], 99.0);

    p->EffortElemU(3, v);
    // Axial force = stress × section = -1000√5/24 × 12 = -500√5.
    const double N = -1000 * kRac5 / 24 * 12; // compression 500 sqrt 5
    EXPECT_NEAR(v[0], -N, 1e-9); // compression: positive at node 1
    EXPECT_NEAR(v[6], N, 1e-9);
    for (std::size_t i : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 10u, 11u})
        EXPECT_NEAR(v[i], 0.0, 1e-9) << "entry " << i;
    EXPECT_NEAR(v[12], L, 1e-12);

    std::vector<double> s(16, 99.0);
    // Entry 0 is the stress and entries 5 and 12 are the length; entry 7 holds the stress with its
    // sign reversed, entries 6 and 8-11 are zero, and entry 13 is never written.
    p->ContElem(3, s);
    EXPECT_NEAR(s[0], -1000 * kRac5 / 24, 1e-9);
    EXPECT_NEAR(s[5], L, 1e-12);
    EXPECT_EQ(s[6], 0.0);
    EXPECT_NEAR(s[7], 1000 * kRac5 / 24, 1e-9);
    for (std::size_t i = 8; i <= 11; ++i)
        EXPECT_EQ(s[i], 0.0) << "entry " << i;
    EXPECT_NEAR(s[12], L, 1e-12);
    EXPECT_EQ(s[13], 99.0);

    // A short array is grown to the 13 entries the queries write.
    std::vector<double> court(9, 0.0);
    p->ContElem(1, court);
    EXPECT_EQ(court.size(), Barre3D::kResultSize);
    // Entry 12 of bar 1 is its length, 200√6.
    EXPECT_NEAR(court[12], 200 * kRac6, 1e-12);
}

TEST_F(Barre3DTest, VerticalBarKeepsItsAxialValuesExact)
{
    // A vertical bar loaded with -600 along y at node 2, which is free only along y: the
    // displacement is -600 × 400 / (200000 × 12) = -0.1 and the stress is -600/12 = -50.
    donnees(*p, {{0, 0, 0}, {0, 400, 0}}, {{1, 2, 200000, 12, 0}}, {{2, 0, -600, 0}}, {{1, 1, 1, 1}, {2, 1, 0, 1}});
    ASSERT_TRUE(resoudre(*p));
    EXPECT_NEAR(p->FindDeplacementU(2, 2), -0.1, 1e-15);
    std::vector<double> v(13, 0.0);
    p->DpltElem(1, v);
    EXPECT_NEAR(v[6], -0.1, 1e-15);
    EXPECT_EQ(v[7], 0.0); // b (0 here) times the y displacement
    EXPECT_EQ(v[8], 0.0);
    p->EffortElem(1, v);
    EXPECT_NEAR(v[0], 600, 1e-9);
    std::vector<double> s(13, 0.0);
    p->ContElem(1, s);
    EXPECT_NEAR(s[0], -50, 1e-9);
    EXPECT_NEAR(s[7], 50, 1e-9);
}

TEST_F(Barre3DTest, TablesBeforeAnySolveHaveNoRows)
{
    // With no solve yet the tables have no rows but keep their 3 columns, and the maximum stress
    // is 0.
    p->Deplacements();
    EXPECT_EQ(p->cResult->NbLignes(), 0);
    EXPECT_EQ(p->cResult->NbColonnes(), 3);
    p->Contraintes();
    EXPECT_EQ(p->cResult->NbLignes(), 0);
    EXPECT_EQ(p->ContrainteMax(), 0.0);
}

TEST_F(Barre3DTest, ResultTableHeadings)
{
    ASSERT_TRUE(resoudre(*p));
    struct Case {
        std::int64_t E, D, w, wStress;
        const char* value;
    };
    const Case cases[] = {{8, 3, 91, 130, "12-######0.000"}, {12, 6, 140, 140, "19-##########0.000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.E);
        // These set global display settings that outlast the loop; the next test's SetUp restores
        // the defaults.
        Module1::prefNbDigitEntier = c.E;
        Module1::prefNbDigitDeci = c.D;
        p->Deplacements();
        EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Displts", "dx [mm]", "dy [mm]", "dz [mm]"}));
        // The heading column stays 80 wide, and the value columns widen with the digit settings:
        // 91 for 8+3 digits, 140 for 12+6.
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, c.w, c.w, c.w}));
        EXPECT_EQ(p->cResult->FormatCol[3], c.value);
        p->Contraintes();
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, c.wStress}));
        EXPECT_EQ(p->cResult->TitreCol[1], "normal [N/mm2]");
        p->Reactions();
        EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Reactions", "Node", "Rx [N]", "Ry [N]", "Rz [N]"}));
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, 80, c.w, c.w, c.w}));
    }
}

TEST_F(Barre3DTest, SolvedTrussSurvivesSaveAndReload)
{
    ASSERT_TRUE(resoudre(*p, true));
    // Each call refills the single cResult table, so the three tables are copied out one after
    // another.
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
    // A document saved and read back must keep its solved state, its timing and identical result
    // tables, compared exactly.
    auto q = relire<Barre3D>(enregistrer(*p));
    EXPECT_TRUE(q->bCalcul);
    EXPECT_EQ(q->TempsCalcul, p->TempsCalcul);
    EXPECT_EQ(tables(*q), avant);
    EXPECT_EQ(q->ContrainteMax(), p->ContrainteMax());
}

} // namespace
