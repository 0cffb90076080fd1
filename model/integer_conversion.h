#pragma once

#include <cstdint>
#include <optional>

// Conversions of reals to integers that refuse values outside the integer's range (and values that
// are not finite) instead of wrapping.

// Nearest integer, a value exactly halfway going to the even neighbour.
std::optional<int64_t> RoundToInt64(long double value);
std::optional<int32_t> RoundToInt32(long double value);
// Integer part, toward zero.
std::optional<int64_t> TruncToInt64(long double value);
// Whole numbers already: ceil and floor results.
std::optional<int32_t> WholeToInt32(long double whole);
