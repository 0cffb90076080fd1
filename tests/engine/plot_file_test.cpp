#include "plot_case_block.h"
#include "plot_data_reader.h"
#include "report_tables.h"
#include "sample_projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Project(const std::string& path)
{
    return Records(path);
}

std::vector<std::string> Fixture(const std::string& name)
{
    return Project(std::string(BORVIK_TEST_DATA) + "/" + name);
}

// A project run in its own folder, with its report and its plot data file read back.
struct ProjectRun {
    TestFolder folder;
    int32_t status = -1;
    std::vector<std::string> report;
    PlotData plot;

    explicit ProjectRun(const std::vector<std::string>& project)
    {
        status = RunProject(folder, project);
        report = Records(folder / "Pile.kq8o");
        plot = ReadPlotData(folder / "Pile.kq8p", SettingsOf(project));
    }
};

bool Near(double plotted, double printed, double printedStep)
{
    // E10.3 keeps three significant digits, E17.4 four; a fixed report field is exact to half its last digit.
    return std::fabs(plotted - printed) <= 5.5e-3 * std::fabs(printed) + printedStep / 2.0 + 1e-9;
}

// The report split at its case headers: the records of case k are sections[k].
std::vector<std::vector<std::string>> CaseSections(const std::vector<std::string>& report)
{
    std::vector<std::vector<std::string>> sections;
    for (const std::string& record : report) {
        if (record.find("- CASE ANALYZED") != std::string::npos)
            sections.emplace_back();
        if (!sections.empty())
            sections.back().push_back(record);
    }
    return sections;
}

// The last rock-tip settlement table of a case: 15 rows of top load and top movement.
std::vector<std::array<float, 2>> RockTable(const std::vector<std::string>& section)
{
    std::vector<std::array<float, 2>> rows;
    for (std::size_t k = 0; k < section.size(); ++k) {
        if (section[k].rfind("                      TOP  LOAD     TOP MOVEMENT", 0) != 0)
            continue;
        rows.clear();
        for (std::size_t r = k + 2; r < k + 17 && r < section.size(); ++r) {
            const std::vector<std::string> words = Words(section[r]);
            if (words.size() == 2)
                rows.push_back({ParseReal(words[0]), ParseReal(words[1])});
        }
    }
    return rows;
}

// The values a report row may hold by the depth rows of a block: in feet the row of its length (whole feet on
// both sides), in metres the range of the rows around it, whose printed lengths are both rounded (E10.3 in the
// plot, one decimal in the report). False when no row lies near.
struct RowRange {
    PlotRow low;
    PlotRow high;
};

bool RowsAt(const PlotCaseBlock& block, double length, bool metres, RowRange& range)
{
    const double reach = 0.05 + 5e-3 * std::fabs(length);
    bool found = false;
    for (std::size_t r = 2; r < block.rows.size(); ++r) {
        const PlotRow& row = block.rows[r];
        if (!metres && row[0] == length) {
            range = {row, row};
            return true;
        }
        const bool before = r + 1 < block.rows.size() && block.rows[r + 1][0] >= length - reach;
        const bool after = r > 2 && block.rows[r - 1][0] <= length + reach;
        if (!(std::fabs(row[0] - length) <= reach || (before && row[0] <= length) || (after && row[0] >= length)))
            continue;
        if (!found)
            range = {row, row};
        for (std::size_t c = 0; c < row.size(); ++c) {
            range.low[c] = std::min(range.low[c], row[c]);
            range.high[c] = std::max(range.high[c], row[c]);
        }
        found = true;
    }
    return found;
}

bool InRange(double low, double high, double printed, double printedStep)
{
    return Near(low, printed, printedStep) || Near(high, printed, printedStep) || (low <= printed && printed <= high);
}

void ExpectConsistentCounts(const PlotData& plot, const std::string& name)
{
    ASSERT_FALSE(plot.cases.empty()) << name;
    for (std::size_t c = 0; c < plot.cases.size(); ++c) {
        const PlotCaseBlock& block = plot.cases[c];
        const std::string what = name + ", block " + std::to_string(c + 1);
        EXPECT_EQ(block.NCASE, static_cast<int32_t>(plot.cases.size())) << what;
        EXPECT_TRUE(block.ID2 == 0 || block.ID2 == 3) << what << ": ID2 " << block.ID2;
        EXPECT_EQ(block.sets.size(), block.ID2 > 2 ? 3u : 1u) << what;
        // Lead rows: the origin, then the first length with zeros.
        for (double value : block.rows[0])
            EXPECT_EQ(value, 0.0) << what;
        for (std::size_t k = 1; k < 7; ++k)
            EXPECT_EQ(block.rows[1][k], 0.0) << what;
        if (block.rows.size() > 2) {
            EXPECT_EQ(block.rows[1][0], block.rows[2][0]) << what;
        }
        for (std::size_t r = 3; r < block.rows.size(); ++r)
            EXPECT_GT(block.rows[r][0], block.rows[r - 1][0]) << what << ", row " << r;
    }
    // The t-z parts come with the first case's t-z method, that is after a first case tipped in soil.
    EXPECT_EQ(plot.hasTzParts, plot.cases[0].ID2 == 3) << name;
    if (plot.hasTzParts) {
        EXPECT_FALSE(plot.tz.empty()) << name;
        EXPECT_FALSE(plot.qw.empty()) << name;
    }
}

// The plotted cases are the first of the report (every case, or the diameters of the first length).
void ExpectRowsAsReported(const ProjectRun& run, const std::string& name, bool si, bool lrfd)
{
    const auto tables = ResultTables(run.report);
    ASSERT_GE(tables.size(), run.plot.cases.size()) << name;
    const double force = si ? 0.1 : 0.01;
    int compared = 0;
    for (std::size_t c = 0; c < run.plot.cases.size(); ++c) {
        for (const TableRow& printed : tables[c]) {
            RowRange range;
            if (!RowsAt(run.plot.cases[c], printed[0], si, range))
                continue;
            const std::string what = name + ", block " + std::to_string(c + 1) + ", length " +
                                     std::to_string(printed[0]);
            // Plot items 2 to 4 are QS, QB, QU; 5 to 7 the LRFD columns, or in ASD runs item 7 is QDN.
            std::vector<std::size_t> columns{2, 3, 4};
            if (lrfd)
                columns.insert(columns.end(), {5, 6, 7});
            for (std::size_t k : columns)
                EXPECT_PRED4(InRange, range.low[k - 1], range.high[k - 1], printed[k], force) << what << ", column " << k;
            if (!lrfd) {
                EXPECT_PRED4(InRange, range.low[6], range.high[6], printed[6], force) << what << ", QDN";
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << name;
}

void ExpectSetsAsReported(const ProjectRun& run, const std::string& name)
{
    const auto sections = CaseSections(run.report);
    ASSERT_GE(sections.size(), run.plot.cases.size()) << name;
    for (std::size_t c = 0; c < run.plot.cases.size(); ++c) {
        const PlotCaseBlock& block = run.plot.cases[c];
        const std::string what = name + ", block " + std::to_string(c + 1);
        const std::vector<SettlementTable> tz = TzTables(sections[c]);
        if (tz.size() == 3) {
            ASSERT_EQ(block.sets.size(), 3u) << what;
            for (std::size_t s = 0; s < 3; ++s)
                for (std::size_t p = 0; p < 15; ++p)
                    for (std::size_t v = 0; v < 4; ++v)
                        EXPECT_PRED3(Near, block.sets[s][p][v], tz[s][p][v], 0.0) << what << ", set " << s;
            continue;
        }
        const auto rock = RockTable(sections[c]);
        if (block.rows.size() == 2) {
            EXPECT_TRUE(rock.empty()) << what;
            for (const SettlementSet& set : block.sets)
                for (const SettlementPoint& point : set)
                    EXPECT_EQ(point, (SettlementPoint{})) << what;
            continue;
        }
        ASSERT_EQ(rock.size(), 15u) << what << ": neither t-z tables nor a rock-tip table";
        for (const SettlementSet& set : block.sets)
            for (std::size_t p = 0; p < 15; ++p) {
                EXPECT_PRED3(Near, set[p][0], rock[p][0], 0.0) << what;
                EXPECT_PRED3(Near, set[p][1], rock[p][1], 0.0) << what;
            }
    }
}

class PlotFileSamples : public testing::TestWithParam<std::string> {};

TEST_P(PlotFileSamples, ReadsBackWholeAndAgreesWithTheReport)
{
    const std::string& name = GetParam();
    const std::vector<std::string> project = Project(std::string(BORVIK_EXAMPLES) + "/" + name + ".kq8d");
    std::unique_ptr<ProjectRun> run;
    ASSERT_NO_THROW(run = std::make_unique<ProjectRun>(project)) << name;
    ASSERT_EQ(run->status, 0) << name;
    ExpectConsistentCounts(run->plot, name);
    const std::vector<std::string> options = Words(project[2]);
    ExpectRowsAsReported(*run, name, Words(project[1])[0] == "2", options[5] == "1");
    ExpectSetsAsReported(*run, name);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlotFileSamples, testing::ValuesIn(SampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(PlotFile, RockFirstThenSoilReadsBackWhole)
{
    // Clay to 25 ft over strong rock to 33 ft; shafts of 1, 1.5 and 2 ft at 40 and 26 ft. The rows run out above
    // the proposed lengths, the sooner the wider the shaft: the 1 ft shafts end in rock (26 ft), the others in
    // clay. So the run begins in rock (ID2 0, one set), goes on in soil (ID2 3) and comes back to rock after it.
    const ProjectRun run(Fixture("rock_then_soil.kq8d"));
    ASSERT_EQ(run.status, 0);
    ExpectConsistentCounts(run.plot, "rock_then_soil");
    ExpectSetsAsReported(run, "rock_then_soil");
    std::vector<int32_t> id2;
    for (const PlotCaseBlock& block : run.plot.cases)
        id2.push_back(block.ID2);
    EXPECT_EQ(id2, (std::vector<int32_t>{0, 3, 3, 3, 3, 3}));
    // The rock case after the soil cases: its rock curve in all three sets, never the clay case's bounds.
    const PlotCaseBlock& rockAfterSoil = run.plot.cases[3];
    ASSERT_EQ(rockAfterSoil.sets.size(), 3u);
    EXPECT_EQ(rockAfterSoil.sets[1], rockAfterSoil.sets[0]);
    EXPECT_EQ(rockAfterSoil.sets[2], rockAfterSoil.sets[0]);
    EXPECT_NE(rockAfterSoil.sets[1], run.plot.cases[2].sets[1]);
    // A clay case keeps its own three bound lines.
    EXPECT_NE(run.plot.cases[1].sets[1], run.plot.cases[1].sets[0]);
    // Both rock cases print their settlement tables; the first case in rock leaves no t-z parts.
    const auto sections = CaseSections(run.report);
    EXPECT_EQ(RockTable(sections[0]).size(), 15u);
    EXPECT_EQ(RockTable(sections[3]).size(), 15u);
    EXPECT_FALSE(run.plot.hasTzParts);
}

TEST(PlotFile, CaseCountCoversEveryDiameterOfEveryLength)
{
    // Length variation with two diameters per length: 30, 25 and 20 ft at 3 and 3.5 ft are six blocks.
    std::vector<std::string> project = Fixture("capacity_layers.kq8d");
    project[2] = "2 1 1 5 0 2 1 0 0 0 0";
    project[3] = "3 3.5 0 0 0 0 3600000";
    project[4] = "3 100 30 2 2.5";
    project.insert(project.begin() + 5, "20 5");
    const ProjectRun run(project);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.plot.cases.size(), 6u);
    ExpectConsistentCounts(run.plot, "length variation");
    ExpectSetsAsReported(run, "length variation");
}

TEST(PlotFile, DesignChartRunWithRockTipsNamesTheShaftsWithoutLoads)
{
    // Clay over strong rock from 25 ft, shafts of 3 and 3.5 ft at 40 and 20 ft: at 40 ft the tips lie in rock,
    // whose loads at the settlements are not computed; at 20 ft in clay.
    std::vector<std::string> project = Fixture("capacity_layers.kq8d");
    project[2] = "2 1 1 5 0 2 0 1 0 0 0";
    project[3] = "3 3.5 0 0 0 0 3600000";
    project[4] = "2 100 40 2 2.5";
    project.resize(9);
    project[5] = "2 25 ";
    for (const char* line : {"7 60 ", "288000 576000 2 0.01 3 0 1000000 80 0 1 1 ",
                             "288000 576000 2 0.01 3 0 1000000 80 0 1 1 "})
        project.push_back(line);
    project.insert(project.begin() + 5, {"20 20 0.5 2", "0.25 0.5 "});
    const ProjectRun run(project);
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.plot.hasCharts);
    EXPECT_EQ(run.plot.ntry, 2);
    EXPECT_EQ(run.plot.ntop, 2);
    EXPECT_EQ(run.plot.ndata, 2);
    for (const PlotChart& chart : run.plot.charts) {
        ASSERT_EQ(chart.curves.size(), 2u);
        EXPECT_EQ(chart.curves[0].diameter, 36.0);
        EXPECT_EQ(chart.curves[1].diameter, 42.0);
        for (const PlotChartCurve& curve : chart.curves) {
            // Every length is kept, the rock cases' too; their loads are zero, the clay cases' are not.
            EXPECT_EQ(curve.points[0][0], 480.0);
            EXPECT_EQ(curve.points[0][1], 0.0);
            EXPECT_EQ(curve.points[1][0], 240.0);
            EXPECT_GT(curve.points[1][1], 0.0);
        }
    }
    const std::vector<std::string> note = {
        "     NOTE: THE LOADS AT THE DEFINED SETTLEMENTS ARE NOT COMPUTED FOR THESE",
        "           SHAFTS; THE DESIGN CHARTS SHOW THEIR TOP LOADS AS ZERO.",
        "",
        "             DIAMETER    LENGTH",
        "                 (FT)      (FT)",
        "                 3.00     40.00   TIP IN ROCK",
        "                 3.50     40.00   TIP IN ROCK"};
    EXPECT_LT(FindRecords(run.report, note), run.report.size());
    const std::vector<std::string> notes = Records(run.folder / "Pile.kq8r");
    EXPECT_LT(FindRecords(notes, note), notes.size());
}

TEST(PlotFile, DesignChartSampleGivesEveryLoadAsTheReportTablesShow)
{
    // Every shaft of design_chart.kq8d is tipped in soil: every diameter and length of every settlement carries
    // a load, and the report's tables show the plot block's values in ft and tons.
    const std::vector<std::string> project = Project(std::string(BORVIK_EXAMPLES) + "/design_chart.kq8d");
    const ProjectRun run(project);
    ASSERT_EQ(run.status, 0);
    const PlotData& plot = run.plot;
    ASSERT_TRUE(plot.hasCharts);
    ASSERT_EQ(plot.ntry, 3);
    ASSERT_GT(plot.ntop, 1);
    ASSERT_GT(plot.ndata, 1);
    ASSERT_EQ(plot.cases.size(), static_cast<std::size_t>(plot.ntop));

    const std::size_t heading = FindRecords(run.report, {"     DESIGN CHART CURVES"});
    ASSERT_LT(heading, run.report.size());
    std::size_t k = heading;
    for (int32_t i = 0; i < plot.ntry; ++i) {
        const PlotChart& chart = plot.charts[static_cast<std::size_t>(i)];
        while (k < run.report.size() && run.report[k].find("- SETTLEMENT,") == std::string::npos)
            ++k;
        ASSERT_LT(k, run.report.size());
        EXPECT_PRED3(Near, chart.settlement, ParseReal(Words(run.report[k])[2]), 0.001);
        for (int32_t first = 0; first < plot.ntop; first += 7) {
            const int32_t last = std::min(first + 7, plot.ntop);
            while (k < run.report.size() && run.report[k].find(" (FT) ") == std::string::npos)
                ++k;
            ASSERT_LT(k, run.report.size());
            const std::vector<std::string> diameters = Words(run.report[k]);
            ASSERT_EQ(diameters.size(), static_cast<std::size_t>(last - first + 1));
            k += 2;
            for (int32_t j = first; j < last; ++j)
                EXPECT_PRED3(Near, chart.curves[static_cast<std::size_t>(j)].diameter / 12.0,
                             ParseReal(diameters[static_cast<std::size_t>(j - first + 1)]), 0.01);
            // The shortest shaft first: length counter ndata down to 1.
            for (int32_t n = plot.ndata - 1; n >= 0; --n, ++k) {
                const std::vector<std::string> row = Words(run.report[k]);
                ASSERT_EQ(row.size(), static_cast<std::size_t>(last - first + 1)) << run.report[k];
                for (int32_t j = first; j < last; ++j) {
                    const CurvePoint& point = chart.curves[static_cast<std::size_t>(j)].points[static_cast<std::size_t>(n)];
                    EXPECT_GT(point[1], 0.0) << "settlement " << i << ", diameter " << j << ", length " << n;
                    EXPECT_PRED3(Near, point[0] / 12.0, ParseReal(row[0]), 0.01);
                    EXPECT_PRED3(Near, point[1] / 2000.0, ParseReal(row[static_cast<std::size_t>(j - first + 1)]),
                                 0.01);
                }
            }
        }
    }
}

TEST(PlotFile, RunsStoppedBeforeTheirFirstBlockStillRead)
{
    // A design load beyond the profile (status 7) and, in a design-chart run, an additional t-z depth below the
    // deepest layer (status 2, in the first case): the file says there are no cases (and no charts).
    std::vector<std::string> designLoad = Fixture("capacity_layers.kq8d");
    designLoad[2] = "1 1 1 5 0 2 0 0 0 0 0";
    designLoad[4] = "3 100 1000 2 2.5";
    std::vector<std::string> chart = Project(std::string(BORVIK_EXAMPLES) + "/design_chart.kq8d");
    chart.back() = "90";
    for (const auto& [project, status] : {std::pair{designLoad, 7}, std::pair{chart, 2}}) {
        std::unique_ptr<ProjectRun> run;
        ASSERT_NO_THROW(run = std::make_unique<ProjectRun>(project)) << status;
        EXPECT_EQ(run->status, status);
        EXPECT_TRUE(run->plot.cases.empty()) << status;
        EXPECT_EQ(run->plot.charts.size(), 0u) << status;
        EXPECT_FALSE(run->plot.hasTzParts) << status;
    }
}

TEST(PlotFile, HeadersCountTheBlocksOfARunThatStoppedEarly)
{
    // Three blocks were counted and two written (a t-z status stopped the run in the third case): every header
    // then says two, and each keeps its own rows and sets.
    TestFolder folder;
    auto run = std::make_unique<engine::RunState>();
    run->files.plot.Open(folder / "Pile.kq8p");
    run->input.FST = 2.0f;
    run->input.FSB = 2.5f;
    run->cases.NCASE = 3;
    run->results.count = 1;
    run->results.rows[0] = {10.0f, 1.0f, 20.0f, 30.0f, 50.0f, {0.0f, 22.0f, 0.0f}};
    run->cases.settlementSource = engine::SettlementSource::RockMethod;
    engine::WritePlotCaseBlock(*run);
    run->results.count = 0;
    run->cases.ID2 = 3;
    run->cases.settlementSource = engine::SettlementSource::None;
    engine::WritePlotCaseBlock(*run);
    engine::SettlePlotCaseCount(*run);
    run->files.plot.Close();

    const PlotData plot = ReadPlotData(folder / "Pile.kq8p", {});
    ASSERT_EQ(plot.cases.size(), 2u);
    EXPECT_EQ(plot.cases[0].NCASE, 2);
    EXPECT_EQ(plot.cases[1].NCASE, 2);
    EXPECT_EQ(plot.cases[0].rows.size(), 3u);
    EXPECT_EQ(plot.cases[0].rows[2], (PlotRow{10.0, 20.0, 30.0, 50.0, 10.0, 12.0, 22.0}));
    EXPECT_EQ(plot.cases[1].rows.size(), 2u);
    EXPECT_EQ(plot.cases[1].sets.size(), 3u);
}

} // namespace
