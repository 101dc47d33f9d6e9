// Space frame: example document, headings, checks, splitting, local axes,
// stiffness, cantilevers along each axis, torsion, an L-shaped frame, a
// simply supported member under a distributed load, member end values and
// stresses, result tables, save and reload.
#include "elements/Poutre3D.h"

#include "tests/elements/PoutreTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using namespace poutretest;

namespace {

using V3 = std::array<double, 3>;

// Default characteristics that every membre() row carries unless a Section overrides them. They
// equal the example document's member row, so the closed-form checks below can use them directly.
constexpr double E0 = 200000, G0 = 80000, A0 = 400, I0 = 13333;

// Holds the characteristics of one member row in the order membre() writes them. The defaults
// reproduce the example member: E 200000, G 80000, A 400, both inertias 13333, fibres 14, 10 and
// 10, and specific gravity 7.8.
struct Section {
    double E = E0, G = G0, A = A0, Iv = I0, Iw = I0, fu = 14, fv = 10, fw = 10, rho = 7.8;
};

// Builds a 13-value connectivity row: two user node numbers, the nine characteristics, then two
// zeros. As the splitting tests show, DimMatCalcul later overwrites the twelfth value with the
// member's first working element, negated when the member was split into ten.
std::vector<double> membre(double n1, double n2, const Section& s = {})
{
    return {n1, n2, s.E, s.G, s.A, s.Iv, s.Iw, s.fu, s.fv, s.fw, s.rho, 0, 0};
}

double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// Right-handed cross product, so cross({1,0,0},{0,1,0}) gives {0,0,1}. It checks that the local
// frame is right-handed and gives the tip moment tip × F that a support must resist.
V3 cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 scale(const V3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
V3 add(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// Each test starts from a fresh document holding the example cantilever. r is a scratch buffer of
// 21 values that the member queries reuse; it is large enough for the indices 0 to 16 read below.
class Poutre3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings are applied before the document is built, because its headings depend on the
        // digit and unit settings, as the width tests show.
        reglagesParDefaut();
        p = nouveau<Poutre3D>();
    }
    // FindDeplacementU takes a user node number and a degree of freedom 1 to 6. Here 1 to 3 are
    // the global translations; rotation() reads 4 to 6, the rotations about x, y and z.
    V3 deplacement(std::int64_t n) const
    {
        return {p->FindDeplacementU(n, 1), p->FindDeplacementU(n, 2), p->FindDeplacementU(n, 3)};
    }
    V3 rotation(std::int64_t n) const
    {
        return {p->FindDeplacementU(n, 4), p->FindDeplacementU(n, 5), p->FindDeplacementU(n, 6)};
    }
    std::shared_ptr<Poutre3D> p;
    std::vector<double> r = std::vector<double>(21, 0.0);
};

void expectNear(const V3& a, const V3& b, double tol)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], tol) << "component " << k;
}

// ---- new document -------------------------------------------------------------------

TEST_F(Poutre3DTest, NewDocumentHoldsTheExampleCantilever)
{
    // Six degrees of freedom per node and two nodes per element, so each element carries 12
    // unknowns.
    EXPECT_EQ(p->TypePb, 23);
    EXPECT_EQ(p->TitrePb, "Beams 3D");
    EXPECT_EQ(p->NDIM, 3);
    EXPECT_EQ(p->NNEL, 2);
    EXPECT_EQ(p->NDLN, 6);
    // The example member runs 1000 mm along x from the origin. It has a tip load of -10 N in both
    // y and z, and node 1 is blocked on all six freedoms. The fourth coordinate value is filled
    // only once working nodes are numbered.
    EXPECT_EQ(lignes(*p->cCORGu), (Rows{{0, 0, 0, 0}, {1000, 0, 0, 0}}));
    EXPECT_EQ(lignes(*p->cCONECu), (Rows{{1, 2, 200000, 80000, 400, 13333, 13333, 14, 10, 10, 7.8, 0, 0}}));
    EXPECT_EQ(lignes(*p->cFEXTu), (Rows{{2, 0, -10, -10, 0, 0, 0}}));
    EXPECT_EQ(lignes(*p->cREACu), (Rows{{1, 1, 1, 1, 1, 1, 1}}));
    EXPECT_EQ(p->Densite, 7.8);
    EXPECT_EQ(p->poisson, 0.2);
    EXPECT_EQ(p->Pesanteur, 0);

    // Describes one table of a new document: its kind code, whether the user may edit it, and its
    // starting size. The distributed-load and extra-body tables start empty.
    struct Kind {
        const cArray* t;
        std::int64_t quoi;
        bool editable;
        std::int64_t rows, cols;
    };
    for (const Kind& k : {Kind{p->cCORGu.get(), 1, true, 2, 4}, Kind{p->cCONECu.get(), 2, true, 1, 13},
                          Kind{p->cFEXTu.get(), 3, true, 1, 7}, Kind{p->cFREPu.get(), 5, true, 0, 7},
                          Kind{p->cREACu.get(), 4, true, 1, 7}, Kind{p->cCORP.get(), 6, true, 0, 3},
                          Kind{p->cResult.get(), 0, false, 2, 6}}) {
        EXPECT_EQ(k.t->quoi, k.quoi);
        EXPECT_EQ(k.t->bEditable, k.editable);
        EXPECT_EQ(k.t->NbLignes(), k.rows);
        EXPECT_EQ(k.t->NbColonnes(), k.cols);
    }
    // The element displacement vector holds 2 nodes × 6 freedoms.
    EXPECT_EQ(p->cVEE->NbLignes(), 12);
}

// ---- headings -------------------------------------------------------------------------

TEST_F(Poutre3DTest, HeadingsWithTheDefaultSettings)
{
    // The fifth heading belongs to the hidden working-node column, which has width 0.
    EXPECT_EQ(p->cCORGu->TitreCol, (std::vector<std::string>{"Nodes", "x [mm]", "y [mm]", "z [mm]", "N° noeud cCORG"}));
    EXPECT_EQ(p->cCORGu->largCol, (std::vector<std::int64_t>{80, 91, 91, 91, 0}));
    EXPECT_EQ(p->cCORGu->FormatCol[1], "12-######0.000");
    EXPECT_EQ(
        p->cCONECu->TitreCol,
        (std::vector<std::string>{"Elements", "Node 1", "Node 2", "Young [N/mm2]", "G modulus [N/mm2]", "Section [mm2]",
                                  "Inertia to v [mm4]", "Inertia to w [mm4]", "Ext. fibre/u [mm]", "Ext. fibre/v [mm]",
                                  "Ext. fibre/w [mm]", "SpecG", "1er elem", ""}));
    EXPECT_EQ(p->cCONECu->largCol,
              (std::vector<std::int64_t>{80, 80, 80, 120, 130, 100, 115, 115, 110, 110, 110, 91, 0, 0}));
    EXPECT_EQ(p->cCONECu->FormatCol[3], "12-##########0");
    EXPECT_EQ(p->cCONECu->FormatCol[4], "12-##########0");
    EXPECT_EQ(p->cCONECu->FormatCol[6], "16-##########0.000");
    EXPECT_EQ(p->cCONECu->FormatCol[13], "");
    EXPECT_EQ(p->cFEXTu->TitreCol,
              (std::vector<std::string>{"Pt Load", "Node", "Fx [N]", "Fy [N]", "Fz [N]", "Mx", "My", "Mz"}));
    EXPECT_EQ(p->cFREPu->TitreCol,
              (std::vector<std::string>{"Repart. L.", "Elements", "Fx [N/mm]", "Fy [N/mm]", "Fz [N/mm]", "", "", ""}));
    EXPECT_EQ(p->cFREPu->largCol, (std::vector<std::int64_t>{80, 80, 91, 91, 91, 0, 0, 0}));
    EXPECT_EQ(p->cREACu->TitreCol,
              (std::vector<std::string>{"Reactions", "Node", "Rx", "Ry", "Rz", "RMx", "RMy", "RMz"}));
    EXPECT_EQ(p->cREACu->largCol, (std::vector<std::int64_t>{80, 80, 91, 91, 91, 91, 91, 91}));
    EXPECT_EQ(p->cREACu->FormatCol[2], "08-######0");
}

// e and d are the integer and decimal digit settings. The remaining fields are the expected widths
// of a coordinate column, the Young and Section columns, and a support-flag column.
TEST_F(Poutre3DTest, ColumnWidthsFollowTheDigitSettings)
{
    struct Case {
        std::int64_t e, d, coord, young, section, appui;
    };
    // At 8 and 3 the defaults apply. At 5 and 0 coordinates drop to an 80 floor and support flags
    // narrow to 49 while Young and Section keep 120 and 100. At 20 and 6 every computed width
    // reaches 196. The node and hidden columns never move.
    for (const Case& c :
         {Case{8, 3, 91, 120, 100, 91}, Case{5, 0, 80, 120, 100, 49}, Case{20, 6, 196, 196, 196, 196}}) {
        // These preferences are static and are read by InitEntete, so each case rebuilds the
        // headings after changing them.
        Module1::prefNbDigitEntier = c.e;
        Module1::prefNbDigitDeci = c.d;
        p->InitEntete();
        SCOPED_TRACE(c.e);
        EXPECT_EQ(p->cCORGu->largCol[3], c.coord);
        EXPECT_EQ(p->cCONECu->largCol[3], c.young);
        EXPECT_EQ(p->cCONECu->largCol[5], c.section);
        EXPECT_EQ(p->cFEXTu->largCol[7], c.coord);
        EXPECT_EQ(p->cREACu->largCol[7], c.appui);
        EXPECT_EQ(p->cCONECu->largCol[1], 80);
        EXPECT_EQ(p->cCONECu->largCol[12], 0);
        EXPECT_EQ(p->cCORGu->largCol[4], 0);
    }
}

// The distributed-load table's kind and editability are spoiled first to show that InitEntete
// restores them along with the titles.
TEST_F(Poutre3DTest, HeadingsTakeOtherUnitsAndChangeNoCell)
{
    p->cFREPu->quoi = 0;
    p->cFREPu->bEditable = false;
    p->UniteF = "ton";
    p->UniteLg = "m";
    const Rows avant = lignes(*p->cCONECu);
    p->InitEntete();
    // A load per length takes force over length units, and a modulus takes force over length
    // squared. The cells keep their numbers: only headings change.
    EXPECT_EQ(p->cFREPu->TitreCol[2], "Fx [ton/m]");
    EXPECT_EQ(p->cFREPu->TitreCol[4], "Fz [ton/m]");
    EXPECT_EQ(p->cCONECu->TitreCol[3], "Young [ton/m2]");
    EXPECT_EQ(p->cCONECu->TitreCol[4], "G modulus [ton/m2]");
    EXPECT_EQ(p->cFREPu->quoi, 5);
    EXPECT_TRUE(p->cFREPu->bEditable);
    EXPECT_EQ(lignes(*p->cCONECu), avant);
}

// ---- checks -----------------------------------------------------------------------------

TEST_F(Poutre3DTest, DegreeOfFreedomCheck)
{
    // The recorder collects the messages the checks would show, and a passing check adds none.
    EXPECT_TRUE(p->VerifDDL()); // 6 + 6 = 12
    EXPECT_TRUE(p->VerifData());
    EXPECT_TRUE(recorder().messages.empty());

    // A third node without member or support: 6 + 6 < 18.
    donnees(*p, {{0, 0, 0}, {1000, 0, 0}, {0, 500, 0}}, {membre(1, 2)}, {{2, 0, -10, 0, 0, 0, 0}},
            {{1, 1, 1, 1, 1, 1, 1}});
    // The third node adds six unknowns that no member and no support touch, so the count fails
    // with the message below.
    EXPECT_FALSE(p->VerifDDL());
    EXPECT_EQ(recorder().messages,
              (std::vector<std::string>{"The structure is too deformable, or not sufficiently blocked."}));
    // A support on it counts, though no member uses the node.
    recorder().clear();
    donnees(*p, {{0, 0, 0}, {1000, 0, 0}, {0, 500, 0}}, {membre(1, 2)}, {{2, 0, -10, 0, 0, 0, 0}},
            {{1, 1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1, 1}});
    // A support row alone is enough for the count to pass, even though no member reaches node 3.
    EXPECT_TRUE(p->VerifDDL());
}

TEST_F(Poutre3DTest, CharacteristicsCheck)
{
    // Columns 3 to 11 are the nine characteristics. A fresh three-member document is built each
    // time so that only member 3 holds the zero, and the message names that member's row.
    for (std::int64_t col = 3; col <= 11; ++col) {
        recorder().clear();
        donnees(*p, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}}, {membre(1, 2), membre(2, 3), membre(3, 4)},
                {{4, 0, -1, 0, 0, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}});
        p->cCONECu->Put(3, col, 0);
        SCOPED_TRACE(col);
        if (col <= 10) {
            EXPECT_FALSE(p->VerifCarac());
            EXPECT_EQ(recorder().messages, (std::vector<std::string>{"One of elem characteristic is incorrect.: 3"}));
        } else {
            EXPECT_TRUE(p->VerifCarac()); // the specific gravity may be 0
        }
    }
    // Only a zero is shown to fail: a negative Young's modulus still passes VerifCarac.
    p->cCONECu->Put(1, 3, -1); // a negative modulus passes
    EXPECT_TRUE(p->VerifCarac());
}

// ---- working model -------------------------------------------------------------------------

TEST_F(Poutre3DTest, LoadedMemberIsSplitAfterAnUnloadedOne)
{
    // Member 2 is 18 mm along x and carries a distributed load of (0, -2, 0.5) per mm; member 1
    // carries nothing. Only the loaded member is split: 3 user nodes + 9 interior nodes = 12
    // working nodes, and 1 + 10 = 11 working elements.
    donnees(*p, {{0, 0, 0}, {0, 1000, 0}, {18, 1000, 0}}, {membre(1, 2), membre(2, 3)}, {}, {{1, 1, 1, 1, 1, 1, 1}},
            {{2, 0, -2, 0.5, 0, 0, 0}});
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->NNT, 12);
    EXPECT_EQ(p->NELT, 11);
    // Member 1 stays one element and starts at element 1. Member 2 starts at element 2, stored as
    // -2 to mark that it was split.
    EXPECT_EQ(p->cCONECu->Get(1, 12), 1);
    EXPECT_EQ(p->cCONECu->Get(2, 12), -2);
    // The third value of a working element names the user member it came from.
    EXPECT_EQ(lignes(*p->cCONEC)[0], (std::vector<double>{1, 2, 2 - 1}));
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(lignes(*p->cCONEC)[k], (std::vector<double>{double(k + 1), double(k + 2), 2}));
        // The nine interior nodes sit at the centres of nine 2 mm slices: x = 1, 3, ..., 17. The
        // ten elements are therefore 1, 2 (eight times) and 1 mm long.
        EXPECT_DOUBLE_EQ(p->cCORG->Get(k + 2, 1), 2.0 * k - 1); // x = 1, 3, ..., 17
        EXPECT_EQ(p->cCORG->Get(k + 2, 2), 1000);
        // Each interior node gets the load of one 2 mm slice: Fy = -2 × 2 = -4 and Fz = 0.5 × 2 =
        // 1. There are no moments.
        EXPECT_EQ(lignes(*p->cFEXT)[k - 1], (std::vector<double>{double(k + 2), 0, -4, 1, 0, 0, 0}));
    }
    EXPECT_EQ(lignes(*p->cCONEC)[10], (std::vector<double>{11, 12, 2}));
    EXPECT_EQ(p->NFEXT, 9);
    // There are 12 × 6 = 72 working unknowns. 6 of them are blocked at node 1, which leaves 66
    // free ones. The element stiffness is 12 × 12.
    EXPECT_EQ(p->cIVK->NbLignes(), 72);
    EXPECT_EQ(p->cVKG->NbLignes(), 66);
    EXPECT_EQ(p->cVKR->NbLignes(), 6);
    EXPECT_EQ(p->cVKE->NbLignes(), 12);
}

TEST_F(Poutre3DTest, WorkingNodesAreNumberedByFirstUse)
{
    donnees(*p, {{0, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {membre(5, 3)}, {{3, 0, -1, 0, 0, 0, 0}},
            {{5, 1, 1, 1, 1, 1, 1}});
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->cCORGu->Get(5, 4), 1);
    EXPECT_EQ(p->cCORGu->Get(3, 4), 2);
    EXPECT_EQ(p->cCORGu->Get(1, 4), 0);
    EXPECT_EQ(lignes(*p->cCONEC), (Rows{{1, 2, 1}}));
}

// Odd values are stored in section and Densite so the end of the test can show that building the
// working model leaves them untouched.
TEST_F(Poutre3DTest, SizesOfTheExampleWithAndWithoutSelfWeight)
{
    p->section = 2.5;
    p->Densite = 0.5;
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->NNT, 2);
    EXPECT_EQ(p->cIVK->NbLignes(), 12);
    EXPECT_EQ(p->cVKG->NbLignes(), 6);
    // In both cases shown, the global matrix has one more column than rows.
    EXPECT_EQ(p->cVKG->NbColonnes(), 7);
    EXPECT_EQ(p->cVKR->NbLignes(), 6);
    EXPECT_EQ(p->cVKR->NbColonnes(), 6);
    EXPECT_EQ(p->cUNO->NbLignes(), 6);

    // With self-weight on, the unloaded example member is split too: 2 + 9 = 11 nodes and 10
    // elements.
    p->Pesanteur = 1;
    ASSERT_TRUE(p->DimMatCalcul());
    EXPECT_EQ(p->NNT, 11);
    EXPECT_EQ(p->NELT, 10);
    EXPECT_EQ(p->cIVK->NbLignes(), 66);
    EXPECT_EQ(p->cVKG->NbLignes(), 60);
    EXPECT_EQ(p->cVKG->NbColonnes(), 61);
    EXPECT_EQ(p->cVKR->NbColonnes(), 60);
    // The member's weight as the model computes it from specific gravity 7.8, length 1000 and area
    // 400: about 30.61 N.
    const double W = 7.8 * 1000 * 400 * 9810 / 1e9;
    // The third value of a working load row is Fy, so the weight acts along -y, split equally over
    // the nine interior nodes (about -3.40 N each).
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(p->cFEXT->Get(k, 3), -W / 9, 1e-12);
    // The saved problem-wide values are the document's, not the member's.
    EXPECT_EQ(p->section, 2.5);
    EXPECT_EQ(p->Densite, 0.5);
}

// ---- local axes and stiffness -----------------------------------------------------------------

TEST_F(Poutre3DTest, LocalAxesFromTheMemberDirection)
{
    // d is the member direction; u, v and w are the expected rows of the 3×3 rotation. A
    // horizontal member keeps v as global +y. A member along ±y takes v from the x axis, as the
    // two vertical cases show.
    struct Case {
        V3 d, u, v, w;
    };
    const double s = 1 / std::sqrt(2.0);
    for (const Case& c :
         {Case{{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Case{{-1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
          Case{{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, Case{{0, 0, -1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
          Case{{0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, Case{{0, -1, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
          Case{{1, 1, 0}, {s, s, 0}, {-s, s, 0}, {0, 0, 1}}}) {
        // Any length serves, since only the direction sets the axes.
        const V3 end = scale(c.d, 700);
        donnees(*p, {{0, 0, 0}, {end[0], end[1], end[2]}}, {membre(1, 2)}, {}, {{1, 1, 1, 1, 1, 1, 1}});
        ASSERT_TRUE(p->DimMatCalcul());
        p->CalculKe(1);
        SCOPED_TRACE(testing::Message() << c.d[0] << " " << c.d[1] << " " << c.d[2]);
        const matrice& B = *p->cB;
        // cB is block diagonal. The same 3×3 rotation fills the four blocks for the translations
        // and rotations of both ends, at offsets 0, 3, 6 and 9.
        for (int n = 0; n < 12; n += 3)
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(B.Get(n + 1, n + k + 1), c.u[k], 1e-15);
                EXPECT_NEAR(B.Get(n + 2, n + k + 1), c.v[k], 1e-15);
                EXPECT_NEAR(B.Get(n + 3, n + k + 1), c.w[k], 1e-15);
            }
        EXPECT_EQ(B.Get(1, 4), 0); // translations and rotations do not mix
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j)
                EXPECT_EQ(p->cBT->Get(i, j), B.Get(j, i));
    }
    // Any direction: orthonormal, right-handed, w horizontal, v upward.
    donnees(*p, {{0, 0, 0}, {300, -400, 1200}}, {membre(1, 2)}, {}, {{1, 1, 1, 1, 1, 1, 1}});
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    V3 u, v, w;
    for (int k = 0; k < 3; ++k) {
        u[k] = p->cB->Get(1, k + 1);
        v[k] = p->cB->Get(2, k + 1);
        w[k] = p->cB->Get(3, k + 1);
    }
    // The member length is sqrt(300² + 400² + 1200²) = 1300, so u is the end point divided by
    // 1300.
    expectNear(u, {300.0 / 1300, -400.0 / 1300, 1200.0 / 1300}, 1e-15);
    expectNear(cross(u, v), w, 1e-15);
    EXPECT_NEAR(dot(v, v), 1, 1e-15);
    EXPECT_NEAR(dot(u, v), 0, 1e-15);
    // w is horizontal, so v, which lies in the vertical plane through the member, points upward.
    EXPECT_EQ(w[1], 0);
    EXPECT_GE(v[1], 0);
}

TEST_F(Poutre3DTest, StiffnessOfTheExampleMember)
{
    const double L = 1000;
    ASSERT_TRUE(p->DimMatCalcul());
    p->CalculKe(1);
    const matrice& k = *p->cVKE;
    // EA/L = 400 × 200000 / 1000 = 80000 N/mm.
    EXPECT_DOUBLE_EQ(k.Get(1, 1), 400 * 200000 / L);
    // The torsion constant is taken as Iv + Iw, so GJ/L = 80000 × 26666 / 1000.
    EXPECT_DOUBLE_EQ(k.Get(4, 4), 80000 * (13333.0 + 13333) / L);
    EXPECT_DOUBLE_EQ(k.Get(4, 10), -80000 * (13333.0 + 13333) / L);
    // The 6EI/L² coupling terms have opposite signs in the u-v and u-w planes, because a positive
    // v deflection pairs with a positive rotation about w, whereas a positive w deflection pairs
    // with a negative rotation about v.
    EXPECT_DOUBLE_EQ(k.Get(2, 6), 6 * E0 * I0 / (L * L));
    EXPECT_DOUBLE_EQ(k.Get(3, 5), -6 * E0 * I0 / (L * L));
    EXPECT_DOUBLE_EQ(k.Get(11, 11), 4 * E0 * I0 / L);
    EXPECT_DOUBLE_EQ(k.Get(5, 11), 2 * E0 * I0 / L);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j)
            EXPECT_EQ(k.Get(i, j), k.Get(j, i));
}

// ---- the example solved -------------------------------------------------------------------

TEST_F(Poutre3DTest, ExampleSolvesToTheCantileverFormulas)
{
    // The expected tip values: v = -PL³/3EI ≈ -1.2500 mm in both y and z, and th = PL²/2EI ≈
    // 0.001875 rad.
    ASSERT_TRUE(resoudre(*p));
    EXPECT_TRUE(recorder().messages.empty());
    const double L = 1000, P = 10, EI = E0 * I0;
    const double v = -P * L * L * L / (3 * EI), th = P * L * L / (2 * EI);

    // Deplacements replaces cResult with one row per user node, giving the three translations and
    // the three rotations.
    p->Deplacements();
    const cArray& d = *p->cResult;
    EXPECT_EQ(d.quoi, 11);
    EXPECT_EQ(d.TitreCol, (std::vector<std::string>{"Displts", "dx [mm]", "dy [mm]", "dz [mm]", "dMx", "dMy", "dMz"}));
    EXPECT_EQ(d.largCol, (std::vector<std::int64_t>{80, 91, 91, 91, 91, 91, 91}));
    EXPECT_EQ(lignes(d)[0], (std::vector<double>(6, 0.0)));
    EXPECT_NEAR(d.Get(2, 1), 0, 1e-12);
    // Equal loads of -10 in y and z give equal deflections, because both inertias are 13333.
    EXPECT_TRUE(proche(d.Get(2, 2), v));
    EXPECT_NEAR(d.Get(2, 2), -1.25, 0.001);
    EXPECT_TRUE(proche(d.Get(2, 3), v));
    EXPECT_NEAR(d.Get(2, 4), 0, 1e-15);
    EXPECT_TRUE(proche(d.Get(2, 5), th));
    // A -y load bends the tip about -z, and a -z load bends it about +y.
    EXPECT_TRUE(proche(d.Get(2, 6), -th));

    p->Reactions();
    const cArray& re = *p->cResult;
    EXPECT_EQ(re.quoi, 13);
    EXPECT_EQ(re.TitreCol, (std::vector<std::string>{"Reactions", "Node", "Rx [N]", "Ry [N]", "Rz [N]", "RMx [N.mm]",
                                                     "RMy [N.mm]", "RMz [N.mm]"}));
    EXPECT_EQ(re.largCol, (std::vector<std::int64_t>{80, 80, 91, 91, 91, 100, 100, 100}));
    EXPECT_EQ(re.FormatCol[5], "12-##########0");
    EXPECT_EQ(re.FormatCol[2], "12-######0.000");
    ASSERT_EQ(re.NbLignes(), 1);
    EXPECT_EQ(re.Get(1, 1), 1);
    EXPECT_NEAR(re.Get(1, 2), 0, 1e-9);
    // The reaction opposes the load: +10 in y and z, nothing along x.
    EXPECT_TRUE(proche(re.Get(1, 3), 10));
    EXPECT_TRUE(proche(re.Get(1, 4), 10));
    EXPECT_NEAR(re.Get(1, 5), 0, 1e-9);
    // The tip moment is (1000,0,0) × (0,-10,-10) = (0, 10000, -10000), and the support returns its
    // opposite.
    EXPECT_TRUE(proche(re.Get(1, 6), -10000));
    EXPECT_TRUE(proche(re.Get(1, 7), 10000));

    p->Contraintes();
    const cArray& s = *p->cResult;
    EXPECT_EQ(s.quoi, 12);
    EXPECT_EQ(s.TitreCol, (std::vector<std::string>{"Stresses", "normal [N/mm2]", "Slicing [N/mm2]", "Twisting [N/mm2]",
                                                    "Max. bending [N/mm2]", "von Mises [N/mm2]"}));
    EXPECT_EQ(s.largCol, (std::vector<std::int64_t>{80, 125, 125, 125, 140, 125}));
    // Shear uses the resultant of both transverse forces, √2 × 10 / 400 ≈ 0.0354. Bending adds the
    // two planes at the fixed end: 10000 × 10 / 13333 twice ≈ 15.0004.
    const double slicing = std::sqrt(2.0) * 10 / 400, bending = 2 * 10 * 1000 * 10 / 13333.0;
    EXPECT_NEAR(s.Get(1, 1), 0, 1e-12);
    EXPECT_TRUE(proche(s.Get(1, 2), slicing));
    EXPECT_NEAR(s.Get(1, 3), 0, 1e-12);
    EXPECT_TRUE(proche(s.Get(1, 4), bending));
    EXPECT_TRUE(proche(s.Get(1, 5), std::sqrt(bending * bending + 3 * slicing * slicing)));
    // TorCont[6] holds the position along the member of the largest bending.
    EXPECT_EQ(p->TorCont[6], 0); // the largest bending at the first node
    EXPECT_TRUE(proche(p->ContrainteMax(), s.Get(1, 5)));

    // Wider digits: the stress columns widen, the von Mises column does not.
    Module1::prefNbDigitEntier = 12;
    // With 12 integer and 6 decimal digits, the three stress columns grow to 140 while the von
    // Mises column stays at 125.
    Module1::prefNbDigitDeci = 6;
    p->Contraintes();
    EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, 140, 140, 140, 140, 125}));
}

// ---- closed-form cases -------------------------------------------------------------------------

// A cantilever along each global axis, fixed at the origin, with a tip load
// along each global axis. Iv differs from Iw and fv from fw, so the wrong
// inertia or fibre for a bending plane shows.
TEST_F(Poutre3DTest, CantileversAlongEachAxisWithATipLoadInEachDirection)
{
    // Iv and Iw differ, as do fv and fw, so swapping the inertia or the fibre used for a bending
    // plane changes every expected number.
    Section sec;
    sec.Iv = 20000;
    sec.Iw = 5000;
    sec.fv = 10;
    sec.fw = 20;
    const double L = 800, P = 10;
    struct Axes {
        V3 u, v, w;
    };
    for (const Axes& ax : {Axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Axes{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                           Axes{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, Axes{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                           Axes{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, Axes{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}) {
        // The tip load P is applied along each global axis in turn, for each of the six member
        // orientations.
        for (int k = 0; k < 3; ++k) {
            V3 F{0, 0, 0};
            F[k] = P;
            const V3 tip = scale(ax.u, L);
            donnees(*p, {{0, 0, 0}, {tip[0], tip[1], tip[2]}}, {membre(1, 2, sec)}, {{2, F[0], F[1], F[2], 0, 0, 0}},
                    {{1, 1, 1, 1, 1, 1, 1}});
            ASSERT_TRUE(resoudre(*p));
            SCOPED_TRACE(testing::Message()
                         << "member along " << ax.u[0] << " " << ax.u[1] << " " << ax.u[2] << ", load along " << k);
            // The load split into the member's axes: Fa along u, and Fv and Fw across it.
            const double Fa = dot(F, ax.u), Fv = dot(F, ax.v), Fw = dot(F, ax.w);
            // Bending in the u-v plane uses Iw, in the u-w plane Iv.
            const V3 attendu =
                add(add(scale(ax.u, Fa * L / (E0 * sec.A)), scale(ax.v, Fv * L * L * L / (3 * E0 * sec.Iw))),
                    scale(ax.w, Fw * L * L * L / (3 * E0 * sec.Iv)));
            expectNear(deplacement(2), attendu, 1e-9);
            // A v load turns the tip about +w. A w load turns it about -v, the same sign rule that
            // the stiffness test checks.
            const V3 rot =
                add(scale(ax.w, Fv * L * L / (2 * E0 * sec.Iw)), scale(ax.v, -Fw * L * L / (2 * E0 * sec.Iv)));
            expectNear(rotation(2), rot, 1e-12);

            p->Reactions();
            // The support carries a force of -F and a moment of -(tip × F).
            const V3 M = cross(tip, F);
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(p->cResult->Get(1, c + 2), -F[c], 1e-9);
                EXPECT_NEAR(p->cResult->Get(1, c + 5), -M[c], 1e-6);
            }

            // End forces at the support, in the member's axes.
            p->EffortElemU(1, r);
            // The first end's forces in the member axes balance the tip load. The moment about v
            // is L·Fw, and the moment about w is -L·Fv.
            EXPECT_NEAR(r[0], -Fa, 1e-9);
            EXPECT_NEAR(r[1], -Fv, 1e-9);
            EXPECT_NEAR(r[2], -Fw, 1e-9);
            EXPECT_NEAR(r[3], 0, 1e-9);
            EXPECT_NEAR(r[4], L * Fw, 1e-6);
            EXPECT_NEAR(r[5], -L * Fv, 1e-6);
            // Without any load between the ends, the second end's forces are the opposite of the
            // first's.
            for (int i = 0; i < 3; ++i) // no load between the ends
                EXPECT_NEAR(r[6 + i] + r[i], 0, 1e-9);

            // r[0] is the normal stress and r[1], r[2] the shear components. r[4] adds both
            // planes' M·f/I at the fixed end, where M = L·|F|.
            p->ContElemU(1, r);
            EXPECT_NEAR(r[0], Fa / sec.A, 1e-12);
            EXPECT_NEAR(std::sqrt(r[1] * r[1] + r[2] * r[2]), std::hypot(Fv, Fw) / sec.A, 1e-12);
            EXPECT_NEAR(r[4], L * std::fabs(Fw) * sec.fw / sec.Iv + L * std::fabs(Fv) * sec.fv / sec.Iw, 1e-9);
            EXPECT_EQ(r[5], L);
        }
    }
}

// Torsion of a round bar: J = Iv + Iw = pi r^4 / 2, rotation TL/GJ, stress
// T r / J, von Mises sqrt(3) times it.
TEST_F(Poutre3DTest, RoundBarInTorsion)
{
    // For a round bar Iv = Iw = πr⁴/4, so J = πr⁴/2 ≈ 15708 for r = 10. The outer fibre for
    // torsion is set to the radius.
    const double rayon = 10, L = 500, T = 2000;
    Section sec;
    sec.Iv = sec.Iw = std::numbers::pi * std::pow(rayon, 4) / 4;
    sec.fu = rayon;
    sec.A = std::numbers::pi * rayon * rayon;
    const double J = sec.Iv + sec.Iw;
    // The directions include two oblique unit vectors, (0.6,0,0.8) and (0.36,0.48,0.8), so the
    // rotation is tested off the axes as well.
    for (const V3& d : {V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, -1}, V3{0.6, 0, 0.8}, V3{0.36, 0.48, 0.8}}) {
        SCOPED_TRACE(testing::Message() << d[0] << " " << d[1] << " " << d[2]);
        const V3 tip = scale(d, L);
        // The moment is applied along the member axis, so the bar sees pure torsion with no
        // bending.
        const V3 M = scale(d, T);
        donnees(*p, {{0, 0, 0}, {tip[0], tip[1], tip[2]}}, {membre(1, 2, sec)}, {{2, 0, 0, 0, M[0], M[1], M[2]}},
                {{1, 1, 1, 1, 1, 1, 1}});
        ASSERT_TRUE(resoudre(*p));
        // TL/GJ = 2000 × 500 / (80000 × 15708) ≈ 7.96e-4 rad, along the member direction.
        expectNear(rotation(2), scale(d, T * L / (G0 * J)), 1e-12);
        expectNear(deplacement(2), {0, 0, 0}, 1e-9);
        p->ContElemU(1, r);
        // 2000 × 10 / 15708 ≈ 1.273 N/mm².
        const double tau = T * rayon / J; // = 2 T / (pi r^3)
        EXPECT_NEAR(tau, 2 * T / (std::numbers::pi * rayon * rayon * rayon), 1e-12);
        EXPECT_NEAR(r[3], -tau, 1e-9); // the support twists the bar back
        EXPECT_NEAR(r[0], 0, 1e-9);
        EXPECT_NEAR(r[1], 0, 1e-9);
        EXPECT_NEAR(r[2], 0, 1e-9);
        EXPECT_NEAR(r[4], 0, 1e-9);
        // r[7] is von Mises. With only shear present, it is √3 τ ≈ 2.205.
        EXPECT_NEAR(r[7], std::sqrt(3.0) * tau, 1e-9);
        p->Contraintes();
        // The stress table's third column holds the same torsion stress as r[3].
        EXPECT_NEAR(p->cResult->Get(1, 3), -tau, 1e-9);
    }
}

// An L-shaped frame in the horizontal plane: a member along x fixed at the
// origin, a member along z at its end, a downward load at the free end. The
// first member bends and twists, the second bends.
TEST_F(Poutre3DTest, LShapedFrameCombinesBendingAndTorsion)
{
    // s1.G differs from G0, so a wrong shear modulus shows in the twist. s2 keeps the default Iv
    // but has a smaller Iw.
    const double a = 2000, b = 1000, P = 50;
    Section s1, s2;
    s1.Iv = 30000;
    s1.Iw = 40000;
    s1.G = 70000;
    s1.fu = 15;
    s1.fv = 12;
    s2.Iw = 9000;
    donnees(*p, {{0, 0, 0}, {a, 0, 0}, {a, 0, b}}, {membre(1, 2, s1), membre(2, 3, s2)}, {{3, 0, -P, 0, 0, 0, 0}},
            {{1, 1, 1, 1, 1, 1, 1}});
    ASSERT_TRUE(resoudre(*p));
    const double J1 = s1.Iv + s1.Iw;
    // The tip drop adds three parts: member 2 bending over b, member 1 bending over a, and member
    // 1's twist Pba/GJ1 carried through the lever b.
    const double v3 = -P * (b * b * b / (3 * E0 * s2.Iw) + a * a * a / (3 * E0 * s1.Iw) + a * b * b / (s1.G * J1));
    EXPECT_TRUE(proche(p->FindDeplacementU(3, 2), v3, 1e-9));
    // Member 1 twists by the moment Pb that member 2 brings to node 2.
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 4), P * b * a / (s1.G * J1), 1e-9)); // twist of member 1
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 2), -P * a * a * a / (3 * E0 * s1.Iw), 1e-9));

    p->Reactions();
    // Ry = P. The moment about x is -bP, the moment about z is aP, and there is none about y.
    EXPECT_TRUE(proche(p->cResult->Get(1, 3), P));
    EXPECT_TRUE(proche(p->cResult->Get(1, 5), -b * P));
    EXPECT_NEAR(p->cResult->Get(1, 6), 0, 1e-6);
    EXPECT_TRUE(proche(p->cResult->Get(1, 7), a * P));

    p->ContElemU(1, r);
    // Member 1's torsion stress is bP·fu/J1; its bending at the support is aP·fv/Iw.
    EXPECT_TRUE(proche(r[3], -b * P * s1.fu / J1, 1e-9));
    EXPECT_TRUE(proche(r[4], a * P * s1.fv / s1.Iw, 1e-9));
    // The combined shear adds the transverse force's shear P/A to the torsion shear before von
    // Mises squares it.
    const double tau = P / s1.A + b * P * s1.fu / J1;
    EXPECT_TRUE(proche(r[7], std::sqrt(std::pow(a * P * s1.fv / s1.Iw, 2) + 3 * tau * tau), 1e-9));
    p->ContElemU(2, r);
    // Member 2 carries no torsion: the load acts through its own axis.
    EXPECT_NEAR(r[3], 0, 1e-9);
    EXPECT_TRUE(proche(r[4], b * P * s2.fv / s2.Iw, 1e-9));
}

// Deflection at x of a simply supported span L under a point load P at a.
double flecheAppuiSimple(double L, double EI, double P, double a, double x)
{
    // For points beyond the load, the span is mirrored so that the x ≤ a formula applies. For
    // example, a = 1000, x = 3000 on L = 3600 becomes a = 2600, x = 600.
    if (x > a)
        return flecheAppuiSimple(L, EI, P, L - a, L - x);
    const double b = L - a;
    // For x ≤ a: P b x (L² - b² - x²) / 6 L EI.
    return P * b * x * (L * L - b * b - x * x) / (6 * L * EI);
}

TEST_F(Poutre3DTest, SimplySupportedMemberUnderADistributedLoadSplitIntoTen)
{
    Section sec;
    sec.Iv = 20000;
    sec.Iw = 8000;
    const double L = 3600;
    struct Case {
        V3 u, v, w, q;
        std::vector<double> appui1, appui2;
    };
    // Each case gives the member frame, a distributed load q, and two support rows. Node 1 also
    // blocks a rotation about the member axis, and node 2 leaves the axial movement free.
    for (const Case& c :
         {Case{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -2, -1}, {1, 1, 1, 1, 1, 0, 0}, {2, 0, 1, 1, 0, 0, 0}},
          Case{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {1.5, -2, 0}, {1, 1, 1, 1, 0, 0, 1}, {2, 1, 1, 0, 0, 0, 0}}}) {
        const V3 fin = scale(c.u, L);
        donnees(*p, {{0, 0, 0}, {fin[0], fin[1], fin[2]}}, {membre(1, 2, sec)}, {}, {c.appui1, c.appui2},
                {{1, c.q[0], c.q[1], c.q[2], 0, 0, 0}});
        ASSERT_TRUE(resoudre(*p));
        EXPECT_EQ(p->NELT, 10);
        EXPECT_EQ(p->cCONECu->Get(1, 12), -1);

        // Exact reactions: half the load on each support.
        p->Reactions();
        for (int row = 1; row <= 2; ++row)
            for (int k = 0; k < 3; ++k)
                if (dot(c.u, V3{k == 0 ? 1.0 : 0, k == 1 ? 1.0 : 0, k == 2 ? 1.0 : 0}) == 0) {
                    EXPECT_TRUE(proche(p->cResult->Get(row, k + 2), -c.q[k] * L / 2, 1e-9)) << row << " " << k;
                }

        // Midspan (working node 6): the lumped loads' deflection, and within
        // 1 % of 5 q L^4 / 384 EI in each bending plane.
        V3 mid{p->cCORG->Get(6, 1), p->cCORG->Get(6, 2), p->cCORG->Get(6, 3)};
        expectNear(mid, scale(c.u, L / 2), 1e-9);
        const V3 f{p->FindDeplacement(6, 1), p->FindDeplacement(6, 2), p->FindDeplacement(6, 3)};
        const double qv = dot(c.q, c.v), qw = dot(c.q, c.w);
        double lv = 0, lw = 0;
        // The nine lumped loads of qL/9 each, at (2k-1)L/18, are superposed with the point-load
        // formula, separately in each bending plane.
        for (int k = 1; k <= 9; ++k) {
            lv += flecheAppuiSimple(L, E0 * sec.Iw, qv * L / 9, (2 * k - 1) * L / 18, L / 2);
            lw += flecheAppuiSimple(L, E0 * sec.Iv, qw * L / 9, (2 * k - 1) * L / 18, L / 2);
        }
        EXPECT_TRUE(proche(dot(f, c.v), lv, 1e-9));
        EXPECT_TRUE(proche(dot(f, c.w), lw, 1e-9));
        const double exactV = 5 * qv * std::pow(L, 4) / (384 * E0 * sec.Iw);
        const double exactW = 5 * qw * std::pow(L, 4) / (384 * E0 * sec.Iv);
        EXPECT_NEAR(dot(f, c.v) / exactV, 1, 0.01);
        // In the second case the load has no w component, so the ratio is skipped there because it
        // would be 0/0.
        if (qw != 0) {
            EXPECT_NEAR(dot(f, c.w) / exactW, 1, 0.01);
        }

        // Member end values: the first end from the first element, the
        // second from the tenth; the length of the member, then of the tenth.
        p->DpltElemU(1, r);
        // DpltElemU reports the whole member length, 3600.
        EXPECT_NEAR(r[12], L, 1e-9);
        EXPECT_NEAR(r[0], 0, 1e-12);
        p->EffortElemU(1, r);
        // EffortElemU reports the first element's length, L/18 = 200.
        EXPECT_NEAR(r[12], L / 18, 1e-9);
        EXPECT_TRUE(proche(r[1], -qv * L / 2, 1e-9));
        EXPECT_TRUE(proche(r[7], -qv * L / 2, 1e-9));
        p->ContElemU(1, r);
        EXPECT_EQ(r[5], 0);
        // The largest bending of a symmetric simply supported span is at its middle.
        EXPECT_NEAR(r[6], L / 2, 1e-6); // the largest bending at midspan
    }
}

TEST_F(Poutre3DTest, SplitMemberEndValuesComeFromItsFirstAndTenthElements)
{
    // An 18 mm cantilever with a tip load of -1 in y and a distributed -2 per mm in y is split
    // into ten elements, the first and tenth each 1 mm long.
    donnees(*p, {{0, 0, 0}, {18, 0, 0}}, {membre(1, 2)}, {{2, 0, -1, 0, 0, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}},
            {{1, 0, -2, 0, 0, 0, 0}});
    ASSERT_TRUE(resoudre(*p));
    std::vector<double> premier(21), dixieme(21), membreU(21);
    p->DpltElem(1, premier);
    p->DpltElem(10, dixieme);
    // The first and tenth elements are the half slices at the member's ends.
    EXPECT_DOUBLE_EQ(premier[12], 1);
    EXPECT_DOUBLE_EQ(dixieme[12], 1);
    p->DpltElemU(1, membreU);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(membreU[i], premier[i]);
        EXPECT_EQ(membreU[6 + i], dixieme[6 + i]);
    }
    EXPECT_DOUBLE_EQ(membreU[12], 18);
    p->EffortElem(1, premier);
    p->EffortElem(10, dixieme);
    p->EffortElemU(1, membreU);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(membreU[i], premier[i]);
        EXPECT_EQ(membreU[6 + i], dixieme[6 + i]);
    }
    // The force query reports the tenth element's length, whereas the displacement query reports
    // the member's 18.
    EXPECT_DOUBLE_EQ(membreU[12], 1);
    // The cantilever carries 1 + 2 x 18 at its fixed end.
    EXPECT_TRUE(proche(membreU[1], 37, 1e-9));
}

TEST_F(Poutre3DTest, SelfWeightOnTheExample)
{
    // The second argument turns self-weight on.
    ASSERT_TRUE(resoudre(*p, true));
    const double L = 1000, W = 7.8 * L * 400 * 9810 / 1e9;
    p->Reactions();
    // Ry carries the tip load plus the weight W. Rz carries only the tip load, since gravity acts
    // along -y.
    EXPECT_TRUE(proche(p->cResult->Get(1, 3), 10 + W));
    EXPECT_TRUE(proche(p->cResult->Get(1, 4), 10));
    // The weight's moment about z is W·L/2 at the fixed end.
    EXPECT_TRUE(proche(p->cResult->Get(1, 7), 10 * L + W * L / 2));
    double tip = -10 * L * L * L / (3 * E0 * I0);
    // The nine lumped weights at (2k-1)L/18 each add Px²(3L-x)/6EI to the tip drop.
    for (int k = 1; k <= 9; ++k) {
        const double x = (2 * k - 1) * L / 18;
        tip -= W / 9 * x * x * (3 * L - x) / (6 * E0 * I0);
    }
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 2), tip, 1e-9));
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 3), -10 * L * L * L / (3 * E0 * I0), 1e-9));
    EXPECT_EQ(p->section, 1);
    EXPECT_EQ(p->Densite, 7.8);
}

// ---- element stresses --------------------------------------------------------------------------

TEST_F(Poutre3DTest, StressEdgeCases)
{
    // Pure axial force (tension): von Mises = |normal|, no bending anywhere.
    donnees(*p, {{0, 0, 0}, {0, 0, 600}}, {membre(1, 2)}, {{2, 0, 0, 800, 0, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}});
    ASSERT_TRUE(resoudre(*p));
    p->ContElem(1, r);
    // 800 N over 400 mm² gives a normal stress of 2. With no shear, von Mises equals it.
    EXPECT_NEAR(r[0], 2, 1e-12);
    EXPECT_EQ(r[4], 0);
    EXPECT_EQ(r[6], 0);
    EXPECT_NEAR(r[7], 2, 1e-12);

    // A cantilever described from its free end: the largest bending is at
    // the last sample, just below the full length.
    donnees(*p, {{0, 0, 0}, {1000, 0, 0}}, {membre(2, 1)}, {{2, 0, -10, 0, 0, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}});
    ASSERT_TRUE(resoudre(*p));
    p->ContElem(1, r);
    // Ten additions of 0.1 give slightly less than 1 in doubles. The last sample of ContElem
    // therefore lies just short of the full 1000.
    double t = 0;
    for (int k = 0; k < 10; ++k)
        t += 0.1;
    EXPECT_EQ(r[6], t * 1000);
    EXPECT_LT(r[6], 1000);
    const double sB = r[4];
    // Node 2 is the member's first node, so the samples run from the free end toward the support.
    // The largest bending is M·f/I = 10000 × 10 / 13333 ≈ 7.50.
    EXPECT_TRUE(proche(sB, 10 * 1000 * 10 / 13333.0, 1e-9));
    // ContElemX with fraction 1 evaluates exactly at the full length.
    p->ContElemX(1, r, 1);
    EXPECT_TRUE(proche(r[4], 10 * 1000 * 10 / 13333.0, 1e-9));
    EXPECT_EQ(r[6], 1000);
    p->ContElemX(1, r, 0);
    EXPECT_NEAR(r[4], 0, 1e-9); // the first sample: the free end
    p->ContElemX(1, r, 0.5);
    // Halfway along, the moment is half the fixed-end value.
    EXPECT_TRUE(proche(r[4], sB / 2, 1e-9));
    EXPECT_EQ(r[6], 500);
}

// ---- faults that never reach the stiffness --------------------------------------------------

TEST_F(Poutre3DTest, ZeroLengthMemberIsRefusedWhateverTheCheckSetting)
{
    // Nodes 2 and 3 coincide, giving member 2 zero length. The run stops with exactly one message
    // whether the checks are on or off; only with checks off is the wording pinned.
    for (std::int64_t verif : {0, 1}) {
        recorder().clear();
        donnees(*p, {{0, 0, 0}, {5, 5, 5}, {5, 5, 5}}, {membre(1, 2), membre(2, 3)}, {{3, 0, -10, 0, 0, 0, 0}},
                {{1, 1, 1, 1, 1, 1, 1}});
        p->PrefVerifData = verif;
        EXPECT_EQ(p->CalculSysteme(), 0);
        EXPECT_FALSE(p->bCalcul);
        ASSERT_EQ(recorder().messages.size(), 1u);
        if (verif == 0) {
            EXPECT_EQ(recorder().messages[0], "Two nodes have same the co-ordinates.: \r2\r3");
        }
    }
    recorder().clear();
    // A member joining node 1 to itself is reported as using an impossible node.
    donnees(*p, {{0, 0, 0}, {5, 5, 5}}, {membre(1, 1)}, {{2, 0, -10, 0, 0, 0, 0}}, {{1, 1, 1, 1, 1, 1, 1}});
    p->PrefVerifData = 0;
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_EQ(recorder().messages, (std::vector<std::string>{"A elem is fixed with a impossible node.: 1"}));
}

// With the checks on they run first and speak in their own order; a member
// they let through without length is refused after them, once.
TEST_F(Poutre3DTest, WithTheChecksOnTheirMessagesComeFirst)
{
    struct Case {
        Rows noeuds;
        Rows membres;
        Rows charges;
        std::vector<std::string> messages;
    };
    // Messages join their items with carriage returns.
    const std::string memes = "Two nodes have same the co-ordinates.: \r";
    const std::vector<double> charge{3, 0, -1, 0, 0, 0, 0};
    // The four cases: two duplicate node pairs, where only the first pair is named; members naming
    // nodes that do not exist; a single node; and two nodes 2e-11 apart. The last case has no
    // load, so the load message comes first, and then the two nodes count as the same point.
    for (const Case& c :
         {Case{{{0, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}},
               {membre(1, 3), membre(3, 4), membre(2, 3)},
               {charge},
               {memes + "1\r2"}},
          Case{{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}},
               {membre(1, 5), membre(2, 6)},
               {charge},
               {"A elem is fixed with a impossible node.: 2"}},
          Case{{{0, 0, 0}}, {membre(1, 2)}, {}, {"You must define two nodes"}},
          Case{
              {{0, 0.4e-10, 0}, {0, 0.6e-10, 0}}, {membre(1, 2)}, {}, {"You must define one force", memes + "1\r2"}}}) {
        recorder().clear();
        donnees(*p, c.noeuds, c.membres, c.charges, {{1, 1, 1, 1, 1, 1, 1}});
        p->PrefVerifData = 1;
        EXPECT_EQ(p->CalculSysteme(), 0);
        EXPECT_FALSE(p->bCalcul);
        EXPECT_EQ(recorder().messages, c.messages);
    }
}

TEST_F(Poutre3DTest, RowsOnNodesWithoutWorkingNodeAndOddFlags)
{
    // Node 3 belongs to no member; node 2 carries flags of 2 (not blocked).
    donnees(*p, {{0, 0, 0}, {1000, 0, 0}, {0, 700, 0}}, {membre(1, 2)},
            {{2, 0, -10, -10, 0, 0, 0}, {3, 1, 1, 1, 1, 1, 1}},
            {{1, 1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1, 1}, {2, 0, 2, 2, 0, 0, 0}});
    // Node 3 has a load and a support but no member. Node 2's support row uses the flag 2 in y and
    // z.
    p->PrefVerifData = 0;
    ASSERT_TRUE(resoudre(*p));
    // The load on node 3 is dropped, since node 3 has no working node. Both support rows are
    // counted, but only node 1's six freedoms are blocked.
    EXPECT_EQ(p->NFEXT, 1);
    EXPECT_EQ(p->NREAC, 2);
    EXPECT_EQ(p->cVKR->NbLignes(), 6);
    const double v = -10 * 1e9 / (3 * E0 * I0);
    // Node 2 moves as a free cantilever tip, so the flags of 2 block nothing.
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 2), v));
    EXPECT_TRUE(proche(p->FindDeplacementU(2, 3), v));
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(p->FindDeplacementU(3, j), 0);
    p->Reactions();
    // Rows for the memberless node and for the flag-2 row show zero reactions.
    EXPECT_EQ(lignes(*p->cResult)[1], (std::vector<double>{3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lignes(*p->cResult)[2], (std::vector<double>{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(recorder().beeps, 1); // the solve's own
}

TEST_F(Poutre3DTest, SplitMembersBeyondTheDenseLimitSolve)
{
    // 300 weighted members: 3001 working nodes, 18000 equations, beyond what
    // a dense system could hold; the sparse one solves them.
    Rows noeuds, membres;
    // Three hundred members of 100 mm each are split into ten by self-weight: 301 + 300 × 9 = 3001
    // nodes. That gives 18006 unknowns, less the 6 blocked ones.
    for (int i = 0; i <= 300; ++i)
        noeuds.push_back({100.0 * i, 0, 0});
    for (int i = 1; i <= 300; ++i)
        membres.push_back(membre(i, i + 1));
    donnees(*p, noeuds, membres, {}, {{1, 1, 1, 1, 1, 1, 1}});
    p->PrefVerifData = 0;
    p->Pesanteur = 1;
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_TRUE(p->bCalcul);
    EXPECT_EQ(p->cUNO->NbLignes(), 18000);
    EXPECT_EQ(recorder().messages, (std::vector<std::string>{}));
}

TEST_F(Poutre3DTest, MemberWithoutWorkingElementsGivesZeros)
{
    ASSERT_TRUE(resoudre(*p));
    const double avant = p->ContrainteMax();
    // A second member row is added after solving, and nothing is recomputed, so its twelfth value
    // stays 0 and it has no working elements.
    p->cCONECu->AddLigne(2);
    const std::vector<double> m = membre(1, 2);
    for (int c = 1; c <= 13; ++c)
        p->cCONECu->Put(2, c, m[c - 1]);
    p->NELTu = 2;
    recorder().clear();
    using Requete = void (Poutre3D::*)(std::int64_t, std::vector<double>&);
    for (Requete query :
         {Requete{&Poutre3D::DpltElemU}, Requete{&Poutre3D::EffortElemU}, Requete{&Poutre3D::ContElemU}}) {
        std::vector<double> v(21, 9.0);
        ((*p).*query)(2, v);
        // Every slot up to kResultSize is overwritten with zero, including the 9 the vector was
        // prefilled with.
        for (std::size_t i = 0; i < Poutre3D::kResultSize; ++i)
            EXPECT_EQ(v[i], 0) << i;
    }
    p->Contraintes();
    EXPECT_EQ(lignes(*p->cResult)[1], (std::vector<double>{0, 0, 0, 0, 0}));
    // The new zero row leaves the largest stress unchanged.
    EXPECT_EQ(p->ContrainteMax(), avant);
    p->cCONECu->Put(2, 12, -1); // names ten elements the working tables do not hold
    std::vector<double> v(21, 9.0);
    p->ContElemU(2, v);
    EXPECT_EQ(v[7], 0);
    EXPECT_EQ(recorder().beeps, 0);
    // A vector shorter than kResultSize is enlarged by DpltElemU before it is filled.
    std::vector<double> court(9, 0.0);
    p->DpltElemU(1, court);
    EXPECT_EQ(court.size(), Poutre3D::kResultSize);
    EXPECT_EQ(court[16], 1000);
}

// ---- save and reload ----------------------------------------------------------------------------

TEST_F(Poutre3DTest, SolvedFrameSurvivesSaveAndReload)
{
    // A three-member frame with a partly released support at node 4, a point load with a moment,
    // and a distributed load on member 2. It is solved with self-weight so that splitting, lumping
    // and all results are saved.
    donnees(*p, {{0, 0, 0}, {2000, 0, 0}, {2000, 0, 1000}, {2000, -1500, 0}},
            {membre(1, 2), membre(2, 3), membre(4, 2)}, {{3, 5, -50, 0, 0, 100, 0}},
            {{1, 1, 1, 1, 1, 1, 1}, {4, 1, 1, 1, 0, 0, 0}}, {{2, 0, -0.5, 0.25, 0, 0, 0}});
    ASSERT_TRUE(resoudre(*p, true));
    const std::vector<Rows> avant = tablesResultats(*p);
    const std::string octets = enregistrer(*p);
    // The length unit is changed before reloading, to show that the saved document brings its own
    // unit back and rebuilds the headings with it.
    Module1::PrefUniteLg = "ft";
    auto q = relire<Poutre3D>(octets, 4);
    EXPECT_TRUE(q->bCalcul);
    EXPECT_EQ(Module1::PrefUniteLg, "mm");
    EXPECT_EQ(q->cCORGu->TitreCol[3], "z [mm]");
    EXPECT_EQ(lignes(*q->cCONECu), lignes(*p->cCONECu));
    // Every result table, the largest stress and each member's end forces match exactly after
    // reloading, not just within a tolerance.
    EXPECT_EQ(tablesResultats(*q), avant);
    EXPECT_EQ(q->ContrainteMax(), p->ContrainteMax());
    for (std::int64_t m = 1; m <= 3; ++m) {
        std::vector<double> a(21), b(21);
        p->EffortElemU(m, a);
        q->EffortElemU(m, b);
        EXPECT_EQ(a, b);
    }
}

} // namespace
