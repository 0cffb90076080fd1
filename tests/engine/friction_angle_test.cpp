#include "friction_angle.h"

#include <gtest/gtest.h>

namespace {

TEST(FrictionAngle, ReadsTheChartAtTheThreeStressLevelsAndBetween)
{
    struct Case {
        float N;
        float psi;
        float degrees;
    };
    const Case cases[] = {
        // p <= 20 psi
        {10.0f, 0.0f, 38.0f},   // 0 psi curve
        {1.0f, 0.0f, 16.0f},    // between N 0 (0 degrees) and N 2 (32)
        {4.0f, 10.0f, 32.0f},   // A0 34 - (10/20)(34 - 30)
        {12.0f, 10.0f, 36.2f},  // A0 38 + 2 x 4/5 = 39.6, A20 32 + 2 x 2/5 = 32.8: 39.6 - 10 x 6.8 / 20
        {30.0f, 10.0f, 42.0f},  // A20 39 + (20 - 10)(45 - 39) / 20
        {60.0f, 10.0f, 45.0f},
        // 20 < p < 40 psi
        {20.0f, 30.0f, 35.0f},  // A20 36, A40 34: 36 - 10 x 2 / 20
        {4.0f, 25.0f, 20.0f},   // 30 x 4 / 6
        {8.0f, 25.0f, 31.0f},   // 30 + 0.5 x 2
        {70.0f, 25.0f, 44.25f}, // A40 42 + 15 x 3 / 20
        // p >= 40 psi
        {5.0f, 45.0f, 15.0f},   // 30 x 5 / 10
        {32.0f, 45.0f, 36.0f},  // 40 psi curve between 30 (36) and 35 (36)
        {47.0f, 40.0f, 38.4f},  // 38 + 2 x 1/5
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::EstimateFrictionAngle(c.N, c.psi * 144.0f), c.degrees, 1e-3f)
            << "N = " << c.N << ", p = " << c.psi << " psi";
}

TEST(FrictionAngle, BlowCountsOutsideTheChartAreDefined)
{
    EXPECT_EQ(engine::EstimateFrictionAngle(0.0f, 1000.0f), 0.0f);
    EXPECT_EQ(engine::EstimateFrictionAngle(-3.0f, 1000.0f), 0.0f);
    // Above 90 blows the chart is read at 90: 40 psi curve 44; at 30 psi 44 + 10 x 1 / 20.
    EXPECT_NEAR(engine::EstimateFrictionAngle(150.0f, 50.0f * 144.0f), 44.0f, 1e-4f);
    EXPECT_NEAR(engine::EstimateFrictionAngle(150.0f, 30.0f * 144.0f), 44.5f, 1e-4f);
    // Never above 45 degrees, never below 0.
    EXPECT_EQ(engine::EstimateFrictionAngle(25.0f, -2000.0f), 45.0f);
    EXPECT_GE(engine::EstimateFrictionAngle(0.5f, -20000.0f), 0.0f);
}

} // namespace
