// The mesh hand-off of the problem model: the mesher's tables come back only
// when meshing succeeded.
#include "common/Module1.h"
#include "mesh/maillage.h"
#include "model/ElemFin.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::fillTable;
using testsupport::newRessort;
using testsupport::Rows;
using testsupport::rowsOf;

namespace {

// Casts the global platform to the recording one so the tests can read back ticks, beeps and
// messages; the static_cast holds only if the test build installs a RecordingPlatform.
platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

class ElemFinMaillage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings are module-wide state, so each test resets them; otherwise a switch changed by
        // an earlier test would carry over.
        Module1::ResetSettings();
        rec().clear();
    }
};

struct RefusedCase {
    const char* name;
    Rows perimeter;
    double step;
};

class MeshRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(MeshRefused, UserTablesStayAsTheyWere)
{
    // This suite does not derive from the fixture, so it resets the settings itself.
    Module1::ResetSettings();
    auto p = newRessort();
    p->cCORP->iArray(0, 2);
    fillTable(*p->cCORP, GetParam().perimeter);
    p->TailleMaille = GetParam().step;
    p->bCalcul = true;
    p->bModif = false;
    const auto nodes = rowsOf(*p->cCORGu);
    const auto elems = rowsOf(*p->cCONECu);
    // Keeps the table pointer to show a refusal swaps in no new object, beside the row copies that
    // show no content changed.
    const auto nodeTable = p->cCORGu;
    EXPECT_NE(p->Maillage(), 0);
    EXPECT_EQ(p->cCORGu, nodeTable);
    EXPECT_EQ(rowsOf(*p->cCORGu), nodes);
    EXPECT_EQ(rowsOf(*p->cCONECu), elems);
    EXPECT_EQ(p->NNTu, 3);
    EXPECT_EQ(p->NELTu, 2);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_FALSE(p->bModif);
    // Zero ticks: a refused meshing records no duration.
    EXPECT_EQ(p->cMaillage->DureeTicks, 0);
}

// A perimeter is closed by repeating its first point last, so the second case, ending at (0,100),
// is open; the third closes but its step is NaN.
INSTANTIATE_TEST_SUITE_P(
    ElemFinMaillage, MeshRefused,
    ::testing::Values(RefusedCase{"fewer_than_four_points", {{0, 0}, {10, 0}, {0, 0}}, 5},
                      RefusedCase{"open_perimeter", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 25},
                      RefusedCase{"step_not_a_number", {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, std::nan("")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElemFinMaillage, SuccessReplacesNodesAndElements)
{
    auto p = newRessort();
    p->NNEL = 3;
    p->cCONECu->iArray(0, 3);
    p->cCORP->iArray(0, 2);
    fillTable(*p->cCORP, {{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}});
    p->TailleMaille = 20;
    p->bCalcul = true;
    const auto nodeTable = p->cCORGu;
    const auto titles = p->cCORGu->TitreCol;
    // Each tick read advances by 1 while meshing, so DureeTicks comes out positive; the step goes
    // back to 0 afterwards so later reads stay still.
    rec().tickValue = 0;
    rec().tickStep = 1;
    EXPECT_EQ(p->Maillage(), 0);
    rec().tickStep = 0;

    EXPECT_EQ(p->cCORGu, nodeTable); // the same table objects
    EXPECT_EQ(p->cCORGu->TitreCol, titles);
    EXPECT_EQ(p->cCORGu->quoi, 1);
    EXPECT_EQ(p->NNTu, p->cCORGu->NbLignes());
    EXPECT_EQ(p->NELTu, p->cCONECu->NbLignes());
    EXPECT_GT(p->NNTu, 4);
    EXPECT_GT(p->NELTu, 2);
    // The triangles cover the rectangle exactly, all anticlockwise.
    double area = 0;
    for (std::int64_t e = 1; e <= p->NELTu; ++e) {
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            // Connectivity holds node numbers as doubles; toIndex turns them into indices, which
            // must fall in 1..NNTu.
            const auto n = IndexConv::toIndex(p->cCONECu->Get(e, k + 1));
            ASSERT_GE(n, 1);
            ASSERT_LE(n, p->NNTu);
            x[k] = p->cCORGu->Get(n, 1);
            y[k] = p->cCORGu->Get(n, 2);
        }
        // Half the cross product of the two edges from the first vertex. For example
        // (0,0),(20,0),(0,20) gives (20·20 − 0·0)/2 = 200, positive for anticlockwise order.
        const double a = ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
        EXPECT_GT(a, 0);
        area += a;
    }
    // 100 × 60 = 6000, the rectangle's area.
    EXPECT_NEAR(area, 6000, 1e-6);
    // New nodes and elements: the old results are gone, the document changed.
    EXPECT_FALSE(p->bCalcul);
    EXPECT_TRUE(p->bModif);
    EXPECT_GT(p->cMaillage->DureeTicks, 0);
    // The perimeter and the other user tables are untouched.
    EXPECT_EQ(p->cCORP->NbLignes(), 5);
    EXPECT_EQ(p->NFEXTu, 1);
    // The mesh passes the element check.
    rec().clear();
    // The recorder was cleared just before, so any message found here comes from these two checks.
    EXPECT_TRUE(p->VerifNoeud());
    EXPECT_TRUE(p->VerifElem());
    EXPECT_TRUE(rec().messages.empty());
}

} // namespace
