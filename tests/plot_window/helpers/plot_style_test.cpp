/*
 * Tests the marker outlines, the marker shape chosen for each curve, and the palette of curve
 * colours.
 */
#include "plot_style.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MarkerVertices, FollowTheShapeTableAtThirtySecondOfAnInch)
{
    struct TCase {
        int shape;
        std::vector<QPoint> vertices;
    };
    // At 96 pixels per inch a thirty-second of an inch is 3 pixels, so the vertices lie within ±3,
    // and each outline repeats its first vertex to close.
    const std::vector<TCase> cases{
        {1, {{0, 3}, {-3, -2}, {3, -2}, {0, 3}}},
        {2, {{2, -2}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}}},
        {3, {{0, -3}, {3, 2}, {-3, 2}, {0, -3}}},
        {4, {{0, -3}, {3, 0}, {0, 3}, {-3, 0}, {0, -3}}},
        {5, {{0, -3}, {3, -1}, {2, 2}, {-2, 2}, {-3, -1}, {0, -3}}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MarkerVertices(c.shape, {96, 96}), c.vertices) << "shape " << c.shape;
    // Shapes 6 to 10 give shape + 1 vertices, starting and ending at 0,-3.
    for (int shape = 6; shape <= 10; ++shape) {
        const std::vector<QPoint> v = MarkerVertices(shape, {96, 96});
        EXPECT_EQ(v.size(), static_cast<size_t>(shape + 1));
        EXPECT_EQ(v.front(), QPoint(0, -3));
        EXPECT_EQ(v.back(), v.front());
    }
    // Each axis scales by its own resolution: 600/32 = 18.75 becomes 18 across, and 300/32 = 9.375
    // becomes 9 down.
    EXPECT_EQ(MarkerVertices(4, {600, 300}).at(1), QPoint(18, 0));
    EXPECT_EQ(MarkerVertices(4, {600, 300}).at(2), QPoint(0, 9));
}

TEST(MarkerShape, RepeatsEveryTenCurves)
{
    // Curve index i takes shape i modulo 10 plus 1.
    EXPECT_EQ(MarkerShape(0), 1);
    EXPECT_EQ(MarkerShape(4), 5);
    EXPECT_EQ(MarkerShape(14), 5);
    EXPECT_EQ(MarkerShape(9), 10);
}

TEST(PaletteColour, SeventeenColoursRepeating)
{
    // Indices wrap after 17, so 17 gives colour 0 and 31 gives colour 14.
    EXPECT_EQ(PaletteColour(0), QColor(0, 0, 0));
    EXPECT_EQ(PaletteColour(3), QColor(0, 128, 0));
    EXPECT_EQ(PaletteColour(12), QColor(128, 128, 128));
    EXPECT_EQ(PaletteColour(16), QColor(0, 255, 255));
    EXPECT_EQ(PaletteColour(17), PaletteColour(0));
    EXPECT_EQ(PaletteColour(14 + 17), QColor(192, 192, 192));
}
