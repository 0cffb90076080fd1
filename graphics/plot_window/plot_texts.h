#pragma once

#include <string>

// Texts of a plot: axis captions with unit names, tick labels and the cursor read-out.

// The unit names of a units string in a unit system: 1 English, 2 SI; 3 leaves the placeholders.
// Only the most specific token of each family present is replaced ("F/L^2" gives "lbs/in^2").
std::string SubstituteUnitSymbols(const std::string& units, int unitSystem);

// The caption followed by " (" unit names ")" when there are units.
std::string AxisCaption(const std::string& caption, const std::string& units, int unitSystem);

// A tick value: general format with 4 significant digits.
std::string TickLabel(long double value, char decimalSeparator);

// The window title while the cursor is over the frame: the caption and the data values under it,
// 5 significant digits.
std::string ReadoutTitle(const std::string& caption, long double x, long double y, char decimalSeparator);
