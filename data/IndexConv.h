// Node, element and equation numbers are kept as doubles in tables and
// matrices. Every conversion of such a stored double to an integer index goes
// through IndexConv::toIndex: it truncates toward zero, and turns a value that
// is not a number, an infinity or a value whose magnitude reaches 2^53 (no
// longer an exact whole number, and beyond any table) into IndexConv::kInvalid
// (0), an index that every bounds-checked accessor refuses (rows and columns
// start at 1). Negative values in range stay negative (blocked equation
// numbers are -1 to -NBLOC), and their negation never overflows.
#pragma once

#include <cstdint>

namespace IndexConv {

inline constexpr std::int64_t kInvalid = 0;
// 2^53: from here on a double no longer holds every whole number.
inline constexpr double kLimit = 9007199254740992.0;

constexpr std::int64_t toIndex(double x) noexcept
{
    if (!(x > -kLimit && x < kLimit)) // also false for NaN
        return kInvalid;
    return static_cast<std::int64_t>(x); // truncation toward zero
}

// True when x converts to an index other than kInvalid.
constexpr bool isIndex(double x) noexcept { return toIndex(x) != kInvalid; }

} // namespace IndexConv
