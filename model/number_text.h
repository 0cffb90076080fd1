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

// Numbers built into captions, curve names and cells show only the digits their values carry, in the
// general format. A project value: 10 significant digits, past which unit conversions leave only noise.
std::string FormatProjectValue(long double value, char decimalSeparator = '.');
// A single-precision value of the engine's files: 7 significant digits.
std::string FormatSingleValue(long double value, char decimalSeparator = '.');

// Fixed notation rounded half away from zero to `decimals` places, without trailing zeros
// ("3", "1.205", "0.5"); "0" for a value that rounds to zero. Not-finite values as FormatGeneral.
std::string FormatDecimals(long double value, int decimals, char decimalSeparator = '.');

// The engine reads every real of the project file in single precision: the file holds 0 and the magnitudes from
// the smallest to the largest normal single-precision number, each limit as its 8 digits are written.
constexpr long double kFileRealMax = 3.4028234E38L;
constexpr long double kFileRealMin = 1.1754944E-38L;

// Why the project file cannot hold the value, in the words of the numeric entry's limit messages (numbers with
// the decimal separator given); empty when it can.
std::string FileRealRefusal(long double value, char decimalSeparator = '.');

// Reads a decimal number: an optional sign, digits with an optional decimal separator (at least
// one digit), an optional exponent (E or e, optional sign, digits). Nothing else, no blanks.
// A number beyond the range of long double gives an infinity; one too small for it gives zero.
std::optional<long double> ParseNumber(std::string_view text, char decimalSeparator = '.');
