/*
 * Tests where the legend box goes. Across resolutions, bitmap sizes, font sizes and entry counts,
 * a box that is shown must lie inside the frame, avoid the soil-layer column and never use larger
 * text than the layout's. With a fixed text measure, the box follows the on-screen place scaled
 * onto the frame, is pushed back in at the corner, shrinks its text for many entries, and is
 * refused when nothing fits.
 */
#include "graph_plot.h"
#include "legend_box.h"
#include "plot_layout.h"
#include "text_measure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A bitmap of the given inches at `ppi`, laid out as on screen with its soil-layer column.
TDrawArea Bitmap(int ppi, double widthInches, double heightInches, int sizeFont)
{
    // Two layer lines with ShowLayers set make LayoutScreen reserve the layer column that the
    // legend must avoid; the font follows BaseFontPixels of the resolution.
    TGraphPlot plot;
    plot.SetLayerLineCount(2);
    plot.ShowLayers = true;
    plot.SizeFont = sizeFont;
    TDrawArea area;
    area.Bounds = {0, 0, static_cast<int>(widthInches * ppi), static_cast<int>(heightInches * ppi)};
    area.PixelsPerInch = {ppi, ppi};
    area.FontPixels = BaseFontPixels(ppi);
    LayoutScreen(area, plot);
    return area;
}

}  // namespace

TEST(PlaceLegendBox, LiesWhollyInsideTheFrameAndClearOfTheLayerColumn)
{
    struct TCase {
        int Ppi;
        double Width;
        double Height;
        int SizeFont;
        int Entries;
        // Cases with MustShow false may lack a legend, but any legend they do get is held to the
        // same checks.
        bool MustShow;
    };
    const std::vector<TCase> cases{
        {72, 6, 4, 10, 3, true},     {300, 6, 4, 10, 3, true},   {96, 6, 4, 10, 3, true},
        {1200, 6.5, 9, 10, 3, true}, {72, 6, 4, 40, 3, true},    {300, 6, 4, 40, 10, true},
        {72, 2, 2, 10, 3, false},    {72, 2, 2, 40, 20, false},  {10, 2, 2, 10, 3, false},
        {300, 2, 2, 40, 20, false},  {72, 20, 2, 10, 20, false}, {600, 11, 8.5, 40, 20, true},
    };
    // The on-screen legend at the frame's bottom-right corner, at its top-left, and dragged past the right edge.
    const std::vector<TLegendPlace> places{
        {{850, 600}, {1000, 700}}, {{0, 0}, {1000, 700}}, {{990, 300}, {1000, 700}}};
    for (const TCase& c : cases) {
        const TDrawArea area = Bitmap(c.Ppi, c.Width, c.Height, c.SizeFont);
        for (const TLegendPlace& place : places) {
            const auto legend = PlaceLegendBox(area, place, c.Entries, area.TextPixels, Characters(14));
            const std::string name = std::to_string(c.Ppi) + " ppi, " + std::to_string(c.Width) + " x "
                                     + std::to_string(c.Height) + " in, font " + std::to_string(c.SizeFont);
            EXPECT_TRUE(legend || !c.MustShow) << name;
            if (!legend)
                continue;
            EXPECT_TRUE(FrameInside(area).contains(legend->Box)) << name;
            EXPECT_FALSE(legend->Box.intersects(area.LayersArea.Pixels())) << name;
            EXPECT_LE(legend->Font, area.TextPixels) << name;
        }
    }
}

TEST(PlaceLegendBox, FollowsTheScreenPlaceAndShrinksItsTextOnlyWhenItMust)
{
    TDrawArea area;
    area.Bounds = {0, 0, 1000, 800};
    area.GraphArea = {100, 100, 900, 700};
    const TTextMeasure fixed = [](int pixels) { return QSize(100 * pixels / 14, pixels); };
    const auto middle = PlaceLegendBox(area, {{200, 300}, {400, 600}}, 2, 14, fixed);
    ASSERT_TRUE(middle);
    // Place 200,300 of a 400 by 600 screen lands at 500,400, half-way across the 800 by 600 frame
    // that starts at 100,100; the box is the 100-pixel text plus 18 wide, and 3 plus 3 and 14 for
    // each of the two entries high.
    EXPECT_EQ(middle->Box, QRect(500, 400, 100 + 18, 3 + 2 * (3 + 14)));
    EXPECT_EQ(middle->Font, 14);
    // At 390,590 the box would start near 880,690 and run past the frame, so it is pulled back
    // until its bottom-right is the frame's last inside pixel, 899,699.
    const auto corner = PlaceLegendBox(area, {{390, 590}, {400, 600}}, 2, 14, fixed);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->Box.bottomRight(), QPoint(899, 699));
    // Forty entries at 14 pixels would need 3 + 40 × 17 = 683 rows, more than the 600-row frame,
    // so the text shrinks; two hundred entries fit at no size and give no box.
    const auto crowded = PlaceLegendBox(area, {{0, 0}, {400, 600}}, 40, 14, fixed);
    ASSERT_TRUE(crowded);
    EXPECT_LT(crowded->Font, 14);
    EXPECT_LE(crowded->Box.height(), 598);
    EXPECT_FALSE(PlaceLegendBox(area, {{0, 0}, {400, 600}}, 200, 14, fixed));
}
