#include "record_file.h"
#include "rock_profile.h"
#include "test_folder.h"
#include "weak_rock.h"
#include "weak_rock_socket.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::RunState;

// Clay from 0 to 10 ft over weak rock from 10 to 40 ft: qu 400,000 psf, rough socket with closed joints
// (condition 1), slump 6.89 in, interface angle 30 degrees, socket diameter 3 ft, intact modulus
// 36,000 tons/ft^2 (500,000 psi), RQD 70. Proposed shaft length 30 ft.
RockProfile WeakRockProfile(int condition = 1)
{
    RockProfile profile;
    profile.AddLayer(engine::kClay, 10.0f);
    const int i = profile.AddLayer(engine::kWeakRock, 40.0f);
    engine::LayerState& layers = profile->layers;
    layers.QU[i] = {400000.0f, 400000.0f};
    layers.IFACE[i] = {condition, condition};
    layers.SLUMP[i] = {6.89f, 6.89f};
    layers.DELTR[i] = {30.0f, 30.0f};
    layers.DSOCK[i] = {3.0f, 3.0f};
    layers.EROCK[i] = {36000.0f, 36000.0f};
    layers.RQD[i] = {70.0f, 70.0f};
    profile->input.DGH = 30.0f;
    return profile;
}

void EvaluateSlice(RunState& run, float dz)
{
    run.slice.ILAY = 3;
    run.slice.dz = dz;
    engine::ComputeWeakRockSideResistance(run);
}

// A point of a 30 ft shaft at the slice settlement ratio 0.05.
engine::WeakRockPoint SlicePoint(int layer, float z, float dz, float stemDiameter, float meanIntactModulus)
{
    engine::WeakRockPoint point;
    point.layer = layer;
    point.z = z;
    point.dz = dz;
    point.shaftLength = 30.0f;
    point.stemDiameter = stemDiameter;
    point.meanIntactModulus = meanIntactModulus;
    point.settlementRatio = 0.05f;
    return point;
}

// The slice 5 ft into the rock (z = 15 ft):
//   zw = 10 (top of the weak rock); Ls = max(3, 15 - 10) = 5; Ds = 3; zc = min(40, (30 + 10) / 2) = 20.
//   M at slump 6.89: 0.96 + (20 - 13.12)(0.75 - 0.96) / 13.13 = 0.849962; sigma_n = 150 x 20 x M = 2549.886 psf.
//   Rough socket: fa0 = 0.5 qu = 200,000. Em/Ei (closed, RQD 70) = 0.7; reduction 0.8 + 0.2 x 0.2 / 0.5 = 0.88;
//   fa = 176,000 psf. Em = 36,000 x 0.7 = 25,200 tons/ft^2, Ep = 50.4e6 psf; n = sigma_n / qu = 0.006375.
//   lambda = 5/3, sqrt 1.290994; g = log10(288,000 / 25,200) = 1.057992;
//   Omega = 1.14 x 1.290994 - 0.44 - 0.05 x 0.290994 x g = 1.016340;
//   Gamma = 0.37 x 1.290994 + 0.13 - 0.15 x 0.290994 x g = 0.561487.
//   wt = 0.05 x 3 = 0.15 ft; Theta = Ep Omega wt / (3.1416 x 5 x fa x Gamma) = 4.949795 > n:
//   Kf = n + (Theta - n)(1 - n) / (Theta - 2n + 1) = 0.833707; fs = Kf fa = 146,732.4 psf.
//   c = 2 x 25,200 x 0.641592 x (5/3)/(8/3) x [200 x (8/3)(1.290994 - 1.016340) / (957.5597 x 5 x Gamma)]^0.67
//     = 2876.714; qb = min(2.5 qu, 20.88 x (304.8 x 0.15)^0.67 x c) = min(1e6, 777,854.3) = 777,854.3 psf;
//   QB = 0.7854 x 9 x qb / 2000 = 2749.171 tons.
TEST(WeakRock, SliceResistanceOfARoughSocketMatchesTheHandComputation)
{
    RockProfile profile = WeakRockProfile(1);
    EvaluateSlice(*profile, 5.0f);
    EXPECT_NEAR(profile->slice.SIGVH, 146732.4f, 146732.4f * 2e-5f);
    EXPECT_NEAR(profile->slice.QB, 2749.171f, 2749.171f * 2e-5f);
    EXPECT_EQ(profile->rock.weakRockModulusCount, 1);
}

// Smooth socket with closed joints (condition 2), same slice: fa0 = alpha qu tan(30) / 0.5773519 with
// alpha at sigma_n/pa = 1.205221 and qu beyond the last column: 0.066 + 0.205221 x (0.1 - 0.066) = 0.072978;
// fa0 = 29,191.00; fa = 0.88 fa0 = 25,688.08 psf, which the slice reports. The base does not depend on the
// interface: QB = 2749.171 tons as above. Condition 4 (open joints): Em/Ei = 0.3, reduction 0.7, fa = 20,433.70.
TEST(WeakRock, SmoothSocketsReportThePeakSideResistance)
{
    RockProfile closed = WeakRockProfile(2);
    EvaluateSlice(*closed, 5.0f);
    EXPECT_NEAR(closed->slice.SIGVH, 25688.08f, 0.1f);
    EXPECT_NEAR(closed->slice.QB, 2749.171f, 2749.171f * 2e-5f);

    RockProfile open = WeakRockProfile(4);
    EvaluateSlice(*open, 5.0f);
    EXPECT_NEAR(open->slice.SIGVH, 0.7f * 29191.00f, 0.1f);
}

// Slices of WeakRockProfile with one change each, at the settlement ratio 0.05 (wt = 0.15 ft); the hand
// computations follow the one above (sigma_n 2549.886 psf, Omega 1.016340, Gamma 0.561487 unless said).
struct SliceCase {
    const char* what;
    int condition;
    float qu;          // psf
    float shaftLength; // DGH, ft
    float rockBottom;  // ZBOT of the weak rock, ft
    float modulus;     // Ei, tons/ft^2
    float dz;          // ft below the top of the rock
    float side;        // SIGVH, psf
    float base;        // QB, tons
};

TEST(WeakRock, SliceCasesAtTheEdgesOfTheMethod)
{
    const SliceCase cases[] = {
        // qu 200,000: fa = 88,000, n = 0.01274943, Theta = 9.899591, Kf = 0.9103683, fs = 80,112.41;
        // qb = min(2.5 qu, 777,854.3) = 500,000 psf, QB = 0.7854 x 9 x 500,000 / 2000 = 1767.15 tons.
        {"base capped at 2.5 qu", 1, 200000.0f, 30.0f, 40.0f, 36000.0f, 5.0f, 80112.41f, 1767.15f},
        // qu 2000: n = sigma_n / qu = 1.274943 is taken as 1 (above 1 the softening law gives Kf above 1, a
        // zero divisor at Theta = 2n - 1 and negative values up to Theta = n^2); fa = 880, Theta = 989.96,
        // Kf = 1, fs = fa; qb = 2.5 qu = 5000, QB = 17.6715 tons.
        {"softening parameter above 1", 1, 2000.0f, 30.0f, 40.0f, 36000.0f, 5.0f, 880.0f, 17.6715f},
        // DGH 110: zc = min(40, (110 + 10) / 2) = 40; M beyond the last row (39.37) at slump 6.89 = 0.65,
        // sigma_n = 150 x 40 x 0.65 = 3900, sigma_n / pa = 1.843361; alpha beyond the last column:
        // 0.066 + 0.843361 x 0.034 = 0.09467428; fa = 0.88 x alpha x qu x tan(30 deg) / 0.5773519 = 33,325.35.
        {"concrete depth at most 40 ft", 2, 400000.0f, 110.0f, 200.0f, 36000.0f, 5.0f, 33325.35f, 2749.171f},
        // Rough socket with open joints: Em/Ei 0.3, reduction 0.7, fa = 140,000, Em = 10,800, g = 1.425969,
        // Omega = 1.010986, Gamma = 0.5454256, Theta = 2.730900 > n = 0.006374714: Kf = 0.7344671,
        // fs = 102,825.4; c = 1273.452, qb = 344,337.3, QB = 1216.991 tons.
        {"rough socket with open joints", 3, 400000.0f, 30.0f, 40.0f, 36000.0f, 5.0f, 102825.4f, 1216.991f},
        // Ei 100, slice 48 ft into rock 10-60 ft, DGH 60: Ls = 48, lambda 16, g = log10(288,000 / 70) = 3.614,
        // Omega = 3.577856, Gamma = -0.01643250: no base; the side factor would turn the mobilized side
        // negative (Theta = -0.1722795, fs = -30,321 psf) and is taken as zero.
        {"Gamma below zero", 1, 400000.0f, 60.0f, 60.0f, 100.0f, 48.0f, 0.0f, 0.0f},
    };
    for (const SliceCase& c : cases) {
        RockProfile profile = WeakRockProfile(c.condition);
        profile->layers.QU[3] = {c.qu, c.qu};
        profile->layers.EROCK[3] = {c.modulus, c.modulus};
        profile->layers.ZBOT[3] = c.rockBottom;
        profile->input.DGH = c.shaftLength;
        EvaluateSlice(*profile, c.dz);
        EXPECT_NEAR(profile->slice.SIGVH, c.side, c.side * 2e-5f) << c.what;
        EXPECT_NEAR(profile->slice.QB, c.base, c.base * 2e-5f) << c.what;
    }
}

// Weak rock from the ground surface: the socket top zw is 0 and the full socket length the shaft length.
TEST(WeakRock, RockFromTheGroundSurfaceStartsTheSocketThere)
{
    RockProfile profile;
    const int i = profile.AddLayer(engine::kWeakRock, 40.0f);
    profile->layers.DSOCK[i] = {3.0f, 3.0f};
    const engine::WeakRockSocket socket = engine::EvaluateWeakRockSocket(*profile, SlicePoint(i, 5.0f, 5.0f, 3.0f, 0.0f));
    EXPECT_EQ(socket.top, 0.0f);
    EXPECT_EQ(socket.length, 5.0f);
    EXPECT_EQ(socket.fullLength, 30.0f);
}

// The socket 1 ft into the rock (z = 11 ft) for the second diameter of a run started at 3 ft: stem 4.5 ft,
// DRATIO 1.5, slice settlement ratio.
engine::WeakRockSocket FirstFootOfRock(engine::TopBot socketDiameter)
{
    RockProfile profile = WeakRockProfile();
    profile->layers.DSOCK[3] = socketDiameter;
    profile->cases.DIAM = 4.5f;
    profile->cases.DRATIO = 1.5f;
    return engine::EvaluateWeakRockSocket(*profile, SlicePoint(3, 11.0f, 1.0f, 4.5f, 36000.0f));
}

TEST(WeakRock, SocketLengthNeverFallsBelowTheBottomLineSocketDiameter)
{
    const engine::WeakRockSocket socket = FirstFootOfRock({2.0f, 4.0f});
    EXPECT_FLOAT_EQ(socket.length, 4.0f); // the bottom line, not scaled by DRATIO
    EXPECT_FLOAT_EQ(socket.diameter, (2.0f + 1.0f / 30.0f * 2.0f) * 1.5f);
    EXPECT_FLOAT_EQ(socket.top, 10.0f);
    EXPECT_FLOAT_EQ(socket.fullLength, 20.0f);
}

TEST(WeakRock, BlankSocketDiameterFollowsTheStemOfEveryDiameter)
{
    const engine::WeakRockSocket socket = FirstFootOfRock({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(socket.diameter, 4.5f);
    EXPECT_FLOAT_EQ(socket.length, 4.5f);
    EXPECT_GT(socket.mobilizedSide, 0.0f);
    EXPECT_GT(socket.baseLoad, 0.0f);
}

// First point of the curve: tip at 30 ft, rk = 0.00009, wt = 0.00027 ft; Ls = 30 - 10 = 20, lambda = 20/3;
// zc = min(40, 30 - 20/2) = 20, so sigma_n, fa and n as in the slice above; Em = 36,000 x 0.7 (the tip's Ei).
//   Omega = 1.14 x 2.581989 - 0.44 - 0.05 x 1.581989 x g = 2.419781; Gamma = 0.37 x 2.581989 + 0.13
//   - 0.15 x 1.581989 x g = 0.834276; Theta = 50.4e6 x Omega x 0.00027 / (3.1416 x 20 x 176,000 x Gamma)
//   = 0.003569 <= n, so Kf = Theta and fs = 628.1735 psf.
//   c = 2 x 25,200 x 0.641592 x (20/3)/(23/3) x [200 (23/3)(2.581989 - Omega) / (957.5597 x 20 x Gamma)]^0.67
//     = 1728.892; qb = 20.88 x (304.8 x 0.00027)^0.67 x c = 6773.330 psf; Qb = 0.7854 x 9 x qb = 47,877.96 lb.
//   Side: min(2000 x 900, 2000 x 50 + 3.1416 x 3 x 20 x fs) = 218,408.19 lb.
//   P = (218,408.19 + 47,877.96) / 2000 = 133.1431 tons;
//   movement = 0.00027 + (30 - 20) x P / (288,000 x 0.7854 x 9) = 0.00092402 ft = 0.0110883 in.
TEST(WeakRock, SettlementCurveMatchesTheHandComputationAndRises)
{
    RockProfile profile = WeakRockProfile();
    profile->cases.IDTIP = 3;
    profile->layerResults.QSLAY[3] = 900.0f;
    profile->rock.QSw = 50.0f;
    engine::ComputeWeakRockSettlement(*profile, 30.0f, 3.0f);
    const auto& curve = profile->settlement.boundLines[0];
    EXPECT_NEAR(curve[0].topLoad, 133.1431f, 133.1431f * 2e-5f);
    EXPECT_NEAR(curve[0].topMovement, 0.0110883f, 0.0110883f * 2e-5f);
    for (std::size_t k = 1; k < curve.size(); ++k) {
        EXPECT_GT(curve[k].topMovement, curve[k - 1].topMovement) << k;
        EXPECT_GE(curve[k].topLoad, curve[k - 1].topLoad) << k;
        EXPECT_EQ(curve[k].tipLoad, 0.0f);
        EXPECT_EQ(curve[k].tipMovement, 0.0f);
    }
    // The side load never exceeds the shaft's ultimate side resistance.
    EXPECT_LE(curve[14].topLoad, 900.0f + 0.7854f * 9.0f * 1.0e6f / 2000.0f);
    EXPECT_FLOAT_EQ(profile->layerResults.ZLAY[2], 10.0f);
}

// A design-load search leaves DGH at the middle of the last weak-rock layer it evaluated; the curve is the
// case's own, at the length it is given.
TEST(WeakRock, SettlementIsAtTheCasesOwnLength)
{
    RockProfile own = WeakRockProfile();
    RockProfile leftOver = WeakRockProfile();
    leftOver->input.DGH = 25.0f;
    for (RockProfile* profile : {&own, &leftOver}) {
        (*profile)->cases.IDTIP = 3;
        (*profile)->layerResults.QSLAY[3] = 900.0f;
        (*profile)->rock.QSw = 50.0f;
        engine::ComputeWeakRockSettlement(**profile, 30.0f, 3.0f);
    }
    for (std::size_t k = 0; k < engine::kSettlementPoints; ++k) {
        EXPECT_EQ(leftOver->settlement.boundLines[0][k].topLoad, own->settlement.boundLines[0][k].topLoad);
        EXPECT_EQ(leftOver->settlement.boundLines[0][k].topMovement, own->settlement.boundLines[0][k].topMovement);
    }
}

TEST(WeakRock, SiCurveIsInKilonewtonsAndMetres)
{
    RockProfile english = WeakRockProfile();
    RockProfile si = WeakRockProfile();
    si->input.UNITCODE = "SI";
    si->input.IUNIT = 2;
    si->layers.SLUMP[3] = {6.89f * 25.4f / 1000.0f, 6.89f * 25.4f / 1000.0f};
    for (RockProfile* profile : {&english, &si}) {
        (*profile)->cases.IDTIP = 3;
        (*profile)->layerResults.QSLAY[3] = 900.0f;
        (*profile)->rock.QSw = 50.0f;
        engine::ComputeWeakRockSettlement(**profile, 30.0f, 3.0f);
    }
    const auto& en = english->settlement.boundLines[0][0];
    const auto& metric = si->settlement.boundLines[0][0];
    EXPECT_NEAR(metric.topLoad, en.topLoad * 8.896f, en.topLoad * 8.896f * 1e-5f);
    EXPECT_NEAR(metric.topMovement, en.topMovement / 12.0f / 3.2808f, en.topMovement * 1e-5f);
}

class WeakRockFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        profile->files.notes.Open(folder / "notes.txt");
        profile->files.report.Open(folder / "report.txt");
    }
    std::vector<std::string> Records(engine::RecordFile& file)
    {
        const std::string path = file.Path();
        file.Close();
        return engine::ReadRecords(path);
    }
    static std::vector<std::string> Records(const engine::RecordList& list) { return list.records; }
    static long Count(const std::vector<std::string>& records, const std::string& text)
    {
        return std::count_if(records.begin(), records.end(),
                             [&](const std::string& r) { return r.find(text) != std::string::npos; });
    }

    TestFolder folder;
    RockProfile profile = WeakRockProfile();
};

// A 1.5 ft socket below a shaft tip 2 ft into the rock: Lf / Ds = 2 / 1.5 <= 2 and Ds < 1.64 ft on every
// slice; an intact modulus of 100,000 tons/ft^2 gives Ec/Em = 288,000 / 70,000 = 4.11 < 10.
TEST_F(WeakRockFiles, RangeWarningsReachTheMessageFileOncePerKindAndTheNotesEveryTime)
{
    profile->input.DGH = 12.0f;
    profile->layers.DSOCK[3] = {1.5f, 1.5f};
    profile->layers.EROCK[3] = {100000.0f, 100000.0f};
    EvaluateSlice(*profile, 1.0f);
    EvaluateSlice(*profile, 2.0f);
    const auto notes = Records(profile->files.notes);
    const auto messages = Records(profile->files.rockMessages);
    EXPECT_EQ(Count(notes, "WARNING MESSAGE"), 6);
    EXPECT_EQ(Count(messages, "WARNING MESSAGE"), 3);
    const std::vector<std::string> expected{
        "                     WARNING MESSAGE                ",
        "   ------------------------------------------------------------",
        "                SOCKET LENGTH/SOCKET DIAMETER =      1.33",
        "     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0",
        "",
        "",
        "                     WARNING MESSAGE                ",
        "   ------------------------------------------------------------",
        "                         Ec/Em =      4.11",
        "     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0",
        "",
        "",
        "                     WARNING MESSAGE                ",
        "   ------------------------------------------------------------",
        "                         Diameter (FT) =      1.50",
        "     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft",
        "     AND LESS THAN 1.53 m or 5 ft.",
        "",
        "",
    };
    EXPECT_EQ(messages, expected);
}

TEST_F(WeakRockFiles, RangeLimitsWarnOnlyWhereTheMethodSaysSo)
{
    // Ds exactly 5 ft; Lf / Ds = 10; Ls / Ds exactly 20 at 100 ft into the rock.
    profile->layers.ZBOT[3] = 200.0f;
    profile->layers.DSOCK[3] = {5.0f, 5.0f};
    profile->input.DGH = 110.0f;
    profile->layers.EROCK[3] = {1000.0f, 1000.0f}; // Ec/Em = 288,000 / 700 = 411
    EvaluateSlice(*profile, 100.0f);
    EXPECT_TRUE(Records(profile->files.rockMessages).empty());
    // Lf / Ds exactly 2 warns.
    RockProfile second = WeakRockProfile();
    second->layers.DSOCK[3] = {5.0f, 5.0f};
    second->layers.EROCK[3] = {1000.0f, 1000.0f};
    second->input.DGH = 20.0f;
    EvaluateSlice(*second, 1.0f);
    EXPECT_EQ(Count(Records(second->files.rockMessages), "SOCKET LENGTH/SOCKET DIAMETER =      2.00"), 1);
}

TEST_F(WeakRockFiles, MissingStrengthOrModulusGivesZeroResistanceAndOneNotePerLayer)
{
    profile->layers.QU[3] = {0.0f, 0.0f};
    EvaluateSlice(*profile, 1.0f);
    EXPECT_EQ(profile->slice.SIGVH, 0.0f);
    EXPECT_EQ(profile->slice.QB, 0.0f);
    EvaluateSlice(*profile, 2.0f);

    RockProfile noModulus = WeakRockProfile();
    noModulus->files.notes.Open(folder / "notes2.txt");
    noModulus->layers.EROCK[3] = {0.0f, 0.0f};
    EvaluateSlice(*noModulus, 1.0f);
    EXPECT_EQ(noModulus->slice.SIGVH, 0.0f); // rough socket: the mobilized side rests on the modulus
    EXPECT_EQ(noModulus->slice.QB, 0.0f);
    EXPECT_EQ(noModulus->rock.weakRockModulusCount, 1); // every slice enters the mean, a blank one as zero
    EXPECT_EQ(noModulus->rock.weakRockModulusSum, 0.0f);
    noModulus->layers.IFACE[3] = {2, 2};
    EvaluateSlice(*noModulus, 2.0f);
    EXPECT_NEAR(noModulus->slice.SIGVH, 25688.08f, 0.1f); // smooth: the peak, which needs no modulus

    const auto notes = Records(profile->files.notes);
    EXPECT_EQ(Count(notes, "*** LAYER NO  2: WEAK ROCK WITHOUT UNIAXIAL COMPRESSION STRENGTH OF ROCK."), 1);
    const auto notes2 = Records(noModulus->files.notes);
    EXPECT_EQ(Count(notes2, "*** LAYER NO  2: WEAK ROCK WITHOUT ELASTIC MODULUS FOR THE INTACT ROCK."), 1);
    EXPECT_EQ(Count(notes2, "ITS MOBILIZED SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO."), 1);
}

// Weak rock 20-40 ft without a modulus below the weak rock of WeakRockProfile (10-20 ft): every slice adds
// its Ei to the case's mean, a blank one as zero, so after ten slices of 36,000 tons/ft^2 the first slice of the
// lower layer works with Em = 360,000 / 11 x 0.7; the lower layer is named in the run notes.
TEST_F(WeakRockFiles, BlankModulusBelowAGivenOneEntersTheMeanAsZero)
{
    profile->layers.ZBOT[3] = 20.0f;
    const int lower = profile.AddLayer(engine::kWeakRock, 40.0f);
    profile->layers.QU[lower] = profile->layers.QU[3];
    profile->layers.IFACE[lower] = profile->layers.IFACE[3];
    profile->layers.SLUMP[lower] = profile->layers.SLUMP[3];
    profile->layers.DELTR[lower] = profile->layers.DELTR[3];
    profile->layers.DSOCK[lower] = profile->layers.DSOCK[3];
    profile->layers.RQD[lower] = profile->layers.RQD[3];
    for (int dz = 1; dz <= 10; ++dz)
        EvaluateSlice(*profile, static_cast<float>(dz));
    profile->slice.ILAY = lower;
    profile->slice.dz = 1.0f;
    engine::ComputeWeakRockSideResistance(*profile);
    EXPECT_EQ(profile->rock.weakRockModulusCount, 11);
    EXPECT_FLOAT_EQ(profile->rock.weakRockModulusSum, 360000.0f);

    const engine::WeakRockSocket expected =
        engine::EvaluateWeakRockSocket(*profile, SlicePoint(lower, 21.0f, 1.0f, 3.0f, 360000.0f / 11.0f));
    EXPECT_FLOAT_EQ(expected.massModulus, 360000.0f / 11.0f * 0.7f);
    EXPECT_FLOAT_EQ(profile->slice.SIGVH, expected.mobilizedSide);
    EXPECT_FLOAT_EQ(profile->slice.QB, expected.baseLoad / 2000.0f);

    const auto notes = Records(profile->files.notes);
    EXPECT_EQ(Count(notes, "*** LAYER NO  3: WEAK ROCK WITHOUT ELASTIC MODULUS FOR THE INTACT ROCK."), 1);
    EXPECT_EQ(Count(notes, "ITS SLICES ENTER THE MEAN MODULUS OF THE SOCKET AS ZERO."), 1);
    EXPECT_EQ(Count(notes, "LAYER NO  2"), 0);
}

TEST_F(WeakRockFiles, SettlementWritesItsHeading)
{
    profile->cases.IDTIP = 3;
    engine::ComputeWeakRockSettlement(*profile, 30.0f, 3.0f);
    const std::vector<std::string> expected{
        "", "", "                      LOAD SETTLEMENT RELATIONSHIP      ",
        "               ------------------------------------------   "};
    EXPECT_EQ(Records(profile->files.report), expected);
}

} // namespace
