/*
 * Maps menu numbers 1 to 25 to TResultPlots members through a fixed table of member pointers.
 * PlotAvailability then works out, number by number, whether each item is visible, enabled and
 * listed for export. Visibility comes from the design-chart settings. Enabling needs loaded
 * results and a visible item, plus the extra rules for plots 10 to 15. Listing needs an enabled
 * item and at least one curve point.
 */
#include "plot_availability.h"

#include <stdexcept>

namespace {

using TPlotMember = TGraphPlot TResultPlots::*;

// The order of this table fixes the numbers: entry n - 1 is plot n, so pltTz is 13 and PltChart1
// is 16. The number constants below must follow this order.
constexpr std::array<TPlotMember, kMenuPlotCount> kMenuPlots{
    &TResultPlots::pltSkin,    &TResultPlots::pltTip,      &TResultPlots::pltTotal,
    &TResultPlots::FSpltSkin,  &TResultPlots::FSpltTip,    &TResultPlots::FSpltTotal,
    &TResultPlots::pltCombine, &TResultPlots::pltCombineD, &TResultPlots::pltAxial,
    &TResultPlots::pltUpper,   &TResultPlots::pltLower,    &TResultPlots::pltCombinedSettle,
    &TResultPlots::pltTz,      &TResultPlots::pltQw,       &TResultPlots::pltTzAdd,
    &TResultPlots::PltChart1,  &TResultPlots::PltChart2,   &TResultPlots::PltChart3,
    &TResultPlots::PltChart4,  &TResultPlots::PltChart5,   &TResultPlots::PltChart6,
    &TResultPlots::PltChart7,  &TResultPlots::PltChart8,   &TResultPlots::PltChart9,
    &TResultPlots::PltChart10};

constexpr int kUpperBound = 10;
constexpr int kLowerBound = 11;
constexpr int kCombinedSettlement = 12;
constexpr int kTzCurves = 13;
constexpr int kQwCurves = 14;
constexpr int kAdditionalTzCurves = 15;
// Only the trend line's settlement set is read unless the file carried all three.
constexpr int kThreeSettlementSets = 3;
constexpr int kDesignCharts = 1;

TPlotMember MemberOf(int number)
{
    // Numbers are 1-based, so 0 throws as well as 26.
    if (number < 1 || number > kMenuPlotCount)
        throw std::out_of_range("result plot number out of range");
    return kMenuPlots[static_cast<size_t>(number - 1)];
}

// The menu's enabling of plot `number`, results loaded.
bool EnabledWithResults(int number, const TResultsState& state, const TResultPlots& plots)
{
    switch (number) {
    case kUpperBound:
    case kLowerBound:
    case kCombinedSettlement:
        // Upper bound, lower bound and combined settlement need all three settlement sets in the
        // file, that is ID2 of 3.
        return state.ID2 >= kThreeSettlementSets;
    case kTzCurves:
    case kQwCurves:
        return state.showtzcurves;
    case kAdditionalTzCurves:
        // Additional t-z curves also need at least one curve to have been read into pltTzAdd.
        return state.showtzcurves && state.PrintTZCurves == 1 && plots.pltTzAdd.LineCount() > 0;
    default:
        return true;
    }
}

bool Visible(int number, const TResultsState& state)
{
    if (number < kFirstChartNumber)
        return true;
    // Design chart k is number 15 + k. With IChart 1 and NPOINTPD 3, numbers 16 to 18 are shown
    // and 19 to 25 are hidden.
    return state.IChart == kDesignCharts && number - kFirstChartNumber < state.NPOINTPD;
}

}  // namespace

TGraphPlot& MenuPlot(TResultPlots& plots, int number)
{
    return plots.*MemberOf(number);
}

const TGraphPlot& MenuPlot(const TResultPlots& plots, int number)
{
    return plots.*MemberOf(number);
}

int MenuNumber(const TResultPlots& plots, const TGraphPlot& plot)
{
    // Plots are matched by address, so a plot that belongs to another TResultPlots gets no number
    // and throws.
    for (int number = 1; number <= kMenuPlotCount; ++number)
        if (&MenuPlot(plots, number) == &plot)
            return number;
    throw std::out_of_range("not a result plot of the Graphics menu");
}

bool HasPoints(const TGraphPlot& plot)
{
    for (int i = 0; i < plot.LineCount(); ++i)
        if (plot.Lines(i).Count() > 0)
            return true;
    return false;
}

TGraphicsMenuAvailability PlotAvailability(const TResultsState& state, const TResultPlots& plots)
{
    TGraphicsMenuAvailability menu;
    // Results count as loaded only when the plot data file both exists and was read without error.
    const bool results = state.ShowOutput && state.PlotFileExists;
    for (int number = 1; number <= kMenuPlotCount; ++number) {
        TPlotAvailability& item = menu.Plots[static_cast<size_t>(number - 1)];
        item.Visible = Visible(number, state);
        item.Enabled = results && item.Visible && EnabledWithResults(number, state, plots);
        // A plot can be enabled and still not be listed, for example when its curves all have zero
        // points.
        item.Listed = item.Enabled && HasPoints(MenuPlot(plots, number));
    }
    // The separator appears as soon as one design chart is visible.
    menu.ChartSeparatorVisible = state.IChart == kDesignCharts && state.NPOINTPD > 0;
    menu.ExportEnabled = results;
    return menu;
}

std::vector<int> ListedPlotNumbers(const TGraphicsMenuAvailability& availability)
{
    std::vector<int> numbers;
    for (int number = 1; number <= kMenuPlotCount; ++number)
        if (availability.Plot(number).Listed)
            numbers.push_back(number);
    return numbers;
}
