// Dense matrix: tested access, algebra and status codes, Gauss elimination
// (known answers, singular systems, mechanisms, values that are not finite),
// and the matrix block of the data file.
#include "data/BinaryReader.h"
#include "data/BinaryStreamError.h"
#include "data/BinaryWriter.h"
#include "data/matrice.h"
#include "tests/support/core/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Quiet NaN and infinity feed values that are not finite into the pivot search and into Gauss
// elimination.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Resolution must report this exact text through the platform when elimination fails. The tests
// compare it character for character.
const std::string kPivotMessage = "Few pivots are too small to solve the system.";

// The platform installed for the tests must be the RecordingPlatform, which counts beeps and event
// runs and keeps messages and a log. The cast does not check this.
platform::RecordingPlatform& recorder() { return static_cast<platform::RecordingPlatform&>(platform::get()); }

// Places rows[i][j] at the one-based position (i+1, j+1). The column count comes from the first
// row, and an empty list gives a 0 x 0 matrix.
matrice make(const std::vector<std::vector<double>>& rows)
{
    matrice m;
    m.imatrice(static_cast<std::int64_t>(rows.size()), rows.empty() ? 0 : static_cast<std::int64_t>(rows[0].size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            m.Put(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(j + 1), rows[i][j]);
    return m;
}

// Reads each coefficient back with GetFast, row by row, so whole matrices can be compared with
// EXPECT_EQ. A matrix with rows but no columns gives empty inner vectors.
std::vector<std::vector<double>> values(const matrice& m)
{
    std::vector<std::vector<double>> v;
    for (std::int64_t i = 1; i <= m.NbLignes(); ++i) {
        v.emplace_back();
        for (std::int64_t j = 1; j <= m.NbColonnes(); ++j)
            v.back().push_back(m.GetFast(i, j));
    }
    return v;
}

// An n x 1 column with every entry set to fill, used as the unknown X of Resolution. A fill such
// as 42 shows whether a failed solve wrote into it.
matrice column(std::int64_t n, double fill = 0.0)
{
    matrice x;
    x.imatrice(n, 1);
    for (std::int64_t i = 1; i <= n; ++i)
        x.Put(i, 1, fill);
    return x;
}

// Serialises m with PutTo into a string, so the byte layout of the matrix block can be checked
// directly.
std::string bytesOf(const matrice& m)
{
    std::ostringstream os;
    BinaryWriter w(os);
    m.PutTo(w);
    return os.str();
}

// Fills the eight bytes from the last one backwards, each time with the low byte of v. For
// example, v = 2 gives seven zero bytes, then 0x02. Shifting as uint64_t keeps the shift logical,
// so be64(-1) is eight 0xff bytes.
std::string be64(std::int64_t v)
{
    std::string s(8, '\0');
    for (int k = 7; k >= 0; --k) {
        s[static_cast<std::size_t>(k)] = static_cast<char>(static_cast<std::uint64_t>(v) & 0xff);
        v = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) >> 8);
    }
    return s;
}

// The last four bytes of the 64-bit big-endian form are the 32-bit big-endian form for any value
// that fits in 32 bits, so be32(1) is 00 00 00 01.
std::string be32(std::int32_t v) { return be64(v).substr(4); }

// The recorder is cleared before and after each test, so counts and messages never carry over from
// one test to the next.
class Matrix : public ::testing::Test {
protected:
    void SetUp() override
    {
        recorder().clear();
        // The decimal separator is fixed to '.' so that Print's expected text does not depend on
        // the machine's settings.
        recorder().separator = '.';
    }
    void TearDown() override { recorder().clear(); }
};

} // namespace

// ---- access -------------------------------------------------------------------------

TEST_F(Matrix, NewMatrixHasNothingToRead)
{
    // A default matrix is 0 x 0, so reading (1, 1) is outside it: Get returns 0 and beeps once,
    // and the error counter starts at 0.
    matrice m;
    EXPECT_EQ(m.NbLignes(), 0);
    EXPECT_EQ(m.NbColonnes(), 0);
    EXPECT_EQ(m.NbreErreurs, 0);
    EXPECT_EQ(m.Get(1, 1), 0.0);
    EXPECT_EQ(recorder().beeps, 1);
}

TEST_F(Matrix, AccessOutsideBeepsReadsZeroAndWritesNothing)
{
    matrice m;
    m.imatrice(2, 3);
    // The matrix is cleared explicitly, so the final comparison can show that no out-of-range
    // write reached any cell.
    m.Zero();
    m.Put(2, 3, 7.5);
    EXPECT_EQ(m.Get(2, 3), 7.5);
    EXPECT_EQ(recorder().beeps, 0);

    struct Case {
        std::int64_t i, j;
    };
    // Each case misses the 2 x 3 matrix in a different way. There are rows and columns past the
    // end, zero indices (indices start at 1), negative indices, and INT64_MAX, which must be
    // refused rather than land somewhere in the storage.
    for (Case c : {Case{3, 1}, Case{1, 4}, Case{0, 1}, Case{1, 0}, Case{-1, -1}, Case{INT64_MAX, 1}}) {
        recorder().clear();
        EXPECT_EQ(m.Get(c.i, c.j), 0.0) << c.i << "," << c.j;
        EXPECT_EQ(recorder().beeps, 1) << c.i << "," << c.j;
        // Beeps are counted since the clear at the top of the loop, so the refused Put brings the
        // count to 2.
        m.Put(c.i, c.j, 5.0);
        EXPECT_EQ(recorder().beeps, 2) << c.i << "," << c.j;
    }
    // After every out-of-range write, only the one legal Put of 7.5 is present.
    EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{0, 0, 0}, {0, 0, 7.5}}));

    recorder().clear();
    // AddTo adds in place, so 7.5 + 1 gives 8.5. The AddTo at row 3 lies outside, beeps once and
    // changes nothing.
    m.AddTo(2, 3, 1.0);
    m.AddTo(3, 3, 1.0);
    EXPECT_EQ(m.Get(2, 3), 8.5);
    EXPECT_EQ(recorder().beeps, 1);
}

TEST_F(Matrix, SizingRefusesImpossibleSizesWithoutChange)
{
    matrice m = make({{1, 2}});
    // tryImatrice answers false when the size cannot be had. INT64_MAX / 2 rows times 4 overflows
    // the element count, and 2^40 x 2^40 is 2^80 elements. In both cases the old contents stay.
    EXPECT_FALSE(m.tryImatrice(INT64_MAX / 2, 4));
    EXPECT_FALSE(m.tryImatrice(std::int64_t{1} << 40, std::int64_t{1} << 40));
    EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{1, 2}}));
    // imatrice throws std::bad_alloc for the size that tryImatrice refused.
    EXPECT_THROW(m.imatrice(INT64_MAX / 2, 4), std::bad_alloc);
    // A zero column count is a valid size: three rows and no coefficients.
    EXPECT_TRUE(m.tryImatrice(3, 0));
    EXPECT_EQ(m.NbLignes(), 3);
    EXPECT_EQ(m.NbColonnes(), 0);
    // Resizing leaves NbreErreurs as it was: the counter is not part of the size.
    m.NbreErreurs = 4;
    m.imatrice(2, 2);
    EXPECT_EQ(m.NbreErreurs, 4);
}

// ---- fills and algebra ------------------------------------------------------------------

TEST_F(Matrix, FillsAndTheirStatus)
{
    // A 0 x 4 matrix has no coefficients. Zero and Unite return status 1 and MultipliK returns 0,
    // and none of them beeps.
    matrice empty;
    empty.imatrice(0, 4);
    EXPECT_EQ(empty.Zero(), 1);
    EXPECT_EQ(empty.Unite(), 1);
    EXPECT_EQ(empty.MultipliK(2.0), 0);
    EXPECT_EQ(recorder().beeps, 0);

    // On the non-square 2 x 3 matrix, Unite sets (1,1) and (2,2) to 1 and every other coefficient
    // to 0, with status 0.
    matrice u = make({{5, 5, 5}, {5, 5, 5}});
    EXPECT_EQ(u.Unite(), 0);
    EXPECT_EQ(values(u), (std::vector<std::vector<double>>{{1, 0, 0}, {0, 1, 0}}));

    matrice k = make({{1, -2}, {0.5, 3}});
    // Every coefficient is scaled, for example 0.5 x -2 = -1 and 3 x -2 = -6.
    EXPECT_EQ(k.MultipliK(-2.0), 0);
    EXPECT_EQ(values(k), (std::vector<std::vector<double>>{{-2, 4}, {-1, -6}}));
    EXPECT_EQ(k.Zero(), 0);
    EXPECT_EQ(values(k), (std::vector<std::vector<double>>{{0, 0}, {0, 0}}));
}

TEST_F(Matrix, TransposeAndSymetriseNeedSquareMatrices)
{
    matrice r = make({{1, 2, 3}, {4, 5, 6}});
    // Both operations refuse the non-square matrix with status 1 and one beep each, and the values
    // stay unchanged.
    EXPECT_EQ(r.Transpose(), 1);
    EXPECT_EQ(r.Symetrise(), 1);
    EXPECT_EQ(recorder().beeps, 2);
    EXPECT_EQ(values(r), (std::vector<std::vector<double>>{{1, 2, 3}, {4, 5, 6}}));

    recorder().clear();
    matrice t = make({{1, 2}, {3, 4}});
    EXPECT_EQ(t.Transpose(), 0);
    EXPECT_EQ(values(t), (std::vector<std::vector<double>>{{1, 3}, {2, 4}}));

    matrice s = make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // The lower triangle is copied over the upper one: (1,2) takes 4 from (2,1), (1,3) takes 7 and
    // (2,3) takes 8. The diagonal stays.
    EXPECT_EQ(s.Symetrise(), 0);
    EXPECT_EQ(values(s), (std::vector<std::vector<double>>{{1, 4, 7}, {4, 5, 8}, {7, 8, 9}}));
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Matrix, OperationsWithOperandsCheckSizesSilently)
{
    // a and c are 2 x 3 and b is 3 x 2, so a x b is 2 x 2, and a + b is not defined.
    const matrice a = make({{1, 2, 3}, {4, 5, 6}});
    const matrice b = make({{7, 8}, {9, 10}, {11, 12}});
    const matrice c = make({{1, 1, 1}, {2, 2, 2}});

    matrice p2 = make({{0, 0}, {0, 0}});
    // The product goes into a 2 x 2 target. For example, (1,1) = 1x7 + 2x9 + 3x11 = 58 and (2,2) =
    // 4x8 + 5x10 + 6x12 = 154.
    EXPECT_EQ(p2.Multiplication(a, b), 0);
    EXPECT_EQ(values(p2), (std::vector<std::vector<double>>{{58, 64}, {139, 154}}));

    matrice p3 = make({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    // A 3 x 3 target does not fit the 2 x 2 product. The call returns status 1, the target keeps
    // its 9s, and, like every size mismatch in this test, it does not beep.
    EXPECT_EQ(p3.Multiplication(a, b), 1);
    EXPECT_EQ(values(p3)[0][0], 9.0);

    matrice sum = make({{0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(sum.Addition(a, c), 0);
    EXPECT_EQ(values(sum), (std::vector<std::vector<double>>{{2, 3, 4}, {6, 7, 8}}));
    EXPECT_EQ(sum.Soustraction(a, c), 0);
    EXPECT_EQ(values(sum), (std::vector<std::vector<double>>{{0, 1, 2}, {2, 3, 4}}));
    // The shapes differ in each of these three calls, so each returns 1 and the previous
    // difference stays in sum.
    EXPECT_EQ(sum.Addition(a, b), 1);
    EXPECT_EQ(sum.Soustraction(b, a), 1);
    EXPECT_EQ(sum.Copie(b), 1);
    EXPECT_EQ(values(sum), (std::vector<std::vector<double>>{{0, 1, 2}, {2, 3, 4}}));
    EXPECT_EQ(sum.Copie(a), 0);
    EXPECT_EQ(values(sum), values(a));

    matrice ct = make({{0, 0}, {0, 0}, {0, 0}});
    // The transpose of a fits the 3 x 2 target. The transpose of b is 2 x 3, so that call fails.
    EXPECT_EQ(ct.CopieTranspose(a), 0);
    EXPECT_EQ(values(ct), (std::vector<std::vector<double>>{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(ct.CopieTranspose(b), 1);
    // The size mismatches never beep, unlike out-of-range indices and non-square Transpose.
    EXPECT_EQ(recorder().beeps, 0);
}

TEST_F(Matrix, ProductIntoOneOfItsOperandsIsStillTheProduct)
{
    matrice a = make({{1, 2}, {3, 4}});
    const matrice b = make({{0, 1}, {1, 0}});
    // The target is also the left operand, yet the result must still be a x b. b swaps columns, so
    // {{1,2},{3,4}} becomes {{2,1},{4,3}}.
    EXPECT_EQ(a.Multiplication(a, b), 0);
    EXPECT_EQ(values(a), (std::vector<std::vector<double>>{{2, 1}, {4, 3}}));
    matrice s = make({{1, 2}, {3, 4}});
    // Transposing a matrix into itself must give the full transpose, not a matrix half mirrored
    // onto itself.
    EXPECT_EQ(s.CopieTranspose(s), 0);
    EXPECT_EQ(values(s), (std::vector<std::vector<double>>{{1, 3}, {2, 4}}));
}

// ---- pivot search and row exchange -------------------------------------------------------

TEST_F(Matrix, PivotSearch)
{
    struct Case {
        std::vector<double> col;
        std::int64_t k, expected;
    };
    // Only rows k and below of column k are searched. In the third case, row 1's value is skipped,
    // and 2 is compared with 5, giving row 3. An equal magnitude does not replace the current
    // candidate, and a NaN never takes or gives up the place.
    const Case cases[] = {
        {{3, -3, 3}, 1, 1}, // a tie keeps the diagonal row
        {{1, -4, 4}, 1, 2}, // a tie keeps the earlier row
        {{1, 2, 5}, 2, 3},    {{1, kNaN, 2}, 1, 3}, // not a number never wins
        {{kNaN, 5, 9}, 1, 1}, // ... and is never replaced
        {{1, 2, 3}, 3, 3}, // k at the last row
    };
    for (const Case& c : cases) {
        matrice wide;
        // Only column k is filled. The other coefficients are left as imatrice made them.
        wide.imatrice(3, 3);
        for (int i = 0; i < 3; ++i)
            wide.Put(i + 1, c.k, c.col[static_cast<std::size_t>(i)]);
        EXPECT_EQ(wide.LignePivot(c.k), c.expected)
            << "k=" << c.k << " col " << c.col[0] << "," << c.col[1] << "," << c.col[2];
    }
}

TEST_F(Matrix, RowExchangeStartsAtTheFirstRowsNumber)
{
    matrice m = make({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    // The exchange of rows 2 and 3 starts at column 2, the first row's number, so column 1 keeps 5
    // and 9. The call returns false on success and true on an index outside the matrix, and the
    // refusal beeps.
    EXPECT_FALSE(m.EchangerLignes(2, 3));
    EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{1, 2, 3, 4}, {5, 10, 11, 12}, {9, 6, 7, 8}}));
    EXPECT_EQ(recorder().beeps, 0);
    EXPECT_TRUE(m.EchangerLignes(0, 2));
    EXPECT_TRUE(m.EchangerLignes(1, 4));
    EXPECT_EQ(recorder().beeps, 2);
    EXPECT_EQ(values(m)[0], (std::vector<double>{1, 2, 3, 4}));
}

// ---- solving -------------------------------------------------------------------------------

TEST_F(Matrix, SolvesSmallSystemsWithKnownAnswers)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> augmented;
        std::vector<double> expected;
    };
    // In the first case the first pivot is 0, so row 2 must come up. The last case shows that the
    // absolute floor refuses only magnitudes below 1e-18, so 1e-18 itself passes and x = 1e18.
    const Case cases[] = {
        {"needs an exchange", {{0, 1, 1}, {1, 0, 2}}, {2, 1}},
        // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: x=2, y=3, z=-1
        {"three equations", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, {2, 3, -1}},
        {"one equation", {{4, 10}}, {2.5}},
        {"pivot of exactly 1e-18 passes", {{1e-18, 1}}, {1e18}},
    };
    for (const Case& c : cases) {
        recorder().clear();
        matrice m = make(c.augmented);
        const std::int64_t n = m.NbLignes();
        // The system is n x (n+1), with the loads in the last column, and X is n x 1.
        matrice x = column(n);
        ASSERT_TRUE(m.Resolution(x)) << c.name;
        // A relative bound plus 1e-12 still gives a tolerance when the expected value is 0.
        for (std::int64_t i = 1; i <= n; ++i)
            EXPECT_NEAR(x.Get(i, 1), c.expected[static_cast<std::size_t>(i - 1)],
                        1e-12 * std::fabs(c.expected[static_cast<std::size_t>(i - 1)]) + 1e-12)
                << c.name << " x" << i;
        EXPECT_TRUE(recorder().messages.empty()) << c.name;
        EXPECT_EQ(recorder().beeps, 0) << c.name;
        // Resolution runs the platform's events once for each pivot column, so the three-equation
        // case gives 3.
        EXPECT_EQ(recorder().eventsRun, n) << c.name << ": events run once per pivot column";
    }
}

TEST_F(Matrix, LeavesTheTriangulatedSystemInPlace)
{
    // After the solve, m holds the exchanged and eliminated system. Here the exchange alone leaves
    // it triangular: {{1,0,2},{0,1,1}}.
    matrice m = make({{0, 1, 1}, {1, 0, 2}});
    matrice x = column(2);
    ASSERT_TRUE(m.Resolution(x));
    EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{1, 0, 2}, {0, 1, 1}}));
}

TEST_F(Matrix, SpringChainGivesTheClosedFormDisplacements)
{
    // n springs of stiffness k in series, the first fixed to the ground, a
    // force P at the free end: u_i = i P / k. Another chain with k_i = i: the
    // force through every spring is P, so u_i = P (1 + 1/2 + ... + 1/i).
    const std::int64_t n = 300;
    // Spring s adds k(s) on node s's diagonal. Except for the first spring, which is grounded, it
    // also adds k(s) on node s-1's diagonal and -k(s) on the two coupling terms.
    for (bool varying : {false, true}) {
        matrice m;
        m.imatrice(n, n + 1);
        m.Zero();
        auto k = [&](std::int64_t s) { return varying ? static_cast<double>(s) : 2.5; };
        for (std::int64_t s = 1; s <= n; ++s) { // spring s joins nodes s-1 and s
            m.AddTo(s, s, k(s));
            if (s > 1) {
                m.AddTo(s - 1, s - 1, k(s));
                m.AddTo(s - 1, s, -k(s));
                m.AddTo(s, s - 1, -k(s));
            }
        }
        const double P = 10.0;
        // The force P goes in the load column n+1 of the last node's row.
        m.Put(n, n + 1, P);
        matrice x = column(n);
        ASSERT_TRUE(m.Resolution(x));
        double expected = 0.0;
        for (std::int64_t i = 1; i <= n; ++i) {
            // The expected displacement adds P/k(i) node by node. With constant k = 2.5, each node
            // adds 4, so node 300 is at 1200.
            expected += P / k(i);
            EXPECT_NEAR(x.Get(i, 1), expected, 1e-9 * expected) << "node " << i;
        }
    }
}

TEST_F(Matrix, FailedEliminationShowsItsMessageAndLeavesXAlone)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> augmented;
    };
    // The singular cases leave a zero pivot: a zero column, or a second row that elimination
    // empties. The NaN and infinity cases fail in different ways. A NaN pivot is refused directly.
    // A NaN below the diagonal, or an infinite coefficient multiplied by a zero factor, makes a
    // later pivot NaN. A load that is not finite is refused even though every pivot is finite.
    const Case cases[] = {
        {"a column of zeros", {{1, 0, 1}, {2, 0, 2}}},
        {"two equal equations", {{1, 2, 3}, {1, 2, 3}}},
        {"pivot just below 1e-18", {{9.99e-19, 1}}},
        // Two free bodies joined by a spring, nothing holds them: the
        // stiffness is singular, but rounding leaves a last pivot near 1e-17
        // instead of 0 (0.1 + 0.2 is not 0.3).
        {"mechanism", {{0.1 + 0.2, -0.3, 1}, {-0.3, 0.3, -1}}},
        {"pivot not a number", {{kNaN, 1, 1}, {1, 1, 2}}},
        {"coefficient not a number below the pivot", {{2, 1, 1}, {kNaN, 1, 2}}},
        {"infinite coefficient above the diagonal", {{1, kInf, 1}, {0, 1, 0}}},
        {"infinite load", {{1, 0, kInf}, {0, 1, 0}}},
        {"load not a number", {{2, 1, 1}, {1, 3, kNaN}}},
    };
    // The mechanism's last pivot passes the absolute floor: only the floor
    // relative to the stiffness refuses it.
    ASSERT_GT(std::fabs(0.3 - 0.3 * (0.3 / (0.1 + 0.2))), 1e-18);
    for (const Case& c : cases) {
        recorder().clear();
        matrice m = make(c.augmented);
        // X starts at 42 so that the loop at the end can show a failed solve writes nothing into
        // it.
        matrice x = column(m.NbLignes(), 42.0);
        EXPECT_FALSE(m.Resolution(x)) << c.name;
        // The log may begin with event entries, but it must end with one beep followed by the
        // pivot message, in that order.
        const std::vector<std::string> ending{"beep", "message:" + kPivotMessage};
        ASSERT_GE(recorder().log.size(), 2u) << c.name;
        EXPECT_EQ(std::vector<std::string>(recorder().log.end() - 2, recorder().log.end()), ending) << c.name;
        // One failure gives exactly one beep, whatever the case.
        EXPECT_EQ(recorder().beeps, 1) << c.name;
        for (std::int64_t i = 1; i <= x.NbLignes(); ++i)
            EXPECT_EQ(x.Get(i, 1), 42.0) << c.name;
    }
}

TEST_F(Matrix, MechanismOfAnAssembledStructureIsRefused)
{
    // A free-free chain of five springs with stiffnesses that are not exact
    // in binary: rigid-body motion is a zero-stiffness direction.
    const double k[] = {0.1, 0.7, 1.3, 0.3, 2.9};
    // Six nodes and five springs, each adding its 2 x 2 block between nodes s+1 and s+2, with no
    // support at all. Every row sums to zero.
    matrice m;
    m.imatrice(6, 7);
    m.Zero();
    for (int s = 0; s < 5; ++s) {
        m.AddTo(s + 1, s + 1, k[s]);
        m.AddTo(s + 2, s + 2, k[s]);
        m.AddTo(s + 1, s + 2, -k[s]);
        m.AddTo(s + 2, s + 1, -k[s]);
    }
    m.Put(6, 7, 1.0);
    matrice x = column(6);
    EXPECT_FALSE(m.Resolution(x));
    // The only message is the pivot message.
    EXPECT_EQ(recorder().messages, std::vector<std::string>{kPivotMessage});
    // Blocking the first node makes the same chain solvable.
    matrice held;
    held.imatrice(5, 6);
    held.Zero();
    for (int s = 0; s < 5; ++s) {
        held.AddTo(s + 1, s + 1, k[s]);
        if (s > 0) {
            held.AddTo(s, s, k[s]);
            held.AddTo(s, s + 1, -k[s]);
            held.AddTo(s + 1, s, -k[s]);
        }
    }
    held.Put(5, 6, 1.0);
    matrice y = column(5);
    EXPECT_TRUE(held.Resolution(y));
    EXPECT_NEAR(y.Get(5, 1), 1 / 0.1 + 1 / 0.7 + 1 / 1.3 + 1 / 0.3 + 1 / 2.9, 1e-9);
}

TEST_F(Matrix, TooManyFailedExchangesStopAfterTheFirstColumn)
{
    // This system is solvable, but the matrix already counts 11 errors. Elimination stops after
    // the first column, the counter is neither reset nor raised, and the pivot message appears.
    matrice m = make({{2, 1, 3}, {1, 3, 5}});
    m.NbreErreurs = 11;
    matrice x = column(2);
    EXPECT_FALSE(m.Resolution(x));
    EXPECT_EQ(recorder().eventsRun, 1);
    EXPECT_EQ(m.NbreErreurs, 11);
    EXPECT_EQ(recorder().messages, std::vector<std::string>{kPivotMessage});
}

TEST_F(Matrix, SizesThatDoNotFitAreRefusedBeforeAnyElimination)
{
    struct Case {
        const char* name;
        std::int64_t rows, cols, xRows, xCols;
    };
    // X must be one column with m's row count, and m must have exactly one column more than rows.
    // Each case breaks one of these rules.
    const Case cases[] = {
        {"X with two columns", 2, 3, 2, 2},
        {"X with another row count", 2, 3, 3, 1},
        {"system not augmented", 2, 2, 2, 1},
        {"system too wide", 2, 4, 2, 1},
    };
    for (const Case& c : cases) {
        recorder().clear();
        matrice m;
        m.imatrice(c.rows, c.cols);
        // Unite and then the 5 at (2,1) give a content that elimination would change, so equality
        // with before proves no elimination ran.
        m.Unite();
        m.Put(2, 1, 5.0);
        const auto before = values(m);
        matrice x;
        x.imatrice(c.xRows, c.xCols);
        EXPECT_FALSE(m.Resolution(x)) << c.name;
        // A size refusal beeps once but shows no message, unlike a pivot failure.
        EXPECT_EQ(recorder().beeps, 1) << c.name;
        EXPECT_TRUE(recorder().messages.empty()) << c.name;
        EXPECT_EQ(values(m), before) << c.name;
    }
}

TEST_F(Matrix, SystemOfNoEquationsSolvesAtOnce)
{
    // A 0 x 1 system has no equations, so Resolution succeeds at once, with no beep and no
    // message.
    matrice m;
    m.imatrice(0, 1);
    matrice x;
    x.imatrice(0, 1);
    EXPECT_TRUE(m.Resolution(x));
    EXPECT_EQ(recorder().beeps, 0);
    EXPECT_TRUE(recorder().messages.empty());
}

namespace {

// The elimination written out step by step through the tested access, with
// the same pivot tests: the fast elimination must give the very same numbers.
bool referenceSolve(matrice& m, std::vector<double>& x, double scale)
{
    // Partial pivoting through LignePivot, then a pivot test. A pivot is refused if it is not
    // finite, below 1e-18, or below 1e-12 times scale, the largest coefficient magnitude. Back
    // substitution follows. Resolution must match these results bit for bit, so the order of
    // operations here is the reference: each element is updated as m(j,k) - m(i,k)*f, and each
    // row's sum runs from k = r+1 upward.
    const std::int64_t n = m.NbLignes();
    for (std::int64_t i = 1; i <= n; ++i) {
        std::int64_t p = m.LignePivot(i);
        if (p != i)
            m.EchangerLignes(i, p);
        double a = m.Get(i, i);
        if (!std::isfinite(a) || std::fabs(a) < 1e-18 || std::fabs(a) < 1e-12 * scale)
            return false;
        for (std::int64_t j = i + 1; j <= n; ++j) {
            double f = m.Get(j, i) / a;
            // k starts at i, so the entry under the pivot receives the computed remainder rather
            // than a forced zero. The later comparison of the stored system covers these entries
            // too.
            for (std::int64_t k = i; k <= n + 1; ++k)
                m.Put(j, k, m.Get(j, k) - m.Get(i, k) * f);
        }
    }
    // x has n+1 entries and index 0 is unused, so x[r] is the unknown of row r.
    x.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (std::int64_t r = n; r >= 1; --r) {
        double s = 0.0;
        for (std::int64_t k = r + 1; k <= n; ++k)
            s = s + m.Get(r, k) * x[static_cast<std::size_t>(k)];
        x[static_cast<std::size_t>(r)] = (m.Get(r, n + 1) - s) / m.Get(r, r);
    }
    return true;
}

} // namespace

TEST_F(Matrix, SkippingZerosChangesNoResult)
{
    // The fixed seed makes any failure reproducible.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> coef(-1.0, 1.0);
    struct Case {
        std::int64_t n, band;
        bool dominant;
    };
    // Banded systems whose pivots need row exchanges (weak diagonal), a
    // dominant banded one, and a dense one.
    for (Case c : {Case{60, 5, false}, Case{80, 12, true}, Case{40, 40, false}}) {
        matrice m;
        m.imatrice(c.n, c.n + 1);
        m.Zero();
        for (std::int64_t i = 1; i <= c.n; ++i) {
            // The band is clamped to columns 1..n. In the dense case, a band of 40 with n = 40
            // fills every row.
            for (std::int64_t j = std::max<std::int64_t>(1, i - c.band); j <= std::min(c.n, i + c.band); ++j)
                m.Put(i, j, coef(rng));
            if (c.dominant)
                m.Put(i, i, 4.0 * static_cast<double>(c.band));
            // Rows whose number is a multiple of 7 keep the load 0 that Zero left.
            if (i % 7 != 0) // some loads exactly zero
                m.Put(i, c.n + 1, coef(rng));
        }
        // Only the square part counts toward scale. The load column is left out, as in the
        // relative pivot floor.
        double scale = 0.0;
        for (std::int64_t i = 1; i <= c.n; ++i)
            for (std::int64_t j = 1; j <= c.n; ++j)
                scale = std::max(scale, std::fabs(m.Get(i, j)));
        // ref is a copy taken before either solve, so both eliminations start from the same
        // numbers.
        matrice ref(m);
        std::vector<double> expected;
        ASSERT_TRUE(referenceSolve(ref, expected, scale));
        matrice x = column(c.n);
        ASSERT_TRUE(m.Resolution(x)) << c.n;
        for (std::int64_t i = 1; i <= c.n; ++i)
            ASSERT_EQ(x.Get(i, 1), expected[static_cast<std::size_t>(i)]) << "n=" << c.n << " x" << i;
        // The stored triangulated system is the same too (it is saved with
        // the results).
        for (std::int64_t i = 1; i <= c.n; ++i)
            for (std::int64_t j = 1; j <= c.n + 1; ++j)
                ASSERT_EQ(m.Get(i, j), ref.Get(i, j)) << "n=" << c.n << " (" << i << "," << j << ")";
    }
}

// ---- display --------------------------------------------------------------------------------

TEST_F(Matrix, PrintShowsEveryCoefficientWithoutBeep)
{
    // One message for the whole matrix. Each coefficient is written with its sign and three
    // decimals, and each row ends with '\r'. The status is 0 and there is no beep.
    matrice m = make({{1.5, -2}});
    EXPECT_EQ(m.Print(), 0);
    EXPECT_EQ(recorder().messages, std::vector<std::string>{"  +1.500  -2.000\r"});
    EXPECT_EQ(recorder().beeps, 0);

    recorder().clear();
    // With ',' as the separator, the decimal mark changes. Both rows still go into one message,
    // and 1234567.25 is written out in full.
    recorder().separator = ',';
    matrice two = make({{1234567.25}, {0}});
    EXPECT_EQ(two.Print(), 0);
    EXPECT_EQ(recorder().messages, std::vector<std::string>{"  +1234567,250\r  +0,000\r"});

    recorder().clear();
    matrice empty;
    empty.imatrice(3, 0);
    // A 3 x 0 matrix prints nothing and returns status 1.
    EXPECT_EQ(empty.Print(), 1);
    EXPECT_TRUE(recorder().messages.empty());
}

// ---- matrix block ---------------------------------------------------------------------------

TEST_F(Matrix, BlockIsSizesThenCoefficientsRowByRow)
{
    // Rows and columns come first as big-endian 64-bit integers, then the six coefficients as
    // 8-byte values: 16 + 6 x 8 = 64 bytes.
    matrice m = make({{1, 2, 3}, {4, 5, 6}});
    const std::string bytes = bytesOf(m);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes.substr(0, 16), be64(2) + be64(3));
    // 1.0 is 0x3FF0000000000000, 6.0 is 0x4018000000000000, big-endian.
    EXPECT_EQ(bytes.substr(16, 8), std::string("\x3f\xf0\0\0\0\0\0\0", 8));
    // The coefficient at offset 16 + 5 x 8 = 56 is 6, the last one of row 2, so the order is row
    // by row.
    EXPECT_EQ(bytes.substr(56, 8), std::string("\x40\x18\0\0\0\0\0\0", 8));

    std::istringstream is(bytes);
    BinaryReader r(is);
    matrice back;
    // The error counter is not part of the block, so the 3 survives the read.
    back.NbreErreurs = 3;
    back.GetFromFile(r);
    EXPECT_EQ(values(back), values(m));
    EXPECT_EQ(back.NbreErreurs, 3);
    // The read consumed exactly the block, no more and no less.
    EXPECT_EQ(r.remaining(), 0);
}

TEST_F(Matrix, BlockWithoutRowsReadsNoNumber)
{
    // Zero rows mean no coefficient is read, even with 5 columns. The reader stops after the 16
    // size bytes and leaves the tail unread, and the previous 1 x 1 content is replaced.
    std::istringstream is(be64(0) + be64(5) + "tail");
    BinaryReader r(is);
    matrice m = make({{1}});
    m.GetFromFile(r);
    EXPECT_EQ(m.NbLignes(), 0);
    EXPECT_EQ(m.NbColonnes(), 5);
    EXPECT_EQ(r.position(), 16);
}

TEST_F(Matrix, OldFilesCarry32BitSizes)
{
    const std::string coefficients = std::string("\x3f\xf0\0\0\0\0\0\0", 8) + std::string("\x40\0\0\0\0\0\0\0", 8);
    // According to these cases, versions 310 and 319 carry 32-bit sizes, while 320, 370 and 400
    // carry 64-bit ones. The second loop reads through GetFrom and expects the same matrix.
    for (std::int32_t version : {310, 319}) {
        std::istringstream is(be32(1) + be32(2) + coefficients);
        BinaryReader r(is);
        r.setVersion(version);
        matrice m;
        m.GetFromFile(r);
        EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{1, 2}})) << version;
    }
    for (std::int32_t version : {320, 370, 400}) {
        std::istringstream is(be64(1) + be64(2) + coefficients);
        BinaryReader r(is);
        r.setVersion(version);
        matrice m;
        m.GetFrom(r);
        EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{1, 2}})) << version;
    }
}

TEST_F(Matrix, DamagedBlocksAreRefusedWithoutAllocatingOrChanging)
{
    const std::string one = std::string("\x3f\xf0\0\0\0\0\0\0", 8);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases are a truncated stream, negative sizes, four numbers announced with three present,
    // sizes whose product or byte count cannot be held, and 2^40 rows with no columns. Each must
    // throw BinaryStreamError and leave the matrix as {{7, 8}}.
    const Case cases[] = {
        {"empty", ""},
        {"cut inside the sizes", be64(1).substr(0, 5)},
        {"negative rows", be64(-1) + be64(1) + one},
        {"negative columns", be64(1) + be64(-4) + one},
        {"more numbers than bytes", be64(2) + be64(2) + one + one + one},
        {"absurd sizes", be64(std::int64_t{1} << 40) + be64(std::int64_t{1} << 40) + one},
        {"sizes that overflow", be64(INT64_MAX) + be64(INT64_MAX) + one},
        {"too many rows without columns", be64(std::int64_t{1} << 40) + be64(0)},
        {"huge product of sane sizes", be64(1 << 20) + be64(1 << 20) + one},
    };
    for (const Case& c : cases) {
        std::istringstream is(c.bytes);
        BinaryReader r(is);
        matrice m = make({{7, 8}});
        EXPECT_THROW(m.GetFromFile(r), BinaryStreamError) << c.name;
        EXPECT_EQ(values(m), (std::vector<std::vector<double>>{{7, 8}})) << c.name;
    }
}
