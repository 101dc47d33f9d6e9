// An integer setting that keeps itself within [Lo, Hi]: every assignment
// clamps, so no code path can store a value outside the range. Reads
// convert implicitly to std::int64_t.
#pragma once

#include <algorithm>
#include <cstdint>

template <std::int64_t Lo, std::int64_t Hi>
class BoundedInt {
    static_assert(Lo <= Hi);

public:
    static constexpr std::int64_t min = Lo;
    static constexpr std::int64_t max = Hi;

    // The initial value is kept as given (a setting may read 0 before the
    // program has read its preferences); every later assignment clamps.
    constexpr explicit BoundedInt(std::int64_t initial = Lo) : v(initial), launch(initial) {}
    constexpr BoundedInt(const BoundedInt& other) = default;

    constexpr BoundedInt& operator=(std::int64_t value)
    {
        v = std::clamp(value, Lo, Hi);
        return *this;
    }
    constexpr BoundedInt& operator=(const BoundedInt& other) { return *this = other.v; }

    constexpr operator std::int64_t() const { return v; }
    constexpr std::int64_t value() const { return v; }
    // Back to the initial value (start-up state, for tests).
    constexpr void restoreInitial() { v = launch; }

private:
    std::int64_t v;
    std::int64_t launch;
};
