#include "bearing_factor.h"
#include "sand_tip.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(BearingFactor, ClayNcRiseWithStrengthAndShallowReduction)
{
    struct Case {
        float cu;
        float lengthOverDiameter;
        float nc;
    };
    const Case cases[] = {
        {400.0f, 10.0f, 6.5f},
        {750.0f, 10.0f, 7.25f},   // 6.5 + 1.5 x 250 / 500
        {1500.0f, 10.0f, 8.5f},   // 8 + 500 / 1000
        {2000.0f, 10.0f, 9.0f},
        {1500.0f, 3.0f, 8.5f},    // L/D 3 is not reduced
        {1500.0f, 1.5f, 7.0833f}, // (2/3)(1.25) x 8.5
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::ClayBearingFactor(c.cu, c.lengthOverDiameter), c.nc, 1e-4f) << c.cu << " " << c.lengthOverDiameter;
}

TEST(BearingFactor, LargeBaseReductionAboveSixAndAQuarterFeet)
{
    EXPECT_EQ(engine::LargeBaseReduction(20.0f, 6.25f, 0.75f), 1.0f);
    // 10 ft base at 20 ft, cu 0.75 tsf: a = 0.0071 + 0.0021 x 2 = 0.0113, b = 0.45 sqrt(1.5) = 0.551135;
    // Fr = 2.5 / (0.0113 x 120 + 2.5 x 0.551135) = 0.914465.
    EXPECT_NEAR(engine::LargeBaseReduction(20.0f, 10.0f, 0.75f), 0.914465f, 1e-5f);
    // The reduction never raises the end bearing: a 7 ft base at 20 ft gives 1.0088, held at 1.
    EXPECT_EQ(engine::LargeBaseReduction(20.0f, 7.0f, 0.75f), 1.0f);
}

TEST(SandTip, BlowCountLimitsAndBaseReductions)
{
    auto run = std::make_unique<engine::RunState>();
    engine::SliceState& s = run->slice;
    run->cases.DBASE = 6.0f;
    run->cases.ABASE = 1.0f;
    run->input.IMOD = 0;
    s.ZCUR = 100.0f;
    // N 60: 30 tsf; N 40: 24 tsf.
    s.N = 60.0f;
    engine::ComputeSandTipResistance(*run);
    EXPECT_FLOAT_EQ(s.QB, 30.0f);
    s.N = 40.0f;
    engine::ComputeSandTipResistance(*run);
    EXPECT_FLOAT_EQ(s.QB, 24.0f);
    // IMOD 1: a 6 ft base above 4.17 ft is reduced by 50 / 72; at 40 ft, 10 x 6 ft exceeds z: also x 40 / 60.
    run->input.IMOD = 1;
    engine::ComputeSandTipResistance(*run);
    EXPECT_NEAR(s.QB, 24.0f * 50.0f / 72.0f, 1e-5f);
    s.ZCUR = 40.0f;
    engine::ComputeSandTipResistance(*run);
    EXPECT_NEAR(s.QB, 24.0f * 50.0f / 72.0f * 40.0f / 60.0f, 1e-5f);
    // Without N, from the angle: 38 degrees 16 + 2.8 x 2 = 21.6 tsf; 45 degrees 30 tsf.
    run->input.IMOD = 0;
    s.N = 0.0f;
    s.phi = 38.0f;
    engine::ComputeSandTipResistance(*run);
    EXPECT_NEAR(s.QB, 21.6f, 1e-5f);
    s.phi = 45.0f;
    engine::ComputeSandTipResistance(*run);
    EXPECT_NEAR(s.QB, 30.0f, 1e-5f);
}

} // namespace
