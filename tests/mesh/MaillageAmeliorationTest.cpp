// Mesh improvement (edge swap, smoothing) and the rectangle search of plate
// meshes, on hand-made node and element tables.
#include "mesh/maillage.h"
#include "data/cArray.h"
#include "tests/support/core/MeshReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Noeuds = std::vector<std::pair<double, double>>;
using Lignes = std::vector<std::vector<double>>;

void Charger(maillage& m, const Noeuds& n, const Lignes& e, std::int64_t positions = 0, std::int64_t type = 31)
{
    m.TailleMaille = 1;
    m.TypePb = type;
    const std::int64_t nnel = type == 41 ? 4 : 3;
    m.Points->iArray(static_cast<std::int64_t>(n.size()), 2);
    for (std::size_t i = 0; i < n.size(); ++i) {
        m.Points->Put(static_cast<std::int64_t>(i + 1), 1, n[i].first);
        m.Points->Put(static_cast<std::int64_t>(i + 1), 2, n[i].second);
    }
    m.Elements->iArray(static_cast<std::int64_t>(e.size()), nnel);
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::int64_t j = 0; j < nnel; ++j)
            m.Elements->Put(static_cast<std::int64_t>(i + 1), j + 1, e[i][static_cast<std::size_t>(j)]);
    // Only the row count of the perimeter list matters to the smoothing.
    m.PointsPerimetre->iArray(positions, 2);
    m.ChargerTables();
}

std::vector<std::int64_t> Ligne(const maillage& m, std::int64_t e)
{
    return {m.NoeudElement(e, 1), m.NoeudElement(e, 2), m.NoeudElement(e, 3)};
}

template <class F>
void DeuxVersions(F f)
{
    maillage rapide;
    MeshReference reference;
    {
        SCOPED_TRACE("indexed");
        f(rapide);
    }
    {
        SCOPED_TRACE("reference");
        f(static_cast<maillage&>(reference));
    }
}

// p (0, 0) = 1, q (4, 0) = 2, r = 3, s = 4; row 1 (p, q, r), row 2 (q, p, s):
// two counter-clockwise neighbours sharing the edge p-q.
TEST(MaillageEchange, DiagonaleEchangeeQuandLesDeuxQualitesMontent)
{
    DeuxVersions([](maillage& m) {
        // Flat triangles (quality 4/26) become two of quality 4/14.
        Charger(m, {{0, 0}, {4, 0}, {2, 1}, {2, -1}}, {{1, 2, 3}, {2, 1, 4}});
        EXPECT_EQ(m.OptimisationElements(), 0);
        EXPECT_EQ(Ligne(m, 1), (std::vector<std::int64_t>{3, 4, 2})) << "row j becomes (r, s, q)";
        EXPECT_EQ(Ligne(m, 2), (std::vector<std::int64_t>{1, 4, 3})) << "row k becomes (p, s, r)";
    });
}

TEST(MaillageEchange, PasDEchange)
{
    struct Cas {
        const char* nom;
        Noeuds noeuds;
    };
    const Cas cas[] = {
        // Row 1 has quality 0.25; the new (r, s, q) would have 2/17.
        {"only one quality rises", {{0, 0}, {4, 0}, {2, 2}, {3.5, -0.5}}},
        // p is a reflex corner of the quadrilateral p, s, q, r: it lies
        // inside the new triangle (r, s, q).
        {"reflex corner at p", {{0, 0}, {4, 0}, {-1, 2}, {-1, -2}}},
        // Node 5 lies on the new diagonal r-s.
        {"node on the new diagonal", {{0, 0}, {4, 0}, {2, 1}, {2, -1}, {2, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DeuxVersions([&](maillage& m) {
            Charger(m, c.noeuds, {{1, 2, 3}, {2, 1, 4}});
            m.OptimisationElements();
            EXPECT_EQ(Ligne(m, 1), (std::vector<std::int64_t>{1, 2, 3}));
            EXPECT_EQ(Ligne(m, 2), (std::vector<std::int64_t>{2, 1, 4}));
        });
    }
    DeuxVersions([](maillage& m) {
        Charger(m, {{0, 0}, {4, 0}, {2, 1}}, {{1, 2, 3}});
        m.OptimisationElements();
        EXPECT_EQ(Ligne(m, 1), (std::vector<std::int64_t>{1, 2, 3})) << "a single element";
    });
}

TEST(MaillageEchange, ParallelogrammesRestentUnPavage)
{
    // A sheared 4 x 4 lattice, each parallelogram cut along its long
    // diagonal (quality 0.8 / 5.2); the short diagonal gives 0.8 / 2.8 to
    // both halves. Every pair swaps, and the result still tiles the domain
    // with counter-clockwise triangles; both versions agree row for row.
    const int k = 4;
    Noeuds n;
    auto num = [k](int i, int j) { return static_cast<double>(j * (k + 1) + i + 1); };
    for (int j = 0; j <= k; ++j)
        for (int i = 0; i <= k; ++i)
            n.push_back({i + 0.6 * j, 0.8 * j});
    Lignes e;
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i) {
            e.push_back({num(i, j), num(i + 1, j), num(i + 1, j + 1)});
            e.push_back({num(i, j), num(i + 1, j + 1), num(i, j + 1)});
        }
    std::vector<std::vector<std::int64_t>> resultats[2];
    int v = 0;
    DeuxVersions([&](maillage& m) {
        Charger(m, n, e);
        m.OptimisationElements();
        double aire = 0;
        for (std::int64_t r = 1; r <= m.NbElements(); ++r) {
            const std::int64_t a = m.NoeudElement(r, 1), b = m.NoeudElement(r, 2), c = m.NoeudElement(r, 3);
            EXPECT_NEAR(m.QualiteTriangle(a, b, c), 0.8 / 2.8, 1e-12) << "row " << r;
            aire += 0.5 * ((m.Xn(b) - m.Xn(a)) * (m.Yn(c) - m.Yn(a)) - (m.Xn(c) - m.Xn(a)) * (m.Yn(b) - m.Yn(a)));
            resultats[v].push_back(Ligne(m, r));
        }
        EXPECT_NEAR(aire, k * k * 0.8, 1e-12);
        ++v;
    });
    EXPECT_EQ(resultats[0], resultats[1]);
}

TEST(MaillageLissage, NoeudVersLeCentreDeSesVoisins)
{
    // Node 5 inside the square of nodes 1-4; the perimeter list has 5 rows
    // (nodes 1-4 and the closing node 1), so nodes from 5 on move.
    const Noeuds n = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0.2, 0.1}, {3, 3}};
    const Lignes e = {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
    DeuxVersions([&](maillage& m) {
        Charger(m, n, e, 5);
        m.OptimisationPoints();
        EXPECT_DOUBLE_EQ(m.Xn(5), 0);
        EXPECT_DOUBLE_EQ(m.Yn(5), 0);
        EXPECT_DOUBLE_EQ(m.Xn(6), 3) << "a node in no element keeps its place";
        EXPECT_DOUBLE_EQ(m.Xn(1), -1) << "perimeter nodes never move";
    });
    // A longer perimeter list (a bridge walked twice) keeps the first
    // interior nodes in place.
    DeuxVersions([&](maillage& m) {
        Charger(m, n, e, 6);
        m.OptimisationPoints();
        EXPECT_DOUBLE_EQ(m.Xn(5), 0.2);
    });
}

TEST(MaillageLissage, PasDeDeplacementQuiRetourneUnTriangle)
{
    // Around node 5 (0.3, 0.1) the ring (0,0), (10,0), (1,0.2), (0,1) is not
    // convex: the centre of the neighbours, (2.75, 0.3), lies above the line
    // of (10,0)-(1,0.2) and would turn element 2 clockwise. The node stays.
    DeuxVersions([](maillage& m) {
        Charger(m, {{0, 0}, {10, 0}, {1, 0.2}, {0, 1}, {0.3, 0.1}}, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}}, 5);
        m.OptimisationPoints();
        EXPECT_DOUBLE_EQ(m.Xn(5), 0.3);
        EXPECT_DOUBLE_EQ(m.Yn(5), 0.1);
        for (std::int64_t r = 1; r <= 4; ++r)
            EXPECT_GT(m.QualiteTriangle(m.NoeudElement(r, 1), m.NoeudElement(r, 2), m.NoeudElement(r, 3)), 0);
    });
}

// ---- plates ------------------------------------------------------------------------

const std::array<std::pair<double, double>, 4> kCoins = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

TEST(MaillagePlaque, RectangleDansLOrdreCanoniqueQuelQueSoitLOrdreDeDepart)
{
    // The four corners at equal distance from the sample come in the order
    // of their node numbers: every numbering is every starting order.
    std::array<int, 4> perm = {0, 1, 2, 3};
    int essais = 0;
    do {
        DeuxVersions([&](maillage& m) {
            Noeuds n(4);
            // node i + 1 stands at corner perm[i]
            for (int i = 0; i < 4; ++i)
                n[static_cast<std::size_t>(i)] = kCoins[static_cast<std::size_t>(perm[static_cast<std::size_t>(i)])];
            Charger(m, n, {}, 0, 41);
            std::int64_t c[4];
            ASSERT_EQ(m.Cherche4ptsProches(0.5, 0.5, c[0], c[1], c[2], c[3]), 1);
            for (int coin = 0; coin < 4; ++coin) {
                // node at corner `coin`
                std::int64_t attendu = std::find(perm.begin(), perm.end(), coin) - perm.begin() + 1;
                EXPECT_EQ(c[coin], attendu) << "corner " << coin;
            }
        });
        ++essais;
    } while (std::next_permutation(perm.begin(), perm.end()));
    EXPECT_EQ(essais, 24);
}

TEST(MaillagePlaque, SelectionsQuiNeSontPasDesRectangles)
{
    struct Cas {
        const char* nom;
        Noeuds noeuds;
        double x, y;
    };
    const Cas cas[] = {
        {"four nodes in a column", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 0.1, 1.5},
        {"an L of nodes", {{0, 0}, {0, 1}, {1, 0}, {2, 0}}, 0.5, 0.3},
        {"sheared quadrilateral", {{0, 0}, {0, 1}, {1, 0.5}, {1, 1.5}}, 0.5, 0.75},
        {"three nodes only", {{0, 0}, {0, 1}, {1, 0}}, 0.3, 0.3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<int> perm(c.noeuds.size());
        for (std::size_t i = 0; i < perm.size(); ++i)
            perm[i] = static_cast<int>(i);
        do {
            DeuxVersions([&](maillage& m) {
                Noeuds n;
                for (int i : perm)
                    n.push_back(c.noeuds[static_cast<std::size_t>(i)]);
                Charger(m, n, {}, 0, 41);
                std::int64_t a = 9, b = 9, cc = 9, d = 9;
                EXPECT_EQ(m.Cherche4ptsProches(c.x, c.y, a, b, cc, d), 0);
                // Nothing moved.
                for (std::size_t i = 0; i < n.size(); ++i) {
                    EXPECT_EQ(m.Xn(static_cast<std::int64_t>(i + 1)), n[i].first);
                    EXPECT_EQ(m.Yn(static_cast<std::int64_t>(i + 1)), n[i].second);
                }
            });
        } while (std::next_permutation(perm.begin(), perm.end()));
    }
}

TEST(MaillagePlaque, DoublonsEtCouverture)
{
    DeuxVersions([](maillage& m) {
        Charger(m, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{1, 2, 3, 4}}, 0, 41);
        std::array<std::int64_t, 4> p = {1, 2, 3, 4};
        do {
            EXPECT_EQ(m.ElementCite2fois(p[0], p[1], p[2], p[3]), 1);
        } while (std::next_permutation(p.begin(), p.end()));
        EXPECT_EQ(m.ElementCite2fois(1, 2, 3, 3), 0);
        std::int64_t a, b, c, d;
        EXPECT_EQ(m.Cherche4ptsProches(0.5, 0.5, a, b, c, d), 0) << "the existing rectangle is not made again";
        EXPECT_EQ(m.ExterieurElementsFlexPlaque(0.5, 0.5), -1);
        EXPECT_EQ(m.ExterieurElementsFlexPlaque(1, 0.5), 1) << "on a side: not covered";
        EXPECT_EQ(m.ExterieurElementsFlexPlaque(0, 0), 1);
        EXPECT_EQ(m.ExterieurElementsFlexPlaque(1.5, 0.5), 1);
    });
}

TEST(MaillagePlaque, AjoutRefuseUnRectangleInexact)
{
    maillage m;
    Charger(m, {{0, 0}, {0, 1}, {1, 0.5}, {1, 1.5}}, {}, 0, 41);
    EXPECT_EQ(m.AjoutElement(1, 2, 3, 4), 1);
    EXPECT_EQ(m.NbElements(), 0);
    EXPECT_EQ(m.Yn(3), 0.5) << "no node is moved";
    Charger(m, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {}, 0, 41);
    EXPECT_EQ(m.AjoutElement(1, 2, 3, 4), 0);
    EXPECT_EQ(m.AjoutElement(2, 1, 4, 3), 1) << "not in the canonical order";
    EXPECT_EQ(m.NbElements(), 1);
}

} // namespace
