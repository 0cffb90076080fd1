#pragma once

#include <string>
#include <vector>

class TGraphPlot;

// Which curves take part in a plot window's legend and drawing.

// Curves a new window starts with: every curve active, or the first 20 when the plot limits them.
void ActivateForNewWindow(TGraphPlot& plot);

// The indices of the active curves in curve order: legend entry p is curve ActiveCurves(plot)[p].
std::vector<int> ActiveCurves(const TGraphPlot& plot);

// An entry of the legend box on paper: a visible active curve, with its marker (by its own index)
// and its colour (by its position among the active curves).
struct TLegendBoxEntry {
    int Curve;
    int Position;
};
std::vector<TLegendBoxEntry> LegendBoxEntries(const TGraphPlot& plot);

// The names of every curve, active or not, in curve order.
std::vector<std::string> CurveNames(const TGraphPlot& plot);

// The Active Curves dialog's entry of a curve: its code (" yes : " or " no  : "), three blanks and
// its name.
std::string ActiveCurveEntry(bool active, const std::string& name);
