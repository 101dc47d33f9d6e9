// The data checks answer in linear time what the walk over every pair of
// rows answered: the same messages, with the same row numbers, on random
// tables full of repeats, wrong node numbers and nodes at one place. The walk
// is kept here, as it was, to compare with.
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "data/IndexConv.h"
#include "model/RecherchePaires.h"
#include "data/cArray.h"
#include "tests/support/core/RecordingPlatform.h"
#include "tests/support/core/Ressort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using testsupport::Ressort;
using testsupport::Rows;

namespace {

// Casts the installed platform to the recording platform whose messages both sides are compared
// on.
platform::RecordingPlatform& rec() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Converts a table value to a node number the same way the model's checks do.
std::int64_t idx(double x) { return IndexConv::toIndex(x); }

// ---- the walks over every pair -------------------------------------------------

std::vector<std::string> walkNodes(const cArray& t, std::int64_t n, int dim)
{
    // Two rows coincide in a column when isDbleProche says their values are close.
    auto close = [&t](std::int64_t i, std::int64_t j, std::int64_t c) {
        return Module1::isDbleProche(t.Get(i, c), t.Get(j, c));
    };
    // Pairs are visited in row order, i before j; the first coinciding pair is reported and the
    // walk stops there.
    for (std::int64_t i = 1; i <= n - 1; ++i)
        for (std::int64_t j = i + 1; j <= n; ++j) {
            bool same = close(i, j, 1);
            // Columns 2 up to dim must match as well; with dim 1 only column 1 is compared.
            for (int c = 2; c <= dim; ++c)
                same = same && close(i, j, c);
            if (same) {
                Module1::MessageErreur2(Module1::erreur04(), i, j);
                return rec().messages;
            }
        }
    return rec().messages;
}

// The reference element walk: passes is set true only when neither a pair nor a wrong row is
// found.
std::vector<std::string> walkElements(const ElemFin& p, bool& passes)
{
    const cArray& t = *p.cCONECu;
    const std::int64_t NELTu = p.NELTu, NNEL = p.NNEL, NNTu = p.NNTu;
    auto node = [&t](std::int64_t e, std::int64_t k) { return idx(t.Get(e, k)); };
    auto outside = [&](std::int64_t n) { return n < 1 || n > NNTu; };
    std::int64_t wrong = 0, pairI = 0, pairJ = 0;
    auto bothKnown = [&] { return wrong != 0 && pairI != 0; };
    // This first pass only tests the first node of every element.
    for (std::int64_t e = 1; e <= NELTu; ++e)
        if (outside(node(e, 1)))
            wrong = e;
    std::vector<std::int64_t> a, b;
    for (std::int64_t i = 1; i <= NELTu; ++i) {
        bool bad = false;
        // A row is wrong when any later node is outside 1..NNTu or its nodes repeat; wrong always
        // holds the last such row seen.
        for (std::int64_t k = 2; k <= NNEL; ++k)
            if (outside(node(i, k)))
                bad = true;
        if (NNEL >= 2 && node(i, 1) == node(i, 2))
            bad = true;
        if (NNEL == 3 && (node(i, 1) == node(i, 3) || node(i, 2) == node(i, 3)))
            bad = true;
        if (bad)
            wrong = i;
        // The walk stops once both a wrong row and a pair have been found.
        if (bothKnown())
            break;
        a.clear();
        for (std::int64_t k = 1; k <= NNEL; ++k)
            a.push_back(node(i, k));
        for (std::int64_t j = i + 1; j <= NELTu; ++j) {
            b.clear();
            for (std::int64_t k = 1; k <= NNEL; ++k) {
                b.push_back(node(j, k));
                // Nodes read while comparing later rows also mark those rows wrong.
                if (outside(b.back()))
                    wrong = j;
            }
            // Rows holding the same nodes in any order form a pair; a later match overwrites an
            // earlier one.
            if (std::is_permutation(a.begin(), a.end(), b.begin(), b.end())) {
                pairI = i;
                pairJ = j;
            }
            if (bothKnown())
                break;
        }
    }
    if (NNEL == 3) {
        const cArray& c = *p.cCORGu;
        for (std::int64_t e = 1; e <= NELTu; ++e) {
            const std::int64_t n1 = node(e, 1), n2 = node(e, 2), n3 = node(e, 3);
            const double x1 = c.Get(n1, 1), y1 = c.Get(n1, 2);
            const double x2 = c.Get(n2, 1), y2 = c.Get(n2, 2);
            const double x3 = c.Get(n3, 1), y3 = c.Get(n3, 2);
            // Twice the signed area below zero means a clockwise triangle; only the first such
            // element is reported.
            if (((x2 * y3 - x3 * y2) - (x1 * y3 - x3 * y1) + (x1 * y2 - x2 * y1)) / 2 < 0) {
                Module1::MessageErreur1(Module1::Erreur12(), e);
                break;
            }
        }
    }
    // The orientation warning is already shown; the pair box comes next, then the wrong-row box.
    passes = pairI == 0 && wrong == 0;
    if (pairI != 0)
        Module1::MessageErreur2(Module1::erreur05(), pairI, pairJ);
    if (wrong != 0)
        Module1::MessageErreur1(Module1::erreur17(), wrong);
    return rec().messages;
}

// The reference row walk: the wrong row is the last row outside 1..nodes, and the pair search
// returns as soon as anything is known, so with a wrong row only rows 1 and 2 are compared.
RecherchePaires::LignesNoeud walkRows(const cArray& t, std::int64_t rows, std::int64_t nodes)
{
    RecherchePaires::LignesNoeud f;
    auto node = [&t](std::int64_t r) { return idx(t.Get(r, 1)); };
    for (std::int64_t r = 1; r <= rows; ++r)
        if (node(r) < 1 || node(r) > nodes)
            f.fautive = r;
    for (std::int64_t j = 1; j <= rows - 1; ++j)
        for (std::int64_t k = j + 1; k <= rows; ++k) {
            if (node(j) == node(k))
                f.paire = {j, k};
            if (!f.vide())
                return f;
        }
    return f;
}

// ---- random tables ----------------------------------------------------------------

struct Tirage {
    std::mt19937 g;
    explicit Tirage(unsigned seed) : g(seed) {}
    // Both bounds are inclusive.
    int entier(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g) < p; }
};

Rows randomNodes(Tirage& t, int n, int dim)
{
    Rows r;
    for (int i = 0; i < n; ++i) {
        std::vector<double> row;
        for (int c = 0; c < dim; ++c) {
            // Values come from 0, 10, 20 and 30, with small nudges, NaN and -0.0 mixed in to reach
            // the edge cases of the closeness test.
            double v = t.entier(0, 3) * 10.0;
            if (t.chance(0.1))
                v += 1e-12; // the same to ten decimals
            if (t.chance(0.05))
                v = std::numeric_limits<double>::quiet_NaN();
            if (t.chance(0.05))
                v = -0.0;
            row.push_back(v);
        }
        r.push_back(row);
    }
    return r;
}

TEST(ElemFinChecksWalk, CoincidentNodesAsTheWalkFindsThem)
{
    Tirage t(7);
    for (int round = 0; round < 400; ++round) {
        // The dimension cycles through 1, 2 and 3 over the rounds.
        const int dim = 1 + round % 3;
        const int n = t.entier(2, 14);
        auto p = std::make_shared<Ressort>();
        p->iElemFin();
        p->NDIM = dim;
        p->cCORGu->iArray(0, dim);
        testsupport::fillTable(*p->cCORGu, randomNodes(t, n, dim));
        p->NNTu = n;
        // The recorder is cleared before each side so both start from an empty message list.
        rec().clear();
        const auto expected = walkNodes(*p->cCORGu, n, dim);
        rec().clear();
        p->VerifNoeud();
        EXPECT_EQ(rec().messages, expected) << "round " << round;
    }
}

TEST(ElemFinChecksWalk, ElementsAsTheWalkFindsThem)
{
    Tirage t(11);
    for (int round = 0; round < 3000; ++round) {
        // Elements alternate between bars and triangles.
        const int nnel = 2 + round % 2;
        const int nodes = t.entier(3, 6);
        const int n = t.entier(1, 12);
        // Few nodes, so repeats are common; some numbers outside.
        Rows elems;
        for (int e = 0; e < n; ++e) {
            std::vector<double> row;
            for (int k = 0; k < nnel; ++k)
                row.push_back(t.chance(0.06) ? (t.chance(0.5) ? 0 : nodes + 1) : t.entier(1, nodes));
            elems.push_back(row);
        }
        auto p = std::make_shared<Ressort>();
        p->iElemFin();
        p->NNEL = nnel;
        p->cCORGu->iArray(0, 2);
        testsupport::fillTable(*p->cCORGu, randomNodes(t, nodes, 2));
        p->NNTu = nodes;
        p->cCONECu->iArray(0, nnel);
        testsupport::fillTable(*p->cCONECu, elems);
        p->NELTu = n;
        rec().clear();
        bool passes = false;
        const auto expected = walkElements(*p, passes);
        rec().clear();
        EXPECT_EQ(p->VerifElem(), passes) << "round " << round;
        // ASSERT stops at the first differing round, since later rounds would only repeat the
        // report.
        ASSERT_EQ(rec().messages, expected) << "round " << round;
    }
}

TEST(ElemFinChecksWalk, NodeRowsAsTheWalkFindsThem)
{
    Tirage t(5);
    for (int round = 0; round < 2000; ++round) {
        const int nodes = t.entier(2, 6);
        const int n = t.entier(0, 9);
        Rows rows;
        for (int r = 0; r < n; ++r)
            rows.push_back({t.chance(0.08) ? static_cast<double>(nodes + 1) : t.entier(1, nodes), 1, 0});
        cArray table;
        table.iArray(0, 3);
        testsupport::fillTable(table, rows);
        const auto expected = walkRows(table, n, nodes);
        const auto got = RecherchePaires::VerifierLignesNoeud(table, n, nodes);
        ASSERT_EQ(got.fautive, expected.fautive) << "round " << round;
        ASSERT_EQ(got.paire, expected.paire) << "round " << round;
    }
}

TEST(ElemFinChecksWalk, FirstPairIsTheSmallestRowWithALaterTwin)
{
    using P = RecherchePaires::Paire;
    // Positions count from 1 and (0, 0) means no pair; with {4, 5, 6, 5, 4} the 4s at 1 and 5 win
    // over the closer 5s at 2 and 4 because row 1 is smaller.
    EXPECT_EQ(RecherchePaires::PremierePaire({}), (P{0, 0}));
    EXPECT_EQ(RecherchePaires::PremierePaire({4, 5, 6}), (P{0, 0}));
    EXPECT_EQ(RecherchePaires::PremierePaire({4, 5, 6, 5, 4}), (P{1, 5}));
    // The first 5, at position 2, is paired with the next equal value, at 4, not the one at 5.
    EXPECT_EQ(RecherchePaires::PremierePaire({7, 5, 6, 5, 5}), (P{2, 4}));
}

} // namespace
