/*
 * Checks TGraphPlot's rules for counts, names, units and bounds, and TResultPlots' fixed set of
 * plots. SetCount sizes only the curves present when it is called, and curves added later take
 * that count. A new curve is named from DefLineNames, else from CurveName plus its one-based
 * number. Indexes outside a set throw std::out_of_range.
 */
#include "graph_plot.h"
#include "result_plots.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(GraphPlot, PlotWithoutCurvesCountsNothing)
{
    TGraphPlot plot;
    EXPECT_EQ(plot.Count(), 0);
    EXPECT_FALSE(plot.HasSomethingToDraw());
    // With no curves there is nothing to size, so the count is not kept for later.
    plot.SetCount(5);
    EXPECT_EQ(plot.Count(), 0);
    EXPECT_EQ(plot.LineCount(), 0);
}

// Growing from 3 to 5 curves keeps curve 1's point and curve 2's own name. The new curves 3 and 4
// take the 4 points set earlier and the names Curve #4 and Curve #5.
TEST(GraphPlot, GrowingLineCountKeepsCurvesAndNumbersNewOnes)
{
    TGraphPlot plot;
    plot.SetLineCount(3);
    plot.SetCount(4);
    plot.Data(1, 2) = {7.5L, 8.25L};
    plot.Lines(2).SetLineName("own");
    plot.SetLineCount(5);
    EXPECT_EQ(plot.Lines(4).Count(), 4);
    EXPECT_EQ(plot.Data(1, 2).x, 7.5L);
    EXPECT_EQ(plot.Lines(2).LineName(), "own");
    EXPECT_EQ(plot.Lines(3).LineName(), "Curve #4");
    EXPECT_EQ(plot.Lines(4).LineName(), "Curve #5");
    EXPECT_TRUE(plot.HasSomethingToDraw());
}

// A count of -2 leaves curves of 0 points, and a line count of -1 leaves no curves.
TEST(GraphPlot, NegativeCountsCountAsZero)
{
    TGraphPlot plot;
    plot.SetLineCount(2);
    plot.SetCount(3);
    plot.SetCount(-2);
    EXPECT_EQ(plot.Lines(0).Count(), 0);
    EXPECT_EQ(plot.Lines(1).Count(), 0);
    plot.SetLineCount(-1);
    EXPECT_EQ(plot.LineCount(), 0);
}

// DefLineNames names only as many curves as it holds, and layer curves do not take it; an own name
// set later overrides it.
TEST(GraphPlot, DefaultNamesApplyToCurvesWithoutOwnName)
{
    TGraphPlot plot;
    plot.DefLineNames = {"first"};
    plot.SetLineCount(2);
    plot.SetLayerLineCount(1);
    EXPECT_EQ(plot.Lines(0).LineName(), "first");
    EXPECT_EQ(plot.Lines(1).LineName(), "Curve #2");
    EXPECT_EQ(plot.LayerLines(0).LineName(), "Curve #1");
    plot.Lines(0).SetLineName("mine");
    EXPECT_EQ(plot.Lines(0).LineName(), "mine");
}

// Units stay within 1 to 3: 7 gives 3 and 0 gives 1.
TEST(GraphPlot, UnitsClampToTheirRange)
{
    TGraphPlot plot;
    plot.SetUnits(7);
    EXPECT_EQ(plot.Units(), 3);
    plot.SetUnits(0);
    EXPECT_EQ(plot.Units(), 1);
    plot.SetUnits(2);
    EXPECT_EQ(plot.Units(), 2);
}

TEST(GraphPlot, AccessOutsideASetThrows)
{
    TGraphPlot plot;
    EXPECT_THROW(plot.Lines(0), std::out_of_range);
    plot.SetLineCount(1);
    plot.SetCount(2);
    EXPECT_THROW(plot.Data(0, 2), std::out_of_range);
    EXPECT_THROW(plot.Data(0, -1), std::out_of_range);
    EXPECT_THROW(plot.LayerLines(0), std::out_of_range);
}

TEST(ResultPlots, TheTwentySixPlotsHaveTheirCaptions)
{
    TResultPlots plots;
    EXPECT_EQ(plots.All().size(), 26u);
    EXPECT_EQ(plots.pltSkin.XCaption, "Ultimate Skin Friction ");
    EXPECT_EQ(plots.FSpltSkin.Caption, "ASD/LRFD Skin Friction vs Depth ");
    EXPECT_EQ(plots.PltChart9.Caption, "Design Chart 9");
    EXPECT_EQ(plots.PltChart10.Caption, "Design Chart  10");
    // Chart is indexed from 0, so Chart(9) is the tenth chart.
    EXPECT_EQ(&plots.Chart(9), &plots.PltChart10);
    EXPECT_EQ(plots.pltTz.YUnits, "F/L^2");
    EXPECT_FALSE(plots.pltQw.XOnTop);
    EXPECT_TRUE(plots.pltCombinedSettle.XOnTop);
    for (TGraphPlot* plot : plots.All()) {
        EXPECT_EQ(plot->CurveName, "Curve #");
        EXPECT_EQ(plot->Markers, 1);
        EXPECT_EQ(plot->Units(), 1);
        EXPECT_FALSE(plot->ShowLayers);
    }
}
