#include "record_file.h"
#include "rock_profile.h"
#include "strong_rock.h"
#include "strong_rock_socket.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// The second diameter of a run started at 3 ft: stem 3.6 ft, DRATIO 1.2; socket diameter entered 2.5 ft
// (Ds = 3.0 ft). Strong rock (type 7): intact modulus 10,000 tons/ft^2, RQD 60 at the top and 70 at the bottom,
// base resistance at the tip QBTIP 600 tons. Tip depth 30 ft.
RockProfile StrongRockProfile(bool clayAbove)
{
    RockProfile profile;
    profile->cases.DIAM = 3.6f;
    profile->cases.DRATIO = 1.2f;
    if (clayAbove) {
        const int clay = profile.AddLayer(engine::kClay, 20.0f);
        profile->layerResults.ITLAY[clay] = engine::kClay;
        profile->layerResults.QSLAY[clay] = 100.0f;
    }
    const int rock = profile.AddLayer(engine::kStrongRockBoth, 40.0f);
    profile->layerResults.ITLAY[rock] = engine::kStrongRockBoth;
    profile->layerResults.QSLAY[rock] = clayAbove ? 400.0f : 0.0f;
    profile->layerResults.QBTIP = 600.0f;
    profile->layers.EROCK[rock] = {10000.0f, 10000.0f};
    profile->layers.RQD[rock] = {60.0f, 70.0f};
    profile->layers.DSOCK[rock] = {2.5f, 2.0f};
    profile->cases.IDTIP = rock;
    return profile;
}

// A layer of a hand-made profile over a strong-rock tip.
struct LayerSpec {
    int type;
    float bottom;
    float side;                  // QSLAY, tons
    engine::TopBot modulus{};    // EROCK, tons/ft^2
    engine::TopBot rqd{};
};

// The layers from the top down, the last one the tip layer; stem 3.6 ft at DRATIO 1.2, socket diameter entered
// 2.5 ft at the top of the tip layer (Ds = 3.0 ft), QBTIP 600 tons.
RockProfile LayeredProfile(std::initializer_list<LayerSpec> specs)
{
    RockProfile profile;
    profile->cases.DIAM = 3.6f;
    profile->cases.DRATIO = 1.2f;
    for (const LayerSpec& spec : specs) {
        const int i = profile.AddLayer(spec.type, spec.bottom);
        profile->layerResults.ITLAY[i] = spec.type;
        profile->layerResults.QSLAY[i] = spec.side;
        profile->layers.EROCK[i] = spec.modulus;
        profile->layers.RQD[i] = spec.rqd;
        profile->layers.DSOCK[i] = {2.5f, 2.0f};
        profile->cases.IDTIP = i;
    }
    profile->layerResults.QBTIP = 600.0f;
    return profile;
}

void ExpectRelative(float actual, float expected, float tolerance = 3e-5f)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance);
}

// Rock from the ground surface to the tip (IDTIP = 2): Zr = 0, Tr = 30, Ds = 2.5 x 1.2 = 3.0, L/D = 10.
//   RQDavg = 65: Em/Er = 0.17 + 0.5 x 0.03 = 0.185; Em = 1850 tons/ft^2; n = 288,000 / 1850 = 155.6757.
//   At L/D 10: I100 = 0.18, I5000 = 0.13; I = 0.18 - 55.6757 x 0.05 / 4900 = 0.1794319.
//   Qult = 600 + 0 - 0 = 600; wr = 600 I / (1850 x 9) = 0.006466014.
//   Point 1, r = 0.00018: Qb = 1850 x 9 x 0.00018 / I = 16.70272 tons;
//   S = 30 x Qb / (288,000 x 0.7854 x 9) + 0.00018 x 3 = 0.0007861402 ft = 0.009433682 in. No soil above:
//   the tip columns repeat the top ones.
//   From point 10 (r(10) = 0.0069198 > wr) on, Qb = Qult = 600 at S = 0.3388795 in.
TEST(StrongRock, RockFromTheSurfaceMatchesTheHandComputation)
{
    RockProfile profile = StrongRockProfile(false);
    engine::ComputeStrongRockSettlement(*profile, 30.0f, 3.6f);
    const auto& curve = profile->settlement.boundLines[0];
    ExpectRelative(curve[0].topLoad, 16.70272f);
    ExpectRelative(curve[0].topMovement, 0.009433682f);
    for (std::size_t k = 0; k < curve.size(); ++k) {
        EXPECT_EQ(curve[k].tipLoad, curve[k].topLoad) << k;
        EXPECT_EQ(curve[k].tipMovement, curve[k].topMovement) << k;
    }
    ExpectRelative(curve[8].topLoad, 428.0724f);
    for (std::size_t k = 9; k < curve.size(); ++k) {
        ExpectRelative(curve[k].topLoad, 600.0f);
        ExpectRelative(curve[k].topMovement, 0.3388795f);
    }
    EXPECT_FLOAT_EQ(profile->cases.DBASE, 3.0f);
}

// Clay from 0 to 20 ft (QSLAY 100 tons) over the rock: Zr = 20, Tr = 10, L/D = 3.333333.
//   I100 = 0.34 + 1.333333 x (0.255 - 0.34) / 2 = 0.2833333; I5000 = 0.33 - 1.333333 x 0.05 = 0.2633333;
//   I = 0.2833333 - 55.6757 x 0.02 / 4900 = 0.2831061. Qult = 600 + 400 - 100 = 900.
//   Point 1: Qb = 1850 x 9 x 0.00018 / I = 10.58614; S = 30 Qb / (288,000 x 0.7854 x 9) + 0.00054 = 0.0006960030.
//   Walk up the clay (L = 20, Qs = 100, DIAM 3.6, r0 = S / 3.6 = 0.0001933342), compression per load
//   20 / (0.7854 x 288,000 x 3.6^3) = 1.895286e-6:
//     pass 1: fb = 0.29 r0 / 0.001 = 0.05606691; Q1 = 10.58614 + 5.606691 = 16.19283;
//             rt = r0 + Q1 x 1.895286e-6 = 0.0002240217, ft = 0.06496629; Q2 = 10.58614 + 100 (fb + ft) / 2
//             = 16.63780, within 0.1 fb Qs of Q1: S1 = S + (rt - r0) x 3.6 = 0.0008064781 ft.
//     Qsa = 100 x S1 / 0.017 = 4.743989; top load = 10.58614 + 4.743989 = 15.33013 tons; top movement
//     S = 0.008352036 in.
//     pass 2: fb = 0.74 r0 / 0.001 = 0.1430673, Q1 = 24.89287, rt = 0.0002405094, ft = 0.1779769,
//             Q2 = 26.63835 (differs from Q1 by more than 1.430673): Q1 = 26.63835, rt = 0.0002438173,
//             ft = 0.1804248, Q2 = 26.76074: tip load 26.76074 tons,
//             tip movement S + (rt - r0) x 3.6 = 0.0008777423 ft = 0.01053291 in.
TEST(StrongRock, SoilAboveTheRockAddsItsSideResistance)
{
    RockProfile profile = StrongRockProfile(true);
    engine::ComputeStrongRockSettlement(*profile, 30.0f, 3.6f);
    const auto& curve = profile->settlement.boundLines[0];
    ExpectRelative(curve[0].topLoad, 15.33013f);
    ExpectRelative(curve[0].topMovement, 0.008352036f);
    ExpectRelative(curve[0].tipLoad, 26.76074f);
    ExpectRelative(curve[0].tipMovement, 0.01053291f);
    EXPECT_FLOAT_EQ(profile->layerResults.ZLAY[2], 20.0f);
    // Full side resistance of the clay (S1 beyond 0.017 ft) and the socket at its capacity: 100 + 900.
    ExpectRelative(curve[14].topLoad, 1000.0f);
    for (std::size_t k = 1; k < curve.size(); ++k) {
        EXPECT_GE(curve[k].topLoad, curve[k - 1].topLoad) << k;
        EXPECT_GE(curve[k].topMovement, curve[k - 1].topMovement) << k;
    }
}

// Clay, gravel (type 9, no modulus), clay, strong rock: the rock block is the run of layers of types 4 to 9
// that ends at the tip, here the strong rock alone, so the gravel higher up enters neither the socket length nor
// the averages (whose weights sum to one), and the curve equals that of the same profile with clay in place of
// the gravel (the gravel carries no side resistance of its own here).
TEST(StrongRock, RockBlockIsTheRunOfRockLayersAboveTheTip)
{
    RockProfile mixed = StrongRockProfile(false);
    RockProfile clay = StrongRockProfile(false);
    for (RockProfile* profile : {&mixed, &clay}) {
        engine::RunState& run = **profile;
        run.input.NLAYER = 1;
        const int types[] = {engine::kClay, profile == &mixed ? engine::kGravel : engine::kClay, engine::kClay,
                             engine::kStrongRockBoth};
        const float bottoms[] = {5.0f, 10.0f, 20.0f, 40.0f};
        const float sides[] = {10.0f, 10.0f, 100.0f, 400.0f};
        for (int k = 0; k < 4; ++k) {
            const int i = profile->AddLayer(types[k], bottoms[k]);
            run.layerResults.ITLAY[i] = types[k];
            run.layerResults.QSLAY[i] = sides[k];
            run.layers.EROCK[i] = {types[k] == engine::kGravel ? 0.0f : 10000.0f, 10000.0f};
            run.layers.RQD[i] = {60.0f, 70.0f};
            run.layers.DSOCK[i] = {2.5f, 2.0f};
        }
        run.cases.IDTIP = 5;
        engine::ComputeStrongRockSettlement(run, 30.0f, 3.6f);
    }
    const auto& a = mixed->settlement.boundLines[0];
    const auto& b = clay->settlement.boundLines[0];
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].topLoad, b[k].topLoad) << k;   // the gravel adds no side resistance (QSLAY equal)
        EXPECT_EQ(a[k].topMovement, b[k].topMovement) << k;
    }
}

// Gravel (5 ft, 10 tons of side resistance) over the clay: the walk through the gravel reads no curve of its
// own and takes the reading of its pass in the clay below it, never one left by an earlier case, so the next
// case with the same data gives the same curve, and the gravel adds its side resistance to the tip columns.
TEST(StrongRock, SecondCaseGivesTheSameCurveAsTheFirst)
{
    RockProfile profile = LayeredProfile({{engine::kGravel, 5.0f, 10.0f},
                                          {engine::kClay, 20.0f, 100.0f},
                                          {engine::kStrongRockBoth, 40.0f, 400.0f, {10000.0f, 10000.0f}, {60.0f, 70.0f}}});
    engine::ComputeStrongRockSettlement(*profile, 30.0f, 3.6f);
    const auto first = profile->settlement.boundLines[0];
    engine::ComputeStrongRockSettlement(*profile, 30.0f, 3.6f);
    const auto& second = profile->settlement.boundLines[0];
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(second[k].topLoad, first[k].topLoad) << k;
        EXPECT_EQ(second[k].tipLoad, first[k].tipLoad) << k;
        EXPECT_EQ(second[k].tipMovement, first[k].tipMovement) << k;
    }
    EXPECT_GT(first[0].tipLoad, first[0].topLoad);
}

// Clay 0-20 ft (QSLAY 100), weak rock 20-25 ft (type 6: Er 5000 tons/ft^2, RQD 40, QSLAY 150) and the strong
// rock of StrongRockProfile 25-40 ft (QSLAY 400), tip at 30 ft: both rock layers form the block.
//   Zr = 20, Tr = 10, weights 5/10 each: RQDavg = (40 + 65) / 2 = 52.5, Er = (5000 + 10,000) / 2 = 7500;
//   Em/Er = 0.14 + 0.25 x 0.03 = 0.1475, Em = 1106.25; n = 288,000 / Em = 260.3390;
//   L/D = 10 / 3: I100 = 0.2833333, I5000 = 0.2633333, I = I100 - 160.3390 x 0.02 / 4900 = 0.2826789.
//   Qult = 600 + 400 - 100 = 900. Point 1: Qb = 1106.25 x 9 x 0.00018 / I = 6.339921 tons,
//   S = 30 Qb / (288,000 x 0.7854 x 9) + 0.00054 = 0.0006334265 ft; the walk up the clay as in
//   SoilAboveTheRockAddsItsSideResistance gives top load 10.52504 tons at 0.007601119 in and tip load
//   20.81295 tons at 0.009297274 in. Last point: 100 + 900 = 1000 tons.
TEST(StrongRock, RockLayersOfOtherTypesAboveTheTipJoinTheBlockAverages)
{
    RockProfile profile = LayeredProfile({{engine::kClay, 20.0f, 100.0f},
                                          {engine::kWeakRock, 25.0f, 150.0f, {5000.0f, 5000.0f}, {40.0f, 40.0f}},
                                          {engine::kStrongRockBoth, 40.0f, 400.0f, {10000.0f, 10000.0f}, {60.0f, 70.0f}}});
    engine::ComputeStrongRockSettlement(*profile, 30.0f, 3.6f);
    const auto& curve = profile->settlement.boundLines[0];
    ExpectRelative(curve[0].topLoad, 10.52504f);
    ExpectRelative(curve[0].topMovement, 0.007601119f);
    ExpectRelative(curve[0].tipLoad, 20.81295f);
    ExpectRelative(curve[0].tipMovement, 0.009297274f);
    ExpectRelative(curve[14].topLoad, 1000.0f);
}

// An ignored bottom: the tip layer (by length) is the lower of two strong-rock layers, 30-50 ft, but the tip
// depth ZLAY(IDTIP) is 28 ft, inside the upper one (20-30 ft). QSLAY of the upper layer (400 tons) runs to its
// last slice at 30 ft (as when no result row of the case has its length in that layer), QSLAY of the tip
// (340 tons) to the tip at 28 ft.
//   The socket holds the rock side down to the tip only: Qult = 600 + 340 - 100 = 840 tons.
//   Zr = 20, Tr = 8, RQDavg 65, Er 10,000 (the tip layer's negative thickness weighs nothing), Em = 1850;
//   L/D = 8/3: I100 = 0.3116667, I5000 = 0.2966667, I = 0.3114962; wr = 840 I / (1850 x 9) = 0.01571513.
//   Point 1: Qb = 1850 x 9 x 0.00018 / I = 9.628 tons; with the clay walk: top load 14.17968 tons at
//   0.008067988 in. Last point: 100 + 840 = 940 tons.
TEST(StrongRock, SocketCapacityEndsAtTheTipDepth)
{
    RockProfile profile = LayeredProfile({{engine::kClay, 20.0f, 100.0f},
                                          {engine::kStrongRockBoth, 30.0f, 400.0f, {10000.0f, 10000.0f}, {60.0f, 70.0f}},
                                          {engine::kStrongRockBoth, 50.0f, 340.0f, {10000.0f, 10000.0f}, {60.0f, 70.0f}}});
    engine::ComputeStrongRockSettlement(*profile, 28.0f, 3.6f);
    const auto& curve = profile->settlement.boundLines[0];
    ExpectRelative(curve[0].topLoad, 14.17968f);
    ExpectRelative(curve[0].topMovement, 0.008067988f);
    ExpectRelative(curve[14].topLoad, 940.0f);
}

TEST(StrongRock, SiCurveIsInKilonewtonsAndMetres)
{
    RockProfile english = StrongRockProfile(true);
    RockProfile si = StrongRockProfile(true);
    si->input.UNITCODE = "SI";
    engine::ComputeStrongRockSettlement(*english, 30.0f, 3.6f);
    engine::ComputeStrongRockSettlement(*si, 30.0f, 3.6f);
    const auto& en = english->settlement.boundLines[0][0];
    const auto& metric = si->settlement.boundLines[0][0];
    ExpectRelative(metric.topLoad, en.topLoad * 8.896f);
    ExpectRelative(metric.tipLoad, en.tipLoad * 8.896f);
    ExpectRelative(metric.topMovement, en.topMovement / 12.0f / 3.2808f);
    ExpectRelative(metric.tipMovement, en.tipMovement / 12.0f / 3.2808f);
}

TEST(StrongRock, BlankSocketAndModulusNeitherDivideByZero)
{
    TestFolder folder;
    RockProfile profile = StrongRockProfile(true);
    profile->files.notes.Open(folder / "notes.txt");
    profile->layers.DSOCK[3] = {0.0f, 0.0f};
    profile->layers.EROCK[3] = {0.0f, 0.0f};
    engine::ComputeStrongRockSettlement(*profile, 30.0f, 3.6f);
    EXPECT_FLOAT_EQ(profile->cases.DBASE, 3.6f);
    const auto& curve = profile->settlement.boundLines[0];
    for (std::size_t k = 0; k < curve.size(); ++k) {
        EXPECT_TRUE(std::isfinite(curve[k].topLoad) && std::isfinite(curve[k].tipMovement)) << k;
        EXPECT_LE(curve[k].topLoad, 100.0f) << k; // only the clay above carries load
        if (k > 0) {
            EXPECT_GT(curve[k].topMovement, curve[k - 1].topMovement);
        }
    }
    profile->files.notes.Close();
    const auto notes = engine::ReadRecords(folder / "notes.txt");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1], "     *** LAYER NO  2: STRONG ROCK WITHOUT ELASTIC MODULUS FOR THE INTACT ROCK.");
}

// Spacing 2 ft, thickness 0.01 ft, Ds 3 ft: Ksp = (3 + 2/3) / (10 sqrt(1 + 300 x 0.01 / 2)) = 0.2318963.
// A blank spacing gives no base resistance and a note instead of a division by zero.
TEST(StrongRock, DiscontinuityFactorOfTheSocketBase)
{
    TestFolder folder;
    RockProfile profile = StrongRockProfile(false);
    profile->files.notes.Open(folder / "notes.txt");
    profile->layers.SPACE[2] = {1.0f, 3.0f};
    profile->layers.THICK[2] = {0.01f, 0.01f};
    ExpectRelative(engine::StrongRockDiscontinuityFactor(*profile, 2, 0.5f, 3.0f), 0.2318963f);
    profile->layers.SPACE[2] = {0.0f, 0.0f};
    EXPECT_EQ(engine::StrongRockDiscontinuityFactor(*profile, 2, 0.5f, 3.0f), 0.0f);
    EXPECT_EQ(engine::StrongRockDiscontinuityFactor(*profile, 2, 0.7f, 3.0f), 0.0f);
    profile->files.notes.Close();
    const std::vector<std::string> expected{"", "     *** LAYER NO  1: STRONG ROCK WITHOUT SPACING OF DISCONTINUITIES.",
                                            "         ITS BASE RESISTANCE IS TAKEN AS ZERO."};
    EXPECT_EQ(engine::ReadRecords(folder / "notes.txt"), expected);
}

// The method holds for spacings up to two socket diameters: s/Ds is taken at most 2 in the spacing term, the
// thickness term keeps the spacing entered. Ds 3 ft:
//   s 6 ft, thickness 0.01 ft (s/Ds 2, the limit): (3 + 2) / (10 sqrt(1 + 300 x 0.01 / 6)) = 0.4082483, no note;
//   s 9 ft: (3 + 2) / (10 sqrt(1 + 300 x 0.01 / 9)) = 0.4330127; s 999 ft: 5 / (10 sqrt(1.003003)) = 0.4992509;
//   s 2 ft at the top of the layer to 1,000,000 ft at its bottom, no thickness: (3 + 2/3) / 10 at the top, 0.5
//   half way down.
// The note names the layer, the larger spacing entered and the ratio used, once per layer and case.
TEST(StrongRock, SpacingBeyondTwoSocketDiametersTakesTheLargestRatio)
{
    struct Case {
        engine::TopBot spacing;
        float thickness;
        float t;
        float factor;
        bool noted;
    };
    const Case cases[] = {{{1.0f, 3.0f}, 0.01f, 0.5f, 0.2318963f, false},
                          {{6.0f, 6.0f}, 0.01f, 0.3f, 0.4082483f, false},
                          {{9.0f, 9.0f}, 0.01f, 0.3f, 0.4330127f, true},
                          {{999.0f, 999.0f}, 0.01f, 0.3f, 0.4992509f, true},
                          {{2.0f, 1.0e6f}, 0.0f, 0.0f, 0.3666667f, false},
                          {{2.0f, 1.0e6f}, 0.0f, 0.5f, 0.5f, true}};
    for (const Case& c : cases) {
        TestFolder folder;
        RockProfile profile = StrongRockProfile(false);
        profile->files.notes.Open(folder / "notes.txt");
        profile->layers.SPACE[2] = c.spacing;
        profile->layers.THICK[2] = {c.thickness, c.thickness};
        ExpectRelative(engine::StrongRockDiscontinuityFactor(*profile, 2, c.t, 3.0f), c.factor);
        engine::StrongRockDiscontinuityFactor(*profile, 2, c.t, 3.0f);
        profile->files.notes.Close();
        EXPECT_EQ(engine::ReadRecords(folder / "notes.txt").size(), c.noted ? 3u : 0u) << c.spacing.bot;
    }
}

// The note in SI: the spacing as entered in metres (9.8424 ft = 3 m).
TEST(StrongRock, SpacingNoteShowsTheSpacingAsEntered)
{
    TestFolder folder;
    RockProfile profile = StrongRockProfile(false);
    profile->input.UNITCODE = "SI";
    profile->files.notes.Open(folder / "notes.txt");
    profile->layers.SPACE[2] = {9.8424f, 6.5616f};
    engine::StrongRockDiscontinuityFactor(*profile, 2, 0.0f, 3.0f);
    profile->files.notes.Close();
    const std::vector<std::string> expected{
        "", "     *** LAYER NO  1: SPACING OF DISCONTINUITIES UP TO 0.300E+01 M, ABOVE 2 SOCKET DIAMETERS.",
        "         THE BASE RESISTANCE TAKES S/DS = 2, THE LARGEST RATIO OF THE METHOD."};
    EXPECT_EQ(engine::ReadRecords(folder / "notes.txt"), expected);
}

TEST(RockState, ANewCaseStartsAfreshButKeepsTheRunsLastSocketStrength)
{
    engine::RockState rock;
    rock.QSw = 5.0f;
    rock.weakRockModulusSum = 100.0f;
    rock.weakRockModulusCount = 2;
    rock.lengthWarned = rock.modulusRatioWarned = rock.diameterWarned = true;
    rock.missingNoted[3] = 7u;
    rock.spacingLimitNoted[3] = true;
    rock.lastSocketStrengthPsi = 900.0f;
    rock.StartCase();
    EXPECT_EQ(rock.QSw, 0.0f);
    EXPECT_EQ(rock.weakRockModulusCount, 0);
    EXPECT_EQ(rock.weakRockModulusSum, 0.0f);
    EXPECT_FALSE(rock.lengthWarned || rock.modulusRatioWarned || rock.diameterWarned);
    EXPECT_EQ(rock.missingNoted[3], 0u);
    EXPECT_FALSE(rock.spacingLimitNoted[3]);
    EXPECT_EQ(rock.lastSocketStrengthPsi, 900.0f);
}

} // namespace
