#pragma once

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

// Fw.d that gives up decimals, down to none, where its text would take more than `room` of the field's `width`
// columns (room <= width), so that width - room blanks at least stand before it; asterisks after those blanks
// only when the text has no decimal left to give up. A text that fits the room prints as Fw.d does.
void AppendFittedFixedField(std::string& out, double value, int width, int decimals, int room);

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
