/*
 * Tests zooming to a dragged rectangle and the doubling pan. Both stay within the full logical
 * range, and both keep a reversed axis's higher value in Top; ExpectRect compares all four edges
 * to within 1E-9.
 */
#include "plot_zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectRect(const TFloatRect& r, const TFloatRect& e, const char* name)
{
    EXPECT_NEAR(static_cast<double>(r.Left), static_cast<double>(e.Left), 1E-9) << name;
    EXPECT_NEAR(static_cast<double>(r.Right), static_cast<double>(e.Right), 1E-9) << name;
    EXPECT_NEAR(static_cast<double>(r.Top), static_cast<double>(e.Top), 1E-9) << name;
    EXPECT_NEAR(static_cast<double>(r.Bottom), static_cast<double>(e.Bottom), 1E-9) << name;
}

}  // namespace

TEST(ZoomView, SortsNarrowsNoFurtherThanATwentiethAndStaysInside)
{
    const TFloatRect full{0, 100, 0, 200};
    struct TCase {
        const char* name;
        TFloatPoint a;
        TFloatPoint b;
        TFloatRect expected;
    };
    // A 0.1 by 0.2 drag grows to a twentieth of the full 100 by 200 range, 5 by 10, around its
    // centre 50.05,100.1. Near the ends the minimum window is shifted rather than cut, so a centre
    // of 0.15 yields 0 to 5 and 0 to 10.
    const std::vector<TCase> cases{
        {"corners in any order", {60, 150}, {20, 50}, {20, 60, 50, 150}},
        {"a tiny drag gives a twentieth, centred", {50, 100}, {50.1L, 100.2L}, {47.55L, 52.55L, 95.1L, 105.1L}},
        {"shifted back inside at the low end", {0.1L, 0.1L}, {0.2L, 0.2L}, {0, 5, 0, 10}},
        {"shifted back inside at the high end", {99.9L, 199.9L}, {99.8L, 199.8L}, {95, 100, 190, 200}},
    };
    for (const TCase& c : cases) {
        const auto view = ZoomView(full, c.a, c.b);
        ASSERT_TRUE(view.has_value()) << c.name;
        ExpectRect(*view, c.expected, c.name);
    }
}

TEST(ZoomView, RefusesADegenerateWindow)
{
    const TFloatRect full{0, 100, 0, 200};
    // A drag with no width or no height at all is refused rather than widened to the minimum.
    EXPECT_FALSE(ZoomView(full, {10, 10}, {10, 50}).has_value());
    EXPECT_FALSE(ZoomView(full, {10, 10}, {50, 10}).has_value());
    EXPECT_FALSE(ZoomView(full, {10, 10}, {10, 10}).has_value());
}

TEST(ZoomView, KeepsTheHighElevationInTop)
{
    const TFloatRect full{0, 10, 140, 90};
    const auto view = ZoomView(full, {2, 100}, {4, 120});
    ASSERT_TRUE(view.has_value());
    // The drag's 120 becomes Top over 100 because the full range runs from 140 down to 90.
    ExpectRect(*view, {2, 4, 120, 100}, "reversed");
}

TEST(PanView, DoublesAroundTheClickUpToTheFullRange)
{
    const TFloatRect full{0, 100, 0, 200};
    // Doubling the 50 by 100 view around 10,20 would reach below zero and is shifted back, which
    // gives exactly the full range; in the middle, the 10 by 10 view around 45,95 doubles to 35-55
    // and 85-105.
    ExpectRect(PanView({0, 50, 0, 100}, full, {10, 20}), full, "half view near its low end");
    ExpectRect(PanView({40, 50, 90, 100}, full, {45, 95}), {35, 55, 85, 105}, "doubled in the middle");
    // The doubled 20 by 20 view around 1,1 would start at -9, so it moves to start at 0.
    ExpectRect(PanView({0, 10, 0, 10}, full, {1, 1}), {0, 20, 0, 20}, "held inside");
    TFloatRect view{47, 48, 99, 100};
    // Twelve doublings take a 1 by 1 view past 4096, so it ends as the full range and stays inside
    // after every click.
    for (int i = 0; i < 12; ++i) {
        view = PanView(view, full, {99, 1});
        EXPECT_GE(view.Left, full.Left);
        EXPECT_LE(view.Right, full.Right);
        EXPECT_GE(view.Top, full.Top);
        EXPECT_LE(view.Bottom, full.Bottom);
    }
    ExpectRect(view, full, "many clicks");
    // Doubling the reversed 2 by 20 view around 3,110 gives 1 to 5 and 130 down to 90, the bottom
    // of the full range.
    ExpectRect(PanView({2, 4, 120, 100}, {0, 10, 140, 90}, {3, 110}), {1, 5, 130, 90}, "reversed");
}
