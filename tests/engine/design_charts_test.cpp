/*
 * Checks that WriteDesignCharts writes the design chart as a table in the report and as raw values
 * in the plot file, once for each unit system. Each ChartCase supplies a units code, a settlement
 * and the expected records. The test fills a RunState with two diameters, two lengths and their
 * loads, and opens the output files in a temporary folder. It then calls WriteDesignCharts and
 * closes the files so the records can be read back. The report must begin with a fixed five-record
 * heading followed by the case's table, and the plot file must match the case's records exactly.
 */
#include "design_charts.h"
#include "engine_run_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The settlement is given in the case's own units, so the SI case uses 0.0127 m. The report lines
// are the ones expected after the shared heading.
struct ChartCase {
    const char* units;
    float settlement;
    std::vector<std::string> report;
    std::vector<std::string> plot;
};

// Two diameters (36 and 42 in) at two lengths (480 and 360 in), one settlement; the 36-in shaft 40 ft long
// carries 300000 lb. English: 36 / 12 = 3.00 ft, 480 / 12 = 40.00 ft, 300000 / 2000 = 150.00 tons; the plot
// block keeps inches and pounds. SI: 36 / 39.37 = 0.9144018 m (0.91), 480 / 39.37 = 12.19203 m (12.19),
// 300000 x 4.448 / 1000 = 1334.40 kN; 42 / 39.37 = 1.066802, 360 / 39.37 = 9.144018; 200000 lb = 889.60 kN,
// 240000 lb = 1067.52 kN, 320000 lb = 1423.36 kN.
const ChartCase kChartCases[] = {
    {"EN",
     0.5f,
     {"", "", "     - SETTLEMENT,     0.500 IN", "", "   LENGTH          DIAMETER, FT", "    (FT)      3.00     3.50",
      "                   TOP LOAD, TONS", "    30.00   100.00   120.00", "    40.00   150.00   160.00"},
     {"           1           2           2", "  0.5000000    ", "   36.00000    ", "   480.0000       300000.0    ",
      "   360.0000       200000.0    ", "   42.00000    ", "   480.0000       320000.0    ",
      "   360.0000       240000.0    "}},
    {"SI",
     0.0127f,
     {"", "", "     - SETTLEMENT,    0.0127 M", "", "   LENGTH          DIAMETER, M", "     (M)      0.91     1.07",
      "                   TOP LOAD, KN", "     9.14   889.60  1067.52", "    12.19  1334.40  1423.36"},
     {"           1           2           2", "  0.1270000E-01", "  0.9144018    ", "   12.19203       1334.400    ",
      "   9.144018       889.6000    ", "   1.066802    ", "   12.19203       1423.360    ",
      "   9.144018       1067.520    "}},
};

class DesignChartTables : public testing::TestWithParam<ChartCase> {};

TEST_P(DesignChartTables, ShowEveryLoadInTheRunsUnits)
{
    const ChartCase& c = GetParam();
    TestFolder folder;
    auto run = std::make_unique<engine::RunState>();
    run->console = engine::Console(nullptr);
    run->input.UNITCODE = c.units;
    run->input.NPOINTPD = 1;
    // Only one settlement point is set, at index 1, so each expected table holds a single
    // settlement line.
    run->input.PDSETT[1] = c.settlement;
    engine::DesignCharts& charts = run->charts;
    charts.diameterIn[0] = 36.0f;
    charts.diameterIn[1] = 42.0f;
    charts.lengthIn[0] = 480.0f;
    charts.lengthIn[1] = 360.0f;
    // Diameter 36 in carries 300000 lb at 480 in and 200000 lb at 360 in. The report still lists
    // the 30.00 ft row first, so its rows follow length and not fill order.
    charts.load[0][0] = {300000.0f, 200000.0f};
    charts.load[0][1] = {320000.0f, 240000.0f};
    run->files.report.Open(folder / "Pile.kq8o");
    run->files.plot.Open(folder / "Pile.kq8p");
    // The notes file is opened but never read back; only the report and the plot file are closed
    // and compared.
    run->files.notes.Open(folder / "Pile.kq8r");
    // The two 2s match the two diameters and two lengths filled in above, and the plot's first
    // record echoes them after the one settlement point.
    engine::WriteDesignCharts(*run, 2, 2);
    run->files.report.Close();
    run->files.plot.Close();

    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const std::vector<std::string> heading = {"", "", "", "     DESIGN CHART CURVES", "     -------------------"};
    // The size check comes first so that the two slices below stay inside the vector.
    ASSERT_EQ(report.size(), heading.size() + c.report.size());
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 5), heading);
    EXPECT_EQ(std::vector<std::string>(report.begin() + 5, report.end()), c.report);
    EXPECT_EQ(Records(folder / "Pile.kq8p"), c.plot);
}

// Each test is named after its units code, which gives the suffixes EN and SI.
INSTANTIATE_TEST_SUITE_P(Units, DesignChartTables, testing::ValuesIn(kChartCases),
                         [](const testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.units); });

} // namespace
