#include "engine_run_support.h"
#include "list_directed.h"
#include "tz_data_listing.h"
#include "tz_load_settlement.h"
#include "tz_run.h"
#include "tz_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using engine::SettlementPoint;

// A clay layer from the surface to 10 ft with 1 tsf (13.8889 psi) at every slice; a 1-ft (12-in) shaft with
// its tip at 2 ft (L = 24 in, N = 2, s = 12 in), QB = 10 tons (Qmax = 20000 lb), E = 4.0E6 psi.
void SetUpTwoSegmentClayCase(TzRun& run)
{
    run.AddLayer(engine::kClay, 0.0f, 10.0f, 1.0f, 1.0f);
    run.SetCase(1.0f, 2.0f, 10.0f);
}

TEST(TzLoadSettlement, TopLoadAndMovementAgreeWithAHandComputation)
{
    // EA = 4.0E6 x 0.7854 x 12^2 = 452390400 lb; every t-z point has tmax = 13.8889 psi; clay trend t-z curve
    // (0.012 in, 7.0833 psi), (0.024, 10.0000), ...; clay trend q-w curve: (0.06 in, 7900 lb), ..., (0.48, 19000),
    // (0.6, 19400). Segment 2 has its middle at 18 in, segment 3 (the head segment) at 6 in, above the first
    // point at 12 in, so it reads the first curve.
    //
    // Step 4, wt = 0.005 in: Qt = 7900 x 0.005 / 0.06 = 658.333 lb.
    //   Segment 2, wb = 0.005: iteration 1 at wm = 0.005: f = 7.0833 x 0.005 / 0.012 = 2.95139 psi,
    //   S = 3.1416 x 12 x 12 x f = 1335.180 lb, wm' = 0.005 + (2 x 658.333 + 1335.18 / 2) x 3 / EA = 0.00501316;
    //   |wm' - wm| > 0.00001, so iteration 2 at wm = 0.00501316: f = 2.95916, S = 1338.694, Pt = 1997.027,
    //   c = 12 x (658.333 + 669.347) / EA = 3.52177E-5, wtop = 0.00503522, wm' = 0.00501317: settled.
    //   Segment 3, wb = 0.00503522, Pb = 1997.027: iteration 1 f = 2.97218, iteration 2 at wm = 0.00506616:
    //   f = 2.99044, S = 1352.848, Pt = 3349.875 lb, c = 7.09153E-5, wtop = 0.00510613 in: settled.
    // Step 12, wt = 0.5 in: Qt = 19000 + (0.5 - 0.48) / 0.12 x 400 = 19066.667 lb. Every movement lies beyond
    //   the clay curve's last point (0.24 in), so f = 0.835 x 13.8889 = 11.5972 psi and S = 5246.472 lb in both
    //   segments. Segment 2: Pt = 24313.139, c = 12 x 21690.103 / EA = 5.75341E-4; segment 3: Pt = 29559.611,
    //   c = 12 x 26936.375 / EA = 7.14508E-4; head movement 0.5 + 5.75341E-4 + 7.14508E-4 = 0.50128985 in.
    TzRun run;
    SetUpTwoSegmentClayCase(run);
    run->cases.ID2 = 1;
    engine::ComputeTzLoadSettlement(*run, 1);
    ASSERT_EQ(run->status, 0);
    const auto& table = run->settlement.boundLines[0];
    EXPECT_NEAR(table[3].topLoad, 3349.875f / 2000.0f, 2e-6f);
    EXPECT_NEAR(table[3].topMovement, 0.00510613f, 1e-8f);
    EXPECT_NEAR(table[3].tipLoad, 658.333f / 2000.0f, 1e-6f);
    EXPECT_FLOAT_EQ(table[3].tipMovement, 0.005f);
    EXPECT_NEAR(table[11].topLoad, 29559.611f / 2000.0f, 2e-5f);
    EXPECT_NEAR(table[11].topMovement, 0.50128985f, 1e-7f);
    EXPECT_NEAR(table[11].tipLoad, 19066.667f / 2000.0f, 2e-5f);

    // The report holds the bound line's table in tons and inches.
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    ASSERT_EQ(report.size(), 21u);
    EXPECT_EQ(report[2], "        RESULT FROM TREND (AVERAGED) LINE");
    EXPECT_EQ(report[4], "        TOP  LOAD     TOP MOVEMENT       TIP LOAD      TIP  MOVEMENT");
    EXPECT_EQ(report[5], "           TON             IN.              TON            IN.");
    EXPECT_EQ(report[17], "       0.1478E+02      0.5013E+00      0.9533E+01      0.5000E+00");
    EXPECT_FALSE(run->files.tzDiam.IsOpen());

    // The working listing of step 12: its tip, then per segment the bottom node and the middle (depth, unit
    // transfer, side load, load at the middle, compression, last middle movement), then the head.
    engine::WriteTzDataListing(*run);
    const std::vector<std::string> listing = TzRun::Records(engine::kTzDataFile);
    const std::vector<std::string> step12 = {
        "1",
        "",
        "",
        "",
        "        ASSUMED TIP MOVEMENT        TIP   LOAD",
        "                 IN.                    TON",
        "             0.5000E+00             0.1907E+05",
        "",
        "",
        "",
        "     DEPTH   LOAD     LOAD      TOTAL      AVG     COMP       TOTAL     AVG",
        "           TRANSFER   INCR      LOAD       LOAD    OF INCR    MVMNT     MVMNT",
        "      IN.   PSI        TON       TON        TON     IN.        IN.       IN.",
        "     24.00                    0.191E+05                     0.500E+00",
        "     18.00    11.60 0.525E+04           0.217E+05 0.575E-03           0.500E+00",
        "     12.00                    0.243E+05                     0.501E+00",
        "      6.00    11.60 0.525E+04           0.269E+05 0.715E-03           0.501E+00",
        "      0.00                    0.296E+05                     0.501E+00",
    };
    const std::size_t at = FindRecords(listing, {step12[4], step12[5], step12[6]});
    ASSERT_LT(at, listing.size());
    EXPECT_EQ(std::vector<std::string>(listing.begin() + static_cast<std::ptrdiff_t>(at) - 4,
                                       listing.begin() + static_cast<std::ptrdiff_t>(at) + 14),
              step12);
    EXPECT_EQ(listing.back(), "1");
}

struct ProfileCase {
    std::string name;
    void (*build)(TzRun&);
    bool softens; // clay side transfer past its peak: the head load may dip at the last steps
};

class BoundLines : public testing::TestWithParam<ProfileCase> {};

TEST_P(BoundLines, GiveLoadSettlementCurvesThatRiseWithMovement)
{
    TzRun run;
    GetParam().build(run);
    run.SetCase(3.0f, 40.0f, 100.0f);
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);
    EXPECT_EQ(run->cases.ID2, 3);
    const auto& lines = run->settlement.boundLines;
    for (std::size_t line = 0; line < 3; ++line) {
        float peak = 0.0f;
        for (std::size_t k = 1; k < 15; ++k) {
            const SettlementPoint& before = lines[line][k - 1];
            const SettlementPoint& point = lines[line][k];
            EXPECT_GT(point.topMovement, before.topMovement) << "line " << line + 1 << " step " << k + 1;
            EXPECT_GT(point.topMovement, point.tipMovement);
            EXPECT_GT(point.tipLoad, before.tipLoad);
            peak = std::max(peak, before.topLoad);
            if (!GetParam().softens || k < 12)
                EXPECT_GT(point.topLoad, before.topLoad) << "line " << line + 1 << " step " << k + 1;
            else // the side transfer falls at most from the peak to the end of the clay curve (0.75 / 0.89)
                EXPECT_GT(point.topLoad, 0.84f * peak) << "line " << line + 1 << " step " << k + 1;
        }
    }
    // Before the clay curves soften, the upper bound carries more than the trend and the trend more than the
    // lower bound at every tip movement.
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_GT(lines[1][k].topLoad, lines[0][k].topLoad) << "step " << k + 1;
        EXPECT_GT(lines[0][k].topLoad, lines[2][k].topLoad) << "step " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, BoundLines,
    testing::Values(ProfileCase{"Sand",
                                [](TzRun& run) {
                                    run.AddLayer(engine::kSand, 0.0f, 30.0f, 0.2f, 0.9f);
                                    run.AddLayer(engine::kSand, 30.0f, 60.0f, 1.0f, 1.5f);
                                },
                                false},
                    ProfileCase{"Clay",
                                [](TzRun& run) {
                                    run.AddLayer(engine::kClay, 0.0f, 30.0f, 0.4f, 0.6f);
                                    run.AddLayer(engine::kClay, 30.0f, 60.0f, 0.7f, 0.9f);
                                },
                                true},
                    ProfileCase{"Mixed",
                                [](TzRun& run) {
                                    run.AddLayer(engine::kSand, 0.0f, 20.0f, 0.2f, 0.6f);
                                    run.AddLayer(engine::kClay, 20.0f, 40.0f, 0.7f, 0.9f);
                                    run.AddLayer(engine::kGravellySand, 40.0f, 60.0f, 1.0f, 1.2f);
                                },
                                false}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return info.param.name; });

TEST(TzLoadSettlement, EveryBoundLineGivesTheSameResultWhicheverRunsFirst)
{
    // The lines in turn share the case's t-z model and solver; a line alone sets up its own.
    TzRun afterTrend;
    SetUpTwoSegmentClayCase(afterTrend);
    engine::RunTzLoadSettlement(*afterTrend);
    for (int32_t line : {2, 3}) {
        TzRun alone;
        SetUpTwoSegmentClayCase(alone);
        alone->cases.ID2 = line;
        engine::ComputeTzLoadSettlement(*alone, line);
        const auto index = static_cast<std::size_t>(line - 1);
        for (std::size_t k = 0; k < 15; ++k) {
            EXPECT_EQ(alone->settlement.boundLines[index][k].topLoad,
                      afterTrend->settlement.boundLines[index][k].topLoad);
            EXPECT_EQ(alone->settlement.boundLines[index][k].topMovement,
                      afterTrend->settlement.boundLines[index][k].topMovement);
        }
    }
    // The hand-over keeps feet and tons for the stages after the t-z method.
    EXPECT_EQ(afterTrend->cases.DBASE, 1.0f);
    EXPECT_EQ(afterTrend->tzHandOver.tipBaseResistance, 10.0f);
}

struct TipCheckCase {
    std::string name;
    int32_t deepestType;
    float tipFt;
    int32_t status;
};

class TipDepthCheck : public testing::TestWithParam<TipCheckCase> {};

TEST_P(TipDepthCheck, Status4OnlyForATipBelowADeepestLayerThatIsNotSand)
{
    const TipCheckCase& c = GetParam();
    TzRun run;
    run.AddLayer(engine::kSand, 0.0f, 5.0f, 0.3f, 0.3f);
    run.AddLayer(c.deepestType, 5.0f, 10.0f, 0.5f, 0.5f); // last slice at 10 ft = 120 in
    run.SetCase(1.0f, c.tipFt, 10.0f);
    engine::RunTzLoadSettlement(*run);
    EXPECT_EQ(run->status, c.status);
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    const std::vector<std::string> notes = TzRun::Records(run->files.notes);
    if (c.status == 4) {
        const std::vector<std::string> warning = {
            "", std::string(29, ' ') + "**** WARNING ****",
            "     THE VALUE OF X = 0.13E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE"};
        EXPECT_EQ(report, warning);
        EXPECT_EQ(notes, warning);
        EXPECT_EQ(run->cases.ID2, 1);
        EXPECT_EQ(run->settlement.boundLines[0][14].topLoad, 0.0f);
        // No t-z or q-w block was begun, so no count stands without its records.
        EXPECT_TRUE(TzRun::Records(run->files.tzPlot).empty());
        EXPECT_TRUE(TzRun::Records(run->files.qwPlot).empty());
        EXPECT_FALSE(std::filesystem::exists(engine::kTzDiamFile));
    } else {
        EXPECT_TRUE(notes.empty());
        EXPECT_GT(run->settlement.boundLines[2][14].topLoad, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, TipDepthCheck,
                         testing::Values(TipCheckCase{"ClayTipBelow", engine::kClay, 11.0f, 4},
                                         TipCheckCase{"ClayTipAtTheBottom", engine::kClay, 10.0f, 0},
                                         TipCheckCase{"SandTipBelowIsNotChecked", engine::kSand, 11.0f, 0},
                                         TipCheckCase{"GravelTipBelow", engine::kGravel, 11.0f, 4},
                                         TipCheckCase{"ShaleTipAtTheBottom", engine::kShale, 10.0f, 0}),
                         [](const testing::TestParamInfo<TipCheckCase>& info) { return info.param.name; });

TEST(TzLoadSettlement, AGravelTipUsesTheSandCurveAfterTheCheck)
{
    TzRun gravel;
    gravel.AddLayer(engine::kGravel, 0.0f, 10.0f, 0.5f, 0.5f);
    gravel.SetCase(1.0f, 5.0f, 10.0f);
    TzRun sand;
    sand.AddLayer(engine::kSand, 0.0f, 10.0f, 0.5f, 0.5f);
    sand.SetCase(1.0f, 5.0f, 10.0f);
    for (TzRun* run : {&gravel, &sand}) {
        (*run)->cases.ID2 = 1;
        engine::ComputeTzLoadSettlement(**run, 1);
    }
    // Tip load at 0.5 in on the sand trend curve of a 12-in tip, between (0.48 in, 0.88) and (0.6 in, 1.015):
    // (0.88 + 0.02 / 0.12 x 0.135) x 20000 lb = 18050 lb.
    EXPECT_NEAR(gravel->settlement.boundLines[0][11].tipLoad, 18050.0f / 2000.0f, 1e-4f);
    EXPECT_EQ(gravel->settlement.boundLines[0][11].tipLoad, sand->settlement.boundLines[0][11].tipLoad);
}

TEST(TzLoadSettlement, TheDeepestLayerNotTheTipLayerChoosesTheTipCurve)
{
    // A tip at 5 ft in sand above a deeper clay: the clay tip curve, first step 0.395 x 20000 lb at 0.005 x 12 in.
    TzRun run;
    run.AddLayer(engine::kSand, 0.0f, 10.0f, 0.5f, 0.5f);
    run.AddLayer(engine::kClay, 10.0f, 20.0f, 0.5f, 0.5f);
    run.SetCase(1.0f, 5.0f, 10.0f);
    run->cases.ID2 = 1;
    engine::ComputeTzLoadSettlement(*run, 1);
    ASSERT_EQ(run->status, 0);
    const std::vector<std::string> qwPlot = TzRun::Records(run->files.qwPlot);
    ASSERT_EQ(qwPlot.size(), 11u);
    EXPECT_EQ(qwPlot[2], engine::ListDirectedRecord(std::vector<engine::FormatValue>{3.95f, 0.06f}));
}

TEST(TzLoadSettlement, AFirstPointBelowTheProfileSetsStatus2)
{
    TzRun run;
    run.SetUpFirstPointBelowTheProfile();
    engine::RunTzLoadSettlement(*run);
    EXPECT_EQ(run->status, 2);
    EXPECT_EQ(run->cases.ID2, 1);
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[2], "     THE VALUE OF X = 0.132E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
    EXPECT_EQ(TzRun::Records(run->files.notes), report); // the run notes say why the run stopped
    EXPECT_TRUE(TzRun::Records(run->files.tzPlot).empty());
}

} // namespace
