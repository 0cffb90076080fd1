/*
 * Sets and reads each curve's Active flag for a plot window, and lists curves for the legend and
 * the Active Curves dialog. The legend box also needs each curve's Visible flag.
 */
#include "active_curves.h"

#include "graph_plot.h"

namespace {
constexpr int kActiveLimit = 20;
}

void ActivateForNewWindow(TGraphPlot& plot)
{
    for (int i = 0; i < plot.LineCount(); ++i)
        plot.Lines(i).Active = !plot.LimitActive || i < kActiveLimit;
}

std::vector<int> ActiveCurves(const TGraphPlot& plot)
{
    std::vector<int> active;
    for (int i = 0; i < plot.LineCount(); ++i)
        if (plot.Lines(i).Active)
            active.push_back(i);
    return active;
}

std::vector<TLegendBoxEntry> LegendBoxEntries(const TGraphPlot& plot)
{
    std::vector<TLegendBoxEntry> entries;
    const std::vector<int> active = ActiveCurves(plot);
    for (size_t p = 0; p < active.size(); ++p)
        if (plot.Lines(active[p]).Visible)
            entries.push_back({active[p], static_cast<int>(p)});
    return entries;
}

std::vector<std::string> CurveNames(const TGraphPlot& plot)
{
    std::vector<std::string> names;
    for (int i = 0; i < plot.LineCount(); ++i)
        names.push_back(plot.Lines(i).LineName());
    return names;
}

std::string ActiveCurveEntry(bool active, const std::string& name)
{
    return (active ? " yes : " : " no  : ") + std::string("   ") + name;
}
