#pragma once

#include <string>
#include <vector>

struct TPlotReadSettings;

// The stem diameters of the first `count` diameter indices of a length (index 0 the first diameter), as the
// report gives them under "DIAMETER OF STEM": in feet, or metres in SI, with at most 3 decimals ("3.5", "1.205").
std::vector<std::string> CaseDiameterTexts(const TPlotReadSettings& settings, int count);
