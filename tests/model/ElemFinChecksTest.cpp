// The data checks of the problem model: walk orders, findings and the exact
// message sequences a user sees.
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using testsupport::fillTable;
using testsupport::Ressort;
using testsupport::Rows;

namespace {

// Casts the installed platform to the recording platform, so these tests rely on platform::get()
// returning a RecordingPlatform; its messages and log are what every case is compared against.
platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Builds the expected box text for a finding on one row: the message, a colon, a space and the
// number, e.g. one(kBadElem, 2) gives the element message followed by ": 2".
std::string one(const std::string& text, long n) { return text + ": " + std::to_string(n); }
// Builds the expected box text for a finding on two rows, each number after a carriage return,
// e.g. two(kSameNodes, 2, 4) gives the node message followed by ": \r2\r4".
std::string two(const std::string& text, long a, long b)
{
    return text + ": \r" + std::to_string(a) + "\r" + std::to_string(b);
}

// The texts below must match the recorded messages character for character; one and two only
// append row numbers to them.
const std::string kTwoNodes = "You must define two nodes";
const std::string kSameNodes = "Two nodes have same the co-ordinates.";
const std::string kOneElem = "You must define one elem";
const std::string kUnforeseen = "Error unforeseen by the programmer.";
const std::string kClockwise = "The element is not enumerate properly";
const std::string kSameElems = "There are two elements defined with same nodes.";
const std::string kBadElem = "A elem is fixed with a impossible node.";
const std::string kOneForce = "You must define one force";
const std::string kTwoLoads = "There are two point loads fixed on the same node.";
const std::string kBadLoad = "A point load has a impossible node number.";
const std::string kTwoFrep = "There are two repartee forces fixed on the same elem.";
const std::string kBadFrep = "A repartee force has a impossible elem number.";
const std::string kOneReac = "You must define one reaction";
const std::string kNoX = "Shortage of blockage of structure following X";
const std::string kNoY = "Shortage of blockage of structure following Y";
const std::string kNoZ = "Shortage of blockage of structure following Z";
const std::string kTwoReacs = "There are two Reactions fixed on a same node";
const std::string kBadReac = "A reaction has an impossible number of node";

// Selects the check that run calls; Data runs the whole chain through VerifData instead of a
// single check.
enum class Check { Noeud, Elem, Fext, Frep, Reac, Data };

// Calls the selected check on the model and returns its verdict; the final false is only reached
// for a value outside the enum.
bool run(ElemFin& p, Check c)
{
    switch (c) {
    case Check::Noeud: return p.VerifNoeud();
    case Check::Elem: return p.VerifElem();
    case Check::Fext: return p.VerifFext();
    case Check::Frep: return p.VerifFrep();
    case Check::Reac: return p.Verifreac();
    case Check::Data: return p.VerifData();
    }
    return false;
}

// Five nodes in general position, so no two coincide and no triangle of
// them is degenerate.
const Rows kNodes = {{0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 170}};

// One table-driven case: name becomes the test name, setup changes the model after iElemFin,
// expected is the check's return value and messages lists the box texts in the order they must
// appear.
struct Case {
    const char* name;
    Check check;
    std::function<void(Ressort&)> setup;
    bool expected;
    std::vector<std::string> messages;
};

// Triangles over the given nodes (kNodes when none are given).
void triangles(Ressort& p, const Rows& elems, const Rows& nodes = kNodes)
{
    // The element table is shaped for three nodes per row and filled here rather than through
    // setData, and NELTu is taken from the rows actually filled so the check walks all of them.
    p.setData(nodes, {}, {}, {});
    // NNEL of 3 makes VerifElem treat each row as a triangle, which also turns on the orientation
    // warning.
    p.NNEL = 3;
    p.cCONECu->iArray(0, 3);
    fillTable(*p.cCONECu, elems);
    p.NELTu = p.cCONECu->NbLignes();
}

// setData takes no distributed-load table, so it is filled here and NFREPu is set to its row
// count.
void frep(Ressort& p, const Rows& rows)
{
    fillTable(*p.cFREPu, rows);
    p.NFREPu = p.cFREPu->NbLignes();
}

std::vector<Case> cases()
{
    // The NaN is captured by the one lambda that needs it, to give an element a node number that
    // is not a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        // ---- nodes ----
        {"one node",
         Check::Noeud,
         [](Ressort& p) {
             // A single node is below the two-node minimum; the next case shows an empty table
             // gives the same message.
             p.setData({{0, 0}}, {}, {}, {});
         },
         false,
         {kTwoNodes}},
        {"no node", Check::Noeud, [](Ressort& p) { p.setData({}, {}, {}, {}); }, false, {kTwoNodes}},
        {"coincident pair, smaller first",
         Check::Noeud,
         [](Ressort& p) {
             // Rows 2 and 4 hold the same point; the message names the smaller row number first.
             p.setData({{0, 0}, {7, 1}, {3, 3}, {7, 1}}, {}, {}, {});
         },
         false,
         {two(kSameNodes, 2, 4)}},
        {"close in the sense of the grid",
         Check::Noeud,
         [](Ressort& p) {
             // The coordinates differ by 1e-12, which the closeness test treats as the same place.
             p.setData({{1, 2}, {1 + 1e-12, 2 - 1e-12}}, {}, {}, {});
         },
         false,
         {two(kSameNodes, 1, 2)}},
        {"first pair in row order",
         Check::Noeud,
         [](Ressort& p) {
             // Two coinciding pairs exist, rows 1 and 4 and rows 2 and 3; the pair whose first row
             // is smallest is the one reported, so rows 1 and 4.
             p.setData({{0, 0}, {5, 5}, {5, 5}, {0, 0}}, {}, {}, {});
         },
         false,
         {two(kSameNodes, 1, 4)}},
        {"same x, other y",
         Check::Noeud,
         [](Ressort& p) {
             // Equal x alone does not make two nodes coincide; every compared coordinate must
             // match.
             p.setData({{0, 0}, {0, 1}}, {}, {}, {});
         },
         true,
         {}},
        {"plane problem ignores a third column",
         Check::Noeud,
         [](Ressort& p) {
             // Three columns are filled but NDIM keeps the value iElemFin gave it; the nodes
             // differ only in the third column and still coincide, so that column is not compared
             // here.
             p.cCORGu->iArray(0, 3);
             p.setData({{0, 0, 1}, {0, 0, 2}}, {}, {}, {});
         },
         false,
         {two(kSameNodes, 1, 2)}},
        {"space problem compares z",
         Check::Noeud,
         [](Ressort& p) {
             // With NDIM set to 3 the third column is compared, so z values 1 and 2 keep the nodes
             // apart.
             p.NDIM = 3;
             p.cCORGu->iArray(0, 3);
             p.setData({{0, 0, 1}, {0, 0, 2}}, {}, {}, {});
         },
         true,
         {}},
        {"one-dimensional problem compares x only",
         Check::Noeud,
         [](Ressort& p) {
             // With NDIM set to 1 only x is compared, so y values 0 and 9 do not separate the
             // nodes.
             p.NDIM = 1;
             p.setData({{4, 0}, {4, 9}}, {}, {}, {});
         },
         false,
         {two(kSameNodes, 1, 2)}},

        // ---- elements ----
        {"no element", Check::Elem, [](Ressort& p) { p.setData(kNodes, {}, {}, {}); }, false, {kOneElem}},
        {"sound bars",
         Check::Elem,
         [](Ressort& p) {
             // Three distinct bars over existing nodes pass without any message.
             p.setData(kNodes, {{1, 2}, {2, 3}, {3, 1}}, {}, {});
         },
         true,
         {}},
        {"reversed bar is the same bar",
         Check::Elem,
         [](Ressort& p) {
             // Bar 3 joins nodes 2 and 1, the same pair as bar 1, so the order of nodes inside a
             // bar does not matter.
             p.setData(kNodes, {{1, 2}, {2, 3}, {2, 1}}, {}, {});
         },
         false,
         {two(kSameElems, 1, 3)}},
        {"equal nodes, first element",
         Check::Elem,
         [](Ressort& p) {
             // A bar from a node to itself counts as an impossible node; the next cases place it
             // in the middle and last rows.
             p.setData(kNodes, {{1, 1}, {2, 3}, {3, 4}}, {}, {});
         },
         false,
         {one(kBadElem, 1)}},
        {"equal nodes, middle element",
         Check::Elem,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}, {3, 3}, {3, 4}}, {}, {});
         },
         false,
         {one(kBadElem, 2)}},
        {"equal nodes, last element",
         Check::Elem,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}, {2, 3}, {4, 4}}, {}, {});
         },
         false,
         {one(kBadElem, 3)}},
        {"node 2 is 0",
         Check::Elem,
         [](Ressort& p) {
             // Node number 0 lies below the valid range, which starts at 1.
             p.setData(kNodes, {{1, 2}, {2, 0}, {3, 4}}, {}, {});
         },
         false,
         {one(kBadElem, 2)}},
        {"node beyond the last",
         Check::Elem,
         [](Ressort& p) {
             // kNodes holds five nodes, so node 6 lies beyond the last.
             p.setData(kNodes, {{1, 2}, {6, 3}, {3, 4}}, {}, {});
         },
         false,
         {one(kBadElem, 2)}},
        {"node number not a number",
         Check::Elem,
         [nan](Ressort& p) {
             // A NaN node number is reported as impossible on its element.
             p.setData(kNodes, {{1, 2}, {2, nan}}, {}, {});
         },
         false,
         {one(kBadElem, 2)}},
        {"node 3.7 is node 3",
         Check::Elem,
         [](Ressort& p) {
             // 3.7 is read as node 3, so element 1 becomes nodes 1 and 3 and element 2 nodes 3 and
             // 1: the same bar, reported as a pair, not as a bad node.
             p.setData(kNodes, {{1, 3.7}, {3, 1}}, {}, {});
         },
         false,
         {two(kSameElems, 1, 2)}},
        {"pair and wrong element: two boxes, the pair first",
         Check::Elem,
         [](Ressort& p) {
             // With both a duplicate pair and a wrong element, two boxes appear: the pair first,
             // then the wrong element.
             p.setData(kNodes, {{1, 2}, {2, 1}, {3, 9}}, {}, {});
         },
         false,
         {two(kSameElems, 1, 2), one(kBadElem, 3)}},
        {"more than three nodes",
         Check::Elem,
         [](Ressort& p) {
             // NNEL is raised to 4 after setData; the check has no case for that count and shows
             // only the unforeseen-error box.
             p.setData(kNodes, {{1, 2, 3, 4}}, {}, {});
             p.NNEL = 4;
         },
         false,
         {kUnforeseen}},
        {"triangle reordered is the same triangle",
         Check::Elem,
         [](Ressort& p) {
             // Element 2 lists the same triangle in the opposite turn, so it draws the orientation
             // warning first and then the duplicate error.
             triangles(p, {{1, 2, 4}, {4, 2, 1}});
         },
         false,
         {one(kClockwise, 2), two(kSameElems, 1, 2)}},
        {"every ordering of a triangle is the same",
         Check::Elem,
         [](Ressort& p) {
             // Rotations keep the turn, so no warning; all three rows match, and the pair named is
             // rows 2 and 3, the last matching pair in row order, not rows 1 and 2.
             triangles(p, {{1, 2, 4}, {2, 4, 1}, {4, 1, 2}});
         },
         false,
         {two(kSameElems, 2, 3)}},
        {"clockwise triangle is a warning only",
         Check::Elem,
         [](Ressort& p) {
             // Element 3, nodes 1, 3, 4, turns clockwise: cross product of (0,100) and (100,100)
             // is -10000; this only warns and the check still returns true.
             triangles(p, {{1, 2, 4}, {2, 4, 5}, {1, 3, 4}, {2, 3, 5}});
         },
         true,
         {one(kClockwise, 3)}},
        {"only the first clockwise triangle is named",
         Check::Elem,
         [](Ressort& p) {
             // Both triangles turn clockwise, but the orientation scan stops at the first, so only
             // element 1 is named.
             triangles(p, {{1, 4, 2}, {1, 3, 4}});
         },
         true,
         {one(kClockwise, 1)}},
        {"collinear triangle gives no warning",
         Check::Elem,
         [](Ressort& p) {
             // Three nodes on one line give zero area, which is not below zero, so no warning is
             // shown.
             triangles(p, {{1, 2, 3}}, {{0, 0}, {1, 1}, {2, 2}});
         },
         true,
         {}},
        {"triangle with a repeated node",
         Check::Elem,
         [](Ressort& p) {
             // A node repeated inside a triangle makes that element impossible.
             triangles(p, {{1, 2, 4}, {2, 5, 2}});
         },
         false,
         {one(kBadElem, 2)}},
        {"warning comes before the errors",
         Check::Elem,
         [](Ressort& p) {
             // The orientation warning for element 1 is shown before the impossible-node error for
             // element 2.
             triangles(p, {{1, 4, 2}, {1, 2, 9}});
         },
         false,
         {one(kClockwise, 1), one(kBadElem, 2)}},

        // ---- point loads ----
        {"no load at all is a warning",
         Check::Fext,
         [](Ressort& p) {
             // No point loads and NFREPu of 0: the check warns that a force is needed but still
             // passes.
             p.setData(kNodes, {}, {}, {});
             p.NFREPu = 0;
         },
         true,
         {kOneForce}},
        {"distributed loads only",
         Check::Fext,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}}, {}, {});
             // A distributed load is present, so an empty point-load table raises nothing.
             frep(p, {{1, 5, 5}});
         },
         true,
         {}},
        {"two loads on one node",
         Check::Fext,
         [](Ressort& p) {
             // Rows 1 and 3 both load node 2.
             p.setData(kNodes, {}, {{2, 1, 1}, {3, 1, 1}, {2, 5, 5}}, {});
         },
         false,
         {two(kTwoLoads, 1, 3)}},
        {"load on a node that does not exist",
         Check::Fext,
         [](Ressort& p) {
             // Node 6 is beyond the five nodes of kNodes.
             p.setData(kNodes, {}, {{2, 1, 1}, {6, 1, 1}}, {});
         },
         false,
         {one(kBadLoad, 2)}},
        {"a later wrong row replaces an earlier one",
         Check::Fext,
         [](Ressort& p) {
             // Rows 1 and 3 are both wrong; the scan keeps the last wrong row, so row 3 is named.
             p.setData(kNodes, {}, {{0, 1, 1}, {2, 1, 1}, {-1, 1, 1}}, {});
         },
         false,
         {one(kBadLoad, 3)}},
        {"with a wrong row only rows 1 and 2 are compared",
         Check::Fext,
         [](Ressort& p) {
             // Row 4 is wrong, so the pair search stops after comparing rows 1 and 2, and the
             // repeat in rows 2 and 3 produces no box.
             p.setData(kNodes, {}, {{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {8, 0, 0}}, {});
         },
         false,
         {one(kBadLoad, 4)}},
        {"pair of rows 1 and 2 with a wrong row",
         Check::Fext,
         [](Ressort& p) {
             // Rows 1 and 2 share node 3 and are compared before the search stops, so both boxes
             // appear, the pair first.
             p.setData(kNodes, {}, {{3, 0, 0}, {3, 0, 0}, {8, 0, 0}}, {});
         },
         false,
         {two(kTwoLoads, 1, 2), one(kBadLoad, 3)}},

        // ---- distributed loads ----
        {"no distributed load",
         Check::Frep,
         [](Ressort& p) {
             // An empty distributed-load table passes without a message.
             p.setData(kNodes, {{1, 2}}, {}, {});
         },
         true,
         {}},
        {"rows 1 and 4 on element 0: row 1 shown",
         Check::Frep,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}, {2, 3}, {3, 4}}, {}, {});
             // Rows 1 and 4 both name element 0, and here the first wrong row, 1, is the one
             // shown.
             frep(p, {{0, 1}, {1, 1}, {2, 1}, {0, 1}});
         },
         false,
         {one(kBadFrep, 1)}},
        {"only row 4 wrong",
         Check::Frep,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}, {2, 3}, {3, 4}}, {}, {});
             // Only row 4 names element 0, so row 4 is shown.
             frep(p, {{1, 1}, {2, 1}, {3, 1}, {0, 1}});
         },
         false,
         {one(kBadFrep, 4)}},
        {"two rows on one element",
         Check::Frep,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}, {2, 3}, {3, 4}}, {}, {});
             // Rows 2 and 3 both sit on element 3.
             frep(p, {{1, 1}, {3, 1}, {3, 2}});
         },
         false,
         {two(kTwoFrep, 2, 3)}},

        // ---- supports ----
        {"no support", Check::Reac, [](Ressort& p) { p.setData(kNodes, {}, {}, {}); }, false, {kOneReac}},
        {"only y blocked",
         Check::Reac,
         [](Ressort& p) {
             // After the node number each column is a blocking flag per direction; only y is
             // blocked, so X is reported missing.
             p.setData(kNodes, {}, {}, {{1, 0, 1}});
         },
         false,
         {kNoX}},
        {"only x blocked",
         Check::Reac,
         [](Ressort& p) {
             // Two supports block x only, so Y is reported missing.
             p.setData(kNodes, {}, {}, {{1, 1, 0}, {2, 1, 0}});
         },
         false,
         {kNoY}},
        {"x and y blocked, no rotation needed",
         Check::Reac,
         [](Ressort& p) {
             // One x block and one y block on different nodes are enough to pass.
             p.setData(kNodes, {}, {}, {{1, 1, 0}, {2, 0, 1}});
         },
         true,
         {}},
        {"flags of 0.5 add nothing",
         Check::Reac,
         [](Ressort& p) {
             // Flags of 0.5 count as no blocking, so x is still missing despite two rows.
             p.setData(kNodes, {}, {}, {{1, 0.5, 1}, {2, 0.5, 1}});
         },
         false,
         {kNoX}},
        {"a flag of 1.7 adds one",
         Check::Reac,
         [](Ressort& p) {
             // A flag of 1.7 counts as one blocking, so this single row blocks both directions.
             p.setData(kNodes, {}, {}, {{1, 1.7, 1}});
         },
         true,
         {}},
        {"space problem without z",
         Check::Reac,
         [](Ressort& p) {
             // A space problem needs a fourth column for z; its flag is 0, so Z is reported
             // missing.
             p.NDIM = 3;
             p.cREACu->iArray(0, 4);
             p.setData(kNodes, {}, {}, {{1, 1, 1, 0}});
         },
         false,
         {kNoZ}},
        {"two supports on one node",
         Check::Reac,
         [](Ressort& p) {
             // Rows 1 and 3 both support node 1.
             p.setData(kNodes, {}, {}, {{1, 1, 1}, {3, 1, 0}, {1, 0, 1}});
         },
         false,
         {two(kTwoReacs, 1, 3)}},
        {"support on a node that does not exist",
         Check::Reac,
         [](Ressort& p) {
             // Node 9 lies beyond the five nodes.
             p.setData(kNodes, {}, {}, {{1, 1, 1}, {9, 1, 0}});
         },
         false,
         {one(kBadReac, 2)}},
        {"with a wrong support only rows 1 and 2 are compared",
         Check::Reac,
         [](Ressort& p) {
             // Row 4 names node 0, so only rows 1 and 2 are compared and the repeat in rows 2 and
             // 3 produces no box.
             p.setData(kNodes, {}, {}, {{1, 1, 1}, {2, 1, 1}, {2, 1, 1}, {0, 1, 1}});
         },
         false,
         {one(kBadReac, 4)}},

        // ---- the whole run ----
        {"the example passes", Check::Data, [](Ressort&) {}, true, {}},
        {"the node check stops the run",
         Check::Data,
         [](Ressort& p) {
             // A single node stops the chain at the node check, so the later checks add no box.
             p.setData({{0, 0}}, {{1, 1}}, {}, {});
         },
         false,
         {kTwoNodes}},
        {"a warning does not stop the run",
         Check::Data,
         [](Ressort& p) {
             // Without loads the point-load check only warns and the chain continues to the
             // supports, which fail because none are given.
             p.setData(kNodes, {{1, 2}}, {}, {});
         },
         false,
         {kOneForce, kOneReac}},
        {"distributed loads are checked before supports",
         Check::Data,
         [](Ressort& p) {
             p.setData(kNodes, {{1, 2}}, {{1, 1, 1}}, {});
             // Element 7 does not exist, so the distributed-load check fails and stops the chain
             // before the empty support table is reached.
             frep(p, {{7, 1}});
         },
         false,
         {one(kBadFrep, 1)}},
    };
}

// Parameterized fixture; each Case from cases() becomes one test instance.
class ElemFinChecks : public ::testing::TestWithParam<Case> {};

TEST_P(ElemFinChecks, FindingsAndMessages)
{
    const Case& c = GetParam();
    // Settings are reset before the model is built so nothing left by an earlier case changes this
    // one.
    Module1::ResetSettings();
    Ressort p;
    // iElemFin fills the model with its defaults before the case's setup overwrites parts of it.
    p.iElemFin();
    c.setup(p);
    // The recorder is cleared after setup so only what the check itself shows is compared.
    rec().clear();
    EXPECT_EQ(run(p, c.check), c.expected);
    EXPECT_EQ(rec().messages, c.messages);
    // Every box comes after a beep.
    std::vector<std::string> expectedLog;
    // The expected log pairs every message with a preceding beep entry, in the same order as the
    // messages.
    for (const auto& m : c.messages) {
        expectedLog.push_back("beep");
        expectedLog.push_back("message:" + m);
    }
    EXPECT_EQ(rec().log, expectedLog);
}

// Test names are derived from Case::name with every non-alphanumeric character replaced by an
// underscore, so the names are valid for gtest.
INSTANTIATE_TEST_SUITE_P(All, ElemFinChecks, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string s;
                             for (char ch : std::string(info.param.name))
                                 s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return s;
                         });

TEST(ElemFinChecksRun, ChecksRunInOrderAndStopAtTheFirstFailure)
{
    // Traced replaces each check with a recorder that fails only on the check named in failAt, so
    // VerifData's order and early stop can be seen without real data.
    struct Traced : Ressort {
        std::vector<std::string> calls;
        std::string failAt;
        bool step(const std::string& n)
        {
            calls.push_back(n);
            return n != failAt;
        }
        bool VerifNoeud() override { return step("Noeud"); }
        bool VerifElem() override { return step("Elem"); }
        bool VerifFext() override { return step("Fext"); }
        bool VerifFrep() override { return step("Frep"); }
        bool Verifreac() override { return step("reac"); }
        bool VerifDDL() override { return step("DDL"); }
        bool VerifCarac() override { return step("Carac"); }
    };
    const std::vector<std::string> order = {"Noeud", "Elem", "Fext", "Frep", "reac", "DDL", "Carac"};
    // k runs one past the last check; then failAt is empty, no step fails and VerifData must
    // return true.
    for (std::size_t k = 0; k <= order.size(); ++k) {
        Traced p;
        p.iElemFin();
        p.failAt = k < order.size() ? order[k] : "";
        EXPECT_EQ(p.VerifData(), k == order.size());
        // The expected calls run up to and including the failing check, e.g. k = 2 fails at Fext
        // and gives Noeud, Elem, Fext; with no failure all seven are called.
        const std::size_t n = std::min(k + 1, order.size());
        EXPECT_EQ(p.calls, std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(n)));
    }
}

TEST(ElemFinChecksRun, ChecksChangeNothing)
{
    Ressort p;
    p.iElemFin();
    // Every table holds duplicates or coinciding rows, so each check finds something to report.
    p.setData({{0, 0}, {0, 0}}, {{1, 1}, {1, 1}}, {{1, 1, 1}, {1, 1, 1}}, {{1, 1, 1}, {1, 1, 1}});
    const auto before = testsupport::rowsOf(*p.cCONECu);
    // The flags are set to known values beforehand so any write by a check would show.
    p.bModif = false;
    p.bCalcul = true;
    for (auto c : {Check::Noeud, Check::Elem, Check::Fext, Check::Frep, Check::Reac, Check::Data})
        run(p, c);
    EXPECT_EQ(testsupport::rowsOf(*p.cCONECu), before);
    EXPECT_FALSE(p.bModif);
    EXPECT_TRUE(p.bCalcul);
}

} // namespace
