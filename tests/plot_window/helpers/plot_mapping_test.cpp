/*
 * Tests the mapping between data values and pixels of the frame in both directions. It covers the
 * x axis on top, where y values grow downward, and below, where they grow upward, a reversed
 * elevation range, pixels outside the frame, far values, and a frame of no size.
 */
#include "plot_mapping.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PlotMapping, MapsBothWaysWithTheXAxisOnTopOrBelow)
{
    for (bool xOnTop : {true, false}) {
        const TPlotMapping m{{0, 60, 0, 120}, {40, 40, 640, 520}, xOnTop};
        EXPECT_EQ(m.DataToPixel(0, 0), QPoint(40, xOnTop ? 40 : 520));
        EXPECT_EQ(m.DataToPixel(60, 120), QPoint(640, xOnTop ? 520 : 40));
        // 30 of 60 maps to 40 + 600/2 = 340; 30 of 120 is a quarter of the 480-pixel height, 160
        // from the top, or 400 when the x axis is below.
        EXPECT_EQ(m.DataToPixel(30, 30), QPoint(340, xOnTop ? 160 : 400));
        for (QPoint p : {QPoint(40, 40), QPoint(123, 456), QPoint(640, 520)}) {
            const TFloatPoint d = m.PixelToData(p);
            EXPECT_EQ(m.DataToPixel(d.x, d.y), p);
        }
    }
}

TEST(PlotMapping, ReversedElevationsPutTheHighEndAtTheTop)
{
    const TPlotMapping m{{0, 10, 140, 90}, {0, 0, 100, 500}, true};
    EXPECT_EQ(m.DataToPixel(0, 140).y(), 0);
    EXPECT_EQ(m.DataToPixel(0, 90).y(), 500);
    // Pixel 250, half-way down the 500 rows, maps to 115, half-way between 140 and 90.
    EXPECT_NEAR(static_cast<double>(m.PixelToData({0, 250}).y), 115.0, 1E-9);
}

TEST(PlotMapping, OutsideTheFrameGivesZeroAndFarPointsStayFinite)
{
    const TPlotMapping m{{0, 60, 0, 120}, {40, 40, 640, 520}, true};
    const TFloatPoint left = m.PixelToData({39, 100});
    const TFloatPoint right = m.PixelToData({641, 100});
    // Pixels just left or right of the frame give zero instead of extrapolated values, and so does
    // a frame of no size.
    EXPECT_EQ(left.x, 0);
    EXPECT_EQ(left.y, 0);
    EXPECT_EQ(right.x, 0);
    const QPointF far = m.DataToPoint(1E4000L, -1E4000L);
    EXPECT_TRUE(std::isfinite(far.x()) && std::isfinite(far.y()));
    const TPlotMapping flat{{0, 60, 0, 120}, {40, 40, 40, 40}, true};
    EXPECT_EQ(flat.PixelToData({40, 40}).x, 0);
}
