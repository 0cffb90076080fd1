#include "additional_tz_curves.h"
#include "list_directed.h"
#include "tz_run.h"
#include "tz_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Clay 0-25 ft (0.5 to 1.0 tsf) over clay 25-40 ft (1.2 to 1.6 tsf); a 3-ft shaft with its tip at 20 ft.
void SetUpTwoClays(TzRun& run, std::vector<float> depthsFt)
{
    run.AddLayer(engine::kClay, 0.0f, 25.0f, 0.5f, 1.0f);
    run.AddLayer(engine::kClay, 25.0f, 40.0f, 1.2f, 1.6f);
    run.SetCase(3.0f, 20.0f, 80.0f);
    run->input.PrintTZCurves = 1;
    run->input.NTZ = static_cast<int32_t>(depthsFt.size());
    for (std::size_t u = 0; u < depthsFt.size(); ++u)
        run->input.TZDEPTH[u + 1] = depthsFt[u];
}

std::string ListDirected(std::vector<engine::FormatValue> values)
{
    return engine::ListDirectedRecord(values);
}

TEST(AdditionalTzCurves, TheReportHoldsEveryDepthsCurveForTheThreeBoundLines)
{
    TzRun run;
    SetUpTwoClays(run, {10.0f, 20.0f, 30.0f});
    engine::RunAdditionalTzCurves(*run);
    ASSERT_EQ(run->status, 0);
    EXPECT_EQ(run->cases.ID2, 1);

    const std::vector<std::string> report = TzRun::Records(run->files.report);
    const std::size_t table = 3 + 3 + 2 + 3 * 11;
    ASSERT_EQ(report.size(), 10 + 3 * table);
    const std::vector<std::string> head = {
        "",
        "",
        "",
        "     ADDITIONAL TZ CURVES",
        "     --------------------",
        "",
        "",
        "     NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.",
        "",
        "",
        "",
        "",
        "        RESULT FROM TREND (AVERAGED) LINE",
        "",
        "",
        "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT",
        "           NO.      POINTS        FT.              PSI             IN.",
        "",
        "            1         10      0.1000E+02",
    };
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(head.size())),
              head);
    EXPECT_EQ(report[18 + 22], "            3         10      0.3000E+02");
    // The last depth, 30 ft = 360 in, takes the strength curve of the lower clay (300 in: 16.667 psi, 480 in:
    // 22.222 psi): 18.519 psi, not the depth table's 17.460 psi; its trend curve ends at 0.835 x 18.519 psi and
    // 0.02 x 36 in.
    EXPECT_EQ(report[18 + 22 + 10], "                                               0.1546E+02      0.7200E+00");
    EXPECT_EQ(report[10 + table + 2], "        RESULT FROM UPPER-BOUND LINE");
    EXPECT_EQ(report[10 + 2 * table + 2], "        RESULT FROM LOWER-BOUND LINE");

    // The plot scratch file: the count and the trend line's curves.
    const std::vector<std::string> plot = TzRun::Records(run->files.tzPlot);
    ASSERT_EQ(plot.size(), 1u + 3u * 11u);
    EXPECT_EQ(plot[0], ListDirected({3}));
    EXPECT_EQ(plot[1], "            1         10      0.1000E+02");
    EXPECT_EQ(plot[23], "            3         10      0.3000E+02");
    EXPECT_EQ(plot[33], ListDirected({0.835f * (1.2f + 60.0f / 180.0f * 0.4f) * 2000.0f / 144.0f, 0.72f}));
}

TEST(AdditionalTzCurves, SoilTypeAboveAndJustBelowTheProfile)
{
    TzRun run;
    run.AddLayer(engine::kSand, 0.0f, 10.0f, 0.3f, 0.6f);
    run.AddLayer(engine::kClay, 10.0f, 20.0f, 0.8f, 1.0f);
    run.SetCase(2.0f, 15.0f, 40.0f);
    run->input.NTZ = 2;
    run->input.TZDEPTH[1] = 0.0f;              // above the first slice: the first layer's type, sand; the depth
                                               // table's row 0, which holds no slice, gives it no resistance
    run->input.TZDEPTH[2] = 240.06f / 12.0f;  // 0.06 in below the profile: the deepest type, clay, no warning
    run->cases.ID2 = 1;
    engine::PrintAdditionalTzCurves(*run, 1);
    EXPECT_EQ(run->status, 0);
    const std::vector<std::string> plot = TzRun::Records(run->files.tzPlot);
    ASSERT_EQ(plot.size(), 23u);
    EXPECT_EQ(plot[11], ListDirected({0.0f, 2.4f}));                              // sand: 0.1 D
    EXPECT_EQ(plot[22].substr(15), ListDirected({0.48f}));                        // clay: 0.02 D
}

TEST(AdditionalTzCurves, ADepthBelowTheProfileStopsWithStatus2AndWritesNoCount)
{
    TzRun run;
    SetUpTwoClays(run, {10.0f, 41.0f});
    engine::RunAdditionalTzCurves(*run);
    EXPECT_EQ(run->status, 2);
    EXPECT_EQ(run->cases.ID2, 1);
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    // The headings, then one warning: the later bound lines stop at their first depth without a word.
    ASSERT_EQ(report.size(), 10u + 3u);
    EXPECT_EQ(report[12], "     THE VALUE OF X = 0.492E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
    EXPECT_TRUE(TzRun::Records(run->files.tzPlot).empty());
}

TEST(AdditionalTzCurves, AnSIRunListsMetresAndKilopascals)
{
    TzRun run;
    SetUpTwoClays(run, {10.0f});
    run.UseSI();
    engine::RunAdditionalTzCurves(*run);
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    EXPECT_EQ(report[16], "           NO.      POINTS         M.              KPA              M.");
    EXPECT_EQ(report[18], "            1         10      0.3048E+01");
    const std::vector<std::string> plot = TzRun::Records(run->files.tzPlot);
    EXPECT_EQ(plot[1], "            1         10      0.3048E+01");
    // The only depth is the last: the strength curve at 120 in, 0.5 + 108 / 288 x 0.5 tsf, in kPa; 0.02 x 0.9144 m.
    EXPECT_NEAR(std::stof(plot[11].substr(0, 15)), 0.835f * (0.5f + 108.0f / 288.0f * 0.5f) * 2000.0f / 144.0f * 6.895f,
                1e-4f);
    EXPECT_EQ(plot[11].substr(15), ListDirected({0.02f * 36.0f * 0.0254f}));
}

TEST(AdditionalTzCurves, OnlyTheFirstCaseWithTheOptionOn)
{
    TzRun run;
    SetUpTwoClays(run, {10.0f});
    run->cases.IDIAM = 2;
    engine::RunAdditionalTzCurves(*run);
    run->cases.IDIAM = 1;
    run->input.PrintTZCurves = 0;
    engine::RunAdditionalTzCurves(*run);
    EXPECT_TRUE(TzRun::Records(run->files.report).empty());
}

} // namespace
