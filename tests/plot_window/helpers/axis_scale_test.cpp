/*
 * GoogleTest cases for MajorTickStep and AxisTicks, each checking fixed inputs against expected
 * numbers.
 */
#include "axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(MajorTickStep, RoundsToOneTwoFiveOrTenTimesAPowerOfTen)
{
    struct TCase {
        long double range;
        int n;
        long double step;
    };
    // Each case divides range by n: 60/10 = 6 gives 5, 60/4 = 15 gives 10, 95/10 = 9.5 gives 10,
    // and 0.02/6 ≈ 0.0033 gives 0.002.
    const std::vector<TCase> cases{
        {60, 10, 5},  {60, 4, 10},  {7, 12, 0.5L}, {50, 1, 50},    {0.02L, 6, 0.002L},
        {140, 7, 20}, {1, 10, 0.1L}, {95, 10, 10}, {1E6L, 3, 2E5L}, {2.5L, 12, 0.2L},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(static_cast<double>(MajorTickStep(c.range, c.n)), static_cast<double>(c.step),
                    1E-12 * static_cast<double>(c.step))
            << static_cast<double>(c.range) << " over " << c.n;
}

TEST(AxisTicks, IndicesRunFromTheFirstToTheLastVisibleMinorTick)
{
    // 728 pixels with h = 14: 8 major ticks over 0..60 give a major step of 5, minor 1.
    const TAxisTicks depth = AxisTicks(0, 60, 728, 14);
    EXPECT_DOUBLE_EQ(static_cast<double>(depth.Minor), 1.0);
    EXPECT_EQ(depth.Start, 0);
    EXPECT_EQ(depth.Finish, 60);

    // An elevation far from zero starts at its own first tick, not at zero.
    const TAxisTicks elevation = AxisTicks(4990, 5010, 500, 14);
    EXPECT_NEAR(static_cast<double>(elevation.Minor), 0.4, 1E-12);
    // Start and Finish are minor-tick indices: 4990 / 0.4 = 12475 and 5010 / 0.4 = 12525.
    EXPECT_EQ(elevation.Start, 12475);
    EXPECT_EQ(elevation.Finish, 12525);

    const TAxisTicks negative = AxisTicks(-40, 0, 600, 14);
    EXPECT_EQ(negative.Start * negative.Minor, -40);
    EXPECT_EQ(negative.Finish, 0);
}

TEST(AxisTicks, NoneWithoutRoomOrWithoutARange)
{
    // For 0..60 at h = 14, 84 pixels is the least that yields ticks.
    EXPECT_FALSE(AxisTicks(0, 60, 83, 14).Any());
    EXPECT_TRUE(AxisTicks(0, 60, 84, 14).Any());
    // An empty range, h = 0, and a range of 1E10 at 1E30 all give no ticks.
    EXPECT_FALSE(AxisTicks(5, 5, 600, 14).Any());
    EXPECT_FALSE(AxisTicks(0, 60, 600, 0).Any());
    EXPECT_FALSE(AxisTicks(1E30L, 1E30L + 1E10L, 600, 14).Any());
}
