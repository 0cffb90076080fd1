/*
 * Converts long double values to 32- or 64-bit integers by rounding half to even, truncating, or
 * taking a whole value as it is, and then checks the range, so out-of-range and not-finite values
 * give nullopt instead of a wrapped result.
 */
#include "integer_conversion.h"

#include <cmath>
#include <limits>

namespace {

// The negated test also refuses NaN, because both comparisons are false for it.
template <class Int>
std::optional<Int> InIntegerRange(long double whole)
{
    // Both limits of a 64-bit integer are exact in long double.
    if (!(whole >= static_cast<long double>(std::numeric_limits<Int>::min())
          && whole <= static_cast<long double>(std::numeric_limits<Int>::max())))
        return std::nullopt;
    return static_cast<Int>(whole);
}

long double RoundHalfEven(long double value)
{
    long double below = std::floor(value);
    long double fraction = value - below;
    // Ties go to the even neighbour: 2.5 has 2 below it, which is even, so it stays 2; 3.5 has 3
    // below it, which is odd, so it goes to 4.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0))
        return below + 1;
    return below;
}

} // namespace

std::optional<int64_t> RoundToInt64(long double value)
{
    return InIntegerRange<int64_t>(RoundHalfEven(value));
}

std::optional<int32_t> RoundToInt32(long double value)
{
    return InIntegerRange<int32_t>(RoundHalfEven(value));
}

std::optional<int64_t> TruncToInt64(long double value)
{
    return InIntegerRange<int64_t>(std::trunc(value));
}

std::optional<int32_t> WholeToInt32(long double whole)
{
    return InIntegerRange<int32_t>(whole);
}
