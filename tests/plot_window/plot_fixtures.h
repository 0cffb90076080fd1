#pragma once

#include "graph_plot.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Plots filled by hand for the tests.

// A capacity-against-depth plot: x on top, depth growing downward, `curves` curves of `points`
// points, curve c reaching (c + 1) * 10 at the deepest point.
inline void FillDepthPlot(TGraphPlot& plot, int curves, int points, long double depth = 60)
{
    plot.Caption = "Ultimate Total Capacity vs Depth";
    plot.XCaption = "Ultimate Total Capacity ";
    plot.XUnits = "F2";
    plot.YCaption = "Depth ";
    plot.YUnits = "L2";
    plot.SetLineCount(curves);
    plot.SetCount(points);
    for (int c = 0; c < curves; ++c) {
        plot.Lines(c).SetLineName("D = " + std::to_string(30 + 6 * c) + " in");
        for (int j = 0; j < points; ++j) {
            const long double f = points > 1 ? static_cast<long double>(j) / (points - 1) : 0;
            plot.Data(c, j) = {(c + 1) * 10 * f * (0.6L + 0.4L * f), depth * f};
        }
    }
}

// Soil-layer bands: (fill code, bottom) each, named after their codes.
inline void FillLayers(TGraphPlot& plot, std::initializer_list<std::pair<int, long double>> bands)
{
    plot.SetLayerLineCount(static_cast<int>(bands.size()));
    plot.SetLayerCount(1);
    int i = 0;
    for (const auto& [code, bottom] : bands) {
        plot.LayerData(i, 0) = {static_cast<long double>(code), bottom};
        plot.LayerLines(i).SetLineName("Layer " + std::to_string(code));
        ++i;
    }
}

// A plot whose curves are the given point lists.
inline void FillCurves(TGraphPlot& plot, const std::vector<std::vector<TFloatPoint>>& curves)
{
    plot.SetLineCount(static_cast<int>(curves.size()));
    for (size_t c = 0; c < curves.size(); ++c) {
        TLine& line = plot.Lines(static_cast<int>(c));
        line.SetCount(static_cast<int>(curves[c].size()));
        for (size_t j = 0; j < curves[c].size(); ++j)
            line.Point(static_cast<int>(j)) = curves[c][j];
    }
}
