/*
 * Tests how PlotAvailability turns a results state and the plots' contents into the graphics menu:
 * which numbered plots are visible, enabled and listed for export, whether the chart separator
 * shows, and whether export is on. Numbers 1 to 15 are the fixed result plots; from 16 on come the
 * design charts, one per settlement point. The fixture fills every menu plot, and each state case
 * changes one field of a full design-chart run. A last case empties some plots to check the export
 * list.
 */
#include "plot_availability.h"
#include "plot_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The plot numbers of the list.
constexpr int kSkin = 1;
// Only the numbers that the cases use are named; the mapping test below pins every other number to
// its plot.
constexpr int kCombinedDepth = 8;
constexpr int kUpper = 10;
constexpr int kLower = 11;
constexpr int kCombinedSettle = 12;
constexpr int kTz = 13;
constexpr int kQw = 14;
constexpr int kTzAdd = 15;
constexpr int kChart1 = 16;
constexpr int kChart3 = 18;

// Results of a design-chart run with three settlements, every plot filled.
TResultsState FullResults()
{
    // With ID2 at 3 and NPOINTPD at 3, every result plot and the charts 16 to 18 are enabled; the
    // cases below vary these fields one at a time.
    return {.ShowOutput = true, .PlotFileExists = true, .ID2 = 3, .showtzcurves = true, .PrintTZCurves = 1,
            .IChart = 1, .NPOINTPD = 3};
}

// Walks every menu number and keeps each one whose plot has the chosen flag set, read through the
// member pointer, so one helper serves Visible, Enabled and Listed.
std::set<int> Numbers(const TGraphicsMenuAvailability& menu, bool TPlotAvailability::*flag)
{
    std::set<int> numbers;
    for (int n = 1; n <= kMenuPlotCount; ++n)
        if (menu.Plot(n).*flag)
            numbers.insert(n);
    return numbers;
}

std::set<int> Range(int first, int last)
{
    std::set<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.insert(n);
    return numbers;
}

// The set is taken by value, so the caller's set is left unchanged.
std::set<int> Without(std::set<int> numbers, std::initializer_list<int> left_out)
{
    for (int n : left_out)
        numbers.erase(n);
    return numbers;
}

class PlotAvailabilityTest : public testing::Test {
protected:
    PlotAvailabilityTest()
    {
        // Each menu plot gets curves with points, so in the state cases Listed follows Enabled and
        // only the results state decides.
        for (int n = 1; n <= kMenuPlotCount; ++n)
            SetGrid(MenuPlot(plots, n), 2, 3);
    }

    TResultPlots plots;
};

TEST_F(PlotAvailabilityTest, PlotNumbersNameTheListsPlots)
{
    // The mapping is checked both ways, number to plot and back, for every result plot and for the
    // first, second and last chart.
    const std::vector<std::pair<int, const TGraphPlot*>> numbers{
        {1, &plots.pltSkin},     {2, &plots.pltTip},           {3, &plots.pltTotal},  {4, &plots.FSpltSkin},
        {5, &plots.FSpltTip},    {6, &plots.FSpltTotal},       {7, &plots.pltCombine}, {8, &plots.pltCombineD},
        {9, &plots.pltAxial},    {10, &plots.pltUpper},        {11, &plots.pltLower},  {12, &plots.pltCombinedSettle},
        {13, &plots.pltTz},      {14, &plots.pltQw},           {15, &plots.pltTzAdd},  {16, &plots.PltChart1},
        {17, &plots.PltChart2},  {25, &plots.PltChart10}};
    for (const auto& [n, plot] : numbers) {
        EXPECT_EQ(&MenuPlot(plots, n), plot) << n;
        EXPECT_EQ(MenuNumber(plots, *plot), n);
    }
    // Menu numbers run from 1 to 25, and MenuPlot throws outside that range.
    EXPECT_THROW(MenuPlot(plots, 0), std::out_of_range);
    EXPECT_THROW(MenuPlot(plots, 26), std::out_of_range);
    EXPECT_THROW(MenuNumber(plots, plots.pltLoad), std::out_of_range) << "the load distribution is not on the menu";
}

TEST_F(PlotAvailabilityTest, MenuRulesOfTheResultsState)
{
    struct TCase {
        const char* what;
        TResultsState state;
        std::set<int> visible;
        std::set<int> enabled;
        bool separator;
        bool exportEnabled;
    };
    const std::set<int> allPlots = Range(1, 15);
    const std::set<int> threeCharts = Range(1, kChart3);
    auto with = [](auto change) {
        TResultsState state = FullResults();
        change(state);
        return state;
    };
    // With results missing or the plot file gone, the charts stay visible but nothing is enabled
    // and export is off. ID2 other than 3 disables both bound plots and the combined settlement.
    // NPOINTPD sets how many charts follow plot 15. With IChart 0 or 2, or NPOINTPD 0, no chart
    // shows and the separator is hidden.
    const std::vector<TCase> cases{
        {"every result", FullResults(), threeCharts, threeCharts, true, true},
        {"no results loaded", with([](auto& s) { s.ShowOutput = false; }), threeCharts, {}, true, false},
        {"the plot file is gone", with([](auto& s) { s.PlotFileExists = false; }), threeCharts, {}, true, false},
        {"one settlement set", with([](auto& s) { s.ID2 = 0; }), threeCharts,
         Without(threeCharts, {kUpper, kLower, kCombinedSettle}), true, true},
        {"a bound line left as the run's last", with([](auto& s) { s.ID2 = 2; }), threeCharts,
         Without(threeCharts, {kUpper, kLower, kCombinedSettle}), true, true},
        {"no t-z curves", with([](auto& s) { s.showtzcurves = false; }), threeCharts,
         Without(threeCharts, {kTz, kQw, kTzAdd}), true, true},
        {"no additional t-z curves asked for", with([](auto& s) { s.PrintTZCurves = 0; }), threeCharts,
         Without(threeCharts, {kTzAdd}), true, true},
        {"no design charts", with([](auto& s) { s.IChart = 0; }), allPlots, allPlots, false, true},
        {"design charts without settlements", with([](auto& s) { s.NPOINTPD = 0; }), allPlots, allPlots, false, true},
        {"ten settlements", with([](auto& s) { s.NPOINTPD = 10; }), Range(1, 25), Range(1, 25), true, true},
        {"charts of a value the application never writes", with([](auto& s) { s.IChart = 2; }), allPlots, allPlots,
         false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TGraphicsMenuAvailability menu = PlotAvailability(c.state, plots);
        EXPECT_EQ(Numbers(menu, &TPlotAvailability::Visible), c.visible);
        EXPECT_EQ(Numbers(menu, &TPlotAvailability::Enabled), c.enabled);
        EXPECT_EQ(Numbers(menu, &TPlotAvailability::Listed), c.enabled);
        EXPECT_EQ(menu.ChartSeparatorVisible, c.separator);
        EXPECT_EQ(menu.ExportEnabled, c.exportEnabled);
    }
}

TEST_F(PlotAvailabilityTest, TheExportListsOnlyEnabledPlotsWithCurvePoints)
{
    SetGrid(plots.pltTzAdd, 0, 0);       // no additional t-z curve: the menu item is disabled too
    SetGrid(plots.pltCombineD, 0, 0);    // no curves
    SetGrid(plots.PltChart1, 4, 0);      // curves without points
    SetCurves(plots.pltSkin, {{}, {{1, 2}}});  // one point in the second curve is enough
    const TGraphicsMenuAvailability menu = PlotAvailability(FullResults(), plots);
    const std::set<int> threeCharts = Range(1, kChart3);
    EXPECT_EQ(Numbers(menu, &TPlotAvailability::Enabled), Without(threeCharts, {kTzAdd}));
    // CombineD and Chart1 stay enabled but drop out of the export list, because neither has a
    // curve point.
    EXPECT_EQ(Numbers(menu, &TPlotAvailability::Listed), Without(threeCharts, {kTzAdd, kCombinedDepth, kChart1}));
    EXPECT_TRUE(menu.Plot(kSkin).Listed);
}

}  // namespace
