#include "record_format.h"
#include "tz_data_listing.h"
#include "tz_load_settlement.h"
#include "tz_run.h"
#include "tz_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Sand 0-10 ft over clay 10-20 ft; a 3-ft shaft with its tip at 15 ft.
void SetUpSandOverClay(TzRun& run)
{
    run.AddLayer(engine::kSand, 0.0f, 10.0f, 0.3f, 0.6f);
    run.AddLayer(engine::kClay, 10.0f, 20.0f, 0.8f, 1.0f);
    run.SetCase(3.0f, 15.0f, 50.0f);
}

std::vector<std::string> TzDataRecords(TzRun& run)
{
    engine::WriteTzDataListing(*run);
    return TzRun::Records(engine::kTzDataFile);
}

void WriteOldListing()
{
    std::ofstream(engine::kTzDataFile, std::ios::binary) << "an earlier listing\r\n";
}

TEST(TzDataListing, HoldsTheLastCallOfTheRunAsThatCallAloneWritesIt)
{
    // Two diameters of the first length, then a second length: the lower bound of the last case is the last call.
    TzRun run;
    SetUpSandOverClay(run);
    engine::RunTzLoadSettlement(*run);
    run->cases.IDIAM = 2;
    run->cases.DIAM = run->cases.DBASE = 3.5f;
    engine::RunTzLoadSettlement(*run);
    run->cases.ICASE = 2;
    run->cases.IDIAM = 1;
    run->cases.DIAM = run->cases.DBASE = 4.0f;
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);

    TzRun alone;
    SetUpSandOverClay(alone);
    alone->cases.ICASE = 2;
    alone->cases.DIAM = alone->cases.DBASE = 4.0f;
    alone->cases.ID2 = 3;
    engine::ComputeTzLoadSettlement(*alone, 3);

    const std::vector<std::string> listing = TzDataRecords(run);
    EXPECT_EQ(listing, TzDataRecords(alone));
    // The curves of 10 points, the q-w curve (no heading after the first length), 15 steps of 15 segments.
    EXPECT_EQ(listing.size(), 3u + 5u + 10u * 11u + 10u + 15u * (13u + 2u * 15u + 1u) + 1u);
    EXPECT_EQ(listing[0], "     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
}

TEST(TzDataListing, ACallStoppedAtTheTipCheckHasWrittenItsTzCurves)
{
    // A clay deepest layer ending at 10 ft (120 in) under a tip at 11 ft: status 4 after the t-z curves. They
    // are in the working listing and the t-z report; the t-z plot block, whose count may stand only before its
    // curves, is not begun.
    TzRun run;
    run.AddLayer(engine::kSand, 0.0f, 5.0f, 0.3f, 0.3f);
    run.AddLayer(engine::kClay, 5.0f, 10.0f, 0.5f, 0.5f);
    run.SetCase(1.0f, 11.0f, 10.0f);
    WriteOldListing();
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 4);

    const std::vector<std::string> listing = TzDataRecords(run);
    ASSERT_EQ(listing.size(), 3u + 5u + 10u * 11u);
    EXPECT_EQ(listing[0], "     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
    EXPECT_EQ(listing[8], "            1         10      0.1200E+02");
    EXPECT_EQ(listing[8 + 9 * 11], "           10         10      0.1200E+03");

    const std::vector<std::string> tz = TzRun::Records(run->files.tzReport);
    ASSERT_EQ(tz.size(), 6u + 5u + 5u + 10u * 11u);
    EXPECT_EQ(tz[10], "        RESULT FROM TREND (AVERAGED) LINE");
    EXPECT_EQ(tz[16], "            1         10      0.1000E+01");
    EXPECT_TRUE(TzRun::Records(run->files.tzPlot).empty());
}

TEST(TzDataListing, ACallStoppedBeforeItsCurvesLeavesTheFileAsItWas)
{
    // The deepest layer's first t-z point lies below the profile (status 2 before anything is listed).
    const auto stopAtTheFirstPoint = [](TzRun& run) {
        run.SetUpFirstPointBelowTheProfile();
        engine::RunTzLoadSettlement(*run);
        EXPECT_EQ(run->status, 2);
    };
    TzRun earlier;
    WriteOldListing();
    stopAtTheFirstPoint(earlier);
    EXPECT_EQ(TzDataRecords(earlier), std::vector<std::string>{"an earlier listing"});

    TzRun missing;
    stopAtTheFirstPoint(missing);
    EXPECT_TRUE(TzDataRecords(missing).empty()); // the call opened it: created, empty
}

TEST(TzDataListing, ARunWithoutTzCallsLeavesItAlone)
{
    TzRun run;
    engine::WriteTzDataListing(*run);
    EXPECT_FALSE(std::filesystem::exists(engine::kTzDataFile));
}

} // namespace
