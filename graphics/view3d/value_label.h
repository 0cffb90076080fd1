#pragma once

#include <string>

// The text of a number in the 3-D view: exponent notation with 4 significant digits and a two-digit
// exponent when |v| <= 0.001 or |v| >= 100000 ("1.000E-03", "0.000E+00"), otherwise 3 decimals;
// no group separator, never "-0".
std::string GetValueLabel(double value, char decimalSeparator);
