// The node-by-node elimination order: every equation once, a node's
// equations together, and a factor size equal to what eliminating the
// equations in that order really fills (counted here by brute force on the
// dense pattern).
#include "model/OrdreNoeuds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace {

struct Modele {
    std::int64_t noeuds = 0;
    std::vector<std::vector<std::int64_t>> equations; // per node
    std::vector<std::vector<std::int64_t>> elements;
    std::int64_t neq = 0;
};

Modele aleatoire(std::mt19937& g, std::int64_t noeuds, std::int64_t elements)
{
    Modele m;
    m.noeuds = noeuds;
    m.equations.resize(static_cast<std::size_t>(noeuds));
    // Equations numbered in a shuffled order, 0 to 3 per node (0: a node
    // whose every degree of freedom is blocked).
    std::vector<std::int64_t> qui;
    for (std::int64_t n = 0; n < noeuds; ++n)
        for (int k = static_cast<int>(g() % 4); k > 0; --k)
            qui.push_back(n);
    std::shuffle(qui.begin(), qui.end(), g);
    for (std::size_t e = 0; e < qui.size(); ++e)
        m.equations[static_cast<std::size_t>(qui[e])].push_back(static_cast<std::int64_t>(e));
    m.neq = static_cast<std::int64_t>(qui.size());
    for (std::int64_t e = 0; e < elements; ++e) {
        std::vector<std::int64_t> nn;
        for (int k = 2 + static_cast<int>(g() % 3); k > 0; --k)
            nn.push_back(static_cast<std::int64_t>(g() % static_cast<unsigned>(noeuds)));
        m.elements.push_back(nn);
    }
    return m;
}

OrdreNoeuds preparer(const Modele& m)
{
    OrdreNoeuds o(m.noeuds);
    for (std::int64_t n = 0; n < m.noeuds; ++n)
        for (const std::int64_t e : m.equations[static_cast<std::size_t>(n)])
            o.Equation(n, e);
    for (const auto& el : m.elements)
        o.Element(el);
    return o;
}

// Coefficients on and below the diagonal of the factor when the equations
// are eliminated in the given order: the pattern of every element (each
// equation of its nodes with each other) and of every node's own equations,
// then the fill of elimination.
std::int64_t remplissage(const Modele& m, const std::vector<std::int64_t>& ordre)
{
    const auto n = static_cast<std::size_t>(m.neq);
    std::vector<std::size_t> rang(n);
    for (std::size_t k = 0; k < n; ++k)
        rang[static_cast<std::size_t>(ordre[k])] = k;
    std::vector<std::vector<char>> a(n, std::vector<char>(n, 0));
    std::vector<std::vector<std::int64_t>> blocs = m.elements;
    for (std::int64_t p = 0; p < m.noeuds; ++p)
        blocs.push_back({p});
    for (const auto& el : blocs)
        for (const std::int64_t p : el)
            for (const std::int64_t q : el)
                for (const std::int64_t e : m.equations[static_cast<std::size_t>(p)])
                    for (const std::int64_t f : m.equations[static_cast<std::size_t>(q)])
                        a[rang[static_cast<std::size_t>(e)]][rang[static_cast<std::size_t>(f)]] = 1;
    std::int64_t total = 0;
    for (std::size_t k = 0; k < n; ++k) {
        a[k][k] = 1;
        for (std::size_t i = k; i < n; ++i)
            if (a[i][k]) {
                ++total;
                for (std::size_t j = k + 1; j < n; ++j)
                    if (a[j][k])
                        a[i][j] = a[j][i] = 1;
            }
    }
    return total;
}

TEST(OrdreNoeuds, CountsTheFactorThatEliminationInItsOrderFills)
{
    std::mt19937 g(20261213);
    for (int essai = 0; essai < 40; ++essai) {
        SCOPED_TRACE(essai);
        const Modele m = aleatoire(g, 5 + essai, 3 + 2 * essai);
        OrdreNoeuds o = preparer(m);
        const std::int64_t compte = o.Ordonner(1 << 30);
        const std::vector<std::int64_t> ordre = o.PrendreOrdre();

        // Every equation exactly once.
        ASSERT_EQ(static_cast<std::int64_t>(ordre.size()), m.neq);
        EXPECT_EQ(std::set<std::int64_t>(ordre.begin(), ordre.end()).size(), ordre.size());
        // A node's equations one after the other.
        std::vector<std::int64_t> noeudDe(static_cast<std::size_t>(m.neq));
        for (std::int64_t n = 0; n < m.noeuds; ++n)
            for (const std::int64_t e : m.equations[static_cast<std::size_t>(n)])
                noeudDe[static_cast<std::size_t>(e)] = n;
        std::set<std::int64_t> finis;
        for (std::size_t k = 1; k < ordre.size(); ++k) {
            const std::int64_t avant = noeudDe[static_cast<std::size_t>(ordre[k - 1])];
            const std::int64_t ici = noeudDe[static_cast<std::size_t>(ordre[k])];
            if (ici != avant) {
                EXPECT_TRUE(finis.insert(avant).second) << "node " << avant << " comes back";
            }
        }
        EXPECT_EQ(compte, remplissage(m, ordre));
    }
}

TEST(OrdreNoeuds, ABlockedNodeCouplesNothing)
{
    // a - b - c along two elements, b without free equations: a and c are
    // independent, each factor column holds its diagonal only.
    OrdreNoeuds o(3);
    o.Equation(0, 0);
    o.Equation(2, 1);
    o.Element({0, 1});
    o.Element({1, 2});
    EXPECT_EQ(o.Ordonner(100), 2);
}

TEST(OrdreNoeuds, CountingStopsOnceTheLimitIsPassed)
{
    // A chain of 1000 nodes of 6 equations: 1000 x 21 + 999 x 36 in all.
    OrdreNoeuds o(1000);
    for (std::int64_t n = 0; n < 1000; ++n)
        for (std::int64_t c = 0; c < 6; ++c)
            o.Equation(n, 6 * n + c);
    for (std::int64_t n = 0; n + 1 < 1000; ++n)
        o.Element({n, n + 1});
    OrdreNoeuds p = o;
    EXPECT_EQ(o.Ordonner(1 << 30), 1000 * 21 + 999 * 36);
    const std::int64_t compte = p.Ordonner(500);
    EXPECT_GT(compte, 500);
    EXPECT_LT(compte, 1000);
}

TEST(OrdreNoeuds, OutOfRangeNodesAndEquationsAreIgnored)
{
    OrdreNoeuds o(2);
    o.Equation(-1, 0);
    o.Equation(2, 1);
    o.Equation(0, -3);
    o.Equation(1, 0);
    o.Element({-1, 1, 7});
    EXPECT_EQ(o.Ordonner(100), 1);
    EXPECT_EQ(o.PrendreOrdre(), std::vector<std::int64_t>{0});
    OrdreNoeuds vide(0);
    EXPECT_EQ(vide.Ordonner(100), 0);
    EXPECT_TRUE(vide.PrendreOrdre().empty());
}

} // namespace
