/*
 * Checks what engine::RunTzLoadSettlement writes: the t-z report and t-z plot block of the first
 * case, one q-w plot block per diameter of the first length with the count file after them, SI
 * units in the listings, and no plot blocks when the first case wrote no t-z block. Each test
 * fills a TzRun with the sand-over-clay case, calls the routine one or more times after changing
 * case fields, then closes each file and reads it back as text records.
 */
#include "list_directed.h"
#include "tz_run.h"
#include "tz_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// Returns `count` records starting at `first`; nothing checks the range, so callers must keep
// first + count within the vector.
std::vector<std::string> Slice(const std::vector<std::string>& records, std::size_t first, std::size_t count)
{
    return {records.begin() + static_cast<std::ptrdiff_t>(first),
            records.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

TEST(TzOutputs, TheFirstCaseWritesTheTzReportAndTheTzPlotBlock)
{
    TzRun run;
    SetUpSandOverClay(run);
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);

    const std::vector<std::string> tz = TzRun::Records(run->files.tzReport);
    // Six and five heading records, 115 per bound line for three lines, and six closing records.
    ASSERT_EQ(tz.size(), 6u + 5u + 3u * 115u + 6u);
    const std::vector<std::string> head = {
        "",
        "",
        "        TZ CURVE DATA",
        "        -------------",
        "",
        "",
        "        SHAFT DIAMETER           =    3.0000  FT",
        "        SHAFT LENGTH             =   15.0000  FT",
        "",
        "",
        "        RESULT FROM TREND (AVERAGED) LINE",
        "",
        "",
        "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT",
        "           NO.      POINTS        FT.              PSI             IN.",
        "",
        "            1         10      0.1000E+01",
        "                                               0.0000E+00      0.0000E+00",
    };
    // The heading ends with curve 1's header at 1 ft (the first slice, 12 in) and its first point
    // at zero transfer and zero movement.
    EXPECT_EQ(Slice(tz, 0, head.size()), head);
    // Curve 1 at 12 in, tmax = 0.3 tsf = 4.1667 psi: sand trend point 2 is (0.036 in, 0.335 x 4.1667 psi).
    EXPECT_EQ(tz[18], "                                               0.1396E+01      0.3600E-01");
    // Curve 6, the clay layer's first point at 120 + 12.01 in.
    EXPECT_EQ(tz[16 + 5 * 11], "            6         10      0.1100E+02");
    // The bound-line headings lie 115 + 3 records apart: trend at 10, upper bound at 128, lower
    // bound at 246.
    EXPECT_EQ(tz[11 + 115 + 2], "        RESULT FROM UPPER-BOUND LINE");
    EXPECT_EQ(tz[11 + 115 + 3 + 115 + 2], "        RESULT FROM LOWER-BOUND LINE");

    // The t-z plot block: its count, then as many curves.
    const std::vector<std::string> plot = TzRun::Records(run->files.tzPlot);
    // One count record, then ten curves of 11 records each: five points per layer over the two
    // layers.
    ASSERT_EQ(plot.size(), 1u + 10u * 11u);
    // The count record is written in list-directed form, so it is compared against
    // ListDirectedRecord and not a literal.
    EXPECT_EQ(plot[0], engine::ListDirectedRecord(std::vector<engine::FormatValue>{10}));
    EXPECT_EQ(plot[1], "    1   10      1.00");
    EXPECT_EQ(plot[2], engine::ListDirectedRecord(std::vector<engine::FormatValue>{0.0f, 0.0f}));
    // The last curve's header is at 1 + 9 x 11; its depth is printed in feet to two decimals.
    EXPECT_EQ(plot[1 + 9 * 11], "   10   10     20.00"); // 239.99 in
}

TEST(TzOutputs, EveryDiameterOfTheFirstLengthWritesAQwBlockAndTheCountFollows)
{
    TzRun run;
    SetUpSandOverClay(run);
    engine::RunTzLoadSettlement(*run);
    // ICASE is unchanged, so this second call is the second diameter of the first case.
    run->cases.IDIAM = 2;
    run->cases.DIAM = 3.5f;
    run->cases.DBASE = 3.5f;
    engine::RunTzLoadSettlement(*run);
    const std::size_t tzRecords = TzRun::Records(run->files.tzReport).size();
    run->files.tzReport.Open("run.kq8z"); // nothing more may come: a later case writes no t-z report records
    run->cases.ICASE = 2;
    run->cases.IDIAM = 1;
    run->cases.DIAM = 3.0f;
    run->cases.DBASE = 3.0f;
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);
    EXPECT_EQ(tzRecords, 6u + 5u + 3u * 115u + 6u);
    EXPECT_TRUE(TzRun::Records(run->files.tzReport).empty());

    const std::vector<std::string> qwPlot = TzRun::Records(run->files.qwPlot);
    // Two q-w blocks of 11 records each, one per diameter of case 1; case 2 adds none.
    ASSERT_EQ(qwPlot.size(), 22u);
    // Header fields: diameter number, diameter in feet, point count.
    EXPECT_EQ(qwPlot[0], "    1      3.00   10");
    EXPECT_EQ(qwPlot[11], "    2      3.50   10");
    // After the q-w blocks the diameter file holds the block count, 2, as one list-directed
    // record.
    EXPECT_EQ(TzRun::Records(engine::kTzDiamFile),
              std::vector<std::string>{engine::ListDirectedRecord(std::vector<engine::FormatValue>{2})});

    // The q-w listing: heading, then per diameter its lines and the three q-w tables.
    const std::vector<std::string> qw = TzRun::Records(run->files.qwList);
    const std::vector<std::string> first = {
        "",
        "",
        "        QW CURVE DATA",
        "        -------------",
        "",
        "",
        "",
        "        VARIATION DIAMETER       =         1",
        "        SHAFT DIAMETER           =    3.0000  FT",
        "        SHAFT LENGTH             =   15.0000  FT",
        "",
        "",
        "        RESULT FROM TREND (AVERAGED) LINE",
        "",
        "        TIP   LOAD        TIP MOVEMENT",
        "            TON               IN.",
        "",
        "        0.0000E+00         0.0000E+00",
        "        0.1975E+02         0.1800E+00", // clay tip: 0.395 x 50 tons at 0.005 x 36 in
    };
    EXPECT_EQ(Slice(qw, 0, first.size()), first);
    // Per diameter: six lines (three blanks, the diameter number, diameter and length), then three
    // tables of 3 + 4 heading records and ten points.
    const std::size_t perDiameter = 6 + 3 * (3 + 4 + 10);
    ASSERT_EQ(qw.size(), 4 + 2 * perDiameter);
    // Four file-heading records, one whole diameter and three blanks put the second diameter's
    // number line here.
    EXPECT_EQ(qw[4 + perDiameter + 3], "        VARIATION DIAMETER       =         2");
}

TEST(TzOutputs, AnSIRunListsMetresKilonewtonsAndKilopascals)
{
    TzRun english;
    SetUpSandOverClay(english);
    engine::RunTzLoadSettlement(*english);
    TzRun si;
    SetUpSandOverClay(si);
    si.UseSI();
    // EPILEIN is scaled by 6.894 kPa per psi, so the SI run uses the same value as the English
    // run's 4.0e6.
    si->input.EPILEIN = 4.0e6f * 6.894f;
    engine::RunTzLoadSettlement(*si);
    ASSERT_EQ(si->status, 0);
    for (std::size_t line = 0; line < 3; ++line) {
        for (std::size_t k = 0; k < 15; ++k) {
            const engine::SettlementPoint& e = english->settlement.boundLines[line][k];
            const engine::SettlementPoint& m = si->settlement.boundLines[line][k];
            // Tons x 2000 lb x 4.448 N/lb / 1000 gives kN; the tolerance is relative, 2e-5 of the
            // SI value.
            EXPECT_NEAR(m.topLoad, e.topLoad * 2000.0f * 4.448f / 1000.0f, 2e-5f * m.topLoad);
            // Inches divided by 39.37 give metres.
            EXPECT_NEAR(m.topMovement, e.topMovement / 39.37f, 2e-5f * m.topMovement);
        }
    }
    const std::vector<std::string> report = TzRun::Records(si->files.report);
    EXPECT_EQ(report[5], "           KN.              M.              KN.             M.");
    const std::vector<std::string> tz = TzRun::Records(si->files.tzReport);
    // 3 ft x 0.3048 = 0.9144 m; 15 ft x 0.3048 = 4.5720 m on the next line.
    EXPECT_EQ(tz[6], "        SHAFT DIAMETER           =    0.9144  M");
    EXPECT_EQ(tz[7], "        SHAFT LENGTH             =    4.5720  M");
    EXPECT_EQ(tz[14], "           NO.      POINTS         M.              KPA              M.");
    // Curve 1 at 1 ft is printed as 0.3048 m.
    EXPECT_EQ(tz[16], "            1         10      0.3048E+00");
    EXPECT_EQ(TzRun::Records(si->files.tzPlot)[1], "    1   10      0.30");
    // The diameter, 0.9144 m, is printed to two decimals.
    EXPECT_EQ(TzRun::Records(si->files.qwPlot)[0], "    1      0.91   10");
}

TEST(TzOutputs, NoQwBlockWithoutTheFirstCasesTzBlock)
{
    // The first case of the run had its tip in rock: a later diameter tipped in soil lists its q-w curve but
    // writes no plot block, so the plot data file holds no q-w count or curves without the t-z block.
    TzRun run;
    SetUpSandOverClay(run);
    // Set before the only call, so the routine runs a second diameter with no first-diameter call
    // before it.
    run->cases.IDIAM = 2;
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);
    EXPECT_TRUE(TzRun::Records(run->files.tzPlot).empty());
    EXPECT_TRUE(TzRun::Records(run->files.qwPlot).empty());
    // Without the plot blocks the diameter-count file is never created.
    EXPECT_FALSE(std::filesystem::exists(engine::kTzDiamFile));
    EXPECT_FALSE(TzRun::Records(run->files.qwList).empty());
}

} // namespace
