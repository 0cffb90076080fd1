#include "side_coefficients.h"

#include <gtest/gtest.h>

namespace {

TEST(SideCoefficients, BetaOfSandGravellySandAndGravel)
{
    // Sand at 25 ft: 1.5 - 0.135 x 5 = 0.825; with N 12: 0.825 x 12 / 15 = 0.66; N 30 or none: unreduced.
    EXPECT_NEAR(engine::SandBeta(25.0f, 30.0f), 0.825f, 1e-5f);
    EXPECT_NEAR(engine::SandBeta(25.0f, 12.0f), 0.66f, 1e-5f);
    EXPECT_NEAR(engine::SandBeta(25.0f, 0.0f), 0.825f, 1e-5f);
    // Near the surface held at 1.2; deep (150 ft: 1.5 - 1.653) held at 0.25.
    EXPECT_FLOAT_EQ(engine::SandBeta(0.0f, 0.0f), 1.2f);
    EXPECT_FLOAT_EQ(engine::SandBeta(150.0f, 0.0f), 0.25f);
    // Top of a 0-20 ft layer with N 10: 1.5 x 10/15 = 1.0; bottom (1.5 - 0.6037) x 2/3 = 0.598.
    EXPECT_NEAR(engine::SandBeta(0.0f, 10.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::SandBeta(20.0f, 10.0f), 0.598f, 5e-4f);

    // Gravelly sand at 1 m (3.28 ft): 2.0 - 0.15 = 1.85, capped to 1.8; at 10 m: 2.0 - 0.15 x 10^0.75 = 1.156.
    EXPECT_FLOAT_EQ(engine::GravellySandBeta(3.28084f), 1.8f);
    EXPECT_NEAR(engine::GravellySandBeta(32.808f), 1.156f, 5e-4f);
    // Gravel at 100 ft: 3.4 exp(-2.5908) = 0.255 (above the floor); at 10 m: 3.4 exp(-0.85) = 1.453;
    // at 200 ft below the floor: 0.25.
    EXPECT_NEAR(engine::GravelBeta(100.0f), 0.255f, 5e-4f);
    EXPECT_NEAR(engine::GravelBeta(32.808f), 1.453f, 5e-4f);
    EXPECT_FLOAT_EQ(engine::GravelBeta(200.0f), 0.25f);
    EXPECT_FLOAT_EQ(engine::GravelBeta(0.0f), 3.0f);
}

} // namespace
