/*
 * Formats a number with three decimals, in scientific form for very small or large magnitudes,
 * using the given decimal separator and an upper-case exponent mark.
 */
#include "value_label.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

std::string GetValueLabel(double value, char decimalSeparator)
{
    const double v = value + 0.0;  // -0 becomes +0
    const double magnitude = std::fabs(v);
    // Both bounds are inclusive: 0.001 and 100000 go to scientific form, and 100000 reads
    // 1.000E+05.
    const bool exponent = magnitude <= 0.001 || magnitude >= 100000;
    std::array<char, 64> buffer{};
    const auto result = exponent
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::scientific, 3)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 3);
    std::string text(buffer.data(), result.ptr);
    // to_chars writes no grouping, so the only '.' is the decimal point.
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}
