#pragma once

#include <string>
#include <vector>

struct TPlotReadSettings;

// Case sizes as the report gives them: in feet, or metres in SI, with at most 3 decimals ("48.5", "1.205"),
// stepped as the analysis steps them.

// The stem diameters of the first `count` diameter indices of a length (index 0 the first diameter), as
// under "DIAMETER OF STEM".
std::vector<std::string> CaseDiameterTexts(const TPlotReadSettings& settings, int count);

// The shaft lengths of the first `count` cases of a run with several shaft lengths, as under "SHAFT LENGTH =".
std::vector<std::string> CaseLengthTexts(const TPlotReadSettings& settings, int count);
