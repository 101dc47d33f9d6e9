// The working point loads and supports by node: rows summed or kept in the
// order of the first row of each node on a frame with many loaded and held
// nodes, the rows of split members among them; the self weight added to the
// right rows when the working tables are built again after an edit; and the
// load that a reaction subtracts when a held node has two load rows.
#include "elements/ContPlane.h"
#include "elements/FlexPlaque.h"
#include "elements/Poutre2D.h"

#include "tests/elements/PoutreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace poutretest;

namespace {

std::vector<double> membre(double n1, double n2) { return {n1, n2, 200000, 400, 13333, 10, 7.8, 0}; }

class LignesParNoeud : public ::testing::Test {
protected:
    void SetUp() override { reglagesParDefaut(); }
};

TEST_F(LignesParNoeud, FrameRowsFollowTheFirstRowOfEachNode)
{
    // A chain of 200 members, nodes 1 to 201 along x; every node loaded twice
    // (first in decreasing order) and held twice (the second row frees all).
    constexpr int N = 201;
    Rows noeuds, membres, charges, appuis;
    for (int i = 1; i <= N; ++i)
        noeuds.push_back({1000.0 * (i - 1), 0, 0});
    for (int i = 1; i < N; ++i)
        membres.push_back(membre(i, i + 1));
    for (int i = N; i >= 1; --i)
        charges.push_back({double(i), double(i), 0, 0});
    for (int i = 1; i <= N; ++i)
        charges.push_back({double(i), 0, -1, 0.5});
    for (int i = 1; i <= N; ++i)
        appuis.push_back({double(i), 1, 0, 1});
    for (int i = N; i >= 1; --i)
        appuis.push_back({double(i), 0, 0, 0});
    auto p = nouveau<Poutre2D>();
    donnees(*p, noeuds, membres, charges, appuis);
    p->ConstDonnees();

    Rows fext, reac;
    for (int r = 1; r <= N; ++r) {
        const double n = N + 1 - r; // working node n is user node n
        fext.push_back({n, n, -1, 0.5});
        reac.push_back({double(r), 1, 0, 1});
    }
    EXPECT_EQ(p->NFEXT, N);
    EXPECT_EQ(lignes(*p->cFEXT), fext);
    EXPECT_EQ(p->NREAC, N);
    EXPECT_EQ(lignes(*p->cREAC), reac);
}

TEST_F(LignesParNoeud, FrameRowsOfSplitMembersComeFirstAndEachBuildStartsAfresh)
{
    // Member 2 carries a distributed load: its nine interior nodes (working
    // nodes 3 to 11) get the first nine rows; node 3 is working node 12.
    auto p = nouveau<Poutre2D>();
    const Rows noeuds = {{0, 0, 0}, {900, 0, 0}, {1800, 0, 0}};
    const Rows charges = {{3, 1, 0, 0}, {2, 0, -5, 0}, {3, 2, 0, 0}, {1, 0, 0, 7}};
    const Rows appuis = {{1, 1, 1, 1}, {3, 0, 1, 0}, {1, 0, 0, 0}};
    donnees(*p, noeuds, {membre(1, 2), membre(2, 3)}, charges, appuis, {{2, 0, -1, 0}});
    p->ConstDonnees();
    Rows fext;
    for (int k = 1; k <= 9; ++k)
        fext.push_back({double(k + 2), 0, -100, 0});
    Rows tete = fext;
    fext.insert(fext.end(), {{12, 3, 0, 0}, {2, 0, -5, 0}, {1, 0, 0, 7}});
    EXPECT_EQ(lignes(*p->cFEXT), fext);
    EXPECT_EQ(lignes(*p->cREAC), (Rows{{1, 1, 1, 1}, {12, 0, 1, 0}}));

    // The load moved to member 1: the same count of rows, on other nodes
    // (node 2 is working node 11 now, node 3 working node 12).
    donnees(*p, noeuds, {membre(1, 2), membre(2, 3)}, charges, appuis, {{1, 0, -1, 0}});
    p->ConstDonnees();
    for (int k = 1; k <= 9; ++k)
        tete[k - 1][0] = k + 1;
    tete.insert(tete.end(), {{12, 3, 0, 0}, {11, 0, -5, 0}, {1, 0, 0, 7}});
    EXPECT_EQ(lignes(*p->cFEXT), tete);
    EXPECT_EQ(lignes(*p->cREAC), (Rows{{1, 1, 1, 1}, {12, 0, 1, 0}}));
}

TEST_F(LignesParNoeud, SelfWeightGoesToTheRowsOfTheTableAsEdited)
{
    // One triangle of 5000 mm2, 5 mm thick, specific gravity 7.8: a third of
    // its weight on each corner.
    auto p = nouveau<ContPlane>();
    p->section = 5;
    p->Densite = 7.8;
    const double w = 5000 * 5 * 7.8 * 9810 / 1e9 / 3;
    const Rows noeuds = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
    tablesUtilisateur(*p, noeuds, {{1, 2, 3}}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 0, 0}}, {{1, 1, 1}});
    p->Pesanteur = 1;
    p->ConstDonnees();
    ASSERT_EQ(p->NFEXT, 4);
    EXPECT_NEAR(p->cFEXT->Get(1, 3), -w, 1e-15);

    // The triangle now uses node 4, and the last load row names node 4:
    // its weight goes to that row, no row is added.
    tablesUtilisateur(*p, noeuds, {{1, 2, 4}}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, -10}}, {{1, 1, 1}});
    p->ConstDonnees();
    ASSERT_EQ(p->NFEXT, 4);
    const Rows l = lignes(*p->cFEXT);
    EXPECT_EQ(l[2], (std::vector<double>{3, 0, 0}));
    EXPECT_EQ(l[3][0], 4);
    EXPECT_NEAR(l[3][2], -10 - w, 1e-12);
    EXPECT_NEAR(l[0][2], -w, 1e-15);
}

TEST_F(LignesParNoeud, ReactionOfAHeldNodeWithTwoLoadRows)
{
    // Nothing loads the free nodes: no displacement, and the reaction is
    // minus the load on the held node, from its first row for triangles and
    // its last row for plates (as their load vectors take it).
    auto t = nouveau<ContPlane>();
    tablesUtilisateur(*t, {{0, 0}, {100, 0}, {0, 100}}, {{1, 2, 3}}, {{1, 10, 20}, {1, 30, 40}},
                      {{1, 1, 1}, {2, 1, 1}});
    t->PrefVerifData = 0;
    ASSERT_TRUE(resoudre(*t));
    t->Reactions();
    EXPECT_EQ(lignes(*t->cResult), (Rows{{1, -10, -20}, {2, 0, 0}}));

    auto p = nouveau<FlexPlaque>();
    tablesUtilisateur(*p, {{0, 0}, {0, 50}, {100, 0}, {100, 50}}, {{1, 2, 3, 4}}, {{1, 0, 0, 5}, {1, 1, 2, 7}},
                      {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}});
    p->PrefVerifData = 0;
    ASSERT_TRUE(resoudre(*p));
    p->Reactions();
    EXPECT_EQ(lignes(*p->cResult), (Rows{{1, -1, -2, -7}, {2, 0, 0, 0}, {3, 0, 0, 0}}));
}

} // namespace
