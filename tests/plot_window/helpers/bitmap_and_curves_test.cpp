/*
 * GoogleTest cases for BitmapPixelSize and for which curves are active, how they are named and how
 * they appear in the legend.
 */
#include "active_curves.h"
#include "bitmap_attributes.h"
#include "graph_plot.h"

#include <gtest/gtest.h>

TEST(BitmapPixelSize, RoundsInchesTimesResolutionAndRefusesHugeBitmaps)
{
    struct TCase {
        double height;
        double width;
        int ppi;
        std::optional<QSize> expected;
    };
    // Size is inches times resolution, width first: 6 × 72 = 432 by 4 × 72 = 288. 16384 pixels is
    // accepted but 32768 is not, 0.001 × 72 rounds to nothing, and 30000 is too wide.
    const std::vector<TCase> cases{
        {4, 6, 72, QSize(432, 288)},
        {2.5, 3.3, 100, QSize(330, 250)},
        {2, 2, 8192, QSize(16384, 16384)},
        {2, 2, 16384, std::nullopt},
        {200000, 200000, 2, std::nullopt},
        {2, 2000000, 2000000000, std::nullopt},
        {0.001, 6, 72, std::nullopt},
        {50, 100, 300, std::nullopt},
    };
    for (const TCase& c : cases) {
        TBitmapAttributes a;
        a.HeightInches = c.height;
        a.WidthInches = c.width;
        a.PixelsPerInch = c.ppi;
        EXPECT_EQ(BitmapPixelSize(a), c.expected) << c.height << " x " << c.width << " at " << c.ppi;
    }
}

TEST(ActiveCurves, ANewWindowLimitsTheActiveCurvesToTwenty)
{
    TGraphPlot plot;
    plot.SetLineCount(25);
    plot.Lines(3).Active = false;
    // With 25 curves and curve 3 switched off, a new window makes exactly curves 0 to 19 active.
    ActivateForNewWindow(plot);
    const std::vector<int> active = ActiveCurves(plot);
    ASSERT_EQ(active.size(), 20u);
    EXPECT_EQ(active.back(), 19);
    // Without the limit all 25 are active; names count from 1, so index 24 is "Curve #25".
    plot.LimitActive = false;
    ActivateForNewWindow(plot);
    EXPECT_EQ(ActiveCurves(plot).size(), 25u);
    EXPECT_EQ(CurveNames(plot).at(24), "Curve #25");
}

TEST(ActiveCurves, EntryTextIsTheCodeThreeBlanksAndTheName)
{
    EXPECT_EQ(ActiveCurveEntry(true, "L =40 ft"), " yes :    L =40 ft");
    EXPECT_EQ(ActiveCurveEntry(false, "L =40 ft"), " no  :    L =40 ft");
}

TEST(LegendBoxEntries, MarkersFollowTheCurveAndColoursTheActivePosition)
{
    TGraphPlot plot;
    plot.SetLineCount(5);
    plot.Lines(0).Active = false;
    plot.Lines(2).Visible = false;
    // Entries skip the inactive curve 0 and the hidden curve 2. Position counts active curves,
    // including hidden ones, so curve 3 sits at position 2.
    const std::vector<TLegendBoxEntry> entries = LegendBoxEntries(plot);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Curve, 1);
    EXPECT_EQ(entries[0].Position, 0);
    EXPECT_EQ(entries[1].Curve, 3);
    EXPECT_EQ(entries[1].Position, 2);
    EXPECT_EQ(entries[2].Curve, 4);
    EXPECT_EQ(entries[2].Position, 3);
}
