#include "engine_run_support.h"
#include "report_table.h"
#include "report_tables.h"
#include "run_state.h"
#include "constants.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

namespace {

struct PrintedRow {
    float length = 0.0f;
    float QS = 0.0f;
};

// Runs the table at the print step over stored rows of the given lengths (run units), QS = 3 x length, and
// returns the printed lengths and QS.
std::vector<PrintedRow> PrintTable(engine::InputState input, const std::vector<float>& lengths)
{
    TestFolder folder;
    auto run = std::make_unique<engine::RunState>();
    run->console = engine::Console(nullptr);
    run->input = std::move(input);
    for (float length : lengths) {
        engine::ResultRow& row = run->results.rows[static_cast<std::size_t>(run->results.count++)];
        row.LENGTH = length;
        row.VOLUME = length;
        row.QS = 3.0f * length;
    }
    run->files.report.Open(folder / "report.txt");
    engine::WriteReportTable(*run);
    run->files.report.Close();

    std::vector<PrintedRow> printed;
    for (const std::string& record : Records(folder / "report.txt")) {
        std::istringstream in(record);
        PrintedRow row;
        float volume = 0.0f;
        in >> row.length >> volume >> row.QS;
        printed.push_back(row);
    }
    return printed;
}

engine::InputState Input(const char* units, float pinc, float dgh)
{
    engine::InputState input;
    input.UNITCODE = units;
    input.METHOD = 2;
    input.PINC = pinc;
    input.DGH = dgh;
    return input;
}

TEST(ReportTable, EnglishRunPrintsEveryIncrementUpToTheLastRow)
{
    // Rows at 10 ... 20 ft, increment 2.5 ft: 2.5 to 7.5 ft lie above the first row; 10, 12.5 (between 12 and
    // 13 ft: QS 37.5), 15, 17.5 and 20 ft are printed. The proposed length (15 ft) does not bound an English run.
    std::vector<float> lengths;
    for (int r = 10; r <= 20; ++r)
        lengths.push_back(static_cast<float>(r));
    const std::vector<PrintedRow> rows = PrintTable(Input("EN", 2.5f, 15.0f), lengths);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FLOAT_EQ(rows[0].length, 10.0f);
    EXPECT_FLOAT_EQ(rows[1].length, 12.5f);
    EXPECT_NEAR(rows[1].QS, 37.5f, 0.005f);
    EXPECT_FLOAT_EQ(rows[4].length, 20.0f);
}

TEST(ReportTable, SiRunStopsAtTheProposedLengthInMetres)
{
    // Rows at 40 ... 52 ft, stored in m (12.19 ... 15.85 m); increment 0.25 m; proposed length 14.75 m, held in
    // ft as 14.75 x 3.2808. The bound is that length divided by 3.2808, which single precision leaves just
    // below 14.75 (14.749999); the row at the proposed length is printed all the same: 12.25 ... 14.75 m.
    std::vector<float> lengths;
    for (int r = 40; r <= 52; ++r)
        lengths.push_back(static_cast<float>(r) / engine::kFeetPerMetre);
    const std::vector<PrintedRow> rows = PrintTable(Input("SI", 0.25f, 14.75f * engine::kFeetPerMetre), lengths);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_FLOAT_EQ(rows.front().length, 12.3f); // 12.25 printed with one decimal
    EXPECT_FLOAT_EQ(rows.back().length, 14.8f);
    EXPECT_NEAR(rows.back().QS, 44.25f, 0.05f);

    // A proposed length beyond the rows stops the table at the last row, 15.85 m: 12.25 ... 15.75 m.
    EXPECT_EQ(PrintTable(Input("SI", 0.25f, 20.0f * engine::kFeetPerMetre), lengths).size(), 15u);
}

TEST(ReportTable, AnIncrementOfOneFootInMetresReachesTheProposedLength)
{
    // The application writes 1 ft as 0.30480371 m. Rows at 1 ... 35 ft, proposed length 35 ft: 35 x 0.30480371
    // in single precision lies a unit in the last place above the last row and the bound, and is printed as the
    // row at 35 ft, as the English run prints it.
    // Proposed 35 ft (10.66813 m, the bound) and 40 ft (the last row the bound).
    for (float proposedMetres : {10.66813f, 12.192148f}) {
        std::vector<float> lengths;
        for (int r = 1; r <= 35; ++r)
            lengths.push_back(static_cast<float>(r) / engine::kFeetPerMetre);
        const std::vector<PrintedRow> rows =
            PrintTable(Input("SI", 0.30480371f, proposedMetres * engine::kFeetPerMetre), lengths);
        ASSERT_EQ(rows.size(), 35u) << proposedMetres;
        EXPECT_FLOAT_EQ(rows.back().length, 10.7f);
        EXPECT_NEAR(rows.back().QS, 3.0f * 35.0f / engine::kFeetPerMetre, 0.01f);
    }
}

// Whole runs: the printed rows against the stored one-foot rows.

TestProject SiProject(const std::string& increment, const std::string& length, std::vector<ProjectLayer> layers)
{
    TestProject project;
    project.title = "Rows at the output increment";
    project.units = "2";
    project.options = {"2", "1", "1", increment, "1", "2", "0", "0", "0", "0", "0"};
    project.shaft = {"2.5", "2.5", "0", "0", "0", "0", "25000000"};
    project.load = {std::to_string(layers.size()), "50", length, "2", "2.5"};
    project.layers = std::move(layers);
    return project;
}

// Dense sand to 45 m: the side resistance grows by hundreds of kN a foot at 25 m.
std::vector<ProjectLayer> DeepSand()
{
    return {{"1", "45", {"0.0 19 36 0 0 0 0 1 1 ", "0.0 20 38 0 0 0 0 1 1 ", "1 ", "1 1 "}}};
}

// Clay down to 42 ft over strong rock: the base resistance of 41 ft is the clay's (3561 kN), that of 42 ft the
// rock's (238 564 kN).
std::vector<ProjectLayer> ClayOverRock()
{
    return {{"2", "12.8016", {"9 19 0.0 100 0 0 0 1 1 ", "9 19 0.0 100 0 0 0 1 1 ", "0.5 0.5"}},
            {"4", "25", {"100000 60000 0.6 0.006 0 0 10342500 80 0 1 1 ", "100000 60000 0.6 0.006 0 0 10342500 80 0 1 1 "}}};
}

std::vector<TableRow> FirstTable(const TestProject& project)
{
    const auto tables = ResultTables(ReportOf(project.Lines()));
    return tables.empty() ? std::vector<TableRow>{} : tables.front();
}

// A whole number of feet as the engine holds it in metres.
float FeetInMetres(int feet) { return static_cast<float>(feet) / engine::kFeetPerMetre; }

// The stored row of a whole number of feet: with that length itself (to nine digits) as the increment, the first
// printed row is the stored row.
TableRow StoredRow(TestProject project, int feet)
{
    char increment[32];
    std::snprintf(increment, sizeof increment, "%.9g", static_cast<double>(FeetInMetres(feet)));
    project.options.outputIncrement = increment;
    const std::vector<TableRow> rows = FirstTable(project);
    EXPECT_FALSE(rows.empty()) << feet << " ft";
    return rows.empty() ? TableRow{} : rows.front();
}

struct IncrementCase {
    const char* name;
    TestProject project;
    float increment; // the output increment of the project, m
    int k;           // the row printed at k x increment
    float printed;   // its length as the report prints it
};

void PrintTo(const IncrementCase& c, std::ostream* out) { *out << c.name; }

class PrintStepRows : public testing::TestWithParam<IncrementCase> {};

// The row printed at x = k x increment holds every column interpolated between the stored rows of the whole feet
// that bracket x. Each printed value is rounded to its last digit (0.1, and 0.01 for QU/VOLUME), so the values
// agree within about one unit of it.
TEST_P(PrintStepRows, RowBetweenTwoFeetIsInterpolated)
{
    const IncrementCase& c = GetParam();
    const float x = static_cast<float>(c.k) * c.increment;
    int below = static_cast<int>(std::floor(x * engine::kFeetPerMetre));
    if (FeetInMetres(below + 1) <= x)
        ++below;
    if (FeetInMetres(below) > x)
        --below;
    const float t = (x - FeetInMetres(below)) / (FeetInMetres(below + 1) - FeetInMetres(below));
    const TableRow lower = StoredRow(c.project, below);
    const TableRow upper = StoredRow(c.project, below + 1);

    const std::vector<TableRow> rows = FirstTable(c.project);
    const auto printed = std::find_if(rows.begin(), rows.end(), [&](const TableRow& row) {
        return std::fabs(row[0] - c.printed) < 0.001f;
    });
    ASSERT_NE(printed, rows.end()) << "no row printed as " << c.printed;
    for (std::size_t k = 1; k < printed->size(); ++k) {
        const float unit = k == 7 ? 0.01f : 0.1f;
        EXPECT_NEAR((*printed)[k], lower[k] + t * (upper[k] - lower[k]), 1.1f * unit) << "column " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintStepRows,
    testing::Values(
        // 25 m is 82.02 ft: not the stored 82 ft row (24.994 m).
        IncrementCase{"Increment1m", SiProject("1", "27", DeepSand()), 1.0f, 25, 25.0f},
        // 12.5 m is 41.01 ft, a hundredth of the way from the clay's base resistance to the rock's.
        IncrementCase{"Increment0_5mAtABaseResistanceJump", SiProject("0.5", "14", ClayOverRock()), 0.5f, 25, 12.5f},
        // 34.75 m (114.008 ft) is printed as 34.8, not as the stored 114 ft row (34.748 m, printed 34.7).
        IncrementCase{"Increment0_25m", SiProject("0.25", "36", DeepSand()), 0.25f, 139, 34.8f},
        // 0.3048037 m is the single-precision value of a foot in metres, yet 41 x 0.3048037 m lies a unit in the
        // last place above 41 ft: three millionths of a foot towards the rock, 0.7 kN of base resistance here.
        IncrementCase{"FootToSevenDigitsAtABaseResistanceJump", SiProject("0.3048037", "14", ClayOverRock()),
                      0.3048037f, 41, 12.5f}),
    [](const testing::TestParamInfo<IncrementCase>& info) { return std::string(info.param.name); });

TEST(PrintStepRows, SiSocketPrintsItsRowAtTheProposedLength)
{
    // The proposed length 10.66813 m (35 ft) at the increment 0.30480371 m: 35 x 0.30480371 lies a unit in the
    // last place above the bound.
    const auto tables = ResultTables(ReportOf(Records(BORVIK_EXAMPLES "/si_weak_rock.kq8d")));
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 35u);
    EXPECT_FLOAT_EQ(tables[0].back()[0], 10.7f);
}

TEST(PrintStepRows, EnglishShaftOf30FtAtAnIncrementOf0_3FtPrintsIts30FtRow)
{
    // 100 x 0.3 in single precision is 30.000002 ft, a unit in the last place above the last row. 0.3 to 0.9 ft
    // lie above the first row (1 ft): 1.2 ... 30.0 ft are printed.
    TestProject project = TestProject::Parse(SandProject());
    project.options.outputIncrement = "0.3";
    project.load.loadOrLength = "30";
    project.shaft.largestDiameter = project.shaft.smallestDiameter;
    project.shaft.ignoredTop = "0";
    const std::vector<TableRow> rows = FirstTable(project);
    ASSERT_EQ(rows.size(), 97u);
    EXPECT_FLOAT_EQ(rows.back()[0], 30.0f);
    EXPECT_FLOAT_EQ(rows[rows.size() - 2][0], 29.7f);
}

} // namespace
