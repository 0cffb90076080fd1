/*
 * Runs whole example projects through RunProject and checks the report's settlement tables and the
 * records appended to the plot data file. The parameterised test checks, for each sample, three
 * 15-row tables per case whose second and third columns rise strictly. Their first column never
 * falls, except in softening samples, where it may fall from row 13 but must stay above 84% of the
 * peak before. The design-chart test checks the additional t-z listing, the order of the three
 * appended blocks and the loads per settlement. The last two tests check that a depth below the
 * profile ends the run with status 2, its warning and no settlement tables.
 */
#include "report_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The records the driver appended to the plot data file: the 80-column records at its end.
std::vector<std::string> AppendedRecords(const std::vector<std::string>& plot)
{
    // Scans back from the end while records are exactly 80 characters long; the first record of
    // any other length stops the scan, and an empty file gives an empty result.
    std::size_t first = plot.size();
    while (first > 0 && plot[first - 1].size() == 80)
        --first;
    return {plot.begin() + static_cast<std::ptrdiff_t>(first), plot.end()};
}

// Reads a block of curves from `at`: its count, then per curve one header and ten records. Returns the count.
int ReadCurveBlock(const std::vector<std::string>& records, std::size_t& at)
{
    // The failure is recorded, then -1 is returned so nothing past the end is indexed.
    EXPECT_LT(at, records.size());
    if (at >= records.size())
        return -1;
    // std::stoi throws if the record does not start with a number, which fails the test.
    const int count = std::stoi(records[at++]);
    // `at` advances 11 per curve, one header and ten points, so on return it points just past the
    // block.
    for (int curve = 0; curve < count; ++curve, at += 11) {
        EXPECT_LE(at + 11, records.size());
        if (at + 11 > records.size())
            return -1;
        // A curve header holds at least three words (number, point count, depth); each point row
        // holds exactly two.
        EXPECT_GE(Words(records[at]).size(), 3u) << records[at];
        for (std::size_t row = at + 1; row < at + 11; ++row)
            EXPECT_EQ(Words(records[row]).size(), 2u) << records[row];
    }
    return count;
}

std::vector<std::string> Example(const std::string& name)
{
    // Example projects are read from `<name>.kq8d` in the examples folder.
    return Records(std::string(BORVIK_EXAMPLES) + "/" + name + ".kq8d");
}

// `layers` gives the expected t-z curve count of the first block, five per layer.
struct SampleCase {
    std::string name;
    int layers;
    bool softens; // a clay layer's side transfer passes its peak within the 15 steps
};

class TzSamples : public testing::TestWithParam<SampleCase> {};

TEST_P(TzSamples, EveryBoundLineRisesWithMovementAndThePlotFileHoldsTheCurves)
{
    const SampleCase& sample = GetParam();
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Example(sample.name)), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const std::vector<SettlementTable> tables = TzTables(report);
    // Each case writes this heading once, and each case has three tables: trend, upper bound and
    // lower bound.
    const long cases = std::count_if(report.begin(), report.end(), [](const std::string& r) {
        return r.find("AXIAL LOAD VS SETTLEMENT CURVES") != std::string::npos;
    });
    ASSERT_GT(cases, 0);
    ASSERT_EQ(tables.size(), 3u * static_cast<std::size_t>(cases));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        ASSERT_EQ(tables[t].size(), 15u);
        float peak = 0.0f;
        for (std::size_t k = 1; k < 15; ++k) {
            const SettlementRow& before = tables[t][k - 1];
            const SettlementRow& row = tables[t][k];
            EXPECT_GT(row[1], before[1]) << "table " << t << " row " << k + 1;
            EXPECT_GT(row[2], before[2]) << "table " << t << " row " << k + 1;
            // `peak` holds the largest first-column value of the rows before row k, not of row k
            // itself.
            peak = std::max(peak, before[0]);
            // k >= 12 is table row 13 onward; there a softening clay may lose load but must keep
            // more than 0.84 of the peak.
            if (sample.softens && k >= 12) {
                EXPECT_GT(row[0], 0.84f * peak) << "table " << t << " row " << k + 1;
            } else {
                EXPECT_GE(row[0], before[0]) << "table " << t << " row " << k + 1;
            }
        }
    }

    // Appended to the plot data file: the t-z block of the first case, the q-w count and as many q-w curves.
    const std::vector<std::string> appended = AppendedRecords(Records(folder / "Pile.kq8p"));
    std::size_t at = 0;
    // First the t-z block of the first case, then the q-w block; nothing may follow them.
    EXPECT_EQ(ReadCurveBlock(appended, at), 5 * sample.layers);
    const int qwCurves = ReadCurveBlock(appended, at);
    EXPECT_GT(qwCurves, 0);
    EXPECT_EQ(at, appended.size());
}

INSTANTIATE_TEST_SUITE_P(Examples, TzSamples,
                         testing::Values(SampleCase{"sand", 3, false}, SampleCase{"clay", 3, true},
                                         SampleCase{"si_sand_clay", 2, true}),
                         [](const testing::TestParamInfo<SampleCase>& info) { return info.param.name; });

TEST(TzSamples, ADesignChartRunWithAdditionalDepths)
{
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Example("design_chart")), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");

    // The additional curves at 10, 25 and 40 ft, once per bound line, in the first case only.
    const std::size_t at = FindRecords(report, {"     ADDITIONAL TZ CURVES", "     --------------------"});
    ASSERT_LT(at, report.size());
    // Searching only the records after the first heading must find nothing (the result equals that
    // range's length), so the heading appears once.
    EXPECT_EQ(FindRecords({report.begin() + static_cast<std::ptrdiff_t>(at) + 1, report.end()},
                          {"     ADDITIONAL TZ CURVES"}),
              report.size() - at - 1);
    // Each bound line takes 41 records: eight heading records and three curves of 11.
    const std::size_t table = 3 + 3 + 2 + 3 * 11;
    const std::vector<std::string> headers = {"            1         10      0.1000E+02",
                                              "            2         10      0.2500E+02",
                                              "            3         10      0.4000E+02"};
    for (std::size_t line = 0; line < 3; ++line) {
        // Within each bound line, its heading is at `first`, the column headings at +3 and +4, and
        // the curve headers 11 apart from +6.
        const std::size_t first = at + 9 + line * table;
        EXPECT_EQ(report[first + 3], "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
        EXPECT_EQ(report[first + 4], "           NO.      POINTS        FT.              PSI             IN.");
        for (std::size_t curve = 0; curve < 3; ++curve)
            EXPECT_EQ(report[first + 6 + curve * 11], headers[curve]) << "bound line " << line + 1;
    }
    EXPECT_EQ(report[at + 9], "        RESULT FROM TREND (AVERAGED) LINE");
    EXPECT_EQ(report[at + 9 + table], "        RESULT FROM UPPER-BOUND LINE");
    EXPECT_EQ(report[at + 9 + 2 * table], "        RESULT FROM LOWER-BOUND LINE");

    // The plot data file: the additional block, then the t-z block, then the q-w curves.
    const std::vector<std::string> appended = AppendedRecords(Records(folder / "Pile.kq8p"));
    std::size_t next = 0;
    EXPECT_EQ(ReadCurveBlock(appended, next), 3);
    EXPECT_EQ(ReadCurveBlock(appended, next), 10);
    // The additional block (3), the t-z block (10), then one q-w curve per diameter.
    EXPECT_EQ(ReadCurveBlock(appended, next), 3); // three diameters at the first length
    EXPECT_EQ(next, appended.size());

    // A load for every settlement, diameter and length: it grows with the diameter and the length.
    for (const char* settlement : {"     - SETTLEMENT,     0.250 IN", "     - SETTLEMENT,     0.500 IN",
                                   "     - SETTLEMENT,     1.000 IN"}) {
        const std::size_t block = FindRecords(report, {settlement});
        // This also fails when the settlement heading is missing, since `block` is then the report
        // size.
        ASSERT_LE(block + 9, report.size()) << settlement;
        std::vector<float> previous;
        // Four rows per settlement block, each holding a leading word and three loads, one per
        // diameter.
        for (std::size_t row = block + 5; row < block + 9; ++row) {
            const std::vector<std::string> words = Words(report[row]);
            ASSERT_EQ(words.size(), 4u) << report[row];
            std::vector<float> loads;
            for (std::size_t k = 1; k < 4; ++k)
                loads.push_back(ParseReal(words[k]));
            EXPECT_GT(loads[0], 0.0f) << report[row];
            EXPECT_LT(loads[0], loads[1]) << report[row];
            EXPECT_LT(loads[1], loads[2]) << report[row];
            if (!previous.empty()) {
                // Each row's first load must exceed the row above's.
                EXPECT_GT(loads[0], previous[0]) << report[row];
            }
            previous = loads;
        }
    }
}

TEST(TzSamples, AnAdditionalDepthBelowTheProfileEndsTheRunWithStatus2)
{
    std::vector<std::string> project = SandProject();
    // The third project record is replaced with the settings that request additional depths; the
    // lines pushed next add two of them, at 20 ft and 75 ft.
    project[2] = "2 1 1 1 1 2 0 0 0 0 1";
    for (const char* line : {"2", "20", "75"})
        project.push_back(line);
    TestFolder folder;
    EXPECT_EQ(RunProject(folder, project), 2);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    // 75 ft is 900 in, printed as 0.900E+03, below the deepest layer's strength curve.
    EXPECT_LT(FindRecords(report, {"     THE VALUE OF X = 0.900E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1"}),
              report.size());
    // The run stops before any settlement table is listed or any plot record is appended.
    EXPECT_TRUE(TzTables(report).empty());
    EXPECT_TRUE(AppendedRecords(Records(folder / "Pile.kq8p")).empty());
}

TEST(TzSamples, AThinDeepestLayerUnderAFractionalIgnoredTopEndsTheRunWithStatus2)
{
    // An ignored top of 2.5 ft puts the clay's slices at 3.5 ... 10.5 ft; the last layer, 10-11 ft, has one
    // slice at 11 ft and is modelled from 126 in to 132.1 in, so its first t-z point, at 138.01 in, lies below
    // the profile.
    const std::vector<std::string> project = {"Thin bottom layer",
                                              "1 ",
                                              "2 1 1 1 1 2 0 0 0 0 0",
                                              "3 3 0 0 2.5 0 3600000",
                                              "2 20 4 2 2.5",
                                              "2 10 ",
                                              "9 115 0.0 1000 6 0 0 1 1 ",
                                              "9 115 0.0 1000 6 0 0 1 1 ",
                                              "0.55 0.55",
                                              "2 11 ",
                                              "9 118 0.0 1500 8 0 0 1 1 ",
                                              "9 118 0.0 1500 8 0 0 1 1 ",
                                              "0.55 0.55"};
    TestFolder folder;
    EXPECT_EQ(RunProject(folder, project), 2);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    // The first t-z point at 138.01 in is printed as 0.138E+03.
    EXPECT_LT(FindRecords(report, {"     THE VALUE OF X = 0.138E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1"}),
              report.size());
    EXPECT_TRUE(TzTables(report).empty());
}

} // namespace
