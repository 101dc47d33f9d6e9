// The data file of the frames: a file whose hidden link columns (the node
// table's working node, the member table's first working element, the
// working elements' member) hold a number that is not finite is refused as
// damaged; a computed file also when a link does not point into its working
// table, since its stored results are read through those columns. Damaged
// results and counts below their tables are refused too.
#include "elements/Poutre2D.h"
#include "elements/Poutre3D.h"
#include "data/cArray.h"
#include "tests/elements/PoutreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace poutretest;

namespace {

struct Lien {
    const char* nom;
    std::function<std::shared_ptr<ElemFin>()> nouveau;
    std::shared_ptr<cArray> ElemFin::*table;
    std::int64_t colonne;
};

std::shared_ptr<ElemFin> cadre2D() { return nouveau<Poutre2D>(); }
std::shared_ptr<ElemFin> cadre3D() { return nouveau<Poutre3D>(); }

// Reads the bytes into a new problem of the same class.
void lireDans(ElemFin& q, const std::string& octets)
{
    std::istringstream is(octets, std::ios::binary);
    BinaryReader r(is);
    q.GetFrom(r);
}

class PoutreFichierTest : public ::testing::TestWithParam<Lien> {
protected:
    void SetUp() override { reglagesParDefaut(); }
};

} // namespace

TEST_P(PoutreFichierTest, LinkThatIsNotANumberIsRefused)
{
    const Lien& c = GetParam();
    {
        // The computed example as saved opens with its results.
        auto p = c.nouveau();
        ASSERT_TRUE(resoudre(*p));
        ASSERT_TRUE(std::isfinite(((*p).*c.table)->Get(1, c.colonne)));
        auto q = c.nouveau();
        lireDans(*q, enregistrer(*p));
        EXPECT_TRUE(q->bCalcul);
    }
    for (double x : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        auto p = c.nouveau();
        ASSERT_TRUE(resoudre(*p));
        ((*p).*c.table)->Put(1, c.colonne, x);
        auto q = c.nouveau();
        const auto noeuds = q->cCORGu;
        EXPECT_THROW(lireDans(*q, enregistrer(*p)), DataFileError) << x;
        EXPECT_FALSE(q->bCalcul);
        EXPECT_EQ(q->cCORGu, noeuds);
        // The user tables' links are saved without the results too.
        if (c.table == &ElemFin::cCONEC)
            continue;
        p->bCalcul = false;
        auto r = c.nouveau();
        EXPECT_THROW(lireDans(*r, enregistrer(*p)), DataFileError) << x << " without the results";
    }
}

namespace {

// A plane frame of two members on three nodes 1000 apart along x: member 1
// under a distributed load (split in ten: working elements 1 to 10, working
// nodes 1 to 11, its link -1), member 2 whole (working element 11, link 11,
// node 3 working node 12); node 1 clamped, node 3 held along y, a load on
// node 2.
std::shared_ptr<Poutre2D> cadreCharge()
{
    auto p = nouveau<Poutre2D>();
    donnees(*p, {{0, 0}, {1000, 0}, {2000, 0}},
            {{1, 2, 200000, 400, 13333, 10, 7.8}, {2, 3, 200000, 400, 13333, 10, 7.8}}, {{2, 0, -100, 0}},
            {{1, 1, 1, 1}, {3, 0, 1, 0}}, {{1, 0, -0.1}});
    return p;
}

struct Degat {
    const char* nom;
    std::function<void(Poutre2D&)> abimer;
};

// The problem that reads the bytes refuses them and stays a new document.
void refuse(const std::string& octets, const char* pourquoi)
{
    auto q = nouveau<Poutre2D>();
    const auto noeuds = q->cCORGu;
    EXPECT_THROW(lireDans(*q, octets), DataFileError) << pourquoi;
    EXPECT_FALSE(q->bCalcul) << pourquoi;
    EXPECT_EQ(q->cCORGu, noeuds) << pourquoi;
}

} // namespace

// Single damages to a solved plane frame: links that do not point into their
// working table, results that are not numbers, counts below their tables.
TEST(PoutreFichier, DamagedSolvedPlaneFrameIsRefused)
{
    reglagesParDefaut();
    auto solide = cadreCharge();
    ASSERT_TRUE(resoudre(*solide));
    ASSERT_EQ(solide->NNT, 12);
    ASSERT_EQ(solide->NELT, 11);
    ASSERT_EQ(lignes(*solide->cCORGu), (Rows{{0, 0, 1}, {1000, 0, 11}, {2000, 0, 12}}));
    ASSERT_EQ(solide->cCONECu->Get(1, 8), -1);
    ASSERT_EQ(solide->cCONECu->Get(2, 8), 11);
    {
        // Undamaged, it opens with its results.
        auto q = nouveau<Poutre2D>();
        lireDans(*q, enregistrer(*solide));
        ASSERT_TRUE(q->bCalcul);
        EXPECT_EQ(tablesResultats(*q), tablesResultats(*solide));
        EXPECT_NE(q->FindDeplacementU(2, 2), 0.0);
    }
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    auto noeud = [](double x) { return [x](Poutre2D& p) { p.cCORGu->Put(1, 3, x); }; };
    auto membre = [](std::int64_t m, double x) { return [m, x](Poutre2D& p) { p.cCONECu->Put(m, 8, x); }; };
    auto travail = [](double x) { return [x](Poutre2D& p) { p.cCONEC->Put(11, 3, x); }; };
    const Degat degats[] = {
        {"node link 2.5", noeud(2.5)},
        {"node link 0 on a node a member uses", noeud(0)},
        {"node link -1", noeud(-1)},
        {"node link above the working nodes", noeud(13)},
        {"node link 1e300", noeud(1e300)},
        {"node link nan", noeud(nan)},
        {"node link infinite", noeud(inf)},
        {"whole member link 2.5", membre(2, 2.5)},
        {"whole member link 0", membre(2, 0)},
        {"whole member link above the working elements", membre(2, 12)},
        {"whole member link 1e300", membre(2, 1e300)},
        {"split member link whose ten elements pass the last", membre(1, -3)},
        {"split member link -2.5", membre(1, -2.5)},
        {"split member link -1e300", membre(1, -1e300)},
        {"member link nan", membre(1, nan)},
        {"working element member 2.5", travail(2.5)},
        {"working element member 0", travail(0)},
        {"working element member -1", travail(-1)},
        {"working element member 3", travail(3)},
        {"working element member 1e300", travail(1e300)},
        {"displacement nan", [nan](Poutre2D& p) { p.cUNO->Put(2, 1, nan); }},
        {"displacement infinite", [inf](Poutre2D& p) { p.cUNO->Put(2, 1, -inf); }},
        {"blocked row coefficient nan", [nan](Poutre2D& p) { p.cVKR->Put(1, 1, nan); }},
        {"blocked row coefficient infinite", [inf](Poutre2D& p) { p.cVKR->Put(2, 3, inf); }},
        {"node count 0 with 3 rows", [](Poutre2D& p) { p.NNTu = 0; }},
        {"node count 2 with 3 rows", [](Poutre2D& p) { p.NNTu = 2; }},
        {"member count 1 with 2 rows", [](Poutre2D& p) { p.NELTu = 1; }},
        {"point load count 0 with 1 row", [](Poutre2D& p) { p.NFEXTu = 0; }},
        {"distributed load count 0 with 1 row", [](Poutre2D& p) { p.NFREPu = 0; }},
        {"support count 1 with 2 rows", [](Poutre2D& p) { p.NREACu = 1; }},
        {"working element count below its table", [](Poutre2D& p) { p.NELT = 10; }},
        {"working point load count below its table", [](Poutre2D& p) { p.NFEXT -= 1; }},
        {"working support count below its table", [](Poutre2D& p) { p.NREAC = 1; }},
    };
    for (const Degat& d : degats) {
        auto p = cadreCharge();
        ASSERT_TRUE(resoudre(*p));
        d.abimer(*p);
        refuse(enregistrer(*p), d.nom);
    }
}

// The same frame saved before any solve: its links are rebuilt by the next
// solve, so any number in them reads (a stale link of an earlier solve
// among them), but not one that is not a number; counts below their tables
// are refused as for a solved file.
TEST(PoutreFichier, DamagedUnsolvedPlaneFrameIsRefused)
{
    reglagesParDefaut();
    {
        auto p = cadreCharge();
        p->cCORGu->Put(1, 3, 2.5);
        p->cCONECu->Put(1, 8, -40);
        auto q = nouveau<Poutre2D>();
        lireDans(*q, enregistrer(*p));
        EXPECT_FALSE(q->bCalcul);
        auto solide = cadreCharge();
        ASSERT_TRUE(resoudre(*solide));
        ASSERT_TRUE(resoudre(*q));
        EXPECT_EQ(tablesResultats(*q), tablesResultats(*solide));
    }
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const Degat degats[] = {
        {"node link nan", [nan](Poutre2D& p) { p.cCORGu->Put(2, 3, nan); }},
        {"node link infinite", [inf](Poutre2D& p) { p.cCORGu->Put(3, 3, inf); }},
        {"member link nan", [nan](Poutre2D& p) { p.cCONECu->Put(1, 8, nan); }},
        {"member link infinite", [inf](Poutre2D& p) { p.cCONECu->Put(2, 8, -inf); }},
        {"node count 0 with 3 rows", [](Poutre2D& p) { p.NNTu = 0; }},
        {"member count 0 with 2 rows", [](Poutre2D& p) { p.NELTu = 0; }},
        {"point load count 0 with 1 row", [](Poutre2D& p) { p.NFEXTu = 0; }},
        {"distributed load count 0 with 1 row", [](Poutre2D& p) { p.NFREPu = 0; }},
        {"support count 1 with 2 rows", [](Poutre2D& p) { p.NREACu = 1; }},
    };
    for (const Degat& d : degats) {
        auto p = cadreCharge();
        d.abimer(*p);
        refuse(enregistrer(*p), d.nom);
    }
}

INSTANTIATE_TEST_SUITE_P(Cadres, PoutreFichierTest,
                         ::testing::Values(Lien{"plane_nodes", cadre2D, &ElemFin::cCORGu, 3},
                                           Lien{"plane_members", cadre2D, &ElemFin::cCONECu, 8},
                                           Lien{"plane_working_elements", cadre2D, &ElemFin::cCONEC, 3},
                                           Lien{"space_nodes", cadre3D, &ElemFin::cCORGu, 4},
                                           Lien{"space_members", cadre3D, &ElemFin::cCONECu, 12},
                                           Lien{"space_working_elements", cadre3D, &ElemFin::cCONEC, 3}),
                         [](const auto& info) { return std::string(info.param.nom); });
