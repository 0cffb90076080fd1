#include "effective_stress.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::RunState;

// A run with the given layers: {bottom, unit weight top, unit weight bottom}, tops following the bottoms.
struct LayerSpec {
    float bottom;
    float gammaTop;
    float gammaBot;
};

std::unique_ptr<RunState> Profile(std::initializer_list<LayerSpec> specs, float waterTable)
{
    auto run = std::make_unique<RunState>();
    run->input.WTD = waterTable;
    int i = 1;
    for (const LayerSpec& s : specs) {
        ++i;
        run->layers.ZTOP[i] = run->layers.ZBOT[i - 1];
        run->layers.ZBOT[i] = s.bottom;
        run->layers.GAMMA[i] = {s.gammaTop, s.gammaBot};
    }
    run->input.NLAYER = i;
    return run;
}

TEST(EffectiveStress, SumsUnitWeightsFootByFootWithBuoyancyBelowTheWaterTable)
{
    // 0-20 ft at 120 pcf, water at 10 ft: 120 z down to 10 ft, then 1200 + (120 - 62.4)(z - 10).
    auto run = Profile({{20.0f, 120.0f, 120.0f}}, 10.0f);
    struct Case {
        float z;
        float psf;
    };
    const Case cases[] = {
        {10.0f, 1200.0f},
        {10.5f, 1228.8f},  // between 1200 at 10 ft and 1257.6 at 11 ft
        {15.0f, 1488.0f},  // 1200 + 5 x 57.6
        {20.0f, 1776.0f},
        {0.5f, 60.0f},     // above the first entry: extrapolated from 1 ft (120) and 2 ft (240)
        {20.5f, 0.0f},     // below the deepest layer
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::ComputeEffectiveStress(*run, c.z), c.psf, 1e-2f) << "z = " << c.z;
}

TEST(EffectiveStress, UnitWeightVariesLinearlyOverEachLayersWholeFeet)
{
    // Layer 1: 0-10 ft, 100 -> 120 pcf: g(m) = 100 + 2m, sum at 10 ft = 1000 + 2 x 55 = 1110.
    // Layer 2: 10-14 ft, 110 pcf, water at 12 ft: 1220 at 11, 1330 at 12 (not below the water), then
    // + 47.6: 1377.6 at 13, 1425.2 at 14; 13.5 ft is halfway: 1401.4.
    auto run = Profile({{10.0f, 100.0f, 120.0f}, {14.0f, 110.0f, 110.0f}}, 12.0f);
    EXPECT_NEAR(engine::ComputeEffectiveStress(*run, 10.0f), 1110.0f, 1e-2f);
    EXPECT_NEAR(engine::ComputeEffectiveStress(*run, 12.0f), 1330.0f, 1e-2f);
    EXPECT_NEAR(engine::ComputeEffectiveStress(*run, 13.5f), 1401.4f, 1e-2f);
    // The last step's unit weight of each layer is kept for the slice.
    EXPECT_FLOAT_EQ(run->slice.stress.lastStepGamma[2], 120.0f);
    EXPECT_FLOAT_EQ(run->slice.stress.lastStepGamma[3], 110.0f);
}

TEST(EffectiveStress, ShortProfilesAndOverlappingLayersAreDefined)
{
    // One whole foot only (0-1.5 ft, 100 pcf): linear from the surface through 100 psf at 1 ft.
    auto shallow = Profile({{1.5f, 100.0f, 100.0f}}, 50.0f);
    EXPECT_NEAR(engine::ComputeEffectiveStress(*shallow, 0.5f), 50.0f, 1e-3f);
    EXPECT_NEAR(engine::ComputeEffectiveStress(*shallow, 1.5f), 150.0f, 1e-3f);
    // No whole foot at all, and no layer at all: no stress.
    auto thin = Profile({{0.8f, 100.0f, 100.0f}}, 50.0f);
    EXPECT_EQ(engine::ComputeEffectiveStress(*thin, 0.5f), 0.0f);
    auto none = Profile({}, 50.0f);
    EXPECT_EQ(engine::ComputeEffectiveStress(*none, 0.5f), 0.0f);

    // Entries at 6 ft (100), then 5 and 6 ft (200, 300) of an overlapping layer: 4.5 ft is bracketed by
    // 6 ft and 5 ft, which do not increase, so it takes their mean, 150.
    auto overlap = Profile({{6.0f, 100.0f, 100.0f}, {6.0f, 100.0f, 100.0f}}, 50.0f);
    overlap->layers.ZTOP[2] = 5.0f;
    overlap->layers.ZTOP[3] = 4.0f;
    EXPECT_NEAR(engine::ComputeEffectiveStress(*overlap, 4.5f), 150.0f, 1e-3f);
}

TEST(EffectiveStress, FollowsChangedLayerBottoms)
{
    // 0-10.4 ft at 100 pcf: 10 entries, the deepest at 10 ft. Rounding the bottom to 10 ft changes nothing
    // above it but makes 10.2 ft lie below the profile.
    auto run = Profile({{10.4f, 100.0f, 100.0f}}, 50.0f);
    EXPECT_NEAR(engine::ComputeEffectiveStress(*run, 10.2f), 1020.0f, 1e-2f);
    run->layers.ZBOT[2] = 10.0f;
    EXPECT_EQ(engine::ComputeEffectiveStress(*run, 10.2f), 0.0f);
    run->layers.GAMMA[2] = {110.0f, 110.0f};
    EXPECT_NEAR(engine::ComputeEffectiveStress(*run, 5.0f), 550.0f, 1e-2f);
}

} // namespace
