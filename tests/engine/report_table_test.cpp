#include "engine_run_support.h"
#include "report_table.h"
#include "run_state.h"
#include "constants.h"

#include <gtest/gtest.h>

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

} // namespace
