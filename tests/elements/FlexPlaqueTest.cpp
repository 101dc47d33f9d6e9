// The plate problem class: new document, checks, working tables, solve,
// element stresses, result tables and headings, against hand values and
// plate and beam theory.
#include "elements/FlexPlaque.h"

#include "common/Module1.h"
#include "elements/PlaqueRectangle.h"
#include "data/BinaryReader.h"
#include "data/BinaryWriter.h"
#include "data/cArray.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ligne = std::array<double, 4>;

// The static_cast assumes the installed platform is the recording one; the tests read its messages
// and beeps to see what the checks and the solve reported.
platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Resetting first and then setting the digits and units makes these values win over whatever the
// reset restores. The expected headings below, such as the 91 wide value columns, rest on 8 digits
// and 3 decimals in N and mm.
void reglagesParDefaut()
{
    Module1::ResetSettings();
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    Module1::PrefUniteF = "N";
    Module1::PrefUniteLg = "mm";
}

// iElemFin fills the cantilever example document that NewDocumentHoldsTheCantileverExample spells
// out. The recorder is not cleared here, so callers clear it once their data are in place.
std::shared_ptr<FlexPlaque> nouvellePlaque()
{
    auto p = std::make_shared<FlexPlaque>();
    p->iElemFin();
    return p;
}

// iArray resizes the table to one row per Ligne and cols columns. The first cols entries of each
// Ligne go into the 1-based cells, so cols can be at most 4. The count is set to the number of
// rows, which keeps table and count in step. An empty list gives a table with no rows and a count
// of 0.
void remplir(cArray& t, std::int64_t& compte, const std::vector<Ligne>& lignes, std::int64_t cols)
{
    t.iArray(static_cast<std::int64_t>(lignes.size()), cols);
    for (std::size_t r = 0; r < lignes.size(); ++r)
        for (std::int64_t c = 1; c <= cols; ++c)
            t.Put(static_cast<std::int64_t>(r) + 1, c, lignes[r][static_cast<std::size_t>(c - 1)]);
    compte = static_cast<std::int64_t>(lignes.size());
}

// Each helper pairs a user table with its count. Nodes use two columns (x, y). Elements use four
// corner numbers. Point loads and supports use a node number followed by three values.
void noeuds(FlexPlaque& p, const std::vector<Ligne>& l) { remplir(*p.cCORGu, p.NNTu, l, 2); }
void elements(FlexPlaque& p, const std::vector<Ligne>& l) { remplir(*p.cCONECu, p.NELTu, l, 4); }
void charges(FlexPlaque& p, const std::vector<Ligne>& l) { remplir(*p.cFEXTu, p.NFEXTu, l, 4); }
void appuis(FlexPlaque& p, const std::vector<Ligne>& l) { remplir(*p.cREACu, p.NREACu, l, 4); }

// A regular nx x ny mesh of an lx x ly rectangle from the origin. Node (i, j),
// i along x from 0 to nx, j along y from 0 to ny, is node i (ny + 1) + j + 1.
std::int64_t numero(int ny, int i, int j) { return static_cast<std::int64_t>(i) * (ny + 1) + j + 1; }

// Nodes are pushed with i outermost, so row k of the node table is the node that numero returns.
// Each element lists its corners (i, j), (i, j+1), (i+1, j), (i+1, j+1): lower left, upper left,
// lower right, upper right, which is the order the element check accepts. Loads and supports are
// emptied, so callers set them afterwards. For nx = 2, ny = 1 there are 6 nodes, with elements {1,
// 2, 3, 4} and {3, 4, 5, 6}.
void grille(FlexPlaque& p, int nx, int ny, double lx, double ly)
{
    std::vector<Ligne> n, e;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            n.push_back({lx * i / nx, ly * j / ny, 0, 0});
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            e.push_back({double(numero(ny, i, j)), double(numero(ny, i, j + 1)), double(numero(ny, i + 1, j)),
                         double(numero(ny, i + 1, j + 1))});
    noeuds(p, n);
    elements(p, e);
    charges(p, {});
    appuis(p, {});
    p.InitEntete();
}

// cResult holds the table of whichever of Deplacements, Contraintes or Reactions ran last, so a
// read must follow the matching call.
double cellule(const FlexPlaque& p, std::int64_t i, std::int64_t j) { return p.cResult->Get(i, j); }

// Each test starts from the default settings and a fresh example plate with an empty recorder.
// TearDown resets the settings so that digit and unit changes made by a test do not carry into the
// next one.
class Plaque : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesParDefaut();
        p = nouvellePlaque();
        recorder().clear();
    }
    void TearDown() override { Module1::ResetSettings(); }

    std::vector<std::string> messages() const { return recorder().messages; }

    std::shared_ptr<FlexPlaque> p;
};

// ---- the new document -------------------------------------------------------------

TEST_F(Plaque, NewDocumentHoldsTheCantileverExample)
{
    // Three dofs per node, which the result headings show as the two rotations dMx and dMy and the
    // deflection dz. There are four nodes per element and one element in the example.
    EXPECT_EQ(p->TypePb, 41);
    EXPECT_EQ(p->TitrePb, "Board flexion");
    EXPECT_EQ(p->NDIM, 3);
    EXPECT_EQ(p->NNEL, 4);
    EXPECT_EQ(p->NDLN, 3);
    EXPECT_EQ(p->NNTu, 4);
    EXPECT_EQ(p->NELTu, 1);
    EXPECT_EQ(p->NFEXTu, 2);
    EXPECT_EQ(p->NREACu, 2);
    EXPECT_EQ(p->NFREPu, 0);
    EXPECT_EQ(p->Young, 200000);
    EXPECT_EQ(p->poisson, 0.2);
    EXPECT_EQ(p->section, 5);
    EXPECT_EQ(p->Densite, 7.8);
    EXPECT_EQ(p->Pesanteur, 0);
    EXPECT_EQ(p->TailleMaille, 5);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_FALSE(p->bModif);

    // For each table the test checks its rows, columns, quoi code and editable flag. The perimeter
    // table is empty but editable. The distributed loads table has no rows and cannot be edited.
    struct Attendu {
        const char* nom;
        const cArray* t;
        std::int64_t lignes, cols, quoi;
        bool editable;
    } tables[] = {
        {"perimeter", p->cCORP.get(), 0, 2, 6, true},  {"nodes", p->cCORGu.get(), 4, 2, 1, true},
        {"elements", p->cCONECu.get(), 1, 4, 2, true}, {"point loads", p->cFEXTu.get(), 2, 4, 3, true},
        {"supports", p->cREACu.get(), 2, 4, 4, true},  {"distributed loads", p->cFREPu.get(), 0, 3, 0, false},
        {"results", p->cResult.get(), 4, 3, 0, false},
    };
    for (const Attendu& a : tables) {
        SCOPED_TRACE(a.nom);
        EXPECT_EQ(a.t->NbLignes(), a.lignes);
        EXPECT_EQ(a.t->NbColonnes(), a.cols);
        EXPECT_EQ(a.t->quoi, a.quoi);
        EXPECT_EQ(a.t->bEditable, a.editable);
    }

    // The example is a 50 wide (x) by 100 tall (y) plate. Nodes 1 and 3 on the edge y = 0 are
    // clamped in all three dofs, and 50 acts in z on nodes 2 and 4 at y = 100, so it behaves as a
    // cantilever 100 long.
    const double xy[4][2] = {{0, 0}, {0, 100}, {50, 0}, {50, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p->cCORGu->Get(i + 1, 1), xy[i][0]);
        EXPECT_EQ(p->cCORGu->Get(i + 1, 2), xy[i][1]);
        EXPECT_EQ(p->cCONECu->Get(1, i + 1), i + 1);
    }
    const Ligne charge[2] = {{4, 0, 0, 50}, {2, 0, 0, 50}};
    const Ligne appui[2] = {{1, 1, 1, 1}, {3, 1, 1, 1}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(p->cFEXTu->Get(r + 1, c + 1), charge[r][c]);
            EXPECT_EQ(p->cREACu->Get(r + 1, c + 1), appui[r][c]);
        }
}

// ---- headings ------------------------------------------------------------------------

TEST_F(Plaque, DataHeadingsFollowTheDigitSettings)
{
    // Each case gives the digit settings together with the width and formats InitEntete is
    // expected to produce for value columns, node-number columns and line-number columns. The
    // widths never fall below 80.
    struct Cas {
        std::int64_t entier, deci, largeur;
        const char* valeur;
        const char* noeud;
        const char* ligne;
    } cas[] = {
        {8, 3, 91, "12-######0.000", "12-##########0", "08-######0"},
        {5, 0, 80, "05-###0", "09-#######0", "05-###0"},
        {10, 5, 119, "16-########0.00000", "14-############0", "10-########0"},
        {3, 3, 80, "09-###0.000", "07-#####0", "05-###0"},
    };
    // InitEntete is called again after each settings change, so the headings follow the settings
    // in force at that call. The support flag columns keep width 40 in every case.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entier);
        Module1::prefNbDigitEntier = c.entier;
        Module1::prefNbDigitDeci = c.deci;
        p->InitEntete();
        for (const cArray* t : {p->cCORP.get(), p->cCORGu.get()}) {
            EXPECT_EQ(t->largCol[0], 80);
            EXPECT_EQ(t->FormatCol[0], c.ligne);
            for (int j = 1; j <= 2; ++j) {
                EXPECT_EQ(t->largCol[j], c.largeur);
                EXPECT_EQ(t->FormatCol[j], c.valeur);
            }
        }
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(p->cCONECu->largCol[j], 80);
            EXPECT_EQ(p->cCONECu->FormatCol[j], c.noeud);
        }
        EXPECT_EQ(p->cFEXTu->FormatCol[1], c.noeud);
        for (int j = 2; j <= 4; ++j) {
            EXPECT_EQ(p->cFEXTu->largCol[j], c.largeur);
            EXPECT_EQ(p->cFEXTu->FormatCol[j], c.valeur);
            EXPECT_EQ(p->cREACu->largCol[j], 40);
            EXPECT_EQ(p->cREACu->FormatCol[j], c.noeud);
        }
    }
}

TEST_F(Plaque, DataHeadingsCarryTheCurrentUnits)
{
    // These are the titles written under the N and mm units that reglagesParDefaut sets. The
    // support columns carry no unit.
    const std::vector<std::string> titresMm[] = {
        {"Perimeter", "x [mm]", "y [mm]"},
        {"Nodes", "x [mm]", "y [mm]"},
        {"Elements", "Node 1", "Node 2", "Node 3", "Node 4"},
        {"Pt Load", "Node", "Rx [N]", "Ry [N]", "Fz [N]"},
        {"Reactions", "Node", "RMx", "RMy", "Rz"},
    };
    auto titres = [this] {
        std::vector<std::vector<std::string>> r;
        for (const cArray* t : {p->cCORP.get(), p->cCORGu.get(), p->cCONECu.get(), p->cFEXTu.get(), p->cREACu.get()})
            r.push_back(t->TitreCol);
        return r;
    };
    auto attendu = std::vector<std::vector<std::string>>(std::begin(titresMm), std::end(titresMm));
    EXPECT_EQ(titres(), attendu);

    // The units come from the document's own UniteLg and UniteF. InitEntete also restores the
    // default title once TitrePb has been cleared. The element and support titles have no unit, so
    // they stay the same.
    p->UniteLg = "cm";
    p->UniteF = "Kg";
    p->TitrePb.clear();
    p->InitEntete();
    p->InitEntete(); // twice is the same as once
    attendu[0] = {"Perimeter", "x [cm]", "y [cm]"};
    attendu[1] = {"Nodes", "x [cm]", "y [cm]"};
    attendu[3] = {"Pt Load", "Node", "Rx [Kg]", "Ry [Kg]", "Fz [Kg]"};
    EXPECT_EQ(titres(), attendu);
    EXPECT_EQ(p->TitrePb, "Board flexion");
}

// ---- data checks ------------------------------------------------------------------------

enum class Verif { Noeud, Elem, Reac, DDL, Data };

// Each case names a change to a fresh example document, the check to run, its expected return
// value and the exact messages, in order.
struct CasVerif {
    const char* nom;
    std::function<void(FlexPlaque&)> donnees;
    Verif verif;
    bool resultat;
    std::vector<std::string> messages;
};

// The final return is reached only for a value outside the enum.
bool lancer(FlexPlaque& p, Verif v)
{
    switch (v) {
    case Verif::Noeud: return p.VerifNoeud();
    case Verif::Elem: return p.VerifElem();
    case Verif::Reac: return p.VerifReac();
    case Verif::DDL: return p.VerifDDL();
    case Verif::Data: return p.VerifData();
    }
    return false;
}

const std::vector<Ligne> kNoeudsExemple = {{0, 0}, {0, 100}, {50, 0}, {50, 100}};

// The recorder is cleared after each change is applied, so only the check's own output is
// compared. Every message must come with one beep.
TEST_F(Plaque, DataChecks)
{
    // Corner-order messages end with the number of the element at fault.
    const std::string ordre = "The element is not enumerate properly: ";
    const CasVerif cas[] = {
        {"the example passes", [](FlexPlaque&) {}, Verif::Data, true, {}},
        {"three nodes",
         [](FlexPlaque& q) {
             // With three nodes the node check fails, since an element needs exactly four.
             noeuds(q, {{0, 0}, {0, 1}, {1, 0}});
         },
         Verif::Noeud,
         false,
         {"You must define four nodes"}},
        {"two nodes 1e-11 apart coincide",
         [](FlexPlaque& q) {
             // Two nodes only 1e-11 apart already count as coincident. The message names both of
             // them.
             noeuds(q, {{0, 0}, {0, 0.00000000001}, {50, 0}, {50, 100}});
         },
         Verif::Noeud,
         false,
         {"Two nodes have same the co-ordinates.: \r1\r2"}},
        {"no element", [](FlexPlaque& q) { elements(q, {}); }, Verif::Elem, false, {"You must define one elem"}},
        {"a node repeated",
         [](FlexPlaque& q) {
             // A corner repeated within an element is reported as an impossible node, the same as
             // a node 0 or a node past NNTu.
             elements(q, {{1, 2, 3, 3}});
         },
         Verif::Elem,
         false,
         {"A elem is fixed with a impossible node.: 1"}},
        {"node 0",
         [](FlexPlaque& q) {
             elements(q, {{1, 2, 0, 4}});
         },
         Verif::Elem,
         false,
         {"A elem is fixed with a impossible node.: 1"}},
        {"node NNTu + 1",
         [](FlexPlaque& q) {
             elements(q, {{1, 2, 3, 5}});
         },
         Verif::Elem,
         false,
         {"A elem is fixed with a impossible node.: 1"}},
        {"node 2 below node 1",
         [](FlexPlaque& q) {
             // Swapping the corners in pairs puts node 2 below node 1 and is rejected as a
             // numbering error.
             elements(q, {{2, 1, 4, 3}});
         },
         Verif::Elem,
         false,
         {ordre + "1"}},
        {"mirrored: node 3 left of node 1",
         [](FlexPlaque& q) {
             elements(q, {{3, 4, 1, 2}});
         },
         Verif::Elem,
         false,
         {ordre + "1"}},
        {"node 3 left of node 1",
         [](FlexPlaque& q) {
             // Here the numbering is unchanged and the coordinates break the order instead.
             noeuds(q, {{0, 0}, {0, 100}, {-50, 0}, {50, 100}});
         },
         Verif::Elem,
         false,
         {ordre + "1"}},
        {"node 4 not to the upper right",
         [](FlexPlaque& q) {
             noeuds(q, {{0, 0}, {0, 100}, {50, 0}, {-50, 100}});
         },
         Verif::Elem,
         false,
         {ordre + "1"}},
        {"no width",
         [](FlexPlaque& q) {
             // With node 4 straight above node 1, the element has no width and the order check
             // fails.
             noeuds(q, {{0, 0}, {0, 100}, {50, 0}, {0, 200}});
         },
         Verif::Elem,
         false,
         {ordre + "1"}},
        {"no height",
         [](FlexPlaque& q) {
             // A height of 1e-12 counts as none.
             noeuds(q, {{0, 0}, {0, 100}, {50, 0}, {50, 1e-12}});
         },
         Verif::Elem,
         false,
         {ordre + "1"}},
        {"parallelogram: a warning only",
         [](FlexPlaque& q) {
             // A sheared quadrilateral brings the order message as a warning only, and VerifElem
             // still returns true.
             noeuds(q, {{0, 0}, {0, 10}, {10, 5}, {10, 15}});
         },
         Verif::Elem,
         true,
         {ordre + "1"}},
        {"same nodes, same order",
         [](FlexPlaque& q) {
             elements(q, {{1, 2, 3, 4}, {1, 2, 3, 4}});
         },
         Verif::Elem,
         false,
         {"There are two elements defined with same nodes.: \r1\r2"}},
        {"same nodes, second badly numbered",
         [](FlexPlaque& q) {
             // The order error on element 2 comes first and stops the check, so the twin pair is
             // not reported.
             elements(q, {{1, 2, 3, 4}, {2, 1, 4, 3}});
         },
         Verif::Elem,
         false,
         {ordre + "2"}},
        {"the last twin pair is reported",
         [](FlexPlaque& q) {
             // grille gives six nodes, so {3, 4, 5, 6} is a valid element. Out of three copies of
             // one element and two of the other, only one message appears, and it names elements 3
             // and 5.
             grille(q, 2, 1, 100, 100);
             elements(q, {{1, 2, 3, 4}, {3, 4, 5, 6}, {1, 2, 3, 4}, {3, 4, 5, 6}, {1, 2, 3, 4}});
         },
         Verif::Elem,
         false,
         {"There are two elements defined with same nodes.: \r3\r5"}},
        {"shape warning, then twins",
         [](FlexPlaque& q) {
             // The shape warning does not stop the check. The twins that follow are reported as
             // well and make it fail.
             noeuds(q, {{0, 0}, {0, 10}, {10, 5}, {10, 15}});
             elements(q, {{1, 2, 3, 4}, {1, 2, 3, 4}});
         },
         Verif::Elem,
         false,
         {ordre + "1", "There are two elements defined with same nodes.: \r1\r2"}},
        {"no support", [](FlexPlaque& q) { appuis(q, {}); }, Verif::Reac, false, {"You must define one reaction"}},
        {"no deflection blocked",
         [](FlexPlaque& q) {
             // With the z flag cleared on every support, nothing holds the plate in z.
             appuis(q, {{1, 1, 1, 0}, {3, 1, 1, 0}});
         },
         Verif::Reac,
         false,
         {"Shortage of blockage of structure following Z"}},
        {"two rows on node 1, then node 0",
         [](FlexPlaque& q) {
             // The duplicate rows on node 1 and the row on node 0 each bring a message, in table
             // order.
             appuis(q, {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}});
         },
         Verif::Reac,
         false,
         {"There are two Reactions fixed on a same node: \r1\r2", "A reaction has an impossible number of node: 3"}},
        {"node 9 stops the twin search",
         [](FlexPlaque& q) {
             // Only the impossible node in row 1 is reported. The twin rows on node 2 go
             // unreported.
             appuis(q, {{9, 0, 0, 1}, {2, 0, 0, 1}, {2, 1, 0, 0}});
         },
         Verif::Reac,
         false,
         {"A reaction has an impossible number of node: 1"}},
        {"one clamped node is enough",
         [](FlexPlaque& q) {
             // The DDL check passes with a single node clamped in all three dofs.
             appuis(q, {{1, 1, 1, 1}});
         },
         Verif::DDL,
         true,
         {}},
        {"two blocked deflections are not",
         [](FlexPlaque& q) {
             // Two supports that block only the deflection leave the plate free to rotate about
             // the line joining them, and the DDL check fails.
             appuis(q, {{1, 0, 0, 1}, {3, 0, 0, 1}});
         },
         Verif::DDL,
         false,
         {"The structure is too deformable, or not sufficiently blocked."}},
        {"no point load: a warning only",
         [](FlexPlaque& q) { charges(q, {}); },
         Verif::Data,
         true,
         {"You must define one force"}},
        {"no point load with self weight",
         [](FlexPlaque& q) {
             // Missing point loads only bring a warning, even when self weight would load the
             // plate.
             charges(q, {});
             q.Pesanteur = 1;
         },
         Verif::Data,
         true,
         {"You must define one force"}},
        {"the checks stop at the first failing one",
         [](FlexPlaque& q) {
             // VerifData stops at the first check that fails, so the missing supports are never
             // reported.
             elements(q, {{2, 1, 4, 3}});
             appuis(q, {});
         },
         Verif::Data,
         false,
         {ordre + "1"}},
    };
    for (const CasVerif& c : cas) {
        SCOPED_TRACE(c.nom);
        auto q = nouvellePlaque();
        c.donnees(*q);
        recorder().clear();
        EXPECT_EQ(lancer(*q, c.verif), c.resultat);
        EXPECT_EQ(recorder().messages, c.messages);
        EXPECT_EQ(recorder().beeps, static_cast<int>(c.messages.size()));
    }
}

TEST_F(Plaque, ChecksChangeNothing)
{
    // The parallelogram nodes bring only a warning, so VerifData passes. The values of all four
    // user tables are compared before and after the check, and bCalcul must stay false.
    noeuds(*p, {{0, 0}, {0, 10}, {10, 5}, {10, 15}});
    std::vector<double> avant;
    for (const cArray* t : {p->cCORGu.get(), p->cCONECu.get(), p->cFEXTu.get(), p->cREACu.get()})
        for (std::int64_t i = 1; i <= t->NbLignes(); ++i)
            for (std::int64_t j = 1; j <= t->NbColonnes(); ++j)
                avant.push_back(t->Get(i, j));
    EXPECT_TRUE(p->VerifData());
    std::vector<double> apres;
    for (const cArray* t : {p->cCORGu.get(), p->cCONECu.get(), p->cFEXTu.get(), p->cREACu.get()})
        for (std::int64_t i = 1; i <= t->NbLignes(); ++i)
            for (std::int64_t j = 1; j <= t->NbColonnes(); ++j)
                apres.push_back(t->Get(i, j));
    EXPECT_EQ(avant, apres);
    EXPECT_FALSE(p->bCalcul);
}

// ---- working tables and sizing ---------------------------------------------------------

TEST_F(Plaque, WorkingTablesWithoutSelfWeightAreCopies)
{
    // constDonnees copies the user tables into the working ones and sets the working counts. cCORG
    // gets a third column holding z = 0.
    p->constDonnees();
    EXPECT_EQ(p->NNT, 4);
    EXPECT_EQ(p->NELT, 1);
    EXPECT_EQ(p->NFEXT, 2);
    EXPECT_EQ(p->NREAC, 2);
    ASSERT_EQ(p->cCORG->NbColonnes(), 3);
    for (std::int64_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(p->cCORG->Get(i, 1), p->cCORGu->Get(i, 1));
        EXPECT_EQ(p->cCORG->Get(i, 2), p->cCORGu->Get(i, 2));
        EXPECT_EQ(p->cCORG->Get(i, 3), 0.0);
    }
    // Without self weight, each working table matches its user table in cells, headings and quoi.
    for (const auto& [w, u] :
         {std::pair{p->cFEXT, p->cFEXTu}, std::pair{p->cREAC, p->cREACu}, std::pair{p->cCONEC, p->cCONECu}}) {
        ASSERT_EQ(w->NbLignes(), u->NbLignes());
        ASSERT_EQ(w->NbColonnes(), u->NbColonnes());
        for (std::int64_t i = 1; i <= u->NbLignes(); ++i)
            for (std::int64_t j = 1; j <= u->NbColonnes(); ++j)
                EXPECT_EQ(w->Get(i, j), u->Get(i, j));
        EXPECT_EQ(w->TitreCol, u->TitreCol);
        EXPECT_EQ(w->quoi, u->quoi);
    }
}

TEST_F(Plaque, SelfWeightGivesAQuarterOfEachElementToEachCorner)
{
    // Each element's weight is split into four equal parts, one per corner, and subtracted from
    // the z load. Corners that already carry a load row get it adjusted, and new rows are appended
    // for nodes 1 and 3. Area 5000 x density 7.8 x thickness 5 x 9810 / 1e9 / 4 = 0.4782375.
    p->Pesanteur = 1;
    p->constDonnees();
    const double w = 5000 * 7.8 * 5 * 9810 / 1e9 / 4;
    EXPECT_DOUBLE_EQ(w, 0.4782375);
    ASSERT_EQ(p->NFEXT, 4);
    const Ligne attendu[4] = {{4, 0, 0, 50 - w}, {2, 0, 0, 50 - w}, {1, 0, 0, -w}, {3, 0, 0, -w}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(p->cFEXT->Get(r + 1, c + 1), attendu[r][c], 1e-12) << r + 1 << "," << c + 1;
    EXPECT_EQ(p->NFEXTu, 2); // the user's table is untouched
    EXPECT_EQ(p->cFEXTu->NbLignes(), 2);
}

TEST_F(Plaque, SelfWeightInOtherUnits)
{
    // 1 m x 2 m plate, 0.01 m thick, density 7.8 t/m3, in kilograms-force
    // and metres: weight 2 * 0.01 * 7.8 * 9810 N = 1530.36 N = 156 kgf.
    p->UniteF = "Kg";
    p->UniteLg = "m";
    noeuds(*p, {{0, 0}, {0, 2}, {1, 0}, {1, 2}});
    charges(*p, {});
    p->section = 0.01;
    p->Pesanteur = 1;
    p->constDonnees();
    double total = 0;
    // The total is the sum of the z column of every working load row, the appended self weight
    // rows included.
    for (std::int64_t r = 1; r <= p->NFEXT; ++r)
        total += p->cFEXT->Get(r, 4);
    EXPECT_NEAR(total, -156.0, 1e-9);
}

TEST_F(Plaque, SystemSizesComeFromTheNumbering)
{
    // The full system has 12 dofs (4 nodes x 3). bloques is the number of dofs the supports block.
    // cVKG has neq rows and one column more than it has rows, and cVKR has one row per blocked
    // dof. Two rows on node 1 block its three dofs once, and with node 3's z that gives 4. Only
    // flags equal to 1 block a dof.
    struct Cas {
        const char* nom;
        std::vector<Ligne> appuis;
        std::int64_t bloques;
    } cas[] = {
        {"the example", {{1, 1, 1, 1}, {3, 1, 1, 1}}, 6},
        {"a flag of 2 blocks nothing", {{1, 1, 1, 2}, {3, 1, 1, 1}}, 5},
        {"two rows on one node", {{1, 1, 1, 1}, {1, 1, 1, 1}, {3, 0, 0, 1}}, 4},
        // Sized as any other; Compute refuses it.
        {"a row on a node that does not exist", {{1, 1, 1, 1}, {7, 1, 1, 1}}, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto q = nouvellePlaque();
        appuis(*q, c.appuis);
        // Turning the checks off lets invalid support tables reach the sizing.
        q->PrefVerifData = 0;
        ASSERT_TRUE(q->DimMatCalcul());
        const std::int64_t neq = 12 - c.bloques;
        EXPECT_EQ(q->cVKE->NbLignes(), 12);
        EXPECT_EQ(q->cVKE->NbColonnes(), 12);
        EXPECT_EQ(q->cIVK->NbLignes(), 12);
        EXPECT_EQ(q->cVKG->NbLignes(), neq);
        EXPECT_EQ(q->cVKG->NbColonnes(), neq + 1);
        EXPECT_EQ(q->cVKR->NbLignes(), c.bloques);
        EXPECT_EQ(q->cVKR->NbColonnes(), neq);
        EXPECT_EQ(q->cUNO->NbLignes(), neq);
        // Even with the checks off, CalculSysteme returns 0 for the support on node 7.
        const bool existe = c.appuis.back()[0] <= 4;
        EXPECT_EQ(q->CalculSysteme(), existe ? 1 : 0);
        EXPECT_EQ(q->bCalcul, existe);
    }
}

TEST_F(Plaque, BoundingBox)
{
    // ScanMinMax takes the box from the user nodes, and z stays 0. An empty node table leaves the
    // starting values of 999999 and -999999 in x and y.
    p->ScanMinMax();
    EXPECT_EQ(p->Xmini, 0);
    EXPECT_EQ(p->Xmaxi, 50);
    EXPECT_EQ(p->Ymini, 0);
    EXPECT_EQ(p->Ymaxi, 100);
    EXPECT_EQ(p->Zmini, 0);
    EXPECT_EQ(p->Zmaxi, 0);

    // A plate far from the origin still gets its own box.
    noeuds(*p, {{2e6, 3e6}, {2e6, 3e6 + 100}, {2e6 + 50, 3e6}, {2e6 + 50, 3e6 + 100}});
    p->ScanMinMax();
    EXPECT_EQ(p->Xmini, 2e6);
    EXPECT_EQ(p->Xmaxi, 2e6 + 50);
    EXPECT_EQ(p->Ymini, 3e6);
    EXPECT_EQ(p->Ymaxi, 3e6 + 100);

    noeuds(*p, {});
    p->ScanMinMax();
    EXPECT_EQ(p->Xmini, 999999);
    EXPECT_EQ(p->Xmaxi, -999999);
    EXPECT_EQ(p->Ymini, 999999);
    EXPECT_EQ(p->Ymaxi, -999999);
    EXPECT_EQ(p->Zmini, 0);
    EXPECT_EQ(p->Zmaxi, 0);
}

TEST_F(Plaque, ElementStiffnessUsesTheDiagonalCornersOnly)
{
    // The working tables and a 12 x 12 cVKE have to exist before CalculKe is called. The matrix is
    // expected to equal the rectangle matrix for width 50 and height 100 with the document's E, nu
    // and thickness.
    p->constDonnees();
    p->cVKE->imatrice(12, 12);
    p->CalculKe(1);
    const auto k = PlaqueRectangle::raideur(50, 100, 200000, 0.2, 5);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            ASSERT_EQ(p->cVKE->Get(r, c), PlaqueRectangle::get(k, r, c));
    // Nodes 2 and 3 moved: the same matrix.
    p->cCORG->Put(2, 1, 7);
    p->cCORG->Put(3, 2, -9);
    p->CalculKe(1);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            ASSERT_EQ(p->cVKE->Get(r, c), PlaqueRectangle::get(k, r, c));
}

// ---- the example solved -------------------------------------------------------------------

TEST_F(Plaque, ExampleSolvesToTheHandValues)
{
    // A successful solve returns 1, sets bCalcul and reports nothing.
    ASSERT_EQ(p->CalculSysteme(), 1);
    ASSERT_TRUE(p->bCalcul);
    EXPECT_TRUE(messages().empty());

    p->Deplacements();
    const cArray& d = *p->cResult;
    EXPECT_EQ(d.quoi, 11);
    ASSERT_EQ(d.NbLignes(), 4);
    ASSERT_EQ(d.NbColonnes(), 3);
    // Nodes 2 and 4 mirror each other about the plate's centre line, so their rotation about y
    // flips sign while tx and w match.
    const double tx = -3888.0 / 828125, ty = 36.0 / 165625, w = 10272.0 / 33125;
    const double attendu[4][3] = {{0, 0, 0}, {tx, ty, w}, {0, 0, 0}, {tx, -ty, w}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(d.Get(i + 1, j + 1), attendu[i][j], 1e-12) << "node " << i + 1;
    for (int j : {1, 2, 3}) {
        // The clamped nodes must be exactly 0, not merely close to it.
        EXPECT_EQ(d.Get(1, j), 0.0); // a clamped node shows exactly 0
        EXPECT_EQ(d.Get(3, j), 0.0);
    }

    // The stress table has one row per element: bending in x, bending in y, twisting (whose sign
    // is not checked here) and von Mises.
    p->Contraintes();
    EXPECT_EQ(p->cResult->quoi, 12);
    ASSERT_EQ(p->cResult->NbLignes(), 1);
    EXPECT_NEAR(cellule(*p, 1, 1), -9.6, 1e-9);
    EXPECT_NEAR(cellule(*p, 1, 2), -48, 1e-9);
    EXPECT_NEAR(std::fabs(cellule(*p, 1, 3)), 24.0 / 53, 1e-9);
    EXPECT_NEAR(cellule(*p, 1, 4), 44.0067, 5e-5);
    EXPECT_EQ(p->TorCont[5], p->TorCont[6]);

    // Nodal moments of the element, corner by corner.
    const double m = 200.0 / 53;
    const double moments[12] = {-40, -200, m, 960.0 / 53, 0, m, -40, -200, -m, 960.0 / 53, 0, -m};
    ASSERT_EQ(p->cVEE->NbLignes(), 12);
    for (int r = 0; r < 12; ++r)
        EXPECT_NEAR(p->cVEE->Get(r + 1, 1), moments[r], 1e-9) << "row " << r + 1;

    // There is one reaction row per support row: the node number, then RMx, RMy and Rz. The 100 of
    // load at an arm of 100 gives a moment of 10000, so each clamp takes 5000. The z reactions of
    // -50 balance the two loads of 50.
    p->Reactions();
    const cArray& r = *p->cResult;
    EXPECT_EQ(r.quoi, 13);
    ASSERT_EQ(r.NbLignes(), 2);
    ASSERT_EQ(r.NbColonnes(), 4);
    const double reac[2][4] = {{1, 5000, -58000.0 / 53, -50}, {3, 5000, 58000.0 / 53, -50}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(r.Get(i + 1, j + 1), reac[i][j], 1e-8) << "row " << i + 1;

    // With one element, the colour-scale maximum is that element's von Mises stress.
    EXPECT_NEAR(p->ContrainteMax(), 44.0067, 5e-5);
}

TEST_F(Plaque, ReactionsBalanceLoadsOnBlockedComponents)
{
    // Loads on the clamped nodes go straight into the supports.
    charges(*p, {{4, 0, 0, 50}, {2, 0, 0, 50}, {1, 3, 4, 7}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    p->Deplacements();
    EXPECT_NEAR(cellule(*p, 2, 3), 10272.0 / 33125, 1e-12);
    p->Reactions();
    EXPECT_NEAR(cellule(*p, 1, 2), 5000 - 3, 1e-8);
    EXPECT_NEAR(cellule(*p, 1, 3), -58000.0 / 53 - 4, 1e-8);
    EXPECT_NEAR(cellule(*p, 1, 4), -50 - 7, 1e-8);
    EXPECT_NEAR(cellule(*p, 2, 4), -50, 1e-8);

    // Self weight: the shares on the clamped corners too. The z reactions
    // balance the whole weight and the two loads.
    auto q = nouvellePlaque();
    // The weight is 5000 x 7.8 x 5 x 9810 / 1e9 = 1.91295, which reduces the net upward load to
    // 100 - 1.91295.
    q->Pesanteur = 1;
    ASSERT_EQ(q->CalculSysteme(), 1);
    q->Reactions();
    const double poids = 5000 * 7.8 * 5 * 9810 / 1e9;
    EXPECT_NEAR(cellule(*q, 1, 4) + cellule(*q, 2, 4), -(100 - poids), 1e-9);
}

TEST_F(Plaque, ReactionRowsFollowTheSupportsTable)
{
    // Node 3 listed first; a row that blocks nothing shows three zeros.
    grille(*p, 1, 1, 50, 100);
    charges(*p, {{4, 0, 0, 50}, {2, 0, 0, 50}});
    appuis(*p, {{3, 1, 1, 1}, {1, 1, 1, 1}, {4, 0, 0, 0}});
    p->PrefVerifData = 0;
    ASSERT_EQ(p->CalculSysteme(), 1);
    p->Reactions();
    ASSERT_EQ(p->cResult->NbLignes(), 3);
    // The reaction rows follow the order of the supports table, not the node order. A row that
    // blocks nothing shows its node number and three zeros.
    EXPECT_EQ(cellule(*p, 1, 1), 3);
    EXPECT_EQ(cellule(*p, 2, 1), 1);
    EXPECT_NEAR(cellule(*p, 1, 3), 58000.0 / 53, 1e-8);
    EXPECT_NEAR(cellule(*p, 2, 3), -58000.0 / 53, 1e-8);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(cellule(*p, 3, j), j == 1 ? 4 : 0);
}

TEST_F(Plaque, OnlyTheDeflectionBlockedLeavesTheRotationsFree)
{
    // A square simply held at three corners by w alone, plus one clamp.
    grille(*p, 1, 1, 100, 100);
    charges(*p, {{4, 0, 0, -10}});
    appuis(*p, {{1, 1, 1, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    p->Deplacements();
    // Node 2's deflection is exactly 0 while its rotation about x is free and nonzero.
    EXPECT_EQ(cellule(*p, 2, 3), 0.0);
    EXPECT_NE(cellule(*p, 2, 1), 0.0);
    p->Reactions();
    // The free rotations of node 2 carry no reaction.
    EXPECT_EQ(cellule(*p, 2, 2), 0.0);
    EXPECT_EQ(cellule(*p, 2, 3), 0.0);
    // A uniform deflection strains nothing: the z reactions sum to -(-10).
    double somme = 0;
    for (int i = 1; i <= 3; ++i)
        somme += cellule(*p, i, 4);
    EXPECT_NEAR(somme, 10, 1e-9);
}

TEST_F(Plaque, ResultTableHeadings)
{
    // A solve has to come first, so that the result tables exist.
    ASSERT_EQ(p->CalculSysteme(), 1);
    struct Cas {
        std::int64_t entier, deci, v;
    } cas[] = {{8, 3, 91}, {5, 0, 49}, {20, 6, 196}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entier);
        Module1::prefNbDigitEntier = c.entier;
        Module1::prefNbDigitDeci = c.deci;
        // The expected formats come from MadeFormatCol with the same settings. The value width v
        // follows the digit settings, 91 for 8 and 3 as in the data headings.
        const std::string valeur = Module1::MadeFormatCol(c.entier, c.deci);
        const std::string ligne = Module1::MadeFormatCol(c.entier, 0);
        p->Deplacements();
        EXPECT_EQ(p->cResult->largCol,
                  (std::vector<std::int64_t>{80, std::max<std::int64_t>(80, c.v), std::max<std::int64_t>(80, c.v),
                                             std::max<std::int64_t>(80, c.v)}));
        EXPECT_EQ(p->cResult->FormatCol, (std::vector<std::string>{ligne, valeur, valeur, valeur}));
        p->Contraintes();
        // Stress columns are at least 150 wide and the von Mises column at least 130. Reaction
        // value columns are at least 80, and the node column takes four more integer digits than
        // the values.
        const std::int64_t s = std::max<std::int64_t>(150, c.v), vm = std::max<std::int64_t>(130, c.v);
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, s, s, s, vm}));
        p->Reactions();
        const std::int64_t r = std::max<std::int64_t>(80, c.v);
        EXPECT_EQ(p->cResult->largCol, (std::vector<std::int64_t>{80, 80, r, r, r}));
        EXPECT_EQ(p->cResult->FormatCol[1], Module1::MadeFormatCol(c.entier + 4, 0));
    }

    // The default digits are restored before the titles are checked.
    Module1::prefNbDigitEntier = 8;
    Module1::prefNbDigitDeci = 3;
    p->Deplacements();
    EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Displts", "dMx [mm]", "dMy [mm]", "dz [mm]"}));
    p->Contraintes();
    EXPECT_EQ(p->cResult->TitreCol,
              (std::vector<std::string>{"Stresses", "Max. bending X [N/mm2]", "Max. bending Y [N/mm2]",
                                        "Twisting max [N/mm2]", "von Mises [N/mm2]"}));
    p->Reactions();
    EXPECT_EQ(p->cResult->TitreCol, (std::vector<std::string>{"Reactions", "Node", "RMx [N]", "RMy [N]", "Rz [N]"}));
    EXPECT_FALSE(p->cResult->bEditable);

    // No supports: no rows, headings all the same.
    p->NREAC = 0;
    p->Reactions();
    EXPECT_EQ(p->cResult->NbLignes(), 0);
    EXPECT_EQ(p->cResult->TitreCol[4], "Rz [N]");
}

// ---- element stresses ----------------------------------------------------------------------

TEST_F(Plaque, ElementStressesWriteOnlyTheirEntries)
{
    // The vector is filled with markers so that the cells ContElem leaves alone can be seen.
    ASSERT_EQ(p->CalculSysteme(), 1);
    std::vector<double> v(21);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = 1000 + double(i);
    p->ContElem(1, v);
    // Entries 0, 3, 4, 8, 9, 15 and 20 keep their markers. Entries 5 and 6 are equal, and entry 7
    // follows the von Mises formula checked here from entries 1, 2 and 5.
    for (std::size_t i : {0u, 3u, 4u, 8u, 9u, 15u, 20u})
        EXPECT_EQ(v[i], 1000 + double(i)) << i;
    EXPECT_EQ(v[5], v[6]);
    EXPECT_NEAR(v[7], std::sqrt(v[1] * v[1] - v[1] * v[2] + v[2] * v[2] + 6 * v[5] * v[5]), 1e-12);
}

TEST_F(Plaque, CornerStressesFromTheMoments)
{
    // One element with all twelve dofs blocked: zero everywhere, corner 1.
    appuis(*p, {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {4, 1, 1, 1}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    std::vector<double> v(21, 5.0);
    p->ContElem(1, v);
    for (int i : {1, 2, 5, 6, 7})
        EXPECT_EQ(v[i], 0.0);
    EXPECT_EQ(p->ContrainteMax(), 0.0);

    // Uniform bending along x imposed through the supports-free dofs: the
    // cantilever strip with moments at the free edge (pure bending Mx = m).
    auto q = nouvellePlaque();
    // Nodes 1 and 2 on the edge x = 0 are clamped. The loads go in the second value column (Ry) of
    // nodes 3 and 4, so they act as end moments. nu = 0 keeps the bending in y at zero.
    noeuds(*q, {{0, 0}, {0, 100}, {50, 0}, {50, 100}});
    q->poisson = 0;
    appuis(*q, {{1, 1, 1, 1}, {2, 1, 1, 1}});
    const double m = 30; // per unit width: 3000 over the 100 wide edge
    charges(*q, {{3, 0, 1500, 0}, {4, 0, 1500, 0}});
    ASSERT_EQ(q->CalculSysteme(), 1);
    q->ContElem(1, v);
    // section is the example's 5, so -6 m / t^2 = -6 x 30 / 25 = -7.2.
    const double t = q->section;
    // Mx = -D w,xx: the end moments bend the strip, Mx uniform = -m.
    EXPECT_NEAR(v[1], -6 * m / (t * t), 1e-9);
    EXPECT_NEAR(v[2], 0, 1e-9);
    EXPECT_NEAR(v[5], 0, 1e-9);
    EXPECT_NEAR(v[7], 6 * m / (t * t), 1e-9);
    EXPECT_NEAR(q->ContrainteMax(), 6 * m / (t * t), 1e-9);
}

TEST_F(Plaque, ResultsStayWithTheLastSolve)
{
    // The second elements call also raises NELTu to 2. The stress table still has one row, the
    // element that was solved, and nothing beeps.
    ASSERT_EQ(p->CalculSysteme(), 1);
    // The user adds an element after the solve: the colour scale and the
    // stress table keep to the solved elements.
    elements(*p, {{1, 2, 3, 4}, {1, 2, 3, 4}});
    recorder().clear();
    EXPECT_NEAR(p->ContrainteMax(), 44.0067, 5e-5);
    p->Contraintes();
    EXPECT_EQ(p->cResult->NbLignes(), 1);
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Plaque, ContrainteMaxGoesOverTheUserElements)
{
    // A strip of two elements clamped at x = 100 and loaded at x = 0: the
    // element at the clamp, element 2, carries the larger stress.
    grille(*p, 2, 1, 100, 50);
    charges(*p, {{1, 0, 0, -10}, {2, 0, 0, -10}});
    appuis(*p, {{5, 1, 1, 1}, {6, 1, 1, 1}});
    ASSERT_EQ(p->CalculSysteme(), 1);
    std::vector<double> v(21, 0.0);
    p->ContElem(1, v);
    const double s1 = v[7];
    p->ContElem(2, v);
    const double s2 = v[7];
    ASSERT_GT(s2, s1);
    EXPECT_NEAR(p->ContrainteMax(), s2, 1e-12);
    // The user deletes element 2 after the solve (the results stay valid):
    // the colour scale follows the elements the user still has.
    p->NELTu = 1;
    recorder().clear();
    EXPECT_NEAR(p->ContrainteMax(), s1, 1e-12);
    EXPECT_EQ(recorder().beeps, 0);
}

// ---- failures -----------------------------------------------------------------------------

TEST_F(Plaque, FlatElementWithChecksOffFailsTheSolve)
{
    // Node 4 straight above node 1: no width. The element carries nothing,
    // the system is singular and the solve says so.
    noeuds(*p, {{0, 0}, {0, 100}, {50, 0}, {0, 200}});
    p->PrefVerifData = 0;
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_FALSE(p->bCalcul);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(), "An error occurred during calculation.");
}

TEST_F(Plaque, PoissonRatioOfOneFailsTheSolve)
{
    // nu = 1 passes the checks and makes the solve fail with the same error message.
    p->poisson = 1;
    EXPECT_EQ(p->CalculSysteme(), 1);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(messages().back(), "An error occurred during calculation.");
}

TEST_F(Plaque, FailedCheckStopsTheSolve)
{
    // A failed check makes CalculSysteme return 0, with the check's message as the only output.
    elements(*p, {{3, 4, 1, 2}});
    EXPECT_EQ(p->CalculSysteme(), 0);
    EXPECT_FALSE(p->bCalcul);
    EXPECT_EQ(messages(), (std::vector<std::string>{"The element is not enumerate properly: 1"}));
}

// ---- data file ----------------------------------------------------------------------------

TEST_F(Plaque, SolvedDocumentReadsBackWithItsUnits)
{
    ASSERT_EQ(p->CalculSysteme(), 1);
    // The writer's scope ends before the stream is read.
    std::stringstream flux(std::ios::in | std::ios::out | std::ios::binary);
    {
        BinaryWriter out(flux);
        p->PutTo(out);
    }
    // The preferences are changed before reading to show that GetFrom puts back the units stored
    // in the file.
    Module1::PrefUniteLg = "cm";
    Module1::PrefUniteF = "Kg";
    auto q = nouvellePlaque();
    flux.seekg(7); // reading starts at the head of the file wherever the stream stands
    BinaryReader in(flux);
    // The solved state is read back with the document, so bCalcul is true and the results come out
    // again without a new solve.
    q->GetFrom(in);
    EXPECT_EQ(Module1::PrefUniteLg, "mm");
    EXPECT_EQ(q->cCORGu->TitreCol[1], "x [mm]");
    EXPECT_EQ(q->cFEXTu->TitreCol[4], "Fz [N]");
    EXPECT_TRUE(q->bCalcul);
    q->Deplacements();
    EXPECT_NEAR(cellule(*q, 2, 3), 10272.0 / 33125, 1e-12);
    q->Reactions();
    EXPECT_NEAR(cellule(*q, 1, 3), -58000.0 / 53, 1e-8);
}

// ---- plate and beam theory -------------------------------------------------------------------

// A strip of two elements, clamped at one end, loaded at the other. With
// nu = 0 the beam solution (a cubic) lies in the element's polynomial, so
// the tip values are those of beam theory: P L^3 / 3EI and P L^2 / 2EI.
// With nu != 0 the strip is stiffer by up to 1/(1 - nu^2).
TEST_F(Plaque, TwoElementCantileverStrip)
{
    struct Cas {
        const char* nom;
        bool selonX; // strip along x (else along y)
        double L, largeur, t, nu, P;
    } cas[] = {
        {"along x, nu 0", true, 1000, 100, 10, 0.0, 40},
        {"along y, nu 0", false, 600, 50, 4, 0.0, 7},
        {"along x, nu 0.3", true, 1000, 100, 10, 0.3, 40},
        {"along y, nu 0.25", false, 800, 40, 5, 0.25, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto q = nouvellePlaque();
        q->Young = 210000;
        q->poisson = c.nu;
        q->section = c.t;
        // In the first case I = 100 x 10^3 / 12 = 8333.33. The tip deflection is then 40 x 1e9 /
        // (3 x 210000 x 8333.33) = 7.619.
        const double I = c.largeur * c.t * c.t * c.t / 12;
        const double fleche = c.P * c.L * c.L * c.L / (3 * q->Young * I);
        const double pente = c.P * c.L * c.L / (2 * q->Young * I);
        std::int64_t bout1, bout2;
        // Along x, grille 2 x 1 clamps nodes 1 and 2 at x = 0, and the tips are nodes 5 and 6.
        // Along y, grille 1 x 2 clamps nodes 1 and 4 at y = 0, and the tips are nodes 3 and 6.
        if (c.selonX) {
            grille(*q, 2, 1, c.L, c.largeur);
            appuis(*q, {{1, 1, 1, 1}, {2, 1, 1, 1}});
            bout1 = numero(1, 2, 0);
            bout2 = numero(1, 2, 1);
        } else {
            grille(*q, 1, 2, c.largeur, c.L);
            appuis(*q, {{double(numero(2, 0, 0)), 1, 1, 1}, {double(numero(2, 1, 0)), 1, 1, 1}});
            bout1 = numero(2, 0, 2);
            bout2 = numero(2, 1, 2);
        }
        charges(*q, {{double(bout1), 0, 0, c.P / 2}, {double(bout2), 0, 0, c.P / 2}});
        ASSERT_EQ(q->CalculSysteme(), 1);
        ASSERT_TRUE(q->bCalcul);
        q->Deplacements();
        for (std::int64_t n : {bout1, bout2}) {
            const double w = cellule(*q, n, 3);
            // theta_y = +dw/dx, theta_x = -dw/dy.
            const double rot = c.selonX ? cellule(*q, n, 2) : -cellule(*q, n, 1);
            if (c.nu == 0) {
                EXPECT_NEAR(w / fleche, 1, 1e-9);
                EXPECT_NEAR(rot / pente, 1, 1e-9);
            } else {
                // With nu nonzero, the tip deflection ratio must lie between about 1 - nu^2 and 1.
                EXPECT_GT(w / fleche, (1 - c.nu * c.nu) - 0.01);
                EXPECT_LT(w / fleche, 1.0);
            }
        }
        q->Reactions();
        // The clamps are the first two support rows. Their z reactions sum to -P.
        double rz = 0;
        for (std::int64_t i = 1; i <= 2; ++i)
            rz += cellule(*q, i, 4);
        EXPECT_NEAR(rz, -c.P, 1e-9 * c.P);
    }
}

// Simply supported square plate under a uniform load q, lumped at the nodes:
// the centre deflection rises toward 0.00406 q a^4 / D as the mesh is
// refined (plate theory, Navier series: 0.00406235).
TEST_F(Plaque, SimplySupportedSquareConverges)
{
    const double a = 1000, q0 = 0.01, E = 200000, nu = 0.3, t = 10;
    // Here D = 200000 x 1000 / (12 x 0.91) = 1.8315e7.
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double exact = 0.00406235;
    struct Cas {
        int n;
        bool poidsPropre; // the uniform load as self weight instead of point loads
        double tolerance; // relative to the exact value
    } cas[] = {{2, false, 0.2}, {4, false, 0.05}, {4, true, 0.05}, {8, false, 0.01}, {16, false, 0.005}};
    // The rise with refinement is checked only on the point-load cases. The self weight case at n
    // = 4 repeats a mesh already used.
    double precedent = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.n);
        auto p = nouvellePlaque();
        p->Young = E;
        p->poisson = nu;
        p->section = t;
        grille(*p, c.n, c.n, a, a);
        const double h = a / c.n;
        std::vector<Ligne> charge, appui;
        for (int i = 0; i <= c.n; ++i)
            for (int j = 0; j <= c.n; ++j) {
                const double num = double(numero(c.n, i, j));
                const bool bordX = i == 0 || i == c.n; // edges x = 0, a: w and dw/dy = 0
                const bool bordY = j == 0 || j == c.n; // edges y = 0, a: w and dw/dx = 0
                if (bordX || bordY)
                    appui.push_back({num, bordX ? 1.0 : 0.0, bordY ? 1.0 : 0.0, 1});
                // Each node carries the load of the area around it (edge nodes
                // half, corners a quarter): those on the edges go straight
                // into the supports.
                const double part = (bordX ? 0.5 : 1.0) * (bordY ? 0.5 : 1.0);
                // Each interior node carries q0 h^2. For n = 2, h = 500 and that is 0.01 x 250000
                // = 2500, while edge nodes carry half and corners a quarter.
                charge.push_back({num, 0, 0, -q0 * h * h * part});
            }
        appuis(*p, appui);
        if (c.poidsPropre) {
            charges(*p, {});
            p->Pesanteur = 1;
            // Density x thickness x 9810 / 1e9 then gives back q0 per unit area, the same total
            // load as the point loads.
            p->Densite = q0 / t * 1e9 / 9810; // weight per area q0 in N and mm
        } else {
            charges(*p, charge);
        }
        ASSERT_EQ(p->CalculSysteme(), 1);
        ASSERT_TRUE(p->bCalcul);
        p->Deplacements();
        // The centre node is numero(n, n/2, n/2). Its deflection is negative under the downward
        // load, so the sign is flipped.
        const double w = -cellule(*p, numero(c.n, c.n / 2, c.n / 2), 3);
        const double coef = w * D / (q0 * a * a * a * a);
        EXPECT_NEAR(coef / exact, 1, c.tolerance) << "coefficient " << coef;
        if (!c.poidsPropre) {
            EXPECT_GT(coef, precedent);
            precedent = coef;
        }
        // The supports carry the whole load.
        p->Reactions();
        double rz = 0;
        for (std::int64_t i = 1; i <= p->cResult->NbLignes(); ++i)
            rz += cellule(*p, i, 4);
        // The nodal shares add up to q0 a^2 = 10000 in any mesh. The z reactions balance it with
        // the opposite sign, the edge loads included.
        EXPECT_NEAR(rz, q0 * a * a, 1e-9 * q0 * a * a);
    }
}

} // namespace
