/*
 * Tests how a plot's data becomes the view's logical bounds: rounding outward to a power-of-ten
 * step, starting x at zero, widening an all-zero range by 0.01, keeping the higher value in Top
 * when elevations run reversed, leaving out points that are not finite, and staying finite for
 * huge ranges. BoundsOf builds a one-curve plot from a list of points, so each case reads as plain
 * data. ExpectNear compares the long doubles through double.
 */
#include "axis_scale.h"
#include "graph_plot.h"
#include "logic_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct TBoundsCase {
    const char* name;
    bool yReversed;
    std::vector<TFloatPoint> points;
    TFloatRect expected;
};

TFloatRect BoundsOf(const std::vector<TFloatPoint>& points, bool yReversed)
{
    TGraphPlot plot;
    plot.Yreversed = yReversed;
    // An empty list leaves the plot with no curves at all, not with one empty curve.
    if (!points.empty()) {
        plot.SetLineCount(1);
        plot.SetCount(static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i)
            plot.Data(0, static_cast<int>(i)) = points[i];
    }
    return GetLogicBounds(plot);
}

void ExpectNear(long double actual, long double expected, const char* name)
{
    // The tolerance is about 1E-9 absolute for values near zero and 1E-9 relative for values far
    // above 1.
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected), 1E-9 * (1 + std::fabs(static_cast<double>(expected))))
        << name;
}

}  // namespace

TEST(LogicBounds, RoundsOutwardAndKeepsTheHighEndOfAReversedAxisInTop)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    // The 38.5 range from 92.5 to 131 steps by 10, so the reversed axis runs from 140 at the top
    // down to 90; 251 steps by 10 and becomes 260, while 250 and 400 already sit on their steps;
    // negative elevations round down, -33 to -40 and -12.5 to -13, while the top stays at the
    // highest value, 0 or -3.
    const std::vector<TBoundsCase> cases{
        {"x from 3 to 7 starts at 0", false, {{3, 1}, {7, 2}}, {0, 7, 0, 2}},
        {"only zeros widen by 0.01", false, {{0, 0}, {0, 0}}, {-0.01L, 0.01L, -0.01L, 0.01L}},
        {"range 250 rounds to tens", false, {{250, 0}, {1, 0}}, {0, 250, -0.01L, 0.01L}},
        {"range 251 rounds up to 260", false, {{251, 3}}, {0, 260, 0, 3}},
        {"range 400 rounds to hundreds", false, {{399, 0}}, {0, 400, -0.01L, 0.01L}},
        {"elevations 92.5 to 131", true, {{1, 92.5L}, {2, 131}}, {0, 2, 140, 90}},
        {"negative elevations are not clipped", true, {{5, -33}, {1, 0}}, {0, 5, 0, -40}},
        {"elevations below zero only", true, {{5, -12.5L}, {1, -3}}, {0, 5, -3, -13}},
        {"reversed plot without points starts at 0", true, {}, {-0.01L, 0.01L, 0.01L, -0.01L}},
        {"points that are not finite are left out", false, {{inf, 5}, {4, std::nanl("")}, {2, 3}}, {0, 2, 0, 3}},
        {"a tiny range", false, {{2E-30L, 1E-30L}}, {0, 2E-30L, 0, 1E-30L}},
    };
    for (const TBoundsCase& c : cases) {
        const TFloatRect b = BoundsOf(c.points, c.yReversed);
        ExpectNear(b.Left, c.expected.Left, c.name);
        ExpectNear(b.Right, c.expected.Right, c.name);
        ExpectNear(b.Top, c.expected.Top, c.name);
        ExpectNear(b.Bottom, c.expected.Bottom, c.name);
    }
}

TEST(LogicBounds, ReversedPlotWhoseFirstCurveIsEmptyStartsFromTheFirstPoint)
{
    TGraphPlot plot;
    plot.Yreversed = true;
    plot.SetLineCount(2);
    plot.Lines(1).SetCount(2);
    plot.Data(1, 0) = {1, 95};
    plot.Data(1, 1) = {2, 121};
    // The expected bounds are exactly the second curve's highest and lowest elevations, 121 and
    // 95.
    const TFloatRect b = GetLogicBounds(plot);
    EXPECT_EQ(b.Top, 121);
    EXPECT_EQ(b.Bottom, 95);
}

TEST(LogicBounds, HugeRangesStayFiniteAndApart)
{
    // The largest long double is included, so outward rounding must stop short of overflowing to
    // infinity.
    for (long double huge : {1E300L, 1E4000L, std::numeric_limits<long double>::max()}) {
        const TFloatRect b = BoundsOf({{huge, -huge}, {-huge, huge}}, false);
        EXPECT_TRUE(std::isfinite(b.Left) && std::isfinite(b.Right) && std::isfinite(b.Top) && std::isfinite(b.Bottom));
        EXPECT_LT(b.Left, b.Right);
        EXPECT_LT(b.Top, b.Bottom);
    }
}

TEST(BoundsStep, IsAPowerOfTenBelowTheRange)
{
    // Ranges led by a digit under 3 step by a tenth of their leading power: 250 by 10, 2.9 by 0.1,
    // 0.02 by 0.001 and 1000 by 100. Ranges of 400, 38.5, 7 and 3 step by that power itself.
    const std::vector<std::pair<long double, long double>> cases{
        {250, 10}, {400, 100}, {38.5L, 10}, {0.02L, 0.001L}, {7, 1}, {2.9L, 0.1L}, {3, 1}, {1000, 100}};
    for (const auto& [range, step] : cases)
        ExpectNear(BoundsStep(range), step, "step");
}
