// The problem model: creation, shared set-up, base virtual operations and
// result look-ups.
#include "common/Module1.h"
#include "mesh/maillage.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using testsupport::fillTable;
using testsupport::Ressort;
using testsupport::Rows;

namespace {

// The cast holds only while the installed platform is a RecordingPlatform; the tests here rely on
// the harness having put one in place.
platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

class ElemFinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting the settings makes Module1::versionQnl start at 0, as the set-up test checks,
        // and clearing the recorder makes beep, message and log counts start from nothing in each
        // test.
        Module1::ResetSettings();
        rec().clear();
    }
};

// A bare model object: what every problem class inherits untouched.
struct Bare : ElemFin {};

TEST_F(ElemFinTest, CreationLeavesEverythingEmptyUntilSetUp)
{
    // Before iElemFin0 no table or matrix exists, and TorCont already holds 21 zeros.
    Bare p;
    EXPECT_EQ(p.TorCont.size(), 21u);
    for (double v : p.TorCont)
        EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(p.cVKG);
    EXPECT_FALSE(p.cCORG);
    EXPECT_FALSE(p.cMaillage);
    EXPECT_EQ(p.ampli, 0.0);
    EXPECT_EQ(p.PrefVerifData, 0);
}

TEST_F(ElemFinTest, SharedSetUpGivesNewDocumentDefaults)
{
    EXPECT_EQ(Module1::versionQnl, 0);
    Bare p;
    p.bModif = true;
    p.bCalcul = true;
    // iElemFin0 is the shared set-up: it clears both flags, sets versionQnl to 370, ampli to 10,
    // the six contrainte levels to 0 to 5, every display switch to 1, and creates the mesh and
    // each matrix and table at 2 x 2.
    p.iElemFin0();
    EXPECT_FALSE(p.bModif);
    EXPECT_FALSE(p.bCalcul);
    EXPECT_EQ(Module1::versionQnl, 370);
    EXPECT_EQ(p.ampli, 10.0);
    EXPECT_EQ(p.contrainte0, 0.0);
    EXPECT_EQ(p.contrainte1, 1.0);
    EXPECT_EQ(p.contrainte2, 2.0);
    EXPECT_EQ(p.contrainte3, 3.0);
    EXPECT_EQ(p.contrainte4, 4.0);
    EXPECT_EQ(p.contrainte5, 5.0);
    for (auto sw : {p.PrefVerifData, p.PrefAffResinit, p.PrefAffNumNoeud, p.PrefAffNumElem, p.PrefAffFext,
                    p.PrefAffReac, p.PrefAffContrainte})
        EXPECT_EQ(sw, 1);
    ASSERT_TRUE(p.cMaillage);
    ASSERT_TRUE(p.cMaillage->Perimetre);
    for (const auto& m : {p.cB, p.cBT, p.cIVK, p.cUNO, p.cVEE, p.cVKE, p.cVKG, p.cVKR, p.cD}) {
        ASSERT_TRUE(m);
        EXPECT_EQ(m->NbLignes(), 2);
        EXPECT_EQ(m->NbColonnes(), 2);
    }
    for (const auto& t : {p.cCONEC, p.cCORG, p.cFEXT, p.cREAC}) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->NbLignes(), 2);
        EXPECT_EQ(t->NbColonnes(), 2);
    }
    // Left to the problem class.
    EXPECT_EQ(p.TypePb, 0);
    // The problem type, gravity and the user coordinate table cCORGu are left for each problem
    // class to set.
    EXPECT_EQ(p.Pesanteur, 0);
    EXPECT_FALSE(p.cCORGu);
    EXPECT_EQ(p.TorCont.size(), 21u);
}

TEST_F(ElemFinTest, BaseOperationsGiveTheirFixedAnswers)
{
    Bare p;
    p.iElemFin0();
    // The base cannot size a system, while its data checks pass; none of these calls reaches the
    // platform.
    EXPECT_FALSE(p.DimMatCalcul());
    EXPECT_TRUE(p.VerifCarac());
    EXPECT_TRUE(p.VerifDDL());
    EXPECT_EQ(p.ContrainteMax(), 0.0);
    EXPECT_TRUE(rec().log.empty());
}

TEST_F(ElemFinTest, BareProblemCannotBeSolved)
{
    Bare p;
    p.iElemFin0();
    // With the data check switched off, the solve goes straight to sizing, which the base refuses;
    // CalculSysteme then reports "Memory insufficient.", returns 0, clears bCalcul and closes its
    // progress window.
    p.PrefVerifData = 0;
    p.bCalcul = true;
    // The recorder's clock starts at 100 and advances 5 per reading, so the elapsed TempsCalcul
    // comes out positive.
    rec().tickValue = 100;
    rec().tickStep = 5;
    EXPECT_EQ(p.CalculSysteme(), 0);
    EXPECT_FALSE(p.bCalcul);
    EXPECT_EQ(rec().messages, std::vector<std::string>{"Memory insufficient."});
    EXPECT_GT(p.TempsCalcul, 0);
    EXPECT_EQ(rec().progressWindowsOpen, 0);
    // Stops the clock from advancing for any later reading.
    rec().tickStep = 0;
}

TEST_F(ElemFinTest, StressQueriesClearEntriesOneToEight)
{
    Bare p;
    // Both look-ups zero entries 1 to 8 only; entry 0 and entries 9 to 20 keep the 9.0 they were
    // filled with.
    for (auto query : {0, 1}) {
        std::vector<double> v(21, 9.0);
        if (query == 0)
            p.ContElem(3, v);
        else
            p.ContElemU(3, v);
        EXPECT_EQ(v[0], 9.0);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(v[k], 0.0) << k;
        for (int k = 9; k <= 20; ++k)
            EXPECT_EQ(v[k], 9.0) << k;
    }
    std::vector<double> shortOne(2, 5.0);
    p.ContElem(1, shortOne); // too short: grown, not overrun
    // A two-entry vector is grown to at least nine before entries 1 to 8 are written.
    EXPECT_GE(shortOne.size(), 9u);
}

TEST_F(ElemFinTest, VonMisesOfSimpleStates)
{
    Bare p;
    struct Case {
        double s1, s2, s3, t1, t2, t3, expected;
    } cases[] = {
        {120, 0, 0, 0, 0, 0, 120},
        {-75, 0, 0, 0, 0, 0, 75},
        {0, 0, 0, 10, 0, 0, 10 * std::sqrt(3.0)},
        {0, 0, 0, 0, 0, -4, 4 * std::sqrt(3.0)},
        {50, 50, 50, 0, 0, 0, 0}, // hydrostatic
        {100, -100, 0, 0, 0, 0, 100 * std::sqrt(3.0)}, // pure shear in principal axes
    };
    // Each expected value follows the von Mises form
    // sqrt(s1²+s2²+s3²−s1s2−s2s3−s3s1+3(t1²+t2²+t3²)); for example, 100, −100, 0 gives
    // 10000+10000+10000 = 30000, whose root is 100√3.
    for (const auto& c : cases)
        EXPECT_NEAR(p.VonMises(c.s1, c.s2, c.s3, c.t1, c.t2, c.t3), c.expected, 1e-9);
}

TEST_F(ElemFinTest, BoundingBoxStartsFromTheFirstNode)
{
    auto p = testsupport::newRessort();
    struct Case {
        Rows nodes;
        double xmin, xmax, ymin, ymax;
    } cases[] = {
        {{{0, 1}, {10, 2}, {-5, 3}}, -5, 10, 1, 3},
        {{{2000000, 5}, {2000000, 7}}, 2000000, 2000000, 5, 7},
        {{{-3e6, -4e6}, {-1e6, -2e6}}, -3e6, -1e6, -4e6, -2e6},
    };
    // The box is seeded from node 1: in the second case, 2000000 lies beyond the start value
    // 999999, yet Xmini reads 2000000, which a scan starting from the constants would never give.
    for (const auto& c : cases) {
        p->setData(c.nodes, {}, {}, {});
        p->ScanMinMax();
        EXPECT_EQ(p->Xmini, c.xmin);
        EXPECT_EQ(p->Xmaxi, c.xmax);
        EXPECT_EQ(p->Ymini, c.ymin);
        EXPECT_EQ(p->Ymaxi, c.ymax);
        // A plane problem leaves the z bounds at their start values.
        EXPECT_EQ(p->Zmini, 999999.0);
        EXPECT_EQ(p->Zmaxi, -999999.0);
    }
    // With no nodes, all four x and y bounds keep their start values 999999 and −999999.
    p->setData({}, {}, {}, {});
    p->ScanMinMax();
    EXPECT_EQ(p->Xmini, 999999.0);
    EXPECT_EQ(p->Xmaxi, -999999.0);
}

TEST_F(ElemFinTest, BoundingBoxIgnoresCoordinatesThatAreNotNumbers)
{
    // A damaged file can hold such a coordinate; it must not spoil the box
    // that the drawings fit, wherever the node stands in the table.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto p = testsupport::newRessort();
    struct Case {
        Rows nodes;
        double xmin, xmax, ymin, ymax;
    } cases[] = {
        {{{nan, nan}, {10, 2}, {-5, 3}}, -5, 10, 2, 3},
        {{{10, 2}, {nan, 7}, {-5, 3}}, -5, 10, 2, 7},
        {{{nan, 1}, {nan, 4}}, 999999, -999999, 1, 4},
        // Infinite coordinates stretch one side only, as they always did.
        {{{inf, 1}, {-inf, 4}}, -inf, inf, 1, 4},
        {{{inf, 1}}, 999999, inf, 1, 1},
    };
    // A NaN coordinate is skipped on its own axis only, so a node with a NaN x still counts for y.
    // Infinities are compared normally: a lone +inf raises Xmaxi but is never below 999999, so
    // Xmini stays at its start value.
    for (const auto& c : cases) {
        p->setData(c.nodes, {}, {}, {});
        p->ScanMinMax();
        EXPECT_EQ(p->Xmini, c.xmin);
        EXPECT_EQ(p->Xmaxi, c.xmax);
        EXPECT_EQ(p->Ymini, c.ymin);
        EXPECT_EQ(p->Ymaxi, c.ymax);
        EXPECT_EQ(p->Zmini, 999999.0);
        EXPECT_EQ(p->Zmaxi, -999999.0);
    }
}

TEST_F(ElemFinTest, BoundingBoxInSpace)
{
    auto p = testsupport::newRessort();
    // The z bounds are read only once the problem is three-dimensional and the coordinate table
    // has a third column.
    p->NDIM = 3;
    p->cCORGu->iArray(0, 3);
    p->setData({{1, 2, 3}, {-1, 5, 9}}, {}, {}, {});
    p->ScanMinMax();
    EXPECT_EQ(p->Zmini, 3.0);
    EXPECT_EQ(p->Zmaxi, 9.0);
    EXPECT_EQ(p->Ymini, 2.0);
    EXPECT_EQ(p->Xmini, -1.0);
}

TEST_F(ElemFinTest, FindElementTakesTheFirstRowUsingTheNode)
{
    auto p = testsupport::newRessort();
    p->setData({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
               {{1, 2, 1, 1, 0}, {2, 3, 1, 1, 0}, {4, 5, 1, 1, 0}, {3, 4, 1, 1, 0}}, {}, {});
    // Node 3 is in rows 2 and 4, and the first match wins, giving 2. A node used by no row, such
    // as 9, gives 0.
    EXPECT_EQ(p->FindElement(3), 2);
    EXPECT_EQ(p->FindElement(5), 3);
    EXPECT_EQ(p->FindElement(1), 1);
    EXPECT_EQ(p->FindElement(9), 0);
    // Once row 2 no longer holds exactly 3, the search goes on to row 4.
    p->cCONECu->Put(2, 2, 3.5); // 3.5 is not node 3
    EXPECT_EQ(p->FindElement(3), 4);
}

TEST_F(ElemFinTest, FindFextReadsTheFirstWorkingLoadRow)
{
    auto p = testsupport::newRessort();
    // Each load row holds a node and two components; FindFext(node, c) reads column c+1 of the
    // first of the NFEXT rows naming that node, so node 2 gives 10 and 20 from row 1, not row 3.
    p->cFEXT->iArray(0, 3);
    fillTable(*p->cFEXT, {{2, 10, 20}, {4, 1, 2}, {2, 30, 40}});
    p->NFEXT = 3;
    EXPECT_EQ(p->FindFext(2, 1), 10.0);
    EXPECT_EQ(p->FindFext(2, 2), 20.0);
    EXPECT_EQ(p->FindFext(4, 2), 2.0);
    EXPECT_EQ(p->FindFext(7, 1), 0.0);
    p->NFEXT = 1; // rows past the count are not looked at
    EXPECT_EQ(p->FindFext(4, 1), 0.0);
    rec().clear();
    EXPECT_EQ(p->FindFext(2, 5), 0.0); // column outside: beep and 0
    EXPECT_EQ(rec().beeps, 1);
}

TEST_F(ElemFinTest, FindDeplacementReadsTheSolutionOfFreeEquations)
{
    auto p = testsupport::newRessort();
    // cIVK holds an equation number per degree of freedom (node−1)·NDLN+direction. Free ones are
    // positive and index cUNO, while blocked ones are negative and read 0. For node 2, direction
    // 1, this gives degree 3, equation 2, and cUNO row 2 = −0.5.
    p->NDLN = 2;
    p->cIVK->imatrice(4, 1);
    // node 1: blocked x (-1), free y (1); node 2: free x (2), blocked y (-2)
    const double ivk[] = {-1, 1, 2, -2};
    for (int d = 0; d < 4; ++d)
        p->cIVK->Put(d + 1, 1, ivk[d]);
    p->cUNO->imatrice(2, 1);
    p->cUNO->Put(1, 1, 0.25);
    p->cUNO->Put(2, 1, -0.5);
    rec().clear();
    EXPECT_EQ(p->FindDeplacement(1, 1), 0.0);
    EXPECT_EQ(p->FindDeplacement(1, 2), 0.25);
    EXPECT_EQ(p->FindDeplacement(2, 1), -0.5);
    EXPECT_EQ(p->FindDeplacement(2, 2), 0.0);
    EXPECT_EQ(p->FindDeplacementU(2, 1), -0.5);
    EXPECT_EQ(rec().beeps, 0);
    // Node 5 maps to degree 9, past cIVK's four rows.
    EXPECT_EQ(p->FindDeplacement(5, 1), 0.0); // outside cIVK: beep and 0
    EXPECT_EQ(rec().beeps, 1);
    // A stored equation number that is not a number reads as no equation.
    p->cIVK->Put(2, 1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(p->FindDeplacement(1, 2), 0.0);
}

// A class that splits nothing but overrides the element end values: the
// user-number look-ups of the base reach them.
struct EndValues : Ressort {
    void DpltElem(std::int64_t a, std::vector<double>& v) override { v[0] = 100.0 + static_cast<double>(a); }
    void EffortElem(std::int64_t a, std::vector<double>& v) override { v[1] = v[0] * 2 + static_cast<double>(a); }
};

TEST_F(ElemFinTest, UserLookUpsCallTheClassOperations)
{
    // Full set-up via iElemFin; the user-number look-ups then pass element 3 through, so DpltElem
    // writes 100+3 and EffortElem writes 103·2+3 = 209.
    EndValues p;
    p.iElemFin();
    std::vector<double> v(9, 0.0);
    p.DpltElemU(3, v);
    EXPECT_EQ(v[0], 103.0);
    p.EffortElemU(3, v);
    EXPECT_EQ(v[1], 209.0);
    // The base bodies do nothing.
    Bare b;
    std::vector<double> w(9, 1.0);
    b.DpltElem(1, w);
    b.EffortElem(1, w);
    b.ContElemX(1, w, 0.5);
    EXPECT_EQ(w, std::vector<double>(9, 1.0));
}

// The two spellings of the working-data and support-check operations.
struct Spellings : Ressort {
    int calls = 0;
    bool VerifReac() override
    {
        ++calls;
        return false;
    }
};
struct OtherSpelling : Ressort {
    int calls = 0;
    bool Verifreac() override
    {
        ++calls;
        return true;
    }
};

TEST_F(ElemFinTest, EitherSpellingOfTheSupportCheckIsCalled)
{
    Spellings a;
    a.iElemFin();
    // VerifData calls the overridden spelling once and returns its answer: false from VerifReac
    // here, true from Verifreac below.
    EXPECT_FALSE(a.VerifData());
    EXPECT_EQ(a.calls, 1);
    OtherSpelling b;
    b.iElemFin();
    EXPECT_TRUE(b.VerifData());
    EXPECT_EQ(b.calls, 1);
}

} // namespace
