#include "engine_run_support.h"
#include "report_table.h"
#include "report_tables.h"
#include "run_state.h"
#include "constants.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The metric value of one foot as the application writes it: at this increment every printed row is a stored row.
constexpr const char* kOneFootInMetres = "0.30480371";

TestProject SiProject(const std::string& increment, const std::string& length, std::vector<ProjectLayer> layers)
{
    TestProject project;
    project.title = "Rows at the output increment";
    project.units = "2";
    project.options = {"2", "1", "1", increment, "1", "2", "0", "0", "0", "0", "0"};
    project.shaft = {"1.5", "1.5", "0", "0", "0", "0", "25000000"};
    project.load = {std::to_string(layers.size()), "50", length, "2", "2.5"};
    project.layers = std::move(layers);
    return project;
}

// Dense sand to 45 m: the side resistance grows by hundreds of kN a foot at 25 m.
std::vector<ProjectLayer> DeepSand()
{
    return {{"1", "45", {"0.0 19 36 0 0 0 0 1 1 ", "0.0 20 38 0 0 0 0 1 1 ", "1 ", "1 1 "}}};
}

// Clay down to 42 ft over strong rock: the base resistance of 41 ft is the clay's, that of 42 ft the rock's.
std::vector<ProjectLayer> ClayOverRock()
{
    return {{"2", "12.8016", {"9 19 0.0 100 0 0 0 1 1 ", "9 19 0.0 100 0 0 0 1 1 ", "0.5 0.5"}},
            {"4", "25", {"34474 27579 0.6 0.006 0 0 10342500 80 0 1 1 ", "34474 27579 0.6 0.006 0 0 10342500 80 0 1 1 "}}};
}

std::vector<TableRow> FirstTable(const TestProject& project)
{
    const auto tables = ResultTables(ReportOf(project.Lines()));
    return tables.empty() ? std::vector<TableRow>{} : tables.front();
}

// The stored row of a whole number of feet: the run at the increment of one foot prints it as its row r (the
// first row is 1 ft).
TableRow StoredRow(const std::vector<TableRow>& footRows, int feet)
{
    const auto index = static_cast<std::size_t>(feet - 1);
    EXPECT_LT(index, footRows.size()) << feet << " ft";
    if (index >= footRows.size())
        return {};
    EXPECT_NEAR(footRows[index][0], static_cast<float>(feet) / engine::kFeetPerMetre, 0.051f) << feet << " ft";
    return footRows[index];
}

struct IncrementCase {
    const char* name;
    TestProject project;
    float printedLength; // the length as the report prints it
    float length;        // the multiple of the increment it stands for, m
};

void PrintTo(const IncrementCase& c, std::ostream* out) { *out << c.name; }

class PrintStepRows : public testing::TestWithParam<IncrementCase> {};

// The row printed at x holds every column interpolated between the stored rows of the whole feet that bracket x.
// Each printed value is rounded to its last digit (0.1, and 0.01 for QU/VOLUME), so the values agree within
// about one unit of it.
TEST_P(PrintStepRows, RowBetweenTwoFeetIsInterpolated)
{
    const IncrementCase& c = GetParam();
    TestProject footProject = c.project;
    footProject.options.outputIncrement = kOneFootInMetres;
    const std::vector<TableRow> footRows = FirstTable(footProject);
    const std::vector<TableRow> rows = FirstTable(c.project);

    const float feet = c.length * engine::kFeetPerMetre;
    const int below = static_cast<int>(std::floor(feet));
    const float t = feet - static_cast<float>(below);
    const TableRow lower = StoredRow(footRows, below);
    const TableRow upper = StoredRow(footRows, below + 1);
    const auto printed = std::find_if(rows.begin(), rows.end(), [&](const TableRow& row) {
        return std::fabs(row[0] - c.printedLength) < 0.001f;
    });
    ASSERT_NE(printed, rows.end()) << "no row printed as " << c.printedLength;
    for (std::size_t k = 1; k < printed->size(); ++k) {
        const float unit = k == 7 ? 0.01f : 0.1f;
        EXPECT_NEAR((*printed)[k], lower[k] + t * (upper[k] - lower[k]), 1.1f * unit) << "column " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintStepRows,
    testing::Values(
        // 25 m is 82.02 ft: not the stored 82 ft row (24.994 m).
        IncrementCase{"Increment1m", SiProject("1", "27", DeepSand()), 25.0f, 25.0f},
        // 12.5 m is 41.01 ft, a hundredth of the way from the clay's base resistance to the rock's.
        IncrementCase{"Increment0_5mAtABaseResistanceJump", SiProject("0.5", "14", ClayOverRock()), 12.5f, 12.5f},
        // 34.75 m (114.008 ft) is printed as 34.8, not as the stored 114 ft row (34.748 m, printed 34.7).
        IncrementCase{"Increment0_25m", SiProject("0.25", "36", DeepSand()), 34.8f, 34.75f}),
    [](const testing::TestParamInfo<IncrementCase>& info) { return std::string(info.param.name); });

TEST(PrintStepRows, AFootInMetresToSevenDigitsPrintsTheStoredRows)
{
    // k x 0.3048037 m lies within a unit in the last place of k ft held in metres: every row is the stored row,
    // as at the increment of one foot written to eight digits.
    const TestProject project = SiProject("0.3048037", "27", DeepSand());
    TestProject footProject = project;
    footProject.options.outputIncrement = kOneFootInMetres;
    const std::vector<TableRow> rows = FirstTable(project);
    ASSERT_EQ(rows.size(), 88u); // 1 ... 88 ft (26.82 m), the last foot within 27 m
    EXPECT_EQ(rows, FirstTable(footProject));
}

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
