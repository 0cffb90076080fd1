#pragma once

#include <string>

struct TPlotReadSettings;

// The stem diameter of the case with the given diameter index (0 for the first diameter of a length), as the
// report gives it under "DIAMETER OF STEM": in feet, or metres in SI, with at most 3 decimals ("3.5", "1.205").
std::string CaseDiameterText(const TPlotReadSettings& settings, int diameterIndex);
