// Plane frame: example document, headings, checks, splitting of loaded and
// weighted members, stiffness, solved frames against beam theory, end values
// and stresses of elements and members, result tables, save and reload.
#include "elements/Poutre2D.h"

#include "tests/elements/PoutreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace poutretest;

namespace {

constexpr double E0 = 200000, A0 = 400, I0 = 13333, V0 = 10, RHO0 = 7.8;
constexpr double EI = E0 * I0;

// A member row with the example's characteristics.
std::vector<double> membre(double n1, double n2) { return {n1, n2, E0, A0, I0, V0, RHO0, 0}; }

// Each test gets a freshly made document holding the example cantilever, and a 21-slot array r
// that the element and member queries (DpltElem, EffortElem, ContElem and their U forms) fill in
// place.
class Poutre2DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings come first because the new document's headings read them. The widths
        // checked in HeadingsCarryTheUnits (91 for a coordinate) are those of the 8-integer,
        // 3-decimal case in ColumnWidthsFollowTheDigitSettings.
        reglagesParDefaut();
        p = nouveau<Poutre2D>();
    }
    std::shared_ptr<Poutre2D> p;
    // Slots 0 to 5 receive the two nodes' displacements or end forces, slot 6 a length, and slots
    // 7 to 10 the end coordinates, as the example checks show.
    std::vector<double> r = std::vector<double>(21, 0.0);
};

// ---- new document -------------------------------------------------------------------

TEST_F(Poutre2DTest, NewDocumentHoldsTheExampleCantilever)
{
    // The document's dimensions: 2 space dimensions, 2 nodes per element and 3 degrees of freedom
    // per node (u, v, rotation), for 6 per element.
    EXPECT_EQ(p->TypePb, 22);
    EXPECT_EQ(p->TitrePb, "Beams 2D");
    EXPECT_EQ(p->NDIM, 2);
    EXPECT_EQ(p->NNEL, 2);
    EXPECT_EQ(p->NDLN, 3);
    EXPECT_EQ(p->NNTu, 2);
    EXPECT_EQ(p->NELTu, 1);
    EXPECT_EQ(p->NFEXTu, 1);
    EXPECT_EQ(p->NFREPu, 0);
    EXPECT_EQ(p->NREACu, 1);
    // The example is a 1000 mm horizontal cantilever: node 1 is fully fixed and node 2 carries Fy
    // = -100 N.
    EXPECT_EQ(lignes(*p->cCORGu), (Rows{{0, 0, 0}, {1000, 0, 0}}));
    // The eighth column is the link to the working elements; it is 0 before any computation.
    EXPECT_EQ(lignes(*p->cCONECu), (Rows{{1, 2, 200000, 400, 13333, 10, 7.8, 0}}));
    EXPECT_EQ(lignes(*p->cFEXTu), (Rows{{2, 0, -100, 0}}));
    EXPECT_EQ(lignes(*p->cREACu), (Rows{{1, 1, 1, 1}}));
    EXPECT_EQ(p->Young, 1);
    EXPECT_EQ(p->section, 1);
    EXPECT_EQ(p->Densite, 7.8);
    EXPECT_EQ(p->fibreexty, 1);
    EXPECT_EQ(p->poisson, 0.2);
    EXPECT_EQ(p->inertiez, 1);
    EXPECT_EQ(p->Pesanteur, 0);
    // Nothing has been solved yet, so the result queries have nothing to report.
    EXPECT_FALSE(p->bCalcul);

    // The expected kind code, editability and size of each table. The distributed-load table and
    // cCORP start empty, and the result table is 2 x 3 and read-only.
    struct Kind {
        const cArray* t;
        std::int64_t quoi;
        bool editable;
        std::int64_t rows, cols;
    };
    for (const Kind& k : {Kind{p->cCORGu.get(), 1, true, 2, 3}, Kind{p->cCONECu.get(), 2, true, 1, 8},
                          Kind{p->cFEXTu.get(), 3, true, 1, 4}, Kind{p->cFREPu.get(), 5, true, 0, 4},
                          Kind{p->cREACu.get(), 4, true, 1, 4}, Kind{p->cCORP.get(), 6, true, 0, 2},
                          Kind{p->cResult.get(), 0, false, 2, 3}}) {
        EXPECT_EQ(k.t->quoi, k.quoi);
        EXPECT_EQ(k.t->bEditable, k.editable);
        EXPECT_EQ(k.t->NbLignes(), k.rows);
        EXPECT_EQ(k.t->NbColonnes(), k.cols);
    }
    // 6 rows is one per degree of freedom of a two-node element (2 nodes x 3).
    EXPECT_EQ(p->cVEE->NbLignes(), 6);
}

// ---- headings -------------------------------------------------------------------------

TEST_F(Poutre2DTest, HeadingsCarryTheUnitsAndHideTheLinkColumns)
{
    // The last column of the node table and of the member table holds a link to the working
    // tables. Its width of 0 (see below) keeps it hidden.
    EXPECT_EQ(p->cCORGu->TitreCol, (std::vector<std::string>{"Nodes", "x [mm]", "y [mm]", "N° noeud cCORG"}));
    EXPECT_EQ(p->cCONECu->TitreCol,
              (std::vector<std::string>{"Elements", "Node 1", "Node 2", "Young [N/mm2]", "Section [mm2]",
                                        "Inertia to w [mm4]", "Ext. fibre/v [mm]", "SpecG", "1er elem"}));
    EXPECT_EQ(p->cFEXTu->TitreCol, (std::vector<std::string>{"Pt Load", "Node", "Fx [N]", "Fy [N]", "Mz [N.mm]"}));
    // The distributed-load table has a fourth column with an empty heading, an empty format and a
    // width of 0.
    EXPECT_EQ(p->cFREPu->TitreCol, (std::vector<std::string>{"Repart. L.", "Elements", "Fx [N/mm]", "Fy [N/mm]", ""}));
    EXPECT_EQ(p->cREACu->TitreCol, (std::vector<std::string>{"Reactions", "Node", "Rx", "Ry", "RMz"}));

    // These widths correspond to 8 integer and 3 decimal digits. Under 5 and 0 the coordinate and
    // moment columns shrink to 80, and under 12 and 6 they widen to 140 and 144.
    EXPECT_EQ(p->cCORGu->largCol, (std::vector<std::int64_t>{80, 91, 91, 0}));
    EXPECT_EQ(p->cCONECu->largCol, (std::vector<std::int64_t>{80, 80, 80, 110, 105, 110, 115, 91, 0}));
    EXPECT_EQ(p->cFEXTu->largCol, (std::vector<std::int64_t>{80, 80, 91, 91, 95}));
    EXPECT_EQ(p->cFREPu->largCol, (std::vector<std::int64_t>{80, 80, 91, 91, 0}));
    EXPECT_EQ(p->cREACu->largCol, (std::vector<std::int64_t>{80, 80, 40, 40, 40}));

    EXPECT_EQ(p->cCONECu->FormatCol[3], "12-##########0"); // (E + 4, 0)
    EXPECT_EQ(p->cCONECu->FormatCol[5], "16-##########0.000"); // (E + 4, D)
    EXPECT_EQ(p->cCONECu->FormatCol[4], "12-######0.000"); // (E, D)
    EXPECT_EQ(p->cFREPu->FormatCol[4], "");
    EXPECT_EQ(p->cREACu->FormatCol[2], "12-##########0");
}

TEST_F(Poutre2DTest, ColumnWidthsFollowTheDigitSettings)
{
    struct Case {
        std::int64_t e, d, coord, young, section, inertie, fibre, moment;
    };
    // The Young, section, inertia and fibre widths stay at 110, 105, 110 and 115 until the digits
    // pass them, as in the 12/6 case. The node, link and reaction-flag columns never change width.
    for (const Case& c : {Case{8, 3, 91, 110, 105, 110, 115, 95}, Case{5, 0, 80, 110, 105, 110, 115, 80},
                          Case{12, 6, 140, 140, 140, 140, 140, 144}}) {
        Module1::prefNbDigitEntier = c.e;
        Module1::prefNbDigitDeci = c.d;
        p->InitEntete();
        SCOPED_TRACE(c.e);
        EXPECT_EQ(p->cCORGu->largCol[1], c.coord);
        EXPECT_EQ(p->cCONECu->largCol[3], c.young);
        EXPECT_EQ(p->cCONECu->largCol[4], c.section);
        EXPECT_EQ(p->cCONECu->largCol[5], c.inertie);
        EXPECT_EQ(p->cCONECu->largCol[6], c.fibre);
        EXPECT_EQ(p->cFEXTu->largCol[4], c.moment);
        EXPECT_EQ(p->cCONECu->largCol[1], 80);
        EXPECT_EQ(p->cCONECu->largCol[8], 0);
        EXPECT_EQ(p->cREACu->largCol[2], 40);
    }
}

TEST_F(Poutre2DTest, HeadingsTakeOtherUnitsAndChangeNoCell)
{
    // A cell is changed first so the last check can show that InitEntete rewrites headings only
    // and keeps the data.
    p->cCONECu->Put(1, 3, 123);
    // The kind and editability of the distributed-load table are spoiled on purpose; InitEntete
    // must set them back to 5 and editable.
    p->cFREPu->quoi = 0;
    p->cFREPu->bEditable = false;
    // Units combine per column: Young takes force/length², a moment takes force.length, and a
    // distributed load takes force/length.
    p->UniteF = "Kg";
    p->UniteLg = "m";
    p->InitEntete();
    EXPECT_EQ(p->cCONECu->TitreCol[3], "Young [Kg/m2]");
    EXPECT_EQ(p->cFEXTu->TitreCol[4], "Mz [Kg.m]");
    EXPECT_EQ(p->cFREPu->TitreCol[2], "Fx [Kg/m]");
    EXPECT_EQ(p->cFREPu->TitreCol[3], "Fy [Kg/m]");
    EXPECT_EQ(p->cFREPu->quoi, 5);
    EXPECT_TRUE(p->cFREPu->bEditable);
    EXPECT_EQ(lignes(*p->cCONECu), (Rows{{1, 2, 123, 400, 13333, 10, 7.8, 0}}));
}

// ---- checks -----------------------------------------------------------------------------

TEST_F(Poutre2DTest, ExamplePassesTheChecks)
{
    EXPECT_TRUE(p->VerifDDL()); // 3 + 3 x 1 = 3 x 2
    // Every characteristic of the single member is nonzero.
    EXPECT_TRUE(p->VerifCarac());
    EXPECT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());
}

TEST_F(Poutre2DTest, DegreeOfFreedomCheckCountsMembersSupportsAndNodes)
{
    struct Case {
        Rows appuis;
        bool ok;
    };
    // Two members on three nodes: 6 + blocked flags against 9.
    for (const Case& c : {Case{{{1, 1, 1, 0}}, false}, // 2 + 6 < 9
                          Case{{{1, 1, 1, 1}}, true}, // 3 + 6 = 9
                          Case{{{1, 1, 1, 0}, {4, 1, 0, 0}}, true}, // a support on an unused node counts
                          Case{{{1, 2, 0, 0}}, false}}) { // a flag of 2 counts twice: 8 < 9
        // The recorder is cleared per case, so message and beep counts belong to that case alone.
        recorder().clear();
        // Node 4 at (5, 5) belongs to no member, and the load sits on node 3, the free end of the
        // two-member chain.
        donnees(*p, {{0, 0}, {1000, 0}, {2000, 0}, {5, 5}}, {membre(1, 2), membre(2, 3)}, {{3, 0, -1, 0}}, c.appuis);
        p->NNTu = 3; // node 4 is outside the count
        EXPECT_EQ(p->VerifDDL(), c.ok);
        if (c.ok) {
            EXPECT_TRUE(recorder().messages.empty());
        } else {
            // A failed check speaks exactly once and beeps once.
            ASSERT_EQ(recorder().messages.size(), 1u);
            EXPECT_EQ(recorder().messages[0], "The structure is too deformable, or not sufficiently blocked.");
            EXPECT_EQ(recorder().beeps, 1);
        }
    }
}

// Three members are used so that a fault on member 2 and a fault on member 3 can be told apart by
// the number in the message.
TEST_F(Poutre2DTest, CharacteristicsCheckStopsAtTheFirstZero)
{
    struct Case {
        std::int64_t col;
        double value;
        bool ok;
    };
    // A zero in Young, section, inertia or fibre (columns 3 to 6) fails. A zero SpecG (column 7)
    // passes, and so does a negative Young, so only zero is refused.
    for (const Case& c : {Case{3, 0, false}, Case{4, 0, false}, Case{5, 0, false}, Case{6, 0, false}, Case{7, 0, true},
                          Case{3, -5, true}}) {
        recorder().clear();
        donnees(*p, {{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}}, {membre(1, 2), membre(2, 3), membre(3, 4)},
                {{4, 0, -1, 0}}, {{1, 1, 1, 1}});
        // Member 3 gets the case's value; member 2's section is then zero whenever a failure is
        // expected. Since the message names member 2, the check reports the first faulty member
        // and stops there.
        p->cCONECu->Put(3, c.col, c.value);
        p->cCONECu->Put(2, 4, c.ok ? A0 : 0); // a faulty member 2 would be named first
        SCOPED_TRACE(c.col);
        EXPECT_EQ(p->VerifCarac(), c.ok);
        if (c.ok)
            EXPECT_TRUE(recorder().messages.empty());
        else
            EXPECT_EQ(recorder().messages, (std::vector<std::string>{"One of elem characteristic is incorrect.: 2"}));
    }
    // Once member 2 is sound again, a zero inertia on member 3 is named instead.
    recorder().clear();
    p->cCONECu->Put(2, 4, A0);
    p->cCONECu->Put(3, 5, 0);
    EXPECT_FALSE(p->VerifCarac());
    EXPECT_EQ(recorder().messages, (std::vector<std::string>{"One of elem characteristic is incorrect.: 3"}));
}

// ---- splitting ---------------------------------------------------------------------------

TEST_F(Poutre2DTest, LoadedMemberIsSplitIntoTenBesideAnUnsplitOne)
{
    // Member 1 (horizontal) carries the distributed row {element 1, Fx 0.5, Fy -2 per mm}. Member
    // 2 (vertical) carries nothing.
    donnees(*p, {{0, 0}, {1000, 0}, {1000, 1000}}, {membre(1, 2), membre(2, 3)}, {}, {{1, 1, 1, 1}}, {{1, 0.5, -2, 0}});
    // DimMatCalcul builds the working nodes, elements and loads from the user tables; every
    // stiffness and result query here follows it.
    ASSERT_TRUE(p->DimMatCalcul());
    // 3 user nodes plus 9 interior nodes gives 12; the split member's 10 elements plus the unsplit
    // one gives 11.
    EXPECT_EQ(p->NNT, 12);
    EXPECT_EQ(p->NELT, 11);
    EXPECT_EQ(p->cCORG->NbLignes(), 12);
    EXPECT_EQ(p->cCONEC->NbLignes(), 11);
    // The link column holds -1 for a split member and the working element number for an unsplit
    // one (11 here, 1 in the example).
    EXPECT_EQ(p->cCONECu->Get(1, 8), -1);
    EXPECT_EQ(p->cCONECu->Get(2, 8), 11);
    // The third column now gives each user node's working node. The nine interior nodes take
    // numbers 2 to 10, so user node 2 becomes working node 11.
    EXPECT_EQ(lignes(*p->cCORGu), (Rows{{0, 0, 1}, {1000, 0, 11}, {1000, 1000, 12}}));
    for (int k = 1; k <= 9; ++k) {
        // Interior node k sits at (2k-1)L/18: 55.6, 166.7, ..., 944.4 mm. The two end elements are
        // L/18 long and the eight between are L/9, totalling 2/18 + 8/9 = 1.
        EXPECT_NEAR(p->cCORG->Get(k + 1, 1), (2 * k - 1) * 1000.0 / 18, 1e-9);
        EXPECT_EQ(p->cCORG->Get(k + 1, 2), 0);
        // Element k joins working nodes k and k+1, and its third column names the user member it
        // came from.
        EXPECT_EQ(lignes(*p->cCONEC)[k - 1], (std::vector<double>{double(k), double(k + 1), 1}));
    }
    EXPECT_EQ(lignes(*p->cCONEC)[9], (std::vector<double>{10, 11, 1}));
    EXPECT_EQ(lignes(*p->cCONEC)[10], (std::vector<double>{11, 12, 2}));
    // Each interior node takes a ninth of the member's load, for example Fy = 1000 x -2 / 9 =
    // -222.2 N. Together the nine rows restore 500 N and -2000 N.
    ASSERT_EQ(p->NFEXT, 9);
    double sx = 0, sy = 0;
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(p->cFEXT->Get(k, 1), k + 1);
        EXPECT_DOUBLE_EQ(p->cFEXT->Get(k, 3), 1000 * -2.0 / 9);
        EXPECT_EQ(p->cFEXT->Get(k, 4), 0);
        sx += p->cFEXT->Get(k, 2);
        sy += p->cFEXT->Get(k, 3);
    }
    EXPECT_NEAR(sx, 1000 * 0.5, 1e-9);
    EXPECT_NEAR(sy, 1000 * -2.0, 1e-9);
    // Sizes from the numbering: 12 nodes, 3 blocked.
    EXPECT_EQ(p->cIVK->NbLignes(), 36);
    // The 36 equations (12 nodes x 3) lose the 3 blocked ones to the global matrix, which has 33
    // rows and one extra column. The reaction part keeps 3 rows.
    EXPECT_EQ(p->cVKG->NbLignes(), 33);
    EXPECT_EQ(p->cVKG->NbColonnes(), 34);
    EXPECT_EQ(p->cVKR->NbLignes(), 3);
    EXPECT_EQ(p->cVKE->NbLignes(), 6);
}

TEST_F(Poutre2DTest, VerticalMemberHasItsInteriorNodesOnItsAxis)
{
    // A zero distributed load still splits the member. Along the 900 mm height the interior nodes
    // fall at 900(2k-1)/18 = 50, 150, ..., 850 mm.
    donnees(*p, {{0, 0}, {0, 900}}, {membre(1, 2)}, {}, {{1, 1, 1, 1}}, {{1, 0, 0, 0}});
    ASSERT_TRUE(p->DimMatCalcul());
    ASSERT_EQ(p->NNT, 11);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(p->cCORG->Get(k + 1, 1), 0);
        EXPECT_DOUBLE_EQ(p->cCORG->Get(k + 1, 2), 50.0 * (2 * k - 1));
    }
    // A load of zero still splits the member: nine rows of zeros.
    ASSERT_EQ(p->NFEXT, 9);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(lignes(*p->cFEXT)[k - 1], (std::vector<double>{double(k + 1), 0, 0, 0}));
}

TEST_F(Poutre2DTest, SizesOfTheExampleWithAndWithoutSelfWeight)
{
    // Unsplit, there are 6 equations, 3 free and 3 blocked.
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->NNT, 2);
    EXPECT_EQ(p->NELT, 1);
    EXPECT_EQ(p->cIVK->NbLignes(), 6);
    EXPECT_EQ(p->cVKG->NbLignes(), 3);
    EXPECT_EQ(p->cVKG->NbColonnes(), 4);
    EXPECT_EQ(p->cVKR->NbLignes(), 3);
    EXPECT_EQ(p->cVKR->NbColonnes(), 3);
    EXPECT_EQ(p->cUNO->NbLignes(), 3);
    EXPECT_EQ(p->cCONECu->Get(1, 8), 1);

    // Self weight splits every member, even with no distributed row. This gives 11 nodes, 33
    // equations and 30 free; the reaction part becomes 3 x 30, with its columns following the free
    // count.
    p->Pesanteur = 1;
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->NNT, 11);
    EXPECT_EQ(p->NELT, 10);
    EXPECT_EQ(p->cIVK->NbLignes(), 33);
    EXPECT_EQ(p->cVKG->NbLignes(), 30);
    EXPECT_EQ(p->cVKG->NbColonnes(), 31);
    EXPECT_EQ(p->cVKR->NbLignes(), 3);
    EXPECT_EQ(p->cVKR->NbColonnes(), 30);
    EXPECT_EQ(p->cCONECu->Get(1, 8), -1);
}

TEST_F(Poutre2DTest, SelfWeightIsLumpedWithoutChangingTheSavedValues)
{
    // These odd values show the weight is taken from the member row (400 mm², SpecG 7.8) and that
    // section and Densite come out unchanged.
    p->section = 3.25;
    p->Densite = 1.5;
    p->Pesanteur = 1;
    ASSERT_TRUE(p->DimMatCalcul());
    // 7.8 x 1000 x 400 x 9810 / 1000^3 = 30.6072 N in all, a ninth per node.
    const double W = 7.8 * 1000 * 400 * 9810 / 1e9;
    ASSERT_EQ(p->NFEXT, 10); // nine interior nodes, then the user's load on node 11
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(p->cFEXT->Get(k, 3), -W / 9, 1e-12);
    // The user's tip load follows user node 2 onto working node 11.
    EXPECT_EQ(lignes(*p->cFEXT)[9], (std::vector<double>{11, 0, -100, 0}));
    EXPECT_EQ(p->section, 3.25);
    EXPECT_EQ(p->Densite, 1.5);

    // The weight follows the units: in "Kg" and "m" a member of 1 m
    // with 0.04 m2 and SpecG 7.8 weighs 7.8 x 1 x 0.04 x 9810 / 9.81 = 312 kg.
    p->UniteF = "Kg";
    p->UniteLg = "m";
    // A 1 m member given in metre units: Young 2e10, area 0.04 m², inertia 1e-4 m⁴ and fibre 0.1
    // m.
    donnees(*p, {{0, 0}, {1, 0}}, {{1, 2, 2e10, 0.04, 1e-4, 0.1, 7.8, 0}}, {}, {{1, 1, 1, 1}});
    ASSERT_TRUE(p->DimMatCalcul());
    double total = 0;
    for (int k = 1; k <= 9; ++k)
        total += p->cFEXT->Get(k, 3);
    EXPECT_NEAR(total, -312, 1e-9);
}

TEST_F(Poutre2DTest, LaterLoadRowWinsAndAnUnloadedMemberIsWholeAgain)
{
    // With two rows for the same member only the later one counts, giving 900 x -3 / 9 = -300 N
    // per interior node.
    donnees(*p, {{0, 0}, {900, 0}}, {membre(1, 2)}, {}, {{1, 1, 1, 1}}, {{1, 0, -1, 0}, {1, 0, -3, 0}});
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_DOUBLE_EQ(p->cFEXT->Get(1, 3), 900 * -3.0 / 9);

    // DimMatCalcul rebuilds everything on each call. Without the row the member is whole again:
    // link 1, one element and no generated loads.
    donnees(*p, {{0, 0}, {900, 0}}, {membre(1, 2)}, {}, {{1, 1, 1, 1}}, {});
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->cCONECu->Get(1, 8), 1);
    EXPECT_EQ(p->NELT, 1);
    EXPECT_EQ(p->NFEXT, 0);
}

TEST_F(Poutre2DTest, RowsOnNodesWithoutWorkingNodeAreLeftOut)
{
    // Node 3 belongs to no member: its load and support act on nothing.
    donnees(*p, {{0, 0}, {1000, 0}, {500, 500}}, {membre(1, 2)}, {{3, 7, 7, 7}, {2, 0, -100, 0}, {2, 0, 0, 5}},
            {{3, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 0}});
    // With the checks off, the solve's own handling of the orphaned node 3 rows is what gets
    // exercised.
    p->PrefVerifData = 0;
    ASSERT_TRUE(resoudre(*p));
    // Node 3 has no working node, so its link is 0.
    EXPECT_EQ(p->cCORGu->Get(3, 3), 0);
    EXPECT_EQ(lignes(*p->cFEXT), (Rows{{2, 0, -100, 5}})); // two rows on node 2 summed
    EXPECT_EQ(lignes(*p->cREAC), (Rows{{1, 1, 1, 1}})); // the first row of node 1 stands
    // A node without a working node reports zero displacement.
    EXPECT_EQ(p->FindDeplacementU(3, 2), 0);
    const double M = 5;
    // With L = 1000, L³ = 1e9 and L² = 1e6. The counterclockwise moment of 5 lifts the tip by
    // ML²/2EI against the load's PL³/3EI.
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 2), -100 * 1e9 / (3 * EI) + M * 1e6 / (2 * EI)));
    p->Reactions();
    // The reaction rows follow the support rows: node 3 comes first with zeros, then node 1 with
    // Ry = 100.
    EXPECT_EQ(lignes(*p->cResult)[0], (std::vector<double>{3, 0, 0, 0}));
    EXPECT_EQ(p->cResult->Get(2, 1), 1);
    EXPECT_TRUE(proche(p->cResult->Get(2, 3), 100));
}

// ---- stiffness -----------------------------------------------------------------------------

TEST_F(Poutre2DTest, StiffnessOfHorizontalAndVerticalMembers)
{
    const double L = 1000;
    // CalculKe needs the working tables that DimMatCalcul builds.
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    const matrice& k = *p->cVKE;
    // With L = 1000: EA/L = 80000, 12EI/L³ ≈ 32, 6EI/L² ≈ 16000 and 4EI/L ≈ 1.0666e7. Each node's
    // degrees of freedom are ordered u, v, rotation.
    EXPECT_DOUBLE_EQ(k.Get(1, 1), E0 * A0 / L); // 80000
    EXPECT_DOUBLE_EQ(k.Get(1, 4), -E0 * A0 / L);
    EXPECT_DOUBLE_EQ(k.Get(2, 2), 12 * EI / (L * L * L));
    EXPECT_DOUBLE_EQ(k.Get(2, 3), 6 * EI / (L * L));
    EXPECT_DOUBLE_EQ(k.Get(3, 3), 4 * EI / L);
    EXPECT_DOUBLE_EQ(k.Get(3, 6), 2 * EI / L);
    EXPECT_DOUBLE_EQ(k.Get(5, 6), -6 * EI / (L * L));
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(k.Get(i, j), k.Get(j, i));

    // Turned through 90°, the axial and transverse terms swap places between u and v. The coupling
    // of u with the rotation takes a minus sign, and u and v stay uncoupled.
    donnees(*p, {{0, 0}, {0, L}}, {membre(1, 2)}, {{2, 1, 0, 0}}, {{1, 1, 1, 1}});
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    EXPECT_NEAR(k.Get(1, 1), 12 * EI / (L * L * L), 1e-12);
    EXPECT_NEAR(k.Get(2, 2), E0 * A0 / L, 1e-9);
    EXPECT_NEAR(k.Get(1, 3), -6 * EI / (L * L), 1e-9);
    EXPECT_NEAR(k.Get(1, 2), 0, 1e-9);
}

// ---- the example solved -------------------------------------------------------------------

TEST_F(Poutre2DTest, ExampleSolvesToTheCantileverFormulas)
{
    ASSERT_TRUE(resoudre(*p));
    EXPECT_TRUE(recorder().messages.empty());
    const double L = 1000, P = 100;
    // v2 = -100 x 1e9 / (3 x 2.6666e9) ≈ -12.5 mm and t2 = -100 x 1e6 / (2 x 2.6666e9) ≈ -0.01875.
    const double v2 = -P * L * L * L / (3 * EI), t2 = -P * L * L / (2 * EI);

    // Deplacements fills cResult as table kind 11, with one row per node.
    p->Deplacements();
    const cArray& d = *p->cResult;
    EXPECT_EQ(d.quoi, 11);
    EXPECT_EQ(d.TitreCol, (std::vector<std::string>{"Displts", "dx [mm]", "dy [mm]", "dMz"}));
    EXPECT_EQ(d.largCol, (std::vector<std::int64_t>{80, 91, 91, 91}));
    EXPECT_EQ(d.FormatCol[0], "08-######0");
    EXPECT_FALSE(d.bEditable);
    EXPECT_EQ(lignes(d)[0], (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(proche(d.Get(2, 1), 0));
    EXPECT_TRUE(proche(d.Get(2, 2), v2));
    EXPECT_NEAR(d.Get(2, 2), -12.5, 0.01);
    EXPECT_TRUE(proche(d.Get(2, 3), t2));

    // Reactions reuses cResult as kind 13. There is one row per support: the node, then Rx = 0, Ry
    // = P and Mz = PL = 1e5.
    p->Reactions();
    const cArray& re = *p->cResult;
    EXPECT_EQ(re.quoi, 13);
    EXPECT_EQ(re.TitreCol, (std::vector<std::string>{"Reactions", "Node", "Rx [N]", "Ry [N]", "Rz [N.mm]"}));
    EXPECT_EQ(re.largCol, (std::vector<std::int64_t>{80, 80, 91, 91, 91}));
    EXPECT_EQ(re.FormatCol[4], "16-##########0.000");
    ASSERT_EQ(re.NbLignes(), 1);
    EXPECT_EQ(re.Get(1, 1), 1);
    EXPECT_TRUE(proche(re.Get(1, 2), 0, 1e-9, 1e-9));
    EXPECT_TRUE(proche(re.Get(1, 3), P));
    EXPECT_TRUE(proche(re.Get(1, 4), P * L));

    // r[4] and r[5] are node 2's v and rotation, r[6] the element length, and r[7..10] the ends'
    // x1, y1, x2, y2.
    p->DpltElem(1, r);
    EXPECT_TRUE(proche(r[4], v2));
    EXPECT_TRUE(proche(r[5], t2));
    EXPECT_EQ(r[6], L);
    EXPECT_EQ((std::vector<double>{r[7], r[8], r[9], r[10]}), (std::vector<double>{0, 0, 1000, 0}));
    // EffortElem overwrites r[0..5] with the end forces N1, V1, M1, N2, V2, M2. Here these are 0,
    // P, PL at the support and 0, -P, 0 at the tip. Every test calls it just after DpltElem on the
    // same array.
    p->EffortElem(1, r);
    EXPECT_NEAR(r[0], 0, 1e-9);
    EXPECT_TRUE(proche(r[1], P));
    EXPECT_TRUE(proche(r[2], P * L));
    EXPECT_NEAR(r[3], 0, 1e-9);
    EXPECT_TRUE(proche(r[4], -P));
    EXPECT_NEAR(r[5], 0, 1e-6);

    p->ContElem(1, r);
    // sB = PL·v/I = 1e5 x 10 / 13333 ≈ 75.0 N/mm², and the shear is P/A = 100/400 = 0.25.
    const double sB = P * L * V0 / I0;
    EXPECT_NEAR(r[0], 0, 1e-12);
    EXPECT_TRUE(proche(r[1], 0.25));
    EXPECT_TRUE(proche(r[3], sB));
    EXPECT_EQ(r[5], L);
    // Slot 7 combines bending and shear as sqrt(sB² + 3τ²), so it exceeds the bending alone.
    EXPECT_TRUE(proche(r[7], std::sqrt(sB * sB + 3 * 0.25 * 0.25)));
    EXPECT_GT(r[7], r[3]);

    // Contraintes fills cResult as kind 12, with one row per member and the largest bending in
    // column 3.
    p->Contraintes();
    const cArray& s = *p->cResult;
    EXPECT_EQ(s.quoi, 12);
    EXPECT_EQ(s.TitreCol, (std::vector<std::string>{"Stresses", "normal [N/mm2]", "Slicing [N/mm2]",
                                                    "Max. bending [N/mm2]", "von Mises [N/mm2]"}));
    EXPECT_EQ(s.largCol, (std::vector<std::int64_t>{80, 125, 130, 145, 135}));
    ASSERT_EQ(s.NbLignes(), 1);
    EXPECT_TRUE(proche(s.Get(1, 3), sB));
    EXPECT_TRUE(proche(p->ContrainteMax(), std::sqrt(sB * sB + 3 * 0.25 * 0.25)));

    // The bending stress at the ends of the element, and at a point between.
    p->ContElemX(1, r, 0);
    // The third argument is a fraction along the element. The moment is P(L - xL), so 0 gives PL,
    // 1 gives nothing, 0.25 gives 0.75 PL, and the shear stays at 0.25 throughout.
    EXPECT_TRUE(proche(r[3], sB));
    p->ContElemX(1, r, 1);
    EXPECT_NEAR(r[3], 0, 1e-6);
    p->ContElemX(1, r, 0.25);
    EXPECT_TRUE(proche(r[3], 0.75 * sB, 1e-8));
    EXPECT_TRUE(proche(r[1], 0.25));
}

// Cantilever fixed at (0, 0), tip at L (cos a, sin a), tip load (Fx, Fy):
// the axial part PL/EA and the transverse part PL^3/3EI turned back into
// global axes; the end forces in the member's axes.
TEST_F(Poutre2DTest, InclinedCantileversAgainstBeamTheory)
{
    // inverse enters the same member from node 2 to node 1, which turns its local axes end for
    // end.
    struct Case {
        double degres, fx, fy;
        bool inverse;
    };
    const double L = 1000;
    for (const Case& c : {Case{0, 0, -100, false}, Case{30, 0, -100, false}, Case{30, 50, 0, false},
                          Case{90, 30, -40, false}, Case{135, 30, -40, false}, Case{210, -20, 70, false},
                          Case{-60, 10, 10, false}, Case{30, 30, -40, true}, Case{135, 0, -100, true}}) {
        SCOPED_TRACE(c.degres);
        const double a = c.degres * std::numbers::pi / 180;
        const double co = std::cos(a), si = std::sin(a);
        // The tip lies at L(cos a, sin a). At 30°, for instance, it is at (866.0, 500.0).
        const double x2 = L * co, y2 = L * si;
        donnees(*p, {{0, 0}, {x2, y2}}, {c.inverse ? membre(2, 1) : membre(1, 2)}, {{2, c.fx, c.fy, 0}},
                {{1, 1, 1, 1}});
        ASSERT_TRUE(resoudre(*p));
        const double Pa = c.fx * co + c.fy * si; // along the member, away from the support
        const double Pt = -c.fx * si + c.fy * co; // across it
        const double da = Pa * L / (E0 * A0), dt = Pt * L * L * L / (3 * EI), th = Pt * L * L / (2 * EI);
        // One part can vanish (da = 0 at 0° under pure Fy), so the tolerance scales with the sum
        // of both parts.
        const double echelle = std::fabs(dt) + std::fabs(da);
        // The local axial and transverse motions are rotated back to global axes: u = da cos - dt
        // sin and v = da sin + dt cos. In the plane the rotation is the same in both frames.
        EXPECT_NEAR(p->FindDeplacementU(2, 1), da * co - dt * si, 1e-7 * echelle);
        EXPECT_NEAR(p->FindDeplacementU(2, 2), da * si + dt * co, 1e-7 * echelle);
        EXPECT_NEAR(p->FindDeplacementU(2, 3), th, 1e-7 * std::fabs(th));

        p->Reactions();
        EXPECT_NEAR(p->cResult->Get(1, 2), -c.fx, 1e-8);
        EXPECT_NEAR(p->cResult->Get(1, 3), -c.fy, 1e-8);
        // The support moment balances the tip load's moment about the origin, x2·fy - y2·fx. At
        // 30° under Fy = -100 this is -(866.0 x -100) ≈ 86603.
        EXPECT_NEAR(p->cResult->Get(1, 4), -(x2 * c.fy - y2 * c.fx), 1e-5);

        // End forces in the member's axes; a reversed member sees them from
        // its other end.
        p->DpltElemU(1, r);
        p->EffortElemU(1, r);
        const double s = c.inverse ? -1 : 1;
        if (!c.inverse) {
            // At the fixed end the member pushes back with -Pa, -Pt and -Pt·L, and the free end
            // carries no moment.
            EXPECT_NEAR(r[0], -Pa, 1e-8);
            EXPECT_NEAR(r[1], -Pt, 1e-8);
            EXPECT_NEAR(r[2], -Pt * L, 1e-5);
            EXPECT_NEAR(r[5], 0, 1e-5);
        } else {
            EXPECT_NEAR(r[3], -s * Pa, 1e-8); // N2 at the support end
            EXPECT_NEAR(r[4], -s * Pt, 1e-8);
            EXPECT_NEAR(r[5], -Pt * L, 1e-5); // the support's moment, whatever the direction
            EXPECT_NEAR(r[2], 0, 1e-5);
        }
        p->ContElemU(1, r);
        // The stresses are the same whichever way the member is entered: Pa/A, |Pt|/A and
        // |Pt|·L·v/I.
        EXPECT_NEAR(r[0], Pa / A0, 1e-10);
        EXPECT_NEAR(r[1], std::fabs(Pt) / A0, 1e-10);
        EXPECT_NEAR(r[3], std::fabs(Pt) * L * V0 / I0, 1e-6);
    }
}

TEST_F(Poutre2DTest, PointLoadOnASupportedNodeEntersTheReaction)
{
    // Node 1 is fully fixed and also carries -50 N, so its vertical reaction is 100 + 50 = 150.
    donnees(*p, {{0, 0}, {1000, 0}}, {membre(1, 2)}, {{2, 0, -100, 0}, {1, 0, -50, 0}}, {{1, 1, 1, 1}});
    ASSERT_TRUE(resoudre(*p));
    p->Reactions();
    EXPECT_TRUE(proche(p->cResult->Get(1, 3), 150));
}

TEST_F(Poutre2DTest, SupportFlagsOtherThanOneBlockNothing)
{
    // Node 2 "supported" with flags of 2: not blocked; the sizes come from
    // the numbering, so the cantilever solves as without that row.
    donnees(*p, {{0, 0}, {1000, 0}}, {membre(1, 2)}, {{2, 0, -100, 0}}, {{1, 1, 1, 1}, {2, 0, 2, 0}});
    ASSERT_TRUE(resoudre(*p));
    // Only node 1's three flags of 1 block equations, so the reaction part keeps 3 rows.
    EXPECT_EQ(p->cVKR->NbLignes(), 3);
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 2), -100 * 1e9 / (3 * EI)));
    p->Reactions();
    // The node 2 support row still gets a reaction row, with zeros.
    EXPECT_EQ(lignes(*p->cResult)[1], (std::vector<double>{2, 0, 0, 0}));
}

// ---- distributed loads and self weight ------------------------------------------------------

// Deflection at x of a simply supported span L under a point load P at a.
double flecheAppuiSimple(double L, double P, double a, double x)
{
    // Past the load point the span is mirrored (a becomes L - a and x becomes L - x), so the
    // formula below, valid for x ≤ a, covers both sides.
    if (x > a)
        return flecheAppuiSimple(L, P, L - a, L - x);
    const double b = L - a;
    // Pbx(L² - b² - x²)/(6L·EI). For a load and point at midspan, b = x = L/2, which gives
    // PL³/48EI.
    return P * b * x * (L * L - b * b - x * x) / (6 * L * EI);
}

TEST_F(Poutre2DTest, SimplySupportedBeamUnderADistributedLoad)
{
    const double L = 3600, q = 2.5; // downward
    // Node 1 blocks u and v but leaves the rotation free; node 2 blocks only v. The downward load
    // is q = 2.5 N/mm over 3600 mm.
    donnees(*p, {{0, 0}, {L, 0}}, {membre(1, 2)}, {}, {{1, 1, 1, 0}, {2, 0, 1, 0}}, {{1, 0, -q, 0}});
    ASSERT_TRUE(resoudre(*p));

    // Exact reactions: half the load each.
    p->Reactions();
    // Each reaction is 2.5 x 3600 / 2 = 4500 N.
    EXPECT_TRUE(proche(p->cResult->Get(1, 3), q * L / 2));
    EXPECT_TRUE(proche(p->cResult->Get(2, 3), q * L / 2));
    EXPECT_NEAR(p->cResult->Get(1, 2), 0, 1e-9);

    // Midspan: interior node 5 (working node 6) lies at L/2.
    ASSERT_DOUBLE_EQ(p->cCORG->Get(6, 1), L / 2);
    // The sign is flipped so that downward deflection counts as positive.
    const double fleche = -p->FindDeplacement(6, 2);
    double lumped = 0;
    for (int k = 1; k <= 9; ++k)
        lumped += flecheAppuiSimple(L, q * L / 9, (2 * k - 1) * L / 18, L / 2);
    EXPECT_TRUE(proche(fleche, lumped, 1e-9));
    // The ten-element split stays within 1 % of the uniform-load formula
    // (it is 0.5 % above it).
    const double exact = 5 * q * L * L * L * L / (384 * EI);
    EXPECT_NEAR(fleche / exact, 1, 0.01);
    EXPECT_GT(fleche, exact);

    // End forces of the member: the reaction at node 1, no moment there.
    p->DpltElemU(1, r);
    // At member level the reported length is the whole member, 3600.
    EXPECT_EQ(r[6], L);
    EXPECT_NEAR(r[1], 0, 1e-12);
    // EffortElemU gives node 1's shear of qL/2 and a near-zero moment at the pin. Slot 6 then
    // holds the length of the member's last element, L/18 = 200.
    p->EffortElemU(1, r);
    EXPECT_NEAR(r[0], 0, 1e-9);
    EXPECT_TRUE(proche(r[1], q * L / 2, 1e-9));
    EXPECT_NEAR(r[2], 0, 1e-2);
    EXPECT_TRUE(proche(r[4], q * L / 2, 1e-9));
    EXPECT_NEAR(r[6], L / 18, 1e-9);

    // Largest bending moment, at midspan, of the lumped loads.
    double M = q * L / 2 * L / 2;
    // 4500 x 1800 = 8.1e6, minus the four 1000 N loads left of midspan at arms of 1600, 1200, 800
    // and 400 mm, gives M = 4.1e6 N·mm. The stress is then about 3075 N/mm².
    for (int k = 1; k <= 4; ++k)
        M -= q * L / 9 * (L / 2 - (2 * k - 1) * L / 18);
    p->ContElemU(1, r);
    EXPECT_TRUE(proche(r[3], M * V0 / I0, 1e-8));
    // Slot 6 of ContElemU falls in the middle third of the span, around the midspan maximum.
    EXPECT_GT(r[6], L / 3);
    EXPECT_LT(r[6], 2 * L / 3);
}

TEST_F(Poutre2DTest, SplitAndUnsplitCantileversSideBySide)
{
    // Member 1 carries a zero distributed load (split), member 2 nothing
    // (one element); both are the example cantilever.
    const double L = 1000, P = 100;
    // Two identical cantilevers lie 500 mm apart. Only member 1 has a distributed row, and since
    // its load is zero only the splitting differs.
    donnees(*p, {{0, 0}, {L, 0}, {0, 500}, {L, 500}}, {membre(1, 2), membre(3, 4)}, {{2, 0, -P, 0}, {4, 0, -P, 0}},
            {{1, 1, 1, 1}, {3, 1, 1, 1}}, {{1, 0, 0, 0}});
    ASSERT_TRUE(resoudre(*p));
    // 10 elements plus 1 gives 11, and 4 user nodes plus 9 interior nodes gives 13.
    EXPECT_EQ(p->NELT, 11);
    EXPECT_EQ(p->NNT, 13);
    EXPECT_EQ(p->cCONECu->Get(1, 8), -1);
    EXPECT_EQ(p->cCONECu->Get(2, 8), 11);

    for (int n : {2, 4}) {
        // Splitting leaves the tip values unchanged; both tips match PL³/3EI and PL²/2EI.
        EXPECT_TRUE(proche(p->FindDeplacementU(n, 2), -P * L * L * L / (3 * EI), 1e-9));
        EXPECT_TRUE(proche(p->FindDeplacementU(n, 3), -P * L * L / (2 * EI), 1e-9));
    }
    std::vector<double> split(21), whole(21);
    p->DpltElemU(1, split);
    p->DpltElemU(2, whole);
    // Slots 0 to 6 hold both members' end displacements and the member length L, so they agree.
    for (int i = 0; i <= 6; ++i)
        EXPECT_NEAR(split[i], whole[i], 1e-9) << i;
    p->EffortElemU(1, split);
    p->EffortElemU(2, whole);
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(split[i], whole[i], 1e-6) << i;
    EXPECT_NEAR(split[6], L / 18, 1e-9); // the tenth element's length
    EXPECT_EQ(whole[6], L);

    p->ContElemU(1, split);
    p->ContElemU(2, whole);
    // The normal, shear, bending and von Mises stresses agree; only the position slots differ.
    for (int i : {0, 1, 3, 7})
        EXPECT_NEAR(split[i], whole[i], 1e-8) << i;
    // Largest bending at the fixed end: the far end of the first element of
    // the split member, the whole length of the other.
    EXPECT_NEAR(split[6], L / 18, 1e-9);
    EXPECT_EQ(whole[6], L);
    EXPECT_NEAR(split[5], L / 18, 1e-9);

    // There is one stress row per member, and the two members' rows are equal.
    p->Contraintes();
    EXPECT_EQ(p->cResult->NbLignes(), 2);
    for (int c = 1; c <= 4; ++c)
        EXPECT_NEAR(p->cResult->Get(1, c), p->cResult->Get(2, c), 1e-8);
}

TEST_F(Poutre2DTest, CantileverUnderSelfWeightAndTipLoad)
{
    const double L = 1000, P = 100;
    // 7.8 x 1000 x 400 x 9810 / 1e9 = 30.6072 N.
    const double W = RHO0 * L * A0 * 9810 / 1e9;
    // Solved as the self-weight case; section and Densite keep their document values afterwards.
    ASSERT_TRUE(resoudre(*p, true));
    EXPECT_EQ(p->section, 1);
    EXPECT_EQ(p->Densite, 7.8);
    p->Reactions();
    // The vertical reaction is 100 + 30.6 N.
    EXPECT_TRUE(proche(p->cResult->Get(1, 3), P + W));
    // The arms (2k-1)L/18 for k = 1 to 9 sum to 81L/18, so their average is 9L/18 = L/2.
    EXPECT_TRUE(proche(p->cResult->Get(1, 4), P * L + W * L / 2)); // the nine shares average L/2
    double tip = -P * L * L * L / (3 * EI);
    for (int k = 1; k <= 9; ++k) {
        const double a = (2 * k - 1) * L / 18;
        // The tip deflection of a cantilever under a point load W/9 at a is (W/9)a²(3L - a)/6EI.
        tip -= W / 9 * a * a * (3 * L - a) / (6 * EI);
    }
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 2), tip, 1e-9));
    // Larger than the tip load alone, a little less than the uniform weight
    // formula W L^3 / 8 EI adds.
    EXPECT_LT(p->FindDeplacementU(2, 2), -P * L * L * L / (3 * EI));
}

TEST_F(Poutre2DTest, MemberInTensionKeepsItsSignWhenSplit)
{
    // A 400 N pull along the axis on a split member that has no transverse load.
    donnees(*p, {{0, 0}, {1000, 0}}, {membre(1, 2)}, {{2, 400, 0, 0}}, {{1, 1, 1, 1}}, {{1, 0, 0, 0}});
    ASSERT_TRUE(resoudre(*p));
    p->ContElemU(1, r);
    // The normal stress is 400/400 = 1, positive in tension, and von Mises matches it.
    EXPECT_TRUE(proche(r[0], 1.0, 1e-9));
    EXPECT_EQ(r[6], 0); // no bending anywhere
    EXPECT_NEAR(r[7], 1.0, 1e-9);
    p->DpltElemU(1, r);
    p->EffortElemU(1, r);
    // The member's end forces are -400 at the fixed end and +400 at the tip.
    EXPECT_NEAR(r[0], -400, 1e-8);
    EXPECT_NEAR(r[3], 400, 1e-8);
}

// ---- faults that never reach the stiffness -----------------------------------------------------

TEST_F(Poutre2DTest, ZeroLengthMemberIsRefusedWhateverTheCheckSetting)
{
    struct Case {
        Rows noeuds;
        Rows membres;
        std::string message;
    };
    for (std::int64_t verif : {0, 1})
        for (const Case& c :
             {Case{{{0, 0}, {0, 0}}, {membre(1, 2)}, "Two nodes have same the co-ordinates.: \r1\r2"},
              Case{{{0, 0}, {1000, 0}}, {membre(2, 2)}, "A elem is fixed with a impossible node.: 1"},
              Case{{{0, 0}, {1000, 0}}, {membre(1, 7)}, "A elem is fixed with a impossible node.: 1"}}) {
            recorder().clear();
            donnees(*p, c.noeuds, c.membres, {{2, 0, -100, 0}}, {{1, 1, 1, 1}});
            p->PrefVerifData = verif;
            // On refusal CalculSysteme returns 0 and leaves bCalcul false.
            EXPECT_EQ(p->CalculSysteme(), 0);
            EXPECT_FALSE(p->bCalcul);
            // Each setting yields exactly one message. The refusal's own wording is checked only
            // with the checks off, because with the checks on they speak first.
            ASSERT_EQ(recorder().messages.size(), 1u) << verif;
            if (verif == 0) {
                EXPECT_EQ(recorder().messages[0], c.message);
            }
        }
    // A member so short that its split pieces have no length.
    recorder().clear();
    // The member is 2e-10 long; with self weight its end pieces would be L/18 ≈ 1.1e-11.
    donnees(*p, {{0, 0}, {2e-10, 0}}, {membre(1, 2)}, {{2, 0, -100, 0}}, {{1, 1, 1, 1}});
    p->PrefVerifData = 0;
    p->Pesanteur = 1;
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_EQ(recorder().messages, (std::vector<std::string>{"Two nodes have same the co-ordinates.: \r1\r2"}));
}

// With the checks on they run first and speak in their own order; a member
// they let through without length is refused after them, once.
TEST_F(Poutre2DTest, WithTheChecksOnTheirMessagesComeFirst)
{
    struct Case {
        Rows noeuds;
        Rows membres;
        Rows charges;
        std::vector<std::string> messages;
    };
    // The message lists the two node numbers, each after a carriage return.
    const std::string memes = "Two nodes have same the co-ordinates.: \r";
    for (const Case& c :
         {// Node check: nodes 1 and 2 coincide, before member 2's nodes 3 and 4.
          Case{{{0, 0}, {0, 0}, {1000, 0}, {1000, 0}},
               {membre(1, 3), membre(3, 4), membre(2, 3)},
               {{3, 0, -1, 0}},
               {memes + "1\r2"}},
          // Element check: the last member with an impossible node is named.
          Case{{{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}},
               {membre(1, 5), membre(2, 6)},
               {{2, 0, -1, 0}},
               {"A elem is fixed with a impossible node.: 2"}},
          // One node only: the node check's own message.
          Case{{{0, 0}}, {membre(1, 2)}, {{1, 0, -1, 0}}, {"You must define two nodes"}},
          // Distinct for the node check, without length for the member:
          // the checks pass (the no-load warning shows once), then the refusal.
          Case{{{0.4e-10, 0}, {0.6e-10, 0}}, {membre(1, 2)}, {}, {"You must define one force", memes + "1\r2"}}}) {
        recorder().clear();
        donnees(*p, c.noeuds, c.membres, c.charges, {{1, 1, 1, 1}});
        p->PrefVerifData = 1;
        EXPECT_EQ(p->CalculSysteme(), 0);
        EXPECT_FALSE(p->bCalcul);
        // The whole message list is compared, so both the order and the count matter.
        EXPECT_EQ(recorder().messages, c.messages);
    }
}

TEST_F(Poutre2DTest, SplitMembersBeyondTheDenseLimitSolve)
{
    // 600 weighted members in a chain: 6001 working nodes, 18000 equations,
    // beyond what a dense system could hold; the sparse one solves them.
    Rows noeuds, membres;
    // 601 nodes spaced 100 mm apart, joined by 600 members and fixed at node 1.
    for (int i = 0; i <= 600; ++i)
        noeuds.push_back({100.0 * i, 0});
    for (int i = 1; i <= 600; ++i)
        membres.push_back(membre(i, i + 1));
    donnees(*p, noeuds, membres, {}, {{1, 1, 1, 1}});
    p->PrefVerifData = 0;
    // Unsplit: 601 x 3 - 3 = 1800 equations. With no point load and the checks off, nothing is
    // reported.
    EXPECT_EQ(p->CalculSysteme(), 1); // 1800 equations solve
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(recorder().messages, (std::vector<std::string>{}));
    // Self weight adds 9 interior nodes per member: 601 + 5400 = 6001 nodes, and 18003 - 3 = 18000
    // equations.
    p->Pesanteur = 1;
    recorder().clear();
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(p->cUNO->NbLignes(), 18000);
    EXPECT_EQ(recorder().messages, (std::vector<std::string>{}));
}

TEST_F(Poutre2DTest, MemberWithoutWorkingElementsGivesZeros)
{
    ASSERT_TRUE(resoudre(*p));
    // A member added after the solve: link 0.
    p->cCONECu->AddLigne(2);
    // The new member copies the example row, link 0 included, so no working element backs it.
    for (int c = 1; c <= 8; ++c)
        p->cCONECu->Put(2, c, membre(1, 2)[c - 1]);
    p->NELTu = 2;
    recorder().clear();
    using Requete = void (Poutre2D::*)(std::int64_t, std::vector<double>&);
    for (Requete query :
         {Requete{&Poutre2D::DpltElemU}, Requete{&Poutre2D::EffortElemU}, Requete{&Poutre2D::ContElemU}}) {
        // Every slot starts at 9 so the check below shows that slots 0 to 10 are really
        // overwritten with zeros.
        std::vector<double> v(21, 9.0);
        ((*p).*query)(2, v);
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(v[i], 0) << i;
    }
    p->Contraintes();
    EXPECT_EQ(lignes(*p->cResult)[1], (std::vector<double>{0, 0, 0, 0}));
    const double sB = 100 * 1000 * V0 / I0;
    // The largest stress is still the example member's; the zero row changes nothing.
    EXPECT_TRUE(proche(p->ContrainteMax(), std::sqrt(sB * sB + 3 * 0.25 * 0.25)));
    // A link that names elements the working tables do not hold.
    p->cCONECu->Put(2, 8, -1);
    // A link of -1 names split elements the working tables do not hold. The query gives a zero
    // stress and no beep.
    std::vector<double> v(21, 9.0);
    p->ContElemU(2, v);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Poutre2DTest, ShortResultArraysAreGrown)
{
    ASSERT_TRUE(resoudre(*p));
    // A 9-slot array is grown to kResultSize. Slot 9 is then x2 = 1000, the second end coordinate.
    std::vector<double> v(9, 0.0);
    p->DpltElem(1, v);
    ASSERT_EQ(v.size(), Poutre2D::kResultSize);
    EXPECT_EQ(v[9], 1000);
}

// ---- save and reload ----------------------------------------------------------------------------

TEST_F(Poutre2DTest, SolvedFrameSurvivesSaveAndReload)
{
    // An L-shaped frame: a loaded beam (split) on an unloaded column.
    donnees(*p, {{0, 0}, {0, 3000}, {4000, 3000}}, {membre(1, 2), membre(2, 3)}, {{3, 0, -500, 0}},
            {{1, 1, 1, 1}, {3, 0, 1, 0}}, {{2, 0, -1.5, 0}});
    ASSERT_TRUE(resoudre(*p));
    // The result tables are kept for comparison after the reload.
    const std::vector<Rows> avant = tablesResultats(*p);
    // Equilibrium: the vertical reactions carry the point and distributed loads.
    EXPECT_TRUE(proche(avant[2][0][2] + avant[2][1][2], 500 + 1.5 * 4000, 1e-9));

    const std::string octets = enregistrer(*p);
    // The preference units are changed before reading. After the reload the file's N and mm take
    // their place.
    Module1::PrefUniteF = "lbf";
    Module1::PrefUniteLg = "in";
    auto q = relire<Poutre2D>(octets, 4);
    EXPECT_TRUE(q->bCalcul);
    EXPECT_EQ(Module1::PrefUniteF, "N");
    EXPECT_EQ(q->cCORGu->TitreCol[1], "x [mm]");
    // The member and node tables, links included, come back exactly.
    EXPECT_EQ(lignes(*q->cCONECu), lignes(*p->cCONECu));
    EXPECT_EQ(lignes(*q->cCORGu), lignes(*p->cCORGu));
    // The results and the largest stress come back equal without a new solve, as bCalcul shows.
    EXPECT_EQ(tablesResultats(*q), avant);
    EXPECT_EQ(q->ContrainteMax(), p->ContrainteMax());
    // Both members, the split beam and the whole column, give exactly the same displacement and
    // force arrays.
    for (std::int64_t m : {1, 2}) {
        std::vector<double> a(21), b(21);
        p->DpltElemU(m, a);
        q->DpltElemU(m, b);
        EXPECT_EQ(a, b);
        p->EffortElemU(m, a);
        q->EffortElemU(m, b);
        EXPECT_EQ(a, b);
    }
}

TEST_F(Poutre2DTest, FileWrittenInOtherUnitsShowsThemInTheHeadings)
{
    p->UniteF = "ton";
    p->UniteLg = "m";
    const std::string octets = enregistrer(*p);
    auto q = relire<Poutre2D>(octets);
    // The saved units reach the headings: Young [ton/m2].
    EXPECT_EQ(q->cCONECu->TitreCol[3], "Young [ton/m2]");
    EXPECT_EQ(q->cFREPu->NbColonnes(), 4);
    EXPECT_EQ(q->cCORP->NbColonnes(), 2);
    // An unsolved document reloads as unsolved.
    EXPECT_FALSE(q->bCalcul);
}

} // namespace
