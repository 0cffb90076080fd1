#include "decomposed_rock.h"
#include "record_file.h"
#include "rock_profile.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sand (120 pcf) from 0 to 10 ft over decomposed rock from 10 to 30 ft: 130 pcf, N 60 at its top and 80 at its
// bottom, socket diameter 2.5 ft, no modulus given. Water table below the profile; shaft length 20 ft.
RockProfile DecomposedProfile()
{
    RockProfile profile;
    const int sand = profile.AddLayer(engine::kSand, 10.0f);
    profile->layers.GAMMA[sand] = {120.0f, 120.0f};
    const int i = profile.AddLayer(engine::kDecomposedRock, 30.0f);
    profile->layers.GAMMA[i] = {130.0f, 130.0f};
    profile->layers.SPTN[i] = {60.0f, 80.0f};
    profile->layers.DSOCK[i] = {2.5f, 2.5f};
    profile->input.DGH = 20.0f;
    return profile;
}

void EvaluateSlice(engine::RunState& run, float dz, float sigv)
{
    run.slice.ILAY = 3;
    run.slice.dz = dz;
    run.slice.ZCUR = 10.0f + dz;
    run.slice.SIGV = sigv;
    engine::ComputeDecomposedRockResistance(run);
}

// Slice 5 ft into the layer (z = 15 ft, above DGH + 2 Ds = 25 ft, so sigma' is the slice's own 1850 psf):
//   N = 60 + 0.25 x 20 = 65; phi' = atan[(65 / (12.2 + 20.3 x 1850 / 2115.7))^0.34] = 0.915623 rad (52.46 deg);
//   K0 = (1 - sin phi')(423.14 x 65 / 1850)^sin phi' = (1 - 0.792942) x 14.8670^0.792942 = 1.760349;
//   SIGVH = K0 tan(0.75 phi') sigma' = 1.760349 x 0.819832 x 1850 = 2669.902 psf.
//   qb = 2.1459 x 1850 x (14.8670)^0.8 = 34,400.26 psf; QB = 0.7854 x 2.5^2 x qb / 2000 = 84.43115 tons.
// Slice 18 ft into the layer (z = 28 ft, below 25 ft): the stress at the middle of the layer,
//   sigma' = 120 x 10 + 0.25 x (130 + 130) x 20 = 2500 psf, N = 78:
//   phi' = 0.914499, K0 = 1.604575, SIGVH = 1.604575 x 0.818424 x 2500 = 3283.056 psf;
//   qb = 2.1459 x 2500 x (423.14 x 78 / 2500)^0.8 = 42,272.74 psf, QB = 103.7532 tons.
TEST(DecomposedRock, SliceResistanceMatchesTheHandComputation)
{
    RockProfile profile = DecomposedProfile();
    EvaluateSlice(*profile, 5.0f, 1850.0f);
    EXPECT_NEAR(profile->slice.SIGVH, 2669.902f, 2669.902f * 2e-5f);
    EXPECT_NEAR(profile->slice.QB, 84.43115f, 84.43115f * 2e-5f);

    EvaluateSlice(*profile, 18.0f, 9999.0f);
    EXPECT_NEAR(profile->slice.SIGVH, 3283.056f, 3283.056f * 2e-5f);
    EXPECT_NEAR(profile->slice.QB, 103.7532f, 103.7532f * 2e-5f);
}

TEST(DecomposedRock, WaterAboveTheLayerMiddleReducesTheMiddleStress)
{
    RockProfile dry = DecomposedProfile();
    RockProfile wet = DecomposedProfile();
    wet->input.WTD = 15.0f; // 5 ft above the middle: sigma' = 2500 - 62.4 x 5 = 2188 psf
    RockProfile atMiddle = DecomposedProfile();
    atMiddle->input.WTD = 20.0f;
    for (RockProfile* p : {&dry, &wet, &atMiddle})
        EvaluateSlice(**p, 18.0f, 0.0f);
    EXPECT_FLOAT_EQ(atMiddle->slice.SIGVH, dry->slice.SIGVH);
    // qb grows as sigma'^0.2 at a fixed N: QB x (2188 / 2500)^0.2.
    EXPECT_NEAR(wet->slice.QB, dry->slice.QB * std::pow(2188.0f / 2500.0f, 0.2f), 1e-3f);
}

TEST(DecomposedRock, BlankSocketDiameterUsesTheCasesStemDiameter)
{
    RockProfile profile = DecomposedProfile();
    profile->layers.DSOCK[3] = {0.0f, 0.0f};
    profile->cases.DIAM = 4.0f;
    profile->cases.DRATIO = 4.0f / 3.0f;
    EvaluateSlice(*profile, 5.0f, 1850.0f);
    // QB scales with D^2: 84.43115 x (4 / 2.5)^2.
    EXPECT_NEAR(profile->slice.QB, 84.43115f * 2.56f, 84.43115f * 2.56f * 2e-5f);
}

// Tip at 20 ft, QSLAY(IDTIP) = 150 tons. The capacity pass left ZCUR 30 ft (its deepest slice) and SIGV 2800;
// 20 + 2 x 2.5 = 25 is not beyond 30, so sigma' is the layer's middle stress, 2500 psf. At the tip N = 70.
//   L = 20 - ZTOP(2) = 20, s = L / D = 8. No modulus: E = 46,545.4 x 70^0.82 = 1,516,551 psf; rho = 60 / 80.
//   lambda = 5200 x 288,000 / E = 987.5036; zeta = ln(16 x (2.5 x (1.125 - 0.25) + 0.25)) = 3.663562;
//   muL = 16 x sqrt(2 / (zeta lambda)) = 0.3761958; A = 12.5664 x 0.75 x 8 x tanh(muL) / (zeta muL) = 19.66173;
//   B = 64 tanh(muL) / (4.7124 lambda muL) = 0.01313900; R = 5.6 (1 + B) / (A + 26.666666) = 0.1224644;
//   Pt = 300,000 / (1 - R / (2.1 cosh muL)) = 317,265.6 lb; wt = R Pt / (E D) = 0.01024792 ft.
//   QBu = 0.7854 x 6.25 x 2.1459 x 2500 x (423.14 x 70 / 2500)^0.8 = 190,297.9 lb; QU = 490,297.9 lb;
//   dw = 0.84 (QU - Pt) / (2.5 x 0.4 x E) = 0.09584060 ft.
//   Row 5: 5 Pt / 10 / 2000 = 79.31639 tons at 0.5 wt = 0.06148749 in; row 12: (Pt + 2 (QU - Pt) / 4) / 2000
//   = 201.8909 tons at wt + dw / 2 = 0.6980186 in; row 15: row 14's 245.1490 tons at 1.2 (wt + dw) = 1.527675 in.
TEST(DecomposedRock, SettlementCurveMatchesTheHandComputation)
{
    RockProfile profile = DecomposedProfile();
    profile->cases.IDTIP = 3;
    profile->layerResults.QSLAY[3] = 150.0f;
    profile->slice.ZCUR = 30.0f;
    profile->slice.SIGV = 2800.0f;
    engine::ComputeDecomposedRockSettlement(*profile, 20.0f, 3.0f);
    const auto& curve = profile->settlement.boundLines[0];
    const auto near = [](float actual, float expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 3e-5f); };
    near(curve[4].topLoad, 79.31639f);
    near(curve[4].topMovement, 0.06148749f);
    near(curve[11].topLoad, 201.8909f);
    near(curve[11].topMovement, 0.6980186f);
    near(curve[14].topLoad, 245.1490f);
    near(curve[14].topMovement, 1.527675f);
    EXPECT_EQ(curve[14].topLoad, curve[13].topLoad);
    // The first ten rows lie on a line through the origin.
    for (std::size_t k = 0; k < 10; ++k) {
        near(curve[k].topLoad, curve[9].topLoad * static_cast<float>(k + 1) / 10.0f);
        near(curve[k].topMovement, curve[9].topMovement * static_cast<float>(k + 1) / 10.0f);
    }
    for (const auto& point : curve) {
        EXPECT_EQ(point.tipLoad, 0.0f);
        EXPECT_EQ(point.tipMovement, 0.0f);
    }
}

// A design-load search leaves DGH at the middle of the layer plus the ignored top (here 20 + 5); the curve
// is still the one at the case's own length of 20 ft.
TEST(DecomposedRock, SettlementIsAtTheCasesOwnLength)
{
    RockProfile profile = DecomposedProfile();
    profile->input.DGH = 25.0f;
    profile->cases.IDTIP = 3;
    profile->layerResults.QSLAY[3] = 150.0f;
    profile->slice.ZCUR = 30.0f;
    profile->slice.SIGV = 2800.0f;
    engine::ComputeDecomposedRockSettlement(*profile, 20.0f, 3.0f);
    EXPECT_NEAR(profile->settlement.boundLines[0][4].topLoad, 79.31639f, 79.31639f * 3e-5f);
    EXPECT_NEAR(profile->settlement.boundLines[0][11].topMovement, 0.6980186f, 0.6980186f * 3e-5f);
}

TEST(DecomposedRock, GivenModulusSetsTheStiffnessAndItsRatio)
{
    RockProfile profile = DecomposedProfile();
    profile->layers.EROCK[3] = {500.0f, 1000.0f}; // E = 2,000,000 psf, rho = 0.75 as with the blow counts
    profile->cases.IDTIP = 3;
    profile->layerResults.QSLAY[3] = 150.0f;
    profile->slice.ZCUR = 30.0f;
    engine::ComputeDecomposedRockSettlement(*profile, 20.0f, 3.0f);
    // A stiffer layer than E = 1,516,551 psf moves less at the same side load.
    const auto& curve = profile->settlement.boundLines[0];
    EXPECT_LT(curve[9].topMovement, 0.1229750f);
    EXPECT_GT(curve[9].topMovement, 0.1229750f * 1516551.0f / 2000000.0f * 0.9f);
}

// A base far smaller than the side resistance: the elastic line would pass the ultimate capacity QU, so it
// ends at QU and the plastic rows stay there; the curve never turns back.
TEST(DecomposedRock, ElasticLineEndsAtTheUltimateCapacity)
{
    RockProfile profile = DecomposedProfile();
    profile->layers.SPTN[3] = {0.5f, 1.0f};
    profile->cases.IDTIP = 3;
    profile->layerResults.QSLAY[3] = 150.0f;
    profile->slice.ZCUR = 30.0f;
    engine::ComputeDecomposedRockSettlement(*profile, 20.0f, 3.0f);
    const auto& curve = profile->settlement.boundLines[0];
    for (std::size_t k = 1; k < curve.size(); ++k) {
        EXPECT_GE(curve[k].topLoad, curve[k - 1].topLoad) << k;
        EXPECT_GE(curve[k].topMovement, curve[k - 1].topMovement) << k;
    }
    EXPECT_EQ(curve[10].topLoad, curve[9].topLoad);
    EXPECT_GT(curve[9].topLoad, 150.0f);
}

TEST(DecomposedRock, MissingBlowCountsAndUnitWeightsGiveZeroAndANote)
{
    TestFolder folder;
    RockProfile profile = DecomposedProfile();
    profile->files.notes.Open(folder / "notes.txt");
    profile->layers.SPTN[3] = {0.0f, 0.0f};
    EvaluateSlice(*profile, 5.0f, 1850.0f);
    EXPECT_EQ(profile->slice.SIGVH, 0.0f);
    EXPECT_EQ(profile->slice.QB, 0.0f);
    profile->cases.IDTIP = 3;
    profile->layerResults.QSLAY[3] = 150.0f;
    profile->slice.ZCUR = 30.0f;
    engine::ComputeDecomposedRockSettlement(*profile, 20.0f, 3.0f);
    for (const auto& point : profile->settlement.boundLines[0]) {
        EXPECT_EQ(point.topLoad, 0.0f);
        EXPECT_EQ(point.topMovement, 0.0f);
    }

    RockProfile weightless = DecomposedProfile();
    weightless->files.notes.Open(folder / "notes2.txt");
    weightless->layers.GAMMA[2] = {0.0f, 0.0f};
    weightless->layers.GAMMA[3] = {0.0f, 0.0f};
    EvaluateSlice(*weightless, 18.0f, 0.0f);
    EXPECT_EQ(weightless->slice.SIGVH, 0.0f);
    EXPECT_EQ(weightless->slice.QB, 0.0f);

    profile->files.notes.Close();
    weightless->files.notes.Close();
    const auto notes = engine::ReadRecords(folder / "notes.txt");
    const std::vector<std::string> expected{
        "",
        "     *** LAYER NO  2: DECOMPOSED ROCK WITHOUT BLOW COUNT (SPT N).",
        "         ITS SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO.",
        "",
        "     *** LAYER NO  2: DECOMPOSED ROCK WITHOUT ELASTIC MODULUS OF GRAVEL OR BLOW COUNTS.",
        "         THE LOADS OF ITS LOAD SETTLEMENT CURVE ARE TAKEN AS ZERO.",
    };
    EXPECT_EQ(notes, expected);
    const auto notes2 = engine::ReadRecords(folder / "notes2.txt");
    ASSERT_EQ(notes2.size(), 3u);
    EXPECT_EQ(notes2[1], "     *** LAYER NO  2: DECOMPOSED ROCK WITHOUT TOTAL UNIT WEIGHT.");
}

} // namespace
