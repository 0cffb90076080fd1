#pragma once

#include <string>
#include <string_view>

// Unit systems.
constexpr int kEnglishUnits = 1;
constexpr int kSIUnits = 2;
constexpr int kSymbolicUnits = 3;

// Factor of one side of a units string (English units per SI unit): a force part ("F", "F0" to
// "F6" with an optional "^n"), a length part ("L", "L0" to "L3" with an optional "^n"), or a force
// part, one separating character and a length part. Text that begins with neither F nor L (such as
// "deg") and the empty text have the factor 1. A side that begins with F or L but does not follow
// this form raises EAssertionFailed.
long double DimensionFactor(std::string_view side);

// The number by which a value in unit system `from` is multiplied to express it in system `to`:
// SI to English the numerator's factor over the denominator's, English to SI its reciprocal,
// exactly 1 for any other pair.
long double UnitConversionFactor(int from, int to, std::string_view unitsString);

// The units string with every token replaced by its name in the unit system (table headings).
std::string UnitsDisplayText(std::string_view unitsString, int unitSystem);

// The units string as a numeric entry's label shows it: only the first force token of F6, F5, F4,
// F2, F1 that occurs (else every F) and the first length token of L2, L1, L3 (else every L) are
// replaced; the symbolic system shows the string as written.
std::string UnitsCaptionText(std::string_view unitsString, int unitSystem);
