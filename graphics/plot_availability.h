#pragma once

#include "result_plots.h"

#include <array>
#include <vector>

// Which result plots the Graphics menu shows and enables, and which of them the spreadsheet export
// lists. The plots are numbered 1 to 25 in the order of the export list.

constexpr int kMenuPlotCount = 25;
// Number of the first design chart; charts 1 to 10 are numbers 16 to 25.
constexpr int kFirstChartNumber = 16;

// The plot of number 1 to 25; std::out_of_range for any other number.
TGraphPlot& MenuPlot(TResultPlots& plots, int number);
const TGraphPlot& MenuPlot(const TResultPlots& plots, int number);
// The number of one of the plots; std::out_of_range for a plot that has none.
int MenuNumber(const TResultPlots& plots, const TGraphPlot& plot);

// The states the rules read: the main window's result flags and the project's run settings.
struct TResultsState {
    bool ShowOutput = false;      // the plot data file was read without error
    bool PlotFileExists = false;  // the project's ".kq8p" file exists
    int ID2 = 0;                  // 3: the plot data carried upper and lower bound sets
    bool showtzcurves = false;    // the plot data carried t-z and q-w curves
    int PrintTZCurves = 0;        // 1: additional t-z curves were asked for
    int IChart = 0;               // 1: design charts
    int NPOINTPD = 0;             // design-chart settlements
};

struct TPlotAvailability {
    bool Visible = false;  // the menu item is shown
    bool Enabled = false;  // the menu item can be chosen
    bool Listed = false;   // enabled, with at least one curve point: the export offers it
};

struct TGraphicsMenuAvailability {
    // Entry n - 1 is plot n.
    std::array<TPlotAvailability, kMenuPlotCount> Plots;
    bool ChartSeparatorVisible = false;
    bool ExportEnabled = false;

    const TPlotAvailability& Plot(int number) const { return Plots.at(static_cast<size_t>(number - 1)); }
};

TGraphicsMenuAvailability PlotAvailability(const TResultsState& state, const TResultPlots& plots);

// The numbers of the plots the export lists, in order.
std::vector<int> ListedPlotNumbers(const TGraphicsMenuAvailability& availability);

// At least one curve with at least one point.
bool HasPoints(const TGraphPlot& plot);
