// Helpers of the truss tests: those of every element test (ElemTestSupport.h)
// and the truss tables.
#pragma once

#include "tests/elements/ElemTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace bartest {

using namespace elemtest;

// Replaces the user tables (their width stays) and the counts.
inline void donnees(ElemFin& p, const Rows& noeuds, const Rows& barres, const Rows& charges, const Rows& appuis)
{
    tablesUtilisateur(p, noeuds, barres, charges, appuis);
}

// What a solved truss must show: per node its ndim displacements, per bar
// its stress, per support row its node and ndim reactions.
struct Attendu {
    Rows deplacements;
    std::vector<double> contraintes;
    Rows reactions;
};

// Builds the three result tables of q and compares them with a (to tol);
// with nonEditable, the reaction table must also be read-only.
inline void verifierResultats(ElemFin& q, const Attendu& a, double tol, std::size_t ndim, bool nonEditable)
{
    q.Deplacements();
    EXPECT_EQ(q.cResult->quoi, 11);
    const Rows d = lignes(*q.cResult);
    ASSERT_EQ(d.size(), a.deplacements.size());
    for (std::size_t n = 0; n < d.size(); ++n)
        for (std::size_t j = 0; j < ndim; ++j)
            EXPECT_NEAR(d[n][j], a.deplacements[n][j], tol) << "node " << n + 1 << " axis " << j + 1;

    q.Contraintes();
    EXPECT_EQ(q.cResult->quoi, 12);
    const Rows s = lignes(*q.cResult);
    ASSERT_EQ(s.size(), a.contraintes.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_NEAR(s[i][0], a.contraintes[i], tol) << "bar " << i + 1;

    q.Reactions();
    EXPECT_EQ(q.cResult->quoi, 13);
    const Rows r = lignes(*q.cResult);
    ASSERT_EQ(r.size(), a.reactions.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < ndim + 1; ++j)
            EXPECT_NEAR(r[i][j], a.reactions[i][j], tol) << "support " << i + 1 << " col " << j + 1;
    if (nonEditable) {
        EXPECT_FALSE(q.cResult->bEditable);
    }
}

} // namespace bartest
