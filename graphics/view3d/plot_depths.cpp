/*
 * Turns points of the combined result plot into project depths and takes the deepest one as the
 * length a design-load run found.
 */
#include "plot_depths.h"

#include "program_data.h"
#include "result_plots.h"
#include "units.h"

#include <algorithm>

double PlotDepth(const TProgramData& data, long double y, long double toProject)
{
    const long double length = y * toProject;
    // With UseElevation 1 the plot's y is measured from ValElevation, so the depth is the
    // elevation less the converted y.
    return static_cast<double>(data.UseElevation == 1 ? data.ValElevation - length : length);
}

std::optional<double> DesignedLength(const TResultPlots& plots, const TProgramData& data)
{
    const TGraphPlot& combined = plots.pltCombine;
    // Only METHOD 1 with points on the first line gives a length.
    if (data.METHOD != 1 || combined.LineCount() == 0 || combined.Lines(0).Count() == 0)
        return std::nullopt;
    const long double toProject = UnitConversionFactor(combined.Units(), data.Units(), "L2");
    // Starting at 0 means plots lying wholly above the ground still give 0.
    double deepest = 0;
    for (const TFloatPoint& point : combined.Lines(0).Points())
        deepest = std::max(deepest, PlotDepth(data, point.y, toProject));
    return deepest;
}
