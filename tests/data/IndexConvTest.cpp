// Stored doubles become indices by truncation toward zero; values that are
// not numbers, infinite or beyond any table become an index every
// bounds-checked accessor refuses.
#include "data/IndexConv.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <limits>

// Truncation goes toward zero (-2.7 gives -2, -0.5 gives 0). Magnitudes of 2^53 and above, NaN and
// both infinities give kInvalid.
TEST(IndexConv, TruncatesTowardZeroAndRefusesWhatIsNoIndex)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double stored;
        std::int64_t index;
    };
    const Case cases[] = {
        {1.0, 1},
        {3.99, 3},
        {0.5, 0},
        {-0.5, 0},
        {-2.7, -2},
        {-1.0, -1},
        {123456789.0, 123456789},
        {9007199254740991.0, 9007199254740991}, // largest exact whole number below 2^53
        {9007199254740992.0, IndexConv::kInvalid},
        {-9007199254740992.0, IndexConv::kInvalid},
        {1e300, IndexConv::kInvalid},
        {-1e300, IndexConv::kInvalid},
        {nan, IndexConv::kInvalid},
        {inf, IndexConv::kInvalid},
        {-inf, IndexConv::kInvalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexConv::toIndex(c.stored), c.index) << c.stored;
    EXPECT_FALSE(IndexConv::isIndex(nan));
    EXPECT_TRUE(IndexConv::isIndex(-3.0));
    // The static_assert shows that toIndex can be evaluated at compile time.
    static_assert(IndexConv::toIndex(2.9) == 2);
}

// An index of kInvalid lies outside the matrix. Get returns 0.0 and Put is refused, and each
// sounds one beep, so the count is 2 after the three calls and inside() did not beep. Cell (1, 1)
// of the unit matrix still holds 1.
TEST(IndexConv, RefusedIndexIsRefusedByTheMatrix)
{
    auto& rec = static_cast<platform::RecordingPlatform&>(platform::get());
    // Beeps from earlier tests are cleared so that only this test's beeps are counted.
    rec.clear();
    matrice m;
    m.imatrice(3, 3);
    m.Unite();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(m.Get(IndexConv::toIndex(nan), 1), 0.0);
    m.Put(1, IndexConv::toIndex(1e300), 9.0);
    EXPECT_FALSE(m.inside(IndexConv::kInvalid, 1));
    EXPECT_EQ(rec.beeps, 2);
    EXPECT_EQ(m.Get(1, 1), 1.0);
}
