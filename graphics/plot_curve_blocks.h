#pragma once

#include "graph_plot.h"
#include "result_plots.h"
#include "plot_words.h"

#include <string>
#include <vector>

struct TPlotReadSettings;

// The blocks of the plot data file after the case blocks: design charts, t-z and q-w curves.

// PltChart1 to PltChart10.
constexpr int kDesignCharts = 10;

// " ft" in English units (1), " m" otherwise.
const char* UnitWord(int units);

// Design chart n of the file: its settlement, then per diameter ndata pairs of shaft length and
// capacity. English charts are held in inches and pounds and become feet and tons. Curve q is named by
// diameters[q], the diameter the report gives the cases of diameter index q.
void ReadPltChart(TGraphPlot& chart, const std::vector<std::string>& diameters, int ndata, int units,
                  TPlotWords& words);

// A t-z block: the curve count, then per curve two integers, the depth and ten pairs of unit load
// transfer and displacement.
void ReadTzBlock(TGraphPlot& plot, int units, TPlotWords& words);

// The q-w block: the curve count, then per curve the case's diameter number, the diameter, an integer
// and ten pairs of tip load and tip displacement. Curves are named by the diameter the report gives the case.
void ReadQwBlock(TGraphPlot& plot, const TPlotReadSettings& settings, TPlotWords& words);

// The design-chart block: ntry, ntop and ndata, then the charts; the first ten fill the design-chart
// plots, any further one is read and dropped.
void ReadDesignChartBlock(TResultPlots& plots, const TPlotReadSettings& settings, TPlotWords& words);
