#pragma once

#include "graph_plot.h"

#include <vector>

using TCurvePoints = std::vector<TFloatPoint>;

// Gives the plot these curves, each with its own points.
inline void SetCurves(TGraphPlot& plot, const std::vector<TCurvePoints>& curves)
{
    plot.SetLineCount(static_cast<int>(curves.size()));
    for (size_t i = 0; i < curves.size(); ++i) {
        TLine& line = plot.Lines(static_cast<int>(i));
        line.SetCount(static_cast<int>(curves[i].size()));
        for (size_t j = 0; j < curves[i].size(); ++j)
            line.Point(static_cast<int>(j)) = curves[i][j];
    }
}

// `lines` curves of `points` points each, every value different: x = line + point / 8, y = -point / 4.
inline void SetGrid(TGraphPlot& plot, int lines, int points)
{
    plot.SetLineCount(lines);
    plot.SetCount(points);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < points; ++j)
            plot.Data(i, j) = {i + j / 8.0L, -j / 4.0L};
}
