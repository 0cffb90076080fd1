#include "defined_settlement_loads.h"
#include "list_directed.h"
#include "record_format.h"
#include "tz_data_listing.h"
#include "tz_run.h"
#include "tz_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SolvedSteps;

// Head movements 0.1, 0.2, ... 1.5 in for tip movements 0.01, 0.02, ... 0.15 in.
SolvedSteps EvenSteps()
{
    SolvedSteps steps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        steps[k].tipMovement = 0.01f * static_cast<float>(k + 1);
        steps[k].headMovement = 0.1f * static_cast<float>(k + 1);
    }
    return steps;
}

TEST(TipMovementForHeadMovement, FollowsTheSolvedSteps)
{
    const SolvedSteps steps = EvenSteps();
    EXPECT_EQ(engine::TipMovementForHeadMovement(steps, 0.05f), 0.0f);                 // below the first step
    EXPECT_EQ(engine::TipMovementForHeadMovement(steps, steps[0].headMovement), steps[0].tipMovement);
    EXPECT_EQ(engine::TipMovementForHeadMovement(steps, steps[4].headMovement), steps[4].tipMovement);
    EXPECT_NEAR(engine::TipMovementForHeadMovement(steps, 0.525f), 0.0525f, 1e-6f);    // between 5 and 6
    EXPECT_EQ(engine::TipMovementForHeadMovement(steps, steps[14].headMovement), steps[14].tipMovement);
    EXPECT_NEAR(engine::TipMovementForHeadMovement(steps, 2.0f), 0.2f, 1e-6f);         // beyond, on the last two

    SolvedSteps flat = EvenSteps();
    flat[6].headMovement = flat[5].headMovement; // two steps with one head movement: the mean of their tips
    EXPECT_FLOAT_EQ(engine::TipMovementForHeadMovement(flat, flat[5].headMovement), 0.065f);
}

TEST(TipMovementForHeadMovement, TheLastTwoStepsWithOneHeadMovement)
{
    SolvedSteps flat = EvenSteps();
    flat[14].headMovement = flat[13].headMovement;
    // At the last head movement: the tip movement of the first step that reaches it, step 14.
    EXPECT_EQ(engine::TipMovementForHeadMovement(flat, flat[14].headMovement), flat[13].tipMovement);
    // Beyond it the last two steps give no slope to extrapolate on: the last step's tip movement, never a
    // division by zero.
    EXPECT_EQ(engine::TipMovementForHeadMovement(flat, 2.0f), flat[14].tipMovement);
}

// Sand 0-30 ft over sand 30-60 ft; a 3-ft shaft, tip at 40 ft, at length counter 2 and diameter counter 3.
void SetUpChartCase(TzRun& run)
{
    run.AddLayer(engine::kSand, 0.0f, 30.0f, 0.2f, 0.9f);
    run.AddLayer(engine::kSand, 30.0f, 60.0f, 1.0f, 1.5f);
    run.SetCase(3.0f, 40.0f, 100.0f);
    run->input.IChart = 1;
    run->cases.ICASE = 2;
    run->cases.IDIAM = 3;
}

// The records of step 12 in the working listing, from its tip to the middle of its head segment.
std::vector<std::string> TzDataOfStep12(TzRun& run)
{
    engine::WriteTzDataListing(*run);
    const std::vector<std::string> listing = TzRun::Records(engine::kTzDataFile);
    std::size_t step = 0;
    std::size_t k = 0;
    for (; k < listing.size() && step < 13; ++k)
        step += listing[k] == "1" ? 1 : 0;
    EXPECT_EQ(step, 13u);
    return {listing.begin(), listing.begin() + static_cast<std::ptrdiff_t>(k) - 2};
}

TEST(DefinedSettlementLoads, ASettlementAtAStepsHeadMovementReproducesThatStep)
{
    // First the plain solution, to know the head movement of step 12.
    TzRun plain;
    SetUpChartCase(plain);
    plain->input.IChart = 0;
    plain->cases.ID2 = 1;
    engine::ComputeTzLoadSettlement(*plain, 1);
    const engine::SettlementPoint step12 = plain->settlement.boundLines[0][11];

    TzRun run;
    SetUpChartCase(run);
    run->input.NPOINTPD = 3;
    run->input.PDSETT[1] = step12.topMovement;
    run->input.PDSETT[2] = 0.25f;
    run->input.PDSETT[3] = 1.0e-6f; // below the first step
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);

    const std::vector<std::string> report = TzRun::Records(run->files.report);
    const std::size_t trend = 21;
    ASSERT_EQ(report.size(), 3 * trend + 3 + 3 + 3);
    EXPECT_EQ(report[trend + 2], "        RESULT FOR DEFINED SETTLEMENTS ");
    EXPECT_EQ(report[trend + 4], "        TOP  LOAD     TOP MOVEMENT       TIP LOAD      TIP  MOVEMENT");
    EXPECT_EQ(report[trend + 6], report[6 + 11]); // the row of step 12
    EXPECT_EQ(report[trend + 8], "       0.0000E+00      0.0000E+00      0.0000E+00      0.0000E+00");
    // Between the steps the tip movement is interpolated: the head moves by about the settlement.
    EXPECT_NEAR(std::stof(report[trend + 7].substr(17, 16)), 0.25f, 0.0025f);

    // The chart table holds the load at the middle of the head segment, a little below the head load.
    const float headLoadLb = step12.topLoad * 2000.0f;
    const float chartLoad = run->charts.load[0][2][1];
    EXPECT_LT(chartLoad, headLoadLb);
    EXPECT_GT(chartLoad, 0.97f * headLoadLb);
    EXPECT_GT(run->charts.load[1][2][1], 0.0f);
    EXPECT_EQ(run->charts.load[2][2][1], 0.0f);
    // It is the load at the middle of the head segment of step 12, as the trend line's working listing has it.
    const std::vector<std::string> listing = TzDataOfStep12(plain);
    EXPECT_EQ(listing.back().substr(39, 10),
              engine::FormatRecords("( E10.3 )", std::vector<engine::FormatValue>{chartLoad})[0]);
    EXPECT_FLOAT_EQ(run->charts.diameterIn[2], 36.0f);
    EXPECT_FLOAT_EQ(run->charts.lengthIn[1], 480.0f);

    // "CHART.DAT": the case record, then per settlement its tip record and the head segment's middle.
    const std::vector<std::string> chart = TzRun::Records(run->files.chart);
    ASSERT_EQ(chart.size(), 1u + 3u * 2u);
    EXPECT_EQ(chart[0], engine::ListDirectedRecord(std::vector<engine::FormatValue>{3, 40, 36.0f, 480.0f, 3, 2}));
    EXPECT_EQ(chart[1], engine::ListDirectedRecord(std::vector<engine::FormatValue>{
                            3, 36.0f, run->settlement.boundLines[0][11].tipMovement, 0.7854f * 36.0f * 36.0f}));
    EXPECT_EQ(chart[2].substr(0, 13), "    0.600E+01");
}

TEST(DefinedSettlementLoads, SISettlementsAreMetres)
{
    TzRun run;
    SetUpChartCase(run);
    run.UseSI();
    run->input.EPILEIN = 4.0e6f * 6.894f;
    run->input.NPOINTPD = 2;
    run->input.PDSETT[1] = 0.0025f;
    run->input.PDSETT[2] = 0.0125f;
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    ASSERT_EQ(report.size(), 3u * 21u + 3u + 3u + 2u);
    EXPECT_EQ(report[21 + 5], "           KN.              M.              KN.             M.");
    // Head movements found by interpolation between the steps: close to the settlements, in metres.
    EXPECT_NEAR(std::stof(report[21 + 6].substr(17, 16)), 0.0025f, 0.0001f);
    EXPECT_NEAR(std::stof(report[21 + 7].substr(17, 16)), 0.0125f, 0.0005f);
}

} // namespace
