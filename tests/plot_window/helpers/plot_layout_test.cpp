/*
 * Tests the screen and printed layouts, which turn a drawing area's bounds and a plot's settings
 * into the frame and the soil-layer column, and the helpers for print margins and for keeping a
 * box inside an area. Screen builds an area from its size alone, and ExpectRect compares a pixel
 * rectangle's four edges. Each LayoutScreen call on the same area recomputes the frame from the
 * plot, so one test can change settings in turn and check each result.
 */
#include "graph_plot.h"
#include "plot_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TDrawArea Screen(int w, int h)
{
    TDrawArea area;
    area.Bounds = {0, 0, w, h};
    return area;
}

void ExpectRect(const TPixelRect& r, int left, int top, int right, int bottom, const char* name)
{
    EXPECT_EQ(r.Left, left) << name;
    EXPECT_EQ(r.Top, top) << name;
    EXPECT_EQ(r.Right, right) << name;
    EXPECT_EQ(r.Bottom, bottom) << name;
}

}  // namespace

TEST(LayoutScreen, LeavesRoomForCaptionsTicksTitleAndLayerColumn)
{
    TGraphPlot plot;
    TDrawArea area = Screen(800, 600);
    LayoutScreen(area, plot);
    // The default plot keeps 41 pixels on the left and top and 31 on the right and bottom.
    ExpectRect(area.GraphArea, 41, 41, 769, 569, "x on top");

    plot.SetLayerLineCount(1);
    plot.ShowLayers = true;
    LayoutScreen(area, plot);
    // The layer column takes 769 - 692 = 77 pixels, with a 19-pixel gap to the narrowed frame.
    ExpectRect(area.GraphArea, 41, 41, 673, 569, "with layers");
    ExpectRect(area.LayersArea, 692, 41, 769, 569, "layer column");

    plot.ShowLayers = false;
    plot.XOnTop = false;
    LayoutScreen(area, plot);
    // With the x axis below, the top margin falls from 41 to 31 and the bottom margin grows by the
    // same 10.
    ExpectRect(area.GraphArea, 41, 31, 769, 559, "x at the bottom");

    plot.UserCaption = "title";
    LayoutScreen(area, plot);
    // A title at the bottom costs one 14-pixel line, 559 down to 545; on top it costs that line
    // plus one pixel.
    EXPECT_EQ(area.GraphArea.Bottom, 545);
    plot.UserCaptionOnTop = true;
    LayoutScreen(area, plot);
    EXPECT_EQ(area.GraphArea.Top, 31 + 1 + 14);

    plot.SizeFont = 20;
    plot.UserCaption.clear();
    LayoutScreen(area, plot);
    // Size 20 gives 28-pixel text, twice the default, and the left margin is two such lines plus
    // 15.
    EXPECT_EQ(area.GraphArea.Left, 2 * 28 + 12 + 3);
}

TEST(LayoutScreen, LayerColumnOfANarrowAreaTakesAQuarterOfIt)
{
    TGraphPlot plot;
    plot.SetLayerLineCount(1);
    plot.ShowLayers = true;
    TDrawArea area = Screen(200, 150);
    LayoutScreen(area, plot);
    // In a 200-pixel area the column takes a quarter, 50 pixels from the frame's right edge
    // including a 10-pixel gap, and stops 31 pixels short of the right bound.
    EXPECT_EQ(area.LayersArea.Left - area.GraphArea.Right, 10);
    EXPECT_EQ(area.LayersArea.Right - area.GraphArea.Right, 50);
    EXPECT_EQ(area.LayersArea.Right, 200 - 24 - 7);
}

TEST(LayoutScreen, LayersAskedForWithoutBandsKeepTheFrameWide)
{
    TGraphPlot plot;
    plot.ShowLayers = true;
    TDrawArea area = Screen(800, 600);
    LayoutScreen(area, plot);
    // ShowLayers without any layer lines leaves the frame as wide as it is with no layers.
    EXPECT_EQ(area.GraphArea.Right, 769);
}

TEST(LayoutPrinted, FrameReachesTheMarginsOnTheFarSides)
{
    TGraphPlot plot;
    TDrawArea area;
    area.Bounds = {600, 600, 4500, 6000};
    area.PixelsPerInch = {600, 600};
    area.FontPixels = 88;
    LayoutPrinted(area, plot);
    // Printed at 600 pixels per inch with 88-pixel text, the frame starts 262 pixels in, 176 of
    // them two text lines, and reaches the right and bottom bounds themselves; a bottom title then
    // takes 300 pixels.
    ExpectRect(area.GraphArea, 600 + 176 + 75 + 11, 600 + 176 + 75 + 11, 4500, 6000, "printed");
    plot.UserCaption = "t";
    LayoutPrinted(area, plot);
    EXPECT_EQ(area.GraphArea.Bottom, 6000 - 300);
}

TEST(PrintBounds, MarginsCountFromThePaperEdgeButNotInsideTheBorder)
{
    struct TCase {
        TPageMargins margins;
        QMargins border;
        TPixelRect expected;
    };
    const QSize letter(5100, 6600);
    // A margin of 1000 becomes 600 pixels at 600 per inch, so the first case sits 600 in from each
    // edge of the 5100 by 6600 page. In the second case the 60-pixel margins fall inside the
    // 150-pixel border, so the border wins. The third fits margins read as left, right, top,
    // bottom: 500 and 250 give 300 and 150, the zero top yields to the 60-pixel border, and 2000
    // gives 1200, hence 5400.
    const std::vector<TCase> cases{
        {{1000, 1000, 1000, 1000}, {}, {600, 600, 4500, 6000}},
        {{100, 100, 100, 100}, {150, 150, 150, 150}, {150, 150, 4950, 6450}},
        {{500, 250, 0, 2000}, {90, 60, 30, 120}, {300, 60, 4950, 5400}},
    };
    for (const TCase& c : cases) {
        const TPixelRect r = PrintBounds(c.margins, {600, 600}, c.border, letter);
        ExpectRect(r, c.expected.Left, c.expected.Top, c.expected.Right, c.expected.Bottom, "print bounds");
    }
}

TEST(KeepInside, ClampsIntoTheAreaAndNeverBeforeItsTopLeft)
{
    const QRect client(0, 0, 400, 300);
    // A 100 by 50 box at 350,280 would end at 450,330 and moves back to 300,250; a box larger than
    // the area goes to the area's top-left rather than to negative coordinates.
    EXPECT_EQ(KeepInside({350, 280}, {100, 50}, client), QPoint(300, 250));
    EXPECT_EQ(KeepInside({-20, -5}, {100, 50}, client), QPoint(0, 0));
    EXPECT_EQ(KeepInside({10, 10}, {100, 50}, client), QPoint(10, 10));
    EXPECT_EQ(KeepInside({30, 40}, {500, 400}, client), QPoint(0, 0));
    const QRect frame(60, 40, 300, 200);
    // For the frame at 60,40 of 300 by 200, the limits are 360 - 100 = 260 and 240 - 50 = 190.
    EXPECT_EQ(KeepInside({350, 280}, {100, 50}, frame), QPoint(260, 190));
    EXPECT_EQ(KeepInside({-20, -5}, {100, 50}, frame), QPoint(60, 40));
    EXPECT_EQ(KeepInside({30, 40}, {500, 400}, frame), QPoint(60, 40));
}

TEST(LayoutScreen, SmallAreasMakeLargeTextSmallerToKeepHalfForTheFrame)
{
    struct TCase {
        QSize Size;
        int SizeFont;
        bool Title;
        int TextPixels;
    };
    // At 800 by 600 the text is 14 pixels for every 10 of SizeFont, so 40 gives 56. Smaller areas
    // cut it: 460 by 300 to 43, and 200 by 150 to 15, or to 10 with a title. 7 is the least, and
    // there the half-area rule is not checked.
    const std::vector<TCase> cases{
        {{800, 600}, 10, false, 14}, {{800, 600}, 40, true, 56}, {{460, 300}, 40, false, 43},
        {{200, 150}, 10, false, 14}, {{200, 150}, 40, false, 15}, {{200, 150}, 40, true, 10},
        {{120, 100}, 40, true, 7},
    };
    for (const TCase& c : cases) {
        TGraphPlot plot;
        plot.SizeFont = c.SizeFont;
        plot.UserCaption = c.Title ? "title" : "";
        plot.UserCaptionOnTop = true;
        TDrawArea area = Screen(c.Size.width(), c.Size.height());
        LayoutScreen(area, plot);
        const std::string name = std::to_string(c.Size.width()) + " x " + std::to_string(c.Size.height()) + " at "
                                 + std::to_string(c.SizeFont);
        EXPECT_EQ(area.TextPixels, c.TextPixels) << name;
        EXPECT_GE(area.GraphArea.Top - area.Bounds.Top, 2 * area.TextPixels) << name;
        if (area.TextPixels > 7) {
            EXPECT_GE(2 * area.GraphArea.Width(), c.Size.width()) << name;
            EXPECT_GE(2 * area.GraphArea.Height(), c.Size.height()) << name;
        }
    }
}
