/*
 * Reads fixture plot files with ReadPlotData and checks what lands in each plot of TResultPlots.
 * That covers depth curves per case, settlement sets, combined plots, curve names and captions,
 * soil-layer bands, design charts, t-z and q-w curves, and the 6.0 layout. The fixture's values
 * encode case, row and item, so each expected value is worked out with the same Fixture* functions
 * that wrote it. Read writes a file to a fresh folder and reads it into new plots. Tests that
 * reuse plots across reads call ReadPlotData themselves.
 */
#include "plot_file_fixture.h"
#include "plot_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Most tests change only a few of these fields. DSTART 3 makes the first diameter Dia=3 ft. FST 2
// and FSB 2.5 are the divisors the 6.0 layout uses. The two layers end at depths 20 and 40.
TPlotReadSettings EnglishAsd()
{
    TPlotReadSettings settings;
    settings.DSTART = 3;
    settings.FST = 2;
    settings.FSB = 2.5L;
    settings.Layers = {{1, 20}, {2, 40}};
    return settings;
}

// The file and its folder last only through the constructor, while the plots and the result
// outlive them.
struct Read {
    TResultPlots plots;
    TPlotReadResult result;

    Read(const Lines& lines, const TPlotReadSettings& settings)
    {
        PlotFile file(lines);
        result = ReadPlotData(file.Path(), settings, plots);
    }
};

// The order follows the six items after the depth in each row, so item n lands in entry n - 1.
std::vector<TGraphPlot*> DepthPlots(TResultPlots& p)
{
    return {&p.pltSkin, &p.pltTip, &p.pltTotal, &p.FSpltSkin, &p.FSpltTip, &p.FSpltTotal};
}

// These plots get soil-layer bands and the depth or elevation axis; settlement, load and t-z plots
// get neither.
std::vector<TGraphPlot*> LayerPlots(TResultPlots& p)
{
    return {&p.pltSkin, &p.pltTip, &p.pltTotal, &p.pltCombine, &p.FSpltSkin, &p.FSpltTip, &p.FSpltTotal,
            &p.pltCombineD};
}

// The comparison is exact because fixture values are small integers that read back without
// rounding.
bool SamePoint(const TFloatPoint& a, const TFloatPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

// Case 0 has two depth rows (4 points with the lead rows) and case 1 has one (3 points). Case 1 is
// padded to the first case's 4 points, so its point 3 repeats point 2 at depth FixtureDepth(2) =
// 10.
TEST(PlotFileReader, ShorterLaterBlockEndsWithCopiesOfItsLastRow)
{
    Read read(CaseBlock(0, 2, 2, 3) + CaseBlock(1, 2, 1, 3), EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    EXPECT_EQ(read.result.ID2, 3);
    EXPECT_FALSE(read.result.ShowTzCurves);
    for (TGraphPlot* plot : DepthPlots(read.plots)) {
        ASSERT_EQ(plot->LineCount(), 2);
        EXPECT_EQ(plot->Lines(0).Count(), 4);
        ASSERT_EQ(plot->Lines(1).Count(), 4);
        EXPECT_TRUE(SamePoint(plot->Data(1, 3), plot->Data(1, 2))) << plot->Caption;
        EXPECT_EQ(plot->Data(1, 2).y, FixtureDepth(2));
    }
    // Item n of a row is the x of the nth depth plot. For example, case 0 row 3 item 1 gives 0 +
    // 30 + 1 = 31 on pltSkin.
    for (int item = 1; item <= 6; ++item) {
        const TGraphPlot& plot = *DepthPlots(read.plots)[static_cast<size_t>(item - 1)];
        EXPECT_EQ(plot.Data(0, 3).x, FixtureValue(0, 3, item)) << plot.Caption;
        EXPECT_EQ(plot.Data(1, 2).x, FixtureValue(1, 2, item)) << plot.Caption;
    }
}

// Set 0 fills pltAxial, set 1 pltUpper and set 2 pltLower, each curve being one case. Point 0 is
// the origin and points 1 to 15 hold the first two items of the set's rows as x and y.
TEST(PlotFileReader, SettlementCurvesStartAtTheOriginWithHeadLoadAndSettlement)
{
    Read read(CaseBlocks(2, 3), EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    const std::vector<TGraphPlot*> sets{&read.plots.pltAxial, &read.plots.pltUpper, &read.plots.pltLower};
    for (int s = 0; s < 3; ++s) {
        const TGraphPlot& plot = *sets[static_cast<size_t>(s)];
        ASSERT_EQ(plot.LineCount(), 2);
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(plot.Lines(c).Count(), 16);
            EXPECT_TRUE(SamePoint(plot.Data(c, 0), {}));
            for (int k = 1; k <= 15; ++k) {
                EXPECT_EQ(plot.Data(c, k).x, FixtureSetValue(c, s, k, 0));
                EXPECT_EQ(plot.Data(c, k).y, FixtureSetValue(c, s, k, 1));
            }
        }
    }
    EXPECT_EQ(read.plots.pltLoad.LineCount(), 9);
    EXPECT_EQ(read.plots.pltLoad.Count(), 5);
}

// Blocks of 1, 4 and 2 depth rows give curves of 3, 6 and 4 points, so a block longer than the
// first is not cut to its length.
TEST(PlotFileReader, LaterBlockLongerThanTheFirstIsReadWhole)
{
    Read read(CaseBlock(0, 3, 1, 3) + CaseBlock(1, 3, 4, 3) + CaseBlock(2, 3, 2, 3), EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    for (TGraphPlot* plot : DepthPlots(read.plots)) {
        EXPECT_EQ(plot->Lines(0).Count(), 3);
        ASSERT_EQ(plot->Lines(1).Count(), 6);
        EXPECT_EQ(plot->Data(1, 5).y, FixtureDepth(5));
        EXPECT_EQ(plot->Lines(2).Count(), 4);
    }
    EXPECT_EQ(read.plots.pltSkin.Data(1, 5).x, FixtureValue(1, 5, 1));
    EXPECT_EQ(read.plots.pltLower.Data(2, 15).x, FixtureSetValue(2, 2, 15, 0));
    // Case 1 is named by the second diameter: DSTART 3 plus half a foot, since no chart increment
    // applies.
    EXPECT_EQ(read.plots.pltSkin.Lines(1).LineName(), "Dia=3.5 ft");
}

// ID2 0 and 1 give one set and 3 gives three. One-set cases keep pltUpper and pltLower at the
// origin. The result's ID2 is 3 although the first header gives 0.
TEST(PlotFileReader, EachBlockSaysHowManySettlementSetsFollow)
{
    // A first case tipped in rock (one set) before a case tipped in soil (three sets).
    Read read(CaseBlock(0, 3, 2, 0) + CaseBlock(1, 3, 2, 3) + CaseBlock(2, 3, 2, 1), EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    EXPECT_EQ(read.result.ID2, 3);
    EXPECT_EQ(read.plots.pltAxial.Data(0, 15).x, FixtureSetValue(0, 0, 15, 0));
    EXPECT_TRUE(SamePoint(read.plots.pltUpper.Data(0, 15), {}));
    EXPECT_EQ(read.plots.pltUpper.Data(1, 15).x, FixtureSetValue(1, 1, 15, 0));
    EXPECT_EQ(read.plots.pltLower.Data(1, 15).y, FixtureSetValue(1, 2, 15, 1));
    EXPECT_EQ(read.plots.pltAxial.Data(2, 1).x, FixtureSetValue(2, 0, 1, 0));
    EXPECT_TRUE(SamePoint(read.plots.pltLower.Data(2, 1), {}));
}

// When no header gives ID2 above 2, every block has one set and the result takes the first
// header's ID2.
TEST(PlotFileReader, ID2IsTheFirstHeadersWithoutThreeSets)
{
    for (int id2 : {0, 1, 2}) {
        Read read(CaseBlocks(2, 2, id2), EnglishAsd());
        ASSERT_TRUE(read.result.Ok) << read.result.Error;
        EXPECT_EQ(read.result.ID2, id2);
        EXPECT_TRUE(SamePoint(read.plots.pltUpper.Data(1, 3), {}));
    }
}

// Lengths and diameters as the report gives them: the analysis steps them in feet in single precision (the
// diameter by half a foot when no chart increment applies) and prints feet, or metres, with 3 decimals.
TEST(PlotFileReader, CaseCurvesAreNamedByLengthOrDiameter)
{
    // units 1 gives feet and 2 metres. IPENT 1 and 2 name curves by length, with 2 giving two
    // diameters, DSTART and DIALIM, per length; IPENT 0 names them by diameter. ichart selects the
    // chart increment DIAMINCR.
    struct Case {
        int units, ipent, ichart;
        long double dstart, diamincr;
        std::vector<std::string> names;
        long double dialim = 0, pd = 0, pdincr = 0;
    };
    // Names keep up to three decimals and drop trailing zeros. For example, 15.2881 m gives
    // 15.288, and 15.2881 - 0.17 = 15.1181 gives 15.118.
    const std::vector<Case> cases{
        // The lengths the analysis steps down from the shaft length, not the deepest row of the case (13).
        {1, 1, 0, 3, 0, {"L =50 ft", "L =48.5 ft", "L =47 ft"}, 3, 50, 1.5L},
        {2, 1, 0, 1, 0, {"L =15 m", "L =14.5 m"}, 1, 15, 0.5L},
        {1, 1, 0, 3, 0, {"L =40 ft", "L =37 ft"}, 3, 40, 0},  // an increment of 0 stands for 3 ft
        {2, 1, 0, 1, 0, {"L =12 m", "L =11 m"}, 1, 12, 0},    // or 1 m
        {2, 1, 0, 1, 0, {"L =15.288 m", "L =15.118 m", "L =14.948 m"}, 1, 15.2881L, 0.17L},
        // Several diameters per length: each length for all its diameters.
        {1, 2, 0, 3, 0, {"L =50 ft", "L =50 ft", "L =48.5 ft", "L =48.5 ft"}, 3.5L, 50, 1.5L},
        {1, 0, 0, 3, 0, {"Dia=3 ft", "Dia=3.5 ft", "Dia=4 ft"}},
        {2, 0, 0, 0.9L, 0, {"Dia=0.9 m", "Dia=1.052 m", "Dia=1.205 m"}},  // 0.9 m + n x 0.1524 m
        {2, 0, 0, 0.9144L, 0, {"Dia=0.914 m", "Dia=1.067 m"}},
        {2, 0, 0, 3 * 0.3048000000012192L, 0, {"Dia=0.914 m", "Dia=1.067 m"}},  // 3 ft converted
        {1, 0, 0, 0.9L / 0.3048L, 0, {"Dia=2.953 ft", "Dia=3.453 ft"}},
        {1, 0, 1, 3, 0.25L, {"Dia=3 ft", "Dia=3.25 ft", "Dia=3.5 ft"}},
        {1, 0, 1, 3, 0.0625L, {"Dia=3 ft", "Dia=3.063 ft"}},  // the report rounds 3.0625 up
        {2, 0, 1, 0.9L, 0.3L, {"Dia=0.9 m", "Dia=1.2 m"}},
        {2, 0, 1, 0.9144L, 0.1524L, {"Dia=0.914 m", "Dia=1.067 m", "Dia=1.219 m"}},
        {2, 0, 1, 0.9L, 0, {"Dia=0.9 m", "Dia=1.05 m"}},  // a chart increment of 0 stands for 0.15 m
        {1, 0, 1, 3, 0, {"Dia=3 ft", "Dia=3.5 ft"}},
    };
    for (const Case& c : cases) {
        TPlotReadSettings settings = EnglishAsd();
        settings.Units = c.units;
        settings.IPENT = c.ipent;
        settings.IChart = c.ichart;
        settings.DSTART = c.dstart;
        settings.DIAMINCR = c.diamincr;
        settings.DIALIM = c.dialim;
        settings.PD = c.pd;
        settings.PDINCR = c.pdincr;
        const int count = static_cast<int>(c.names.size());
        // Four depth rows per case. A chart run also needs a design-chart block, here one holding
        // no charts, or the read fails at the end of the file.
        Read read(CaseBlocks(count, 4) + (c.ichart ? ChartBlock(0, 0, 0) : Lines{}), settings);
        ASSERT_TRUE(read.result.Ok) << read.result.Error;
        std::vector<TGraphPlot*> named = DepthPlots(read.plots);
        // Both the six depth plots and the three settlement plots must carry the same names.
        named.insert(named.end(), {&read.plots.pltAxial, &read.plots.pltUpper, &read.plots.pltLower});
        for (TGraphPlot* plot : named)
            for (int k = 0; k < count; ++k)
                EXPECT_EQ(plot->Lines(k).LineName(), c.names[static_cast<size_t>(k)]) << plot->Caption;
        // Every plot takes the units from the settings, named or not.
        for (TGraphPlot* plot : read.plots.All())
            EXPECT_EQ(plot->Units(), c.units);
    }
}

// Each combined plot copies the first case's curve from three source plots point by point, under
// fixed names with two leading spaces.
TEST(PlotFileReader, CombinedPlotsShowTheFirstCase)
{
    Read read(CaseBlocks(2, 3), EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    TResultPlots& p = read.plots;
    const std::vector<std::pair<TGraphPlot*, std::vector<TGraphPlot*>>> combined{
        {&p.pltCombine, {&p.pltSkin, &p.pltTip, &p.pltTotal}},
        {&p.pltCombineD, {&p.FSpltSkin, &p.FSpltTip, &p.FSpltTotal}},
        {&p.pltCombinedSettle, {&p.pltAxial, &p.pltUpper, &p.pltLower}},
    };
    for (const auto& [plot, sources] : combined) {
        ASSERT_EQ(plot->LineCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const TLine& source = sources[static_cast<size_t>(i)]->Lines(0);
            ASSERT_EQ(plot->Lines(i).Count(), source.Count()) << plot->Caption;
            for (int j = 0; j < source.Count(); ++j)
                EXPECT_TRUE(SamePoint(plot->Data(i, j), source.Point(j))) << plot->Caption << " " << i << " " << j;
        }
    }
    const std::vector<std::string> names{"  Skin Friction", "  Tip Resistance", "  Total Capacity"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.pltCombine.Lines(i).LineName(), names[static_cast<size_t>(i)]);
        EXPECT_EQ(p.pltCombineD.Lines(i).LineName(), names[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(p.pltCombinedSettle.Lines(0).LineName(), "  Trend (Averaged)");
    EXPECT_EQ(p.pltCombinedSettle.Lines(1).LineName(), "  Upper Bound");
    EXPECT_EQ(p.pltCombinedSettle.Lines(2).LineName(), "  Lower Bound");
}

TEST(PlotFileReader, DesignValueCaptionsFollowTheDesignMethodAndLoading)
{
    struct Case {
        int nlrfd, kcycl;
        std::vector<std::string> captions;  // FSpltSkin, FSpltTip, FSpltTotal, pltCombineD
    };
    // NLRFD 1 gives LRFD captions and 2 gives F.S. captions. KCYCL 2 turns the design tip caption
    // and the second pltCombine curve into Self-Weight.
    const std::vector<Case> cases{
        {1, 1, {"LRFD Side Resistance ", "LRFD Tip Resistance ", "LRFD Total Resistance ", "LRFD Resistance "}},
        {2, 1, {"Side Resistance/F.S. ", "Tip Resistance/F.S. ", "Total Resistance/F.S. ", "Resistance/F.S. "}},
        {1, 2, {"LRFD Side Resistance ", "Self-Weight", "LRFD Total Resistance ", "LRFD Resistance "}},
        {2, 2, {"Side Resistance/F.S. ", "Self-Weight", "Total Resistance/F.S. ", "Resistance/F.S. "}},
    };
    for (const Case& c : cases) {
        TPlotReadSettings settings = EnglishAsd();
        settings.NLRFD = c.nlrfd;
        settings.KCYCL = c.kcycl;
        Read read(CaseBlocks(1, 2), settings);
        ASSERT_TRUE(read.result.Ok) << read.result.Error;
        TResultPlots& p = read.plots;
        EXPECT_EQ((std::vector<std::string>{p.FSpltSkin.XCaption, p.FSpltTip.XCaption, p.FSpltTotal.XCaption,
                                            p.pltCombineD.XCaption}),
                  c.captions);
        EXPECT_EQ(p.pltCombine.Lines(1).LineName(), c.kcycl == 1 ? "  Tip Resistance" : "  Self-Weight");
    }
}

// Under KCYCL 2, FSpltTip takes item 2, the value pltTip shows, in place of item 5, while
// FSpltTotal keeps item 6. For case 0 row 2 these are 22 and 26.
TEST(PlotFileReader, UpliftDesignTipIsTheSelfWeight)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.KCYCL = 2;
    Read read(CaseBlocks(1, 3), settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    for (int r = 2; r < 5; ++r) {
        EXPECT_EQ(read.plots.FSpltTip.Data(0, r).x, FixtureValue(0, r, 2));
        EXPECT_EQ(read.plots.FSpltTotal.Data(0, r).x, FixtureValue(0, r, 6));
    }
}

// UseElevation 1 with ValElevation 100 draws depth d at 100 - d on an upward axis. The layer
// ending at depth 40 is drawn at 60, and row 4 at depth 12 at 88.
TEST(PlotFileReader, ElevationModeCountsDownFromTheReference)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.UseElevation = 1;
    settings.ValElevation = 100;
    Read read(CaseBlocks(1, 3), settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    for (TGraphPlot* plot : LayerPlots(read.plots)) {
        EXPECT_EQ(plot->YCaption, "Elevation");
        EXPECT_TRUE(plot->Yreversed);
        EXPECT_EQ(plot->LayersTop, 100);
        EXPECT_EQ(plot->LayerData(1, 0).y, 60);
    }
    EXPECT_EQ(read.plots.pltSkin.Data(0, 0).y, 100);
    EXPECT_EQ(read.plots.pltSkin.Data(0, 4).y, 100 - FixtureDepth(4));

    // Reading the same file without elevation mode keeps depths: top 0, layer 2 at 40, axis not
    // reversed.
    Read depths(CaseBlocks(1, 3), EnglishAsd());
    for (TGraphPlot* plot : LayerPlots(depths.plots)) {
        EXPECT_EQ(plot->YCaption, "Depth");
        EXPECT_FALSE(plot->Yreversed);
        EXPECT_EQ(plot->LayersTop, 0);
        EXPECT_EQ(plot->LayerData(1, 0).y, 40);
    }
}

// Each layer's code gives its band name and the fill number in x of its single layer point. The
// layer's depth is the y. Codes outside the table (0 and 10 here) are named LAYER followed by the
// layer's one-based position.
TEST(PlotFileReader, SoilLayerBandsByTypeCode)
{
    struct Band {
        int code;
        const char* name;
        int fill;
    };
    const std::vector<Band> bands{{1, " SAND ", 7},      {2, " CLAY ", 1}, {3, " SHALE ", 8},
                                  {4, " ROCK ", 9},      {5, " GW ", 12},  {6, " WEAK ROCK ", 10},
                                  {7, " ROCK ", 9},      {8, " GW ", 11},  {9, " GRAVEL ", 12},
                                  {0, "LAYER 10", 0},    {10, "LAYER 11", 0}};
    TPlotReadSettings settings = EnglishAsd();
    settings.Layers.clear();
    // Layer i ends at depth 5(i + 1), so each band's y shows its position.
    for (size_t i = 0; i < bands.size(); ++i)
        settings.Layers.push_back({bands[i].code, 5.0L * static_cast<long double>(i + 1)});
    Read read(CaseBlocks(1, 2), settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    for (TGraphPlot* plot : LayerPlots(read.plots)) {
        ASSERT_EQ(plot->LayerLineCount(), static_cast<int>(bands.size()));
        EXPECT_EQ(plot->LayerCount(), 1);
        for (size_t i = 0; i < bands.size(); ++i) {
            const int line = static_cast<int>(i);
            EXPECT_EQ(plot->LayerLines(line).LineName(), bands[i].name);
            EXPECT_EQ(plot->LayerData(line, 0).x, bands[i].fill) << bands[i].code;
            EXPECT_EQ(plot->LayerData(line, 0).y, 5.0L * static_cast<long double>(i + 1));
        }
    }
    // Settlement, load and t-z plots get no layer curves.
    for (TGraphPlot* plot : {&read.plots.pltAxial, &read.plots.pltUpper, &read.plots.pltLoad, &read.plots.pltTz})
        EXPECT_EQ(plot->LayerLineCount(), 0);
}

TEST(PlotFileReader, LastTipValueBelowTheFloorIsDrawnAboveZero)
{
    Lines lines = CaseBlocks(1, 2);
    lines[4] = " 11 1 0 1 1 0 1";  // the last depth row, tip values 0
    Read read(lines, EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    // A zero ultimate tip on the last row is drawn as 1e-5 on pltTip and on pltCombine's tip
    // curve, while the design tip keeps its 0.
    EXPECT_EQ(read.plots.pltTip.Data(0, 3).x, 1e-5L);
    EXPECT_EQ(read.plots.FSpltTip.Data(0, 3).x, 0);
    EXPECT_EQ(read.plots.pltCombine.Data(1, 3).x, 1e-5L);
}

// The chart settlement 0.5 goes into the caption in inches. In English units each record (120,
// 4000) becomes x = 4000 / 2000 = 2 and y = 120 / 12 = 10, load in tons and length in feet.
TEST(PlotFileReader, EnglishDesignChartsBecomeFeetAndTons)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.IChart = 1;
    Read read(CaseBlocks(1, 2) + Lines{" 2 1 1", " 0.5", " 36", " 120 4000", " 1", " 36", " 240 8000"}, settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    const TGraphPlot& chart = read.plots.PltChart1;
    EXPECT_EQ(chart.Caption, "Design Chart (0.5-in movement)");
    EXPECT_EQ(chart.UserCaption, chart.Caption);
    ASSERT_EQ(chart.LineCount(), 1);
    ASSERT_EQ(chart.Count(), 1);
    EXPECT_EQ(chart.Lines(0).LineName(), "Dia=3 ft");
    EXPECT_EQ(chart.Data(0, 0).x, 2);
    EXPECT_EQ(chart.Data(0, 0).y, 10);
    EXPECT_EQ(read.plots.PltChart2.Caption, "Design Chart (1-in movement)");
    EXPECT_EQ(read.plots.PltChart2.Lines(0).LineName(), "Dia=3 ft");
    EXPECT_EQ(read.plots.PltChart3.LineCount(), 0);
    // A chart the file does not hold keeps its default caption and no curves.
    EXPECT_EQ(read.plots.PltChart3.Caption, "Design Chart 3");
}

TEST(PlotFileReader, SiDesignChartsKeepTheirValues)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.Units = 2;
    settings.IChart = 2;
    settings.DSTART = 0.9144L;
    // In SI the record (120, 4000) goes in unscaled, 4000 as x and 120 as y, and 0.9143907 prints
    // as 0.914.
    Read read(CaseBlocks(1, 2) + Lines{" 1 1 2", " 0.0127", " 0.9143907", " 120 4000", " 90 3000"}, settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    const TGraphPlot& chart = read.plots.PltChart1;
    EXPECT_EQ(chart.Caption, "Design Chart (0.0127-m movement)");
    EXPECT_EQ(chart.Lines(0).LineName(), "Dia=0.914 m");
    EXPECT_EQ(chart.Data(0, 0).x, 4000);
    EXPECT_EQ(chart.Data(0, 0).y, 120);
    EXPECT_EQ(chart.Data(0, 1).y, 90);
}

// Captions and names show the digits of the file's single-precision values; curve q of a chart carries the
// diameter the report gives the cases of diameter index q.
TEST(PlotFileReader, ChartNamesShowTheDigitsTheirValuesCarry)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.Units = 2;
    settings.IChart = 1;
    settings.DSTART = 0.9144L;
    settings.DIAMINCR = 0.1524L;
    // The settlement 0.6350000E-02 appears as 0.00635. The chart diameters carry single-precision
    // noise, yet each chart curve q takes case q's name: 0.914, 1.067 and 1.219.
    Read read(CaseBlocks(3, 2) + Lines{" 1 3 1", "  0.6350000E-02", "  0.9143907", " 10 400", "  1.0667908",
                                       " 10 500", "  1.2192148", " 10 600"},
              settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    const TGraphPlot& chart = read.plots.PltChart1;
    EXPECT_EQ(chart.Caption, "Design Chart (0.00635-m movement)");
    const std::vector<std::string> names{"Dia=0.914 m", "Dia=1.067 m", "Dia=1.219 m"};
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(chart.Lines(q).LineName(), names[static_cast<size_t>(q)]);
        EXPECT_EQ(read.plots.pltSkin.Lines(q).LineName(), names[static_cast<size_t>(q)]);
    }
}

// A q-w curve carries its case's diameter number: its name gives the diameter the report gives that case, or
// the file's figure when no case can have the number.
TEST(PlotFileReader, QwCurvesAreNamedByTheirCasesDiameters)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.Units = 2;
    settings.DSTART = 0.9L;
    // The first header number picks the diameter. Numbers 1 and 3 give DSTART plus 0 and 2
    // half-foot steps of 0.1524 m, so 0.9 and 1.2048, printed 1.205, rather than the file's 0.90
    // and 1.20. Numbers 0 and 2000000000 fit no case, so the file's 0.75 and 1.50 are used,
    // printed 0.75 and 1.5.
    const Lines headers{" 1 0.90 10", " 3 1.20 10", " 0 0.75 10", " 2000000000 1.50 10"};
    Read read(CaseBlocks(1, 2) + TzBlock(1, 3)
                  + CurveBlock(static_cast<int>(headers.size()), [&](int q) { return headers[static_cast<size_t>(q)]; }),
              settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    const TGraphPlot& qw = read.plots.pltQw;
    ASSERT_EQ(qw.LineCount(), 4);
    EXPECT_EQ(qw.Lines(0).LineName(), "Dia=0.9 m");
    EXPECT_EQ(qw.Lines(1).LineName(), "Dia=1.205 m");
    EXPECT_EQ(qw.Lines(2).LineName(), "Dia=0.75 m");
    EXPECT_EQ(qw.Lines(3).LineName(), "Dia=1.5 m");
}

// With 11 charts in the block, the eleventh is still read so the t-z block after it is reached,
// but only ten are kept. Chart 10 has settlement 10, so its curve 1 point 2 is (40000 + 100 + 2) /
// 2000 tons.
TEST(PlotFileReader, ChartsBeyondTheTenthAreReadAndDropped)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.IChart = 1;
    Read read(CaseBlocks(1, 2) + ChartBlock(11, 2, 3) + TzBlock(2, 10) + QwBlock(1, 36), settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    EXPECT_EQ(read.plots.PltChart10.Caption, "Design Chart (10-in movement)");
    EXPECT_EQ(read.plots.PltChart10.Data(1, 2).x, (4000.0L * 10 + 100 + 2) / 2000);
    EXPECT_EQ(read.plots.pltTz.LineCount(), 2);
    EXPECT_TRUE(read.result.ShowTzCurves);
}

// Each pair (100 q + k, k) goes in as y = 100 q + k and x = k, so curve 2 point 4 is y 204, x 4.
// With PrintTZCurves 1 the first t-z block fills pltTzAdd and the second pltTz. Names give the
// header depth: 10, and 20 + 1 = 21 for pltTz's curve 1.
TEST(PlotFileReader, TzAndQwCurvesTakeTheFirstValueOfEachPairAsY)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.PrintTZCurves = 1;
    Read read(CaseBlocks(1, 2) + TzBlock(2, 10) + TzBlock(3, 20) + QwBlock(1, 3), settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    EXPECT_TRUE(read.result.ShowTzCurves);
    const TResultPlots& p = read.plots;
    EXPECT_EQ(p.pltTzAdd.LineCount(), 2);
    EXPECT_EQ(p.pltTz.LineCount(), 3);
    EXPECT_EQ(p.pltQw.LineCount(), 1);
    for (const TGraphPlot* plot : {&p.pltTzAdd, &p.pltTz, &p.pltQw}) {
        EXPECT_EQ(plot->Count(), 10);
        EXPECT_EQ(plot->Data(0, 9).y, 9);
        EXPECT_EQ(plot->Data(0, 9).x, 9);
    }
    EXPECT_EQ(p.pltTz.Data(2, 4).y, 204);
    EXPECT_EQ(p.pltTz.Data(2, 4).x, 4);
    EXPECT_EQ(p.pltTzAdd.Lines(0).LineName(), "H=10 ft");
    EXPECT_EQ(p.pltTz.Lines(1).LineName(), "H=21 ft");
    EXPECT_EQ(p.pltQw.Lines(0).LineName(), "Dia=3 ft");
}

// Without PrintTZCurves, the file's single t-z block goes to pltTz and pltTzAdd stays empty.
TEST(PlotFileReader, WithoutAdditionalCurvesTheFirstTzBlockIsTheTzCurves)
{
    Read read(CaseBlocks(1, 2) + TzBlock(3, 20) + QwBlock(1, 3), EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    EXPECT_EQ(read.plots.pltTzAdd.LineCount(), 0);
    EXPECT_EQ(read.plots.pltTz.LineCount(), 3);
    EXPECT_EQ(read.plots.pltQw.LineCount(), 1);
}

// The two extra numbers after the last settlement row are skipped, so the next line's 3 is still
// read as the t-z count.
TEST(PlotFileReader, WordsAfterTheLastSetOnItsLineAreDropped)
{
    const size_t lastSetLine = CaseBlocks(1, 2).size() - 1;
    Lines lines = CaseBlocks(1, 2) + TzBlock(3, 20) + QwBlock(1, 3);
    lines[lastSetLine] += " 99 98";
    Read read(lines, EnglishAsd());
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    EXPECT_EQ(read.plots.pltTz.LineCount(), 3);
}

// With Yesnewversion 0 the design curves are computed from rows of four items. Row 2 gives skin 21
// / 2 = 10.5, tip 22 / 2.5 = 8.8 and total 10.5 + 8.8 = 19.3. Under KCYCL 2 the design tip is the
// tip value undivided.
TEST(PlotFileReader, SixPointZeroLayoutDividesByTheFactorsOfSafety)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.Yesnewversion = 0;
    Read read(Lines{CaseHeader(1, 3, 3)} + CaseBody(0, 1, 3, 4), settings);
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    const TResultPlots& p = read.plots;
    EXPECT_EQ(p.pltSkin.Data(0, 2).x, FixtureValue(0, 2, 1));
    EXPECT_EQ(p.pltTip.Data(0, 2).x, FixtureValue(0, 2, 2));
    EXPECT_EQ(p.pltTotal.Data(0, 2).x, FixtureValue(0, 2, 3));
    EXPECT_EQ(p.FSpltSkin.Data(0, 2).x, FixtureValue(0, 2, 1) / 2);
    EXPECT_EQ(p.FSpltTip.Data(0, 2).x, FixtureValue(0, 2, 2) / 2.5L);
    EXPECT_EQ(p.FSpltTotal.Data(0, 2).x, FixtureValue(0, 2, 1) / 2 + FixtureValue(0, 2, 2) / 2.5L);
    // The settlement sets follow the shorter rows and still read in place.
    EXPECT_EQ(p.pltLower.Data(0, 15).x, FixtureSetValue(0, 2, 15, 0));

    settings.KCYCL = 2;
    Read uplift(Lines{CaseHeader(1, 3, 3)} + CaseBody(0, 1, 3, 4), settings);
    ASSERT_TRUE(uplift.result.Ok) << uplift.result.Error;
    EXPECT_EQ(uplift.plots.FSpltTip.Data(0, 2).x, FixtureValue(0, 2, 2));
}

// An FST of 0 or a negative FSB cannot serve as a divisor, so the read fails with a message naming
// the factor of safety and leaves no design curves.
TEST(PlotFileReader, SixPointZeroLayoutWithoutAFactorOfSafetyIsARefusedRead)
{
    for (auto [fst, fsb] : {std::pair{0.0L, 2.0L}, std::pair{2.0L, -1.0L}}) {
        TPlotReadSettings settings = EnglishAsd();
        settings.Yesnewversion = 0;
        settings.FST = fst;
        settings.FSB = fsb;
        Read read(Lines{CaseHeader(1, 3, 3)} + CaseBody(0, 1, 3, 4), settings);
        EXPECT_FALSE(read.result.Ok);
        EXPECT_NE(read.result.Error.find("factor of safety"), std::string::npos) << read.result.Error;
        EXPECT_EQ(read.plots.FSpltSkin.LineCount(), 0);
    }
}

// A smaller read into the same plots must clear what the full read left: charts, t-z and q-w
// curves, and three-set values. Chart captions return to their defaults and UserCaption to empty.
TEST(PlotFileReader, EveryReadStartsFromEmptyPlots)
{
    TResultPlots plots;
    TPlotReadSettings settings = EnglishAsd();
    settings.IChart = 1;
    settings.PrintTZCurves = 1;
    PlotFile full(CaseBlocks(3, 4) + ChartBlock(2, 2, 2) + TzBlock(2, 10) + TzBlock(3, 20) + QwBlock(1, 3));
    ASSERT_TRUE(ReadPlotData(full.Path(), settings, plots).Ok);
    ASSERT_EQ(plots.PltChart2.LineCount(), 2);

    settings.IChart = 0;
    PlotFile small(CaseBlocks(1, 2, 0));
    const TPlotReadResult result = ReadPlotData(small.Path(), settings, plots);
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_FALSE(result.ShowTzCurves);
    EXPECT_EQ(plots.pltSkin.LineCount(), 1);
    EXPECT_EQ(plots.pltSkin.Count(), 4);
    EXPECT_TRUE(SamePoint(plots.pltUpper.Data(0, 15), {}));
    for (TGraphPlot* plot : {&plots.pltTzAdd, &plots.pltTz, &plots.pltQw, &plots.PltChart1, &plots.PltChart2})
        EXPECT_EQ(plot->LineCount(), 0) << plot->Caption;
    EXPECT_EQ(plots.PltChart1.Caption, "Design Chart 1");
    EXPECT_EQ(plots.PltChart2.UserCaption, "");
}

TEST(PlotFileReader, FileEndingAfterTheLastSetOrWithBlankLinesHasNoTzCurves)
{
    // A file ending after the last set, bare or followed by blank lines of \r\n, spaces or tabs,
    // means no t-z block, and the read still succeeds.
    for (const std::string& end : {std::string(), std::string("\r\n\r\n   \r\n"), std::string("\n\t\n")}) {
        TResultPlots plots;
        PlotFile file(Join(CaseBlocks(2, 3)) + end);
        const TPlotReadResult result = ReadPlotData(file.Path(), EnglishAsd(), plots);
        EXPECT_TRUE(result.Ok) << result.Error;
        EXPECT_FALSE(result.ShowTzCurves);
        EXPECT_EQ(plots.pltTz.LineCount(), 0);
        EXPECT_EQ(plots.pltSkin.LineCount(), 2);
    }
}

// With IChart 1 the reader expects a chart block after the cases. The file ends instead, so the
// error names its last line, 50.
TEST(PlotFileReader, DesignChartsExpectedButMissingFailAtTheEnd)
{
    TPlotReadSettings settings = EnglishAsd();
    settings.IChart = 1;
    Read read(CaseBlocks(1, 2), settings);
    EXPECT_FALSE(read.result.Ok);
    EXPECT_EQ(read.result.Error, "Error on Line 50: the file ends before its last item");
}

// After a good read, a truncated one must leave every plot empty, layers included. Units stay at 1
// rather than the 2 the settings ask for, while ID2 still comes from the first header.
TEST(PlotFileReader, FailedReadLeavesEveryPlotEmptyWithItsUnits)
{
    TResultPlots plots;
    TPlotReadSettings settings = EnglishAsd();
    PlotFile good(CaseBlocks(2, 3));
    ASSERT_TRUE(ReadPlotData(good.Path(), settings, plots).Ok);

    settings.Units = 2;
    Lines lines = CaseBlocks(2, 3);
    lines.resize(lines.size() - 5);
    PlotFile truncated(lines);
    const TPlotReadResult result = ReadPlotData(truncated.Path(), settings, plots);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ID2, 3);
    for (TGraphPlot* plot : plots.All()) {
        EXPECT_EQ(plot->LineCount(), 0) << plot->Caption;
        EXPECT_EQ(plot->LayerLineCount(), 0) << plot->Caption;
        EXPECT_EQ(plot->Units(), 1) << plot->Caption;
    }
}

// A file that does not exist is a failed read whose message names the file.
TEST(PlotFileReader, MissingFileIsAFailedRead)
{
    TestFolder folder;
    TResultPlots plots;
    const TPlotReadResult result = ReadPlotData(folder / "none.kq8p", EnglishAsd(), plots);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find("none.kq8p"), std::string::npos) << result.Error;
}
