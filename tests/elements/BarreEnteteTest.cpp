// Headings of the truss data tables (both twins): titles with the unit
// names, widths and format codes for several digit settings, and tables
// narrower than the headings.
#include "elements/Barre2D.h"
#include "elements/Barre3D.h"

#include "tests/elements/BarTestSupport.h"

#include <gtest/gtest.h>

using namespace bartest;

namespace {

using Titres = std::vector<std::string>;
using Largeurs = std::vector<std::int64_t>;

struct Reglage {
    std::int64_t E, D;
    std::int64_t w; // width of a plain value column
    std::int64_t young2D; // Young's modulus column, plane / space
    std::int64_t young3D;
    std::int64_t sectionW;
    std::string ligne, entier, valeur; // format codes (E,0), (E+4,0), (E,D)
};

const Reglage kReglages[] = {
    {8, 3, 91, 110, 120, 100, "08-######0", "12-##########0", "12-######0.000"},
    {12, 6, 140, 140, 140, 140, "12-##########0", "16-##############0", "19-##########0.000000"},
    // W = 49: every column keeps its base; the codes follow the floor of 5.
    {2, 3, 80, 110, 120, 100, "05-###0", "06-####0", "09-###0.000"},
    {5, 0, 80, 110, 120, 100, "05-###0", "09-#######0", "05-###0"},
};

class BarreEnteteTest : public ::testing::TestWithParam<Reglage> {
protected:
    void SetUp() override
    {
        reglagesParDefaut();
        Module1::prefNbDigitEntier = GetParam().E;
        Module1::prefNbDigitDeci = GetParam().D;
    }
};

TEST_P(BarreEnteteTest, PlaneTruss)
{
    const Reglage& r = GetParam();
    auto p = nouveau<Barre2D>();
    const std::int64_t w = r.w;

    EXPECT_EQ(p->cCORGu->TitreCol, (Titres{"Nodes", "x [mm]", "y [mm]"}));
    EXPECT_EQ(p->cCORGu->largCol, (Largeurs{80, w, w}));
    EXPECT_EQ(p->cCORGu->FormatCol, (Titres{r.ligne, r.valeur, r.valeur}));

    EXPECT_EQ(p->cCONECu->TitreCol,
              (Titres{"Elements", "Node 1", "Node 2", "Young [N/mm2]", "Section [mm2]", "SpecG"}));
    EXPECT_EQ(p->cCONECu->largCol, (Largeurs{80, 80, 80, r.young2D, r.sectionW, w}));
    EXPECT_EQ(p->cCONECu->FormatCol, (Titres{r.ligne, r.entier, r.entier, r.entier, r.valeur, r.valeur}));

    EXPECT_EQ(p->cFEXTu->TitreCol, (Titres{"Pt Load", "Node", "Fx [N]", "Fy [N]"}));
    EXPECT_EQ(p->cFEXTu->largCol, (Largeurs{80, 80, w, w}));
    EXPECT_EQ(p->cFEXTu->FormatCol, (Titres{r.ligne, r.entier, r.valeur, r.valeur}));

    EXPECT_EQ(p->cREACu->TitreCol, (Titres{"Reactions", "Node", "Rx", "Ry"}));
    EXPECT_EQ(p->cREACu->largCol, (Largeurs{80, 80, 40, 40}));
    EXPECT_EQ(p->cREACu->FormatCol, (Titres{r.ligne, r.entier, r.entier, r.entier}));
}

TEST_P(BarreEnteteTest, SpaceTruss)
{
    const Reglage& r = GetParam();
    auto p = nouveau<Barre3D>();
    const std::int64_t w = r.w;

    EXPECT_EQ(p->cCORGu->TitreCol, (Titres{"Nodes", "x [mm]", "y [mm]", "z [mm]"}));
    EXPECT_EQ(p->cCORGu->largCol, (Largeurs{80, w, w, w}));
    EXPECT_EQ(p->cCONECu->largCol, (Largeurs{80, 80, 80, r.young3D, r.sectionW, w}));
    EXPECT_EQ(p->cCONECu->FormatCol, (Titres{r.ligne, r.entier, r.entier, r.entier, r.valeur, r.valeur}));
    EXPECT_EQ(p->cFEXTu->TitreCol, (Titres{"Pt Load", "Node", "Fx [N]", "Fy [N]", "Fz [N]"}));
    EXPECT_EQ(p->cFEXTu->largCol, (Largeurs{80, 80, w, w, w}));
    EXPECT_EQ(p->cREACu->TitreCol, (Titres{"Reactions", "Node", "Rx", "Ry", "Rz"}));
    EXPECT_EQ(p->cREACu->largCol, (Largeurs{80, 80, 40, 40, 40}));
    EXPECT_EQ(p->cREACu->FormatCol, (Titres{r.ligne, r.entier, r.entier, r.entier, r.entier}));
}

INSTANTIATE_TEST_SUITE_P(Chiffres, BarreEnteteTest, ::testing::ValuesIn(kReglages), [](const auto& info) {
    return "E" + std::to_string(info.param.E) + "D" + std::to_string(info.param.D);
});

class BarreEnteteUnites : public ::testing::Test {
protected:
    void SetUp() override { reglagesParDefaut(); }
};

// The headings follow the problem's units at the time of the run; cells,
// counts, kinds and flags are left alone, and a second run changes nothing.
TEST_F(BarreEnteteUnites, RerunFollowsTheUnitsAndKeepsTheData)
{
    auto p = nouveau<Barre2D>();
    auto autre = nouveau<Barre2D>();
    const Rows cellules = lignes(*p->cCONECu);
    p->UniteF = "lbf";
    p->UniteLg = "in";
    p->InitEntete();
    p->InitEntete();
    EXPECT_EQ(p->cFEXTu->TitreCol[2], "Fx [lbf]");
    EXPECT_EQ(p->cCORGu->TitreCol[1], "x [in]");
    EXPECT_EQ(p->cCONECu->TitreCol[3], "Young [lbf/in2]");
    EXPECT_EQ(p->cCONECu->TitreCol[4], "Section [in2]");
    EXPECT_EQ(lignes(*p->cCONECu), cellules);
    EXPECT_EQ(p->cCONECu->quoi, 2);
    EXPECT_TRUE(p->cCONECu->bEditable);
    // Another document keeps its headings until its own turn comes.
    EXPECT_EQ(autre->cFEXTu->TitreCol[2], "Fx [N]");

    p->UniteF = "";
    p->InitEntete();
    EXPECT_EQ(p->cFEXTu->TitreCol[2], "Fx []");
}

// A table narrower than its headings (only a damaged file could give one,
// and the reader refuses those) gets headings for its own columns only.
TEST_F(BarreEnteteUnites, NarrowTablesGetNoEntriesPastTheirColumns)
{
    auto p2 = nouveau<Barre2D>();
    auto p3 = nouveau<Barre3D>();
    for (ElemFin* p : {static_cast<ElemFin*>(p2.get()), static_cast<ElemFin*>(p3.get())}) {
        for (auto table : {&ElemFin::cCORGu, &ElemFin::cCONECu, &ElemFin::cFEXTu, &ElemFin::cREACu})
            (p->*table)->iArray(0, 1);
        p->InitEntete();
        for (auto table : {&ElemFin::cCORGu, &ElemFin::cCONECu, &ElemFin::cFEXTu, &ElemFin::cREACu}) {
            const cArray& t = *(p->*table);
            EXPECT_EQ(t.NbColonnes(), 1);
            EXPECT_EQ(t.TitreCol.size(), 2u);
            EXPECT_EQ(t.largCol.size(), 2u);
            EXPECT_EQ(t.FormatCol.size(), 2u);
            EXPECT_FALSE(t.TitreCol[0].empty());
        }
    }
}

} // namespace
