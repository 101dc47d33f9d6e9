// Rows of a table by node number: the answers of a scan from row 1 (first
// row, last row, first row equal as a double) on tables with repeated nodes,
// numbers with a fraction, non-numbers and rows beyond the count; and an
// index that follows its table as rows are appended, rewritten or replaced.
#include "data/IndexLignes.h"
#include "data/cArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<cArray> table(const std::vector<double>& noeuds)
{
    auto t = std::make_shared<cArray>();
    t->iArray(static_cast<std::int64_t>(noeuds.size()), 2);
    for (std::size_t i = 0; i < noeuds.size(); ++i)
        t->Put(static_cast<std::int64_t>(i) + 1, 1, noeuds[i]);
    return t;
}

TEST(IndexLignes, AnswersAsTheScanFromTheFirstRow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> noeuds = {3, 5.5, 5, 3, -0.0, nan, 5, 7.25, 1e300, 0};
    struct Cas {
        std::int64_t n, k; // rows looked at, node
        std::int64_t premiere, derniere, egale;
    } cas[] = {
        {10, 3, 1, 4, 1},  {10, 5, 2, 7, 3}, // 5.5 reads as node 5 but is not equal to 5
        {10, 7, 8, 8, 0}, // 7.25 only: never equal
        {10, 0, 5, 10, 5}, // -0, NaN, 1e300 and 0 all read as node 0; -0 equals 0
        {10, 4, 0, 0, 0},  {3, 5, 2, 3, 3}, // rows past the count are not looked at
        {1, 5, 0, 0, 0},   {0, 3, 0, 0, 0},  {-2, 3, 0, 0, 0}, {12, 0, 5, 12, 5}, // rows beyond the table read as 0
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " node " << c.k);
        auto t = table(noeuds);
        IndexLignes a, b, e;
        EXPECT_EQ(a.Premiere(t, c.n, c.k), c.premiere);
        EXPECT_EQ(b.Derniere(t, c.n, c.k), c.derniere);
        EXPECT_EQ(e.PremiereEgale(t, c.n, c.k), c.egale);
    }
}

TEST(IndexLignes, NumbersBeyondEveryNodeAreFoundByValue)
{
    auto t = table({1, 9007199254740992.0, 2});
    IndexLignes i;
    EXPECT_EQ(i.PremiereEgale(t, 3, std::int64_t{1} << 53), 2);
    EXPECT_EQ(i.PremiereEgale(t, 3, (std::int64_t{1} << 53) + 2), 0);
    EXPECT_EQ(i.Premiere(t, 3, std::int64_t{1} << 53), 0); // no node number: read as 0
    EXPECT_EQ(i.Premiere(t, 3, 0), 2);
}

TEST(IndexLignes, FollowsItsTable)
{
    auto t = table({4, 6});
    IndexLignes i;
    EXPECT_EQ(i.Premiere(t, 2, 8), 0);

    // Rows appended: found at the next look-up.
    t->AddLigne(3);
    t->Put(3, 1, 8);
    t->AddLigne(4);
    t->Put(4, 1, 4);
    EXPECT_EQ(i.Premiere(t, 4, 8), 3);
    EXPECT_EQ(i.Derniere(t, 4, 4), 4);

    // Fewer rows: the rows dropped are no longer found.
    EXPECT_EQ(i.Premiere(t, 2, 8), 0);
    EXPECT_EQ(i.Derniere(t, 2, 4), 1);

    // A row found that names another node now.
    t->Put(1, 1, 9);
    EXPECT_EQ(i.Premiere(t, 2, 4), 0);
    EXPECT_EQ(i.Premiere(t, 2, 9), 1);

    // Refilled in place to the same count: told with Oublier.
    t->Put(2, 1, 5);
    i.Oublier();
    EXPECT_EQ(i.Premiere(t, 2, 5), 2);

    // Another table.
    auto u = table({5, 2});
    EXPECT_EQ(i.Premiere(u, 2, 2), 2);
    EXPECT_EQ(i.PremiereEgale(u, 2, 5), 1);
    EXPECT_EQ(i.Premiere(nullptr, 2, 5), 0);
}

} // namespace
