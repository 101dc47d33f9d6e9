// The solve of the problem model on the test spring class: numbering,
// assembly, loads, self weight, elimination outcomes, progress and timing.
// Every number is checked against the hand answer of springs in series.
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "model/SystemeCreux.h"
#include "data/IndexConv.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using testsupport::fillTable;
using testsupport::newRessort;
using testsupport::Ressort;
using testsupport::Rows;

namespace {

platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

std::vector<double> column(const matrice& m)
{
    std::vector<double> v;
    for (std::int64_t i = 1; i <= m.NbLignes(); ++i)
        v.push_back(m.Get(i, 1));
    return v;
}

class ElemFinSolve : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::ResetSettings();
        rec().clear();
        rec().tickValue = 1000;
        rec().tickStep = 7;
    }
    void TearDown() override { rec().tickStep = 0; }
};

// ---- the whole pipeline ------------------------------------------------------------

TEST_F(ElemFinSolve, SpringChainEndToEnd)
{
    auto p = newRessort();
    EXPECT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_TRUE(rec().messages.empty());

    // Springs in series: u2 = F/k1, u3 = u2 + F/k2, per direction.
    struct {
        std::int64_t node, comp;
        double u;
    } expected[] = {{1, 1, 0}, {1, 2, 0}, {2, 1, 0.1}, {2, 2, -0.1}, {3, 1, 0.15}, {3, 2, -0.15}};
    for (const auto& e : expected)
        EXPECT_NEAR(p->FindDeplacementU(e.node, e.comp), e.u, 1e-12) << e.node << "," << e.comp;

    // Reactions balance the load: Rx = -100, Ry = +50 on node 1.
    EXPECT_NEAR(p->Reaction(1, 1), -100, 1e-9);
    EXPECT_NEAR(p->Reaction(1, 2), 50, 1e-9);

    // Spring forces: 100 along x and -50 along y in both springs.
    p->Contraintes();
    EXPECT_EQ(p->cResult->quoi, 12);
    for (std::int64_t e = 1; e <= 2; ++e) {
        EXPECT_NEAR(p->cResult->Get(e, 1), 100, 1e-9);
        EXPECT_NEAR(p->cResult->Get(e, 2), -50, 1e-9);
    }
    p->Deplacements();
    EXPECT_EQ(p->cResult->quoi, 11);
    EXPECT_NEAR(p->cResult->Get(3, 2), 0.15, 1e-12);
    p->Reactions();
    EXPECT_EQ(p->cResult->quoi, 13);
    EXPECT_NEAR(p->cResult->Get(1, 2), -100, 1e-9);
}

TEST_F(ElemFinSolve, ProgressStagesEventsBeepAndTime)
{
    auto p = newRessort();
    p->CalculSysteme();
    const auto& log = rec().log;
    const std::vector<std::string> head = {
        "progress:Initialization",    "progress-show", "progress:Matrix construction", "progress-show", "events",
        "progress:System resolution", "events"};
    ASSERT_GE(log.size(), head.size() + 2);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(head.size())), head);
    // One event pause after the factorisation, then the beep of success,
    // then the window goes.
    const std::vector<std::string> tail = {"events", "beep", "progress-hide"};
    EXPECT_EQ(std::vector<std::string>(log.end() - static_cast<long>(tail.size()), log.end()), tail);
    EXPECT_EQ(rec().progressWindowsOpen, 0);
    EXPECT_GT(p->TempsCalcul, 0);
    EXPECT_EQ(p->TempsCalcul % 7, 0);
}

// ---- equation numbering ----------------------------------------------------------------

struct NumberingCase {
    const char* name;
    Rows supports;
    std::vector<double> ivk;
};

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, EquationNumbersAndSizes)
{
    const auto& c = GetParam();
    rec().clear();
    auto p = newRessort();
    p->setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}}, {{3, 100, -50}},
               c.supports);
    ASSERT_TRUE(p->DimMatCalcul());
    p->ConstIVK();
    EXPECT_EQ(column(*p->cIVK), c.ivk);
    const auto neq = std::count_if(c.ivk.begin(), c.ivk.end(), [](double v) { return v > 0; });
    const auto nbloc = static_cast<std::int64_t>(c.ivk.size()) - neq;
    EXPECT_EQ(p->NbEquations(), neq);
    EXPECT_EQ(p->NbBloques(), nbloc);
    // Sizing and numbering agree.
    EXPECT_EQ(p->cVKG->NbLignes(), neq);
    EXPECT_EQ(p->cVKG->NbColonnes(), neq + 1);
    EXPECT_EQ(p->cVKR->NbLignes(), nbloc);
    EXPECT_EQ(p->cVKR->NbColonnes(), neq);
    EXPECT_EQ(p->cUNO->NbLignes(), neq);
}

INSTANTIATE_TEST_SUITE_P(
    ElemFinSolve, Numbering,
    ::testing::Values(NumberingCase{"node1_both", {{1, 1, 1}}, {-1, -2, 1, 2, 3, 4}},
                      NumberingCase{"rows_out_of_node_order", {{3, 0, 1}, {1, 1, 0}}, {-1, 1, 2, 3, 4, -2}},
                      NumberingCase{"nothing_blocked", {{2, 0, 0}}, {1, 2, 3, 4, 5, 6}},
                      NumberingCase{"flag_within_1e_11_blocks", {{1, 1 - 1e-12, 1}}, {-1, -2, 1, 2, 3, 4}},
                      NumberingCase{"flag_half_is_free", {{1, 0.5, 1}}, {1, -1, 2, 3, 4, 5}},
                      // The sum of flags would count 3 blocked: the numbering says 1.
                      NumberingCase{"flag_2_is_free", {{1, 2, 1}}, {1, -1, 2, 3, 4, 5}},
                      NumberingCase{"support_on_missing_node", {{1, 1, 1}, {9, 1, 1}}, {-1, -2, 1, 2, 3, 4}},
                      // Two rows on one node: each degree of freedom is blocked once.
                      NumberingCase{"two_rows_one_node", {{2, 1, 0}, {2, 1, 1}, {1, 1, 1}}, {-1, -2, -3, -4, 1, 2}},
                      NumberingCase{"node_number_not_a_number",
                                    {{std::numeric_limits<double>::quiet_NaN(), 1, 1}, {1, 1, 1}},
                                    {-1, -2, 1, 2, 3, 4}},
                      NumberingCase{"all_blocked", {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}}, {-1, -2, -3, -4, -5, -6}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- assembly and loads ---------------------------------------------------------------

TEST_F(ElemFinSolve, AssemblyFillsFreeAndBlockedRows)
{
    auto p = newRessort();
    ASSERT_TRUE(p->DimMatCalcul());
    p->ConstIVK();
    p->ConstRaid();
    p->ConstForce();
    // Free equations: ux2 (1), uy2 (2), ux3 (3), uy3 (4).
    const double k[4][5] = {
        {3000, 0, -2000, 0, 0}, {0, 1500, 0, -1000, 0}, {-2000, 0, 2000, 0, 100}, {0, -1000, 0, 1000, -50}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(p->cVKG->Get(i + 1, j + 1), k[i][j]) << i << "," << j;
    // Blocked rows: ux1 couples with ux2, uy1 with uy2.
    const double r[2][4] = {{-1000, 0, 0, 0}, {0, -500, 0, 0}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(p->cVKR->Get(i + 1, j + 1), r[i][j]);
}

TEST_F(ElemFinSolve, LoadVectorRules)
{
    auto p = newRessort();
    // A load on blocked node 1, and two rows on node 3: the later one wins.
    p->setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}},
               {{1, 77, 88}, {3, 100, -50}, {3, 40, 30}}, {{1, 1, 1}});
    ASSERT_TRUE(p->DimMatCalcul());
    p->ConstIVK();
    p->ConstForce();
    EXPECT_EQ(p->cVKG->Get(1, 5), 0.0);
    EXPECT_EQ(p->cVKG->Get(2, 5), 0.0);
    EXPECT_EQ(p->cVKG->Get(3, 5), 40.0);
    EXPECT_EQ(p->cVKG->Get(4, 5), 30.0);
    // The reaction takes the load on the support from the load table.
    p->PrefVerifData = 0;
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_NEAR(p->Reaction(1, 1), -40 - 77, 1e-9);
}

// ---- self weight --------------------------------------------------------------------------

TEST_F(ElemFinSolve, AddPoidsSubtractsFromTheFirstRowOrAddsOne)
{
    auto p = newRessort();
    p->cFEXT->iArray(0, 3);
    fillTable(*p->cFEXT, {{2, 5, 10}, {4, 1, 1}, {2, 7, 7}});
    p->NFEXT = 3;
    p->addPoids(2, 3);
    EXPECT_EQ(p->cFEXT->Get(1, 3), 7.0);
    EXPECT_EQ(p->cFEXT->Get(3, 3), 7.0); // only the first row of the node
    p->addPoids(6, 2.5);
    EXPECT_EQ(p->NFEXT, 4);
    EXPECT_EQ(testsupport::rowsOf(*p->cFEXT).back(), (std::vector<double>{6, 0, -2.5}));
    // Plates: the vertical is the deflection, column 4.
    p->TypePb = 41;
    p->cFEXT->iArray(0, 4);
    fillTable(*p->cFEXT, {{1, 0, 0, 9}});
    p->NFEXT = 1;
    p->addPoids(1, 4);
    p->addPoids(2, 1);
    EXPECT_EQ(testsupport::rowsOf(*p->cFEXT), (Rows{{1, 0, 0, 5}, {2, 0, 0, -1}}));
}

TEST_F(ElemFinSolve, SelfWeightReachesTheSolve)
{
    auto p = newRessort();
    // 20 per spring: node 1 gets 10 (blocked), node 2 gets 20, node 3 gets 10.
    p->setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 20}, {2, 3, 2000, 1000, 20}}, {{3, 100, -50}},
               {{1, 1, 1}});
    p->Pesanteur = 1;
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    // Spring 2-3 carries 60 in y, spring 1-2 carries 80.
    EXPECT_NEAR(p->FindDeplacement(2, 2), -80.0 / 500, 1e-12);
    EXPECT_NEAR(p->FindDeplacement(3, 2), -80.0 / 500 - 60.0 / 1000, 1e-12);
    EXPECT_NEAR(p->FindDeplacement(3, 1), 0.15, 1e-12);
    // The support takes everything: 40 of weight and 50 of load.
    EXPECT_NEAR(p->Reaction(1, 2), 90, 1e-9);
    EXPECT_EQ(p->NFEXT, 3);
    // The user loads are untouched.
    EXPECT_EQ(p->NFEXTu, 1);
    EXPECT_EQ(p->cFEXTu->Get(1, 3), -50.0);
}

// ---- outcomes -------------------------------------------------------------------------------

TEST_F(ElemFinSolve, EverythingBlockedSolvesAtOnce)
{
    auto p = newRessort();
    p->setData({{0, 0}, {100, 0}}, {{1, 2, 1000, 500, 0}}, {{2, 5, 5}}, {{1, 1, 1}, {2, 1, 1}});
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(p->cVKG->NbLignes(), 0);
    EXPECT_EQ(p->cVKG->NbColonnes(), 1);
    EXPECT_EQ(p->cVKR->NbLignes(), 4);
    EXPECT_EQ(p->cVKR->NbColonnes(), 0);
    EXPECT_EQ(rec().beeps, 1);
    EXPECT_TRUE(rec().messages.empty());
}

struct FailureCase {
    const char* name;
    Rows springs;
};

class SolveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SolveFailure, MechanismsAndBadNumbersAreReportedAsFailures)
{
    Module1::ResetSettings();
    rec().clear();
    auto p = newRessort();
    ASSERT_EQ(p->CalculSysteme(), 1); // a good solve first
    ASSERT_TRUE(p->bCalcul);
    const auto before = column(*p->cUNO);

    p->setData({{0, 0}, {100, 0}, {200, 0}}, GetParam().springs, {{3, 100, -50}}, {{1, 1, 1}});
    rec().clear();
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(rec().messages, (std::vector<std::string>{"Few pivots are too small to solve the system.",
                                                        "An error occurred during calculation."}));
    // The failed elimination wrote nothing into the solution.
    EXPECT_EQ(column(*p->cUNO), std::vector<double>(before.size(), 0.0));
    EXPECT_EQ(rec().progressWindowsOpen, 0);
    EXPECT_EQ(rec().log.back(), "progress-hide");
}

INSTANTIATE_TEST_SUITE_P(
    ElemFinSolve, SolveFailure,
    ::testing::Values(
        // Node 3 has no stiffness in y: a mechanism.
        FailureCase{"mechanism", {{1, 2, 1000, 500, 0}, {2, 3, 2000, 0, 0}}},
        // The chain hangs in y on a spring a trillion times softer than the
        // next one: a mechanism in all but rounding (the pivot of uy3 is
        // rounding noise beside its own diagonal), not a "solution" with
        // absurd displacements.
        FailureCase{"near_mechanism", {{1, 2, 1000, 1e-13, 0}, {2, 3, 2000, 1000, 0}}},
        FailureCase{"stiffness_not_a_number", {{1, 2, 1000, 500, 0}, {2, 3, std::nan(""), 1000, 0}}},
        FailureCase{"infinite_stiffness",
                    {{1, 2, 1000, 500, 0}, {2, 3, std::numeric_limits<double>::infinity(), 1000, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElemFinSolve, FailedCheckStopsBeforeAnyMatrixAndKeepsThePreviousSolve)
{
    auto p = newRessort();
    ASSERT_EQ(p->CalculSysteme(), 1);
    const auto uno = column(*p->cUNO);
    const auto nelt = p->NELT;
    p->setData({{0, 0}}, {}, {}, {}); // one node
    rec().clear();
    rec().tickValue = 50;
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(rec().messages, std::vector<std::string>{"You must define two nodes"});
    EXPECT_EQ(rec().log.back(), "progress-hide");
    EXPECT_EQ(rec().progressWindowsOpen, 0);
    EXPECT_EQ(p->TempsCalcul, 7);
    EXPECT_EQ(column(*p->cUNO), uno);
    EXPECT_EQ(p->NELT, nelt);
}

// A spring class that refuses one spring before the stiffness, as the element
// classes refuse a bar without length or a flat triangle.
class RessortRefusant : public Ressort {
public:
    std::int64_t refuse = 0; // the spring refused, 0 for none
    int constructions = 0; // times the working data were built

    void constDonnees() override
    {
        ++constructions;
        Ressort::constDonnees();
    }

protected:
    bool ElementsCalculables() override
    {
        if (refuse == 0)
            return true;
        Module1::MessageErreur1(Module1::erreur17(), refuse);
        return false;
    }
};

// An element that the class refuses never reaches the sizing, whatever the
// check setting: one message, no solve, the previous results left as they
// were. With the checks on they speak first, in their own order, and the
// refusal comes only when they let the element through.
TEST_F(ElemFinSolve, ElementRefusedByTheClassStopsTheSolveWhateverTheSetting)
{
    const std::string refus = "A elem is fixed with a impossible node.: 2";
    struct Case {
        const char* name;
        std::int64_t verif;
        std::int64_t refuse;
        Rows nodes, loads;
        std::vector<std::string> messages;
    };
    const Rows chain = {{0, 0}, {100, 0}, {200, 0}};
    const Case cases[] = {
        {"checks off", 0, 2, chain, {{3, 100, -50}}, {refus}},
        {"check switch 2 is off", 2, 2, chain, {{3, 100, -50}}, {refus}},
        {"checks on, they pass", 1, 2, chain, {{3, 100, -50}}, {refus}},
        {"checks on, their warning first", 1, 2, chain, {}, {"You must define one force", refus}},
        {"checks on, they refuse first",
         1,
         2,
         {{0, 0}, {0, 0}, {200, 0}},
         {{3, 100, -50}},
         {"Two nodes have same the co-ordinates.: \r1\r2"}},
        {"checks on, nothing refused", 1, 0, chain, {{3, 100, -50}}, {}},
        {"checks off, nothing refused", 0, 0, chain, {{3, 100, -50}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_shared<RessortRefusant>();
        p->iElemFin();
        ASSERT_EQ(p->CalculSysteme(), 1);
        const auto uno = column(*p->cUNO);
        p->setData(c.nodes, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}}, c.loads, {{1, 1, 1}});
        p->PrefVerifData = c.verif;
        p->refuse = c.refuse;
        p->constructions = 0;
        rec().clear();
        rec().tickValue = 50;
        const bool solves = c.refuse == 0;
        EXPECT_EQ(p->CalculSysteme(), solves ? 1 : 0);
        EXPECT_EQ(p->bCalcul, solves);
        EXPECT_EQ(rec().messages, c.messages);
        EXPECT_EQ(rec().beeps, static_cast<int>(c.messages.size()) + (solves ? 1 : 0));
        EXPECT_EQ(p->constructions, solves ? 1 : 0);
        EXPECT_EQ(rec().progressWindowsOpen, 0);
        EXPECT_EQ(rec().log.back(), "progress-hide");
        if (!solves) {
            // The elapsed ticks, as for a refusal by the checks.
            EXPECT_EQ(p->TempsCalcul, 7);
            EXPECT_EQ(column(*p->cUNO), uno);
        }
    }
}

TEST_F(ElemFinSolve, ChecksRunOnlyWhenTheSwitchIsOne)
{
    for (std::int64_t sw : {0, 2, -1}) {
        auto p = newRessort();
        // Two support rows on one node: the checks would refuse them;
        // without them the node is blocked once and nothing is said.
        p->setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}}, {{3, 100, -50}},
                   {{1, 1, 1}, {1, 1, 1}});
        p->PrefVerifData = sw;
        rec().clear();
        EXPECT_EQ(p->CalculSysteme(), 1);
        EXPECT_TRUE(p->bCalcul);
        EXPECT_TRUE(rec().messages.empty());
        EXPECT_NEAR(p->FindDeplacement(3, 1), 0.15, 1e-12);
    }
}

// A node or element number of the user tables that is not a whole number of
// a row stops Compute, checks on or off, with the message of the table's
// check for its row: the results are never those of a row that names
// nothing, or of another row than the grid shows (2.5 would be node 2).
TEST_F(ElemFinSolve, ReferencesThatNameNoRowStopComputeWhateverTheCheckSetting)
{
    struct {
        const char* table;
        std::function<void(Ressort&, double)> put;
        std::string message;
        double past; // one past the last row it may name
    } cases[] = {
        {"spring", [](Ressort& p, double x) { p.cCONECu->Put(2, 2, x); }, "A elem is fixed with a impossible node.: 2",
         4},
        {"point load", [](Ressort& p, double x) { p.cFEXTu->Put(1, 1, x); },
         "A point load has a impossible node number.: 1", 4},
        {"distributed load",
         [](Ressort& p, double x) {
             p.NFREPu = 1;
             p.cFREPu->AddLigne(1);
             p.cFREPu->Put(1, 1, x);
         },
         "A repartee force has a impossible elem number.: 1", 3},
        {"support", [](Ressort& p, double x) { p.cREACu->Put(1, 1, x); },
         "A reaction has an impossible number of node: 1", 4},
    };
    for (const auto& c : cases)
        for (const double x : {2.5, 0.0, -1.0, c.past, 1e308})
            for (const std::int64_t checks : {0, 1}) {
                // With the checks on, they refuse a row outside the table
                // first (and a support row of node 0 leaves no node held).
                if (checks == 1 && x != 2.5)
                    continue;
                const std::string why =
                    std::string(c.table) + " " + std::to_string(x) + ", checks " + std::to_string(checks);
                auto p = newRessort();
                c.put(*p, x);
                p->PrefVerifData = checks;
                rec().clear();
                EXPECT_EQ(p->CalculSysteme(), 0) << why;
                EXPECT_FALSE(p->bCalcul) << why;
                EXPECT_EQ(rec().messages, std::vector<std::string>{c.message}) << why;
            }
}

TEST_F(ElemFinSolve, ElementOnMissingNodeIsRefusedAndDroppedByTheAssembly)
{
    auto p = newRessort();
    p->PrefVerifData = 0;
    p->setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}, {3, 9, 5000, 5000, 0}},
               {{3, 100, -50}}, {{1, 1, 1}});
    // Compute refuses it, checks or not: no results name a node that does
    // not exist.
    rec().clear();
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(rec().messages, std::vector<std::string>{"A elem is fixed with a impossible node.: 3"});
    // The assembly itself drops only the coefficients that touch node 9,
    // with a beep: spring 3-9 still ties node 3 to the ground (5000 on its
    // diagonals; free equations ux2, uy2, ux3, uy3).
    ASSERT_TRUE(p->DimMatCalcul());
    p->ConstIVK();
    rec().clear();
    p->ConstRaid();
    EXPECT_GT(rec().beeps, 0);
    EXPECT_EQ(p->cVKG->Get(3, 3), 7000.0);
    EXPECT_EQ(p->cVKG->Get(4, 4), 6000.0);
    EXPECT_EQ(p->cVKG->Get(1, 1), 3000.0);
}

// A class whose working data is too large for memory: the solve takes the
// "Memory insufficient." path instead of crashing.
struct Huge : Ressort {
    void constDonnees() override
    {
        Ressort::constDonnees();
        NNT = ElemFin::MaxDoublesSysteme(); // a billion equations
    }
};

TEST_F(ElemFinSolve, ImpossibleSizeTakesTheMemoryPath)
{
    Huge p;
    p.iElemFin();
    p.PrefVerifData = 0;
    EXPECT_EQ(p.CalculSysteme(), 0);
    EXPECT_FALSE(p.bCalcul);
    EXPECT_EQ(rec().messages, std::vector<std::string>{"Memory insufficient."});
    EXPECT_EQ(rec().log.back(), "progress-hide");
    EXPECT_EQ(rec().progressWindowsOpen, 0);
    EXPECT_GT(p.TempsCalcul, 0);
}

// A model whose factor cannot fit: a grid of 100 x 100 nodes of 60
// degrees of freedom each. It is refused from its nodes and elements alone,
// before a single element matrix is computed.
struct GrilleEpaisse : Ressort {
    int matricesElements = 0;
    void CalculKe(std::int64_t i) override
    {
        ++matricesElements;
        Ressort::CalculKe(i);
    }
};

TEST_F(ElemFinSolve, AFactorThatCannotFitIsRefusedBeforeTheAssembly)
{
    GrilleEpaisse p;
    p.iElemFin();
    Rows noeuds, ressorts;
    const int k = 100;
    for (int y = 0; y < k; ++y)
        for (int x = 0; x < k; ++x) {
            noeuds.push_back({10.0 * x, 10.0 * y});
            const double n = 1 + x + k * y;
            if (x + 1 < k)
                ressorts.push_back({n, n + 1, 1000, 1000, 0});
            if (y + 1 < k)
                ressorts.push_back({n, n + k, 1000, 1000, 0});
        }
    p.setData(noeuds, ressorts, {{2, 1, 1}}, {{1, 1, 1}});
    p.NDLN = 60;
    p.PrefVerifData = 0;
    EXPECT_EQ(p.CalculSysteme(), 0);
    EXPECT_FALSE(p.bCalcul);
    EXPECT_EQ(rec().messages, std::vector<std::string>{"Memory insufficient."});
    EXPECT_EQ(p.matricesElements, 0);
    EXPECT_EQ(rec().progressWindowsOpen, 0);
}

// The factor may take half of the machine's physical memory at 8 bytes a
// coefficient; a machine that does not tell counts as 4 GiB.
TEST(FactorLimit, HalfOfThePhysicalMemory)
{
    const struct {
        std::int64_t memory, coefficients;
    } cases[] = {{0, std::int64_t{1} << 28},
                 {-1, std::int64_t{1} << 28},
                 {std::int64_t{4} << 30, std::int64_t{1} << 28},
                 {std::int64_t{16} << 30, std::int64_t{1} << 30},
                 {24'000'000'000, 1'500'000'000},
                 {1024, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(SystemeCreux::LimiteFacteur(c.memory), c.coefficients) << c.memory;
}

// The same chain of 40 free nodes (a factor of 40 x 3 + 39 x 4 = 276
// coefficients) is refused on a machine of 1 KiB (64 coefficients) before
// any element matrix is computed, and solved on one of 1 MiB.
TEST_F(ElemFinSolve, TheFactorLimitFollowsTheMachinesMemory)
{
    struct Chaine : Ressort {
        int matricesElements = 0;
        void CalculKe(std::int64_t i) override
        {
            ++matricesElements;
            Ressort::CalculKe(i);
        }
    };
    const struct {
        std::int64_t memory;
        bool solved;
    } cases[] = {{1024, false}, {1 << 20, true}};
    for (const auto& c : cases) {
        rec().clear();
        rec().memoryBytes = c.memory;
        Chaine p;
        p.iElemFin();
        Rows noeuds, ressorts;
        for (int n = 1; n <= 41; ++n) {
            noeuds.push_back({100.0 * (n - 1), 0});
            if (n < 41)
                ressorts.push_back({double(n), double(n + 1), 1000, 500, 0});
        }
        p.setData(noeuds, ressorts, {{41, 100, -50}}, {{1, 1, 1}});
        EXPECT_EQ(p.CalculSysteme(), c.solved ? 1 : 0) << c.memory;
        EXPECT_EQ(p.bCalcul, c.solved) << c.memory;
        if (c.solved) {
            EXPECT_TRUE(rec().messages.empty());
            // Springs in series: u(n) = (n - 1) F / k.
            EXPECT_NEAR(p.FindDeplacement(41, 1), 40 * 0.1, 1e-12);
            EXPECT_NEAR(p.FindDeplacement(41, 2), -40 * 0.1, 1e-12);
        } else {
            EXPECT_EQ(rec().messages, std::vector<std::string>{"Memory insufficient."});
            EXPECT_EQ(p.matricesElements, 0);
        }
    }
    rec().memoryBytes = 0;
}

TEST_F(ElemFinSolve, SystemSizeLimitIsChecked)
{
    auto p = newRessort();
    p->constDonnees();
    p->NNT = ElemFin::MaxDoublesSysteme(); // cIVK alone would be too big
    EXPECT_FALSE(p->DimSysteme());
    p->NNT = -1;
    EXPECT_FALSE(p->DimSysteme());
}

// A class that sizes the system by the sum of the flags: the solve still
// gives the system the sizes of its numbering.
struct SumOfFlags : Ressort {
    bool DimMatCalcul() override
    {
        constDonnees();
        cIVK->imatrice(NNT * NDLN, 1);
        cVKE->imatrice(4, 4);
        std::int64_t b = 0;
        for (std::int64_t r = 1; r <= NREAC; ++r)
            for (std::int64_t c = 2; c <= NDLN + 1; ++c)
                b = static_cast<std::int64_t>(static_cast<double>(b) + cREAC->Get(r, c));
        const std::int64_t n = NNT * NDLN - b;
        cVKG->imatrice(n, n + 1);
        cVKR->imatrice(b, n);
        cUNO->imatrice(n, 1);
        return true;
    }
};

TEST_F(ElemFinSolve, SizingFollowsTheNumbering)
{
    SumOfFlags p;
    p.iElemFin();
    p.PrefVerifData = 0;
    // Flag 2 in x: not blocked by the numbering, counted 2 by the sum. Node 3
    // then holds x; node 1 x is free but tied to node 2 by the spring, so
    // block it through a second support row on node 3.
    p.setData({{0, 0}, {100, 0}, {200, 0}}, {{1, 2, 1000, 500, 0}, {2, 3, 2000, 1000, 0}}, {{1, -100, 0}},
              {{1, 2, 1}, {3, 1, 1}});
    EXPECT_EQ(p.CalculSysteme(), 1);
    ASSERT_TRUE(p.bCalcul);
    EXPECT_EQ(p.cVKG->NbLignes(), 3);
    // Pulling node 1 by -100 in x against node 3: two springs in series.
    EXPECT_NEAR(p.FindDeplacement(1, 1), -100.0 / 1000 - 100.0 / 2000, 1e-12);
    EXPECT_NEAR(p.FindDeplacement(2, 1), -100.0 / 2000, 1e-12);
}

TEST_F(ElemFinSolve, NoEquationNumberWhenStoredValueIsNotANumber)
{
    EXPECT_EQ(IndexConv::toIndex(std::nan("")), 0);
    auto p = newRessort();
    p->constDonnees();
    p->cFEXT->Put(1, 1, std::nan(""));
    ASSERT_TRUE(p->DimSysteme());
    rec().clear();
    p->ConstForce(); // the load has no node: dropped
    for (std::int64_t i = 1; i <= p->cVKG->NbLignes(); ++i)
        EXPECT_EQ(p->cVKG->Get(i, p->cVKG->NbColonnes()), 0.0);
}

} // namespace
