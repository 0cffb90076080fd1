#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Fields of the engine's records, each exactly `width` characters, right-aligned; a value that does not fit
// (or is not finite) fills the field with asterisks. Exact decimal ties round away from zero.
// The process locale plays no part. The Append forms add the field to the end of `out`.

// Iw.
void AppendIntegerField(std::string& out, long long value, int width);
std::string IntegerField(long long value, int width);

// Fw.d: fixed point with `decimals` decimals; the leading zero of |x| < 1 is dropped when the field is too narrow.
void AppendFixedField(std::string& out, double value, int width, int decimals);
std::string FixedField(double value, int width, int decimals);

// Fw.d as the records write it: a text too wide for the field gives up decimals, down to none, before it shows
// asterisks; right after a number (`out`, from `recordStart` on, ends in a digit, a point or an asterisk) a text
// that would fill the field gives them up as well, so that one blank stays before it (and before asterisks). A
// text that leaves a blank in its field prints as Fw.d.
void AppendFixedFieldKeptApart(std::string& out, double value, int width, int decimals, size_t recordStart);

// Ew.d: mantissa 0.ddd (d digits), exponent E+ee (or +eee beyond 99): E10.3 of 2345.6 is " 0.235E+04".
void AppendExponentField(std::string& out, double value, int width, int decimals);
std::string ExponentField(double value, int width, int decimals);

// Gw.d: for a magnitude that rounds into [0.1, 10^d) fixed point with d significant digits in w - 4 columns
// followed by 4 blanks, otherwise Ew.d. Zero takes the exponent form.
void AppendGeneralField(std::string& out, double value, int width, int decimals);
std::string GeneralField(double value, int width, int decimals);

} // namespace engine

namespace engine {

// The shortest text that reads back as the same float ("0.1", "1e+10"), for messages.
std::string ShortestText(float value);

} // namespace engine
