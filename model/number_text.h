#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, independent of the process locale.

// Significant digits of the reals in the project file.
constexpr int kFileDigits = 8;

// General format with `digits` significant digits (rounded half away from zero): fixed notation
// without trailing zeros and without a decimal separator when none is needed ("3", "2.5",
// "0.0254"), scientific notation ("1.5E-6", "1E20") when the value is below 0.00001 in magnitude
// or has more than `digits` digits before the separator. Not-finite values give "NAN", "INF", "-INF".
std::string FormatGeneral(long double value, int digits, char decimalSeparator = '.');

// A real as the project file holds it: 8 significant digits, "." as separator.
std::string FormatFileFloat(long double value);

// Reads a decimal number: an optional sign, digits with an optional decimal separator (at least
// one digit), an optional exponent (E or e, optional sign, digits). Nothing else, no blanks.
// A number beyond the range of long double gives an infinity; one too small for it gives zero.
std::optional<long double> ParseNumber(std::string_view text, char decimalSeparator = '.');
