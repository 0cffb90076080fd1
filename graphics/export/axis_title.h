#pragma once

#include <string>

// An axis title of the workbook's charts: the caption, followed by the unit names in brackets when
// the plot has a units string ("Depth (ft)").
std::string AxisTitle(const std::string& caption, const std::string& unitsString, int unitSystem);
