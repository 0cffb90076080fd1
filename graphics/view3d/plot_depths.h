#pragma once

#include <optional>

class TProgramData;
struct TResultPlots;

// The depth of a point of a depth plot in the project's length unit: its y, or the project's
// elevation less its y when the plots show elevations; `toProject` takes the plot's lengths to the
// project's unit.
double PlotDepth(const TProgramData& data, long double y, long double toProject = 1);

// The length a design-load run (METHOD 1) found for the shaft the 3-D view draws, the first case: the
// depth of the deepest point of the combined plot, in the project's length unit (the plots keep the
// unit system of the run). None for a project that does not give its design load, or without points.
std::optional<double> DesignedLength(const TResultPlots& plots, const TProgramData& data);
