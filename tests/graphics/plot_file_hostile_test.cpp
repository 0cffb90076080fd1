/*
 * Feeds ReadPlotData damaged or extreme plot files, one parameterized test per case, and requires
 * either a whole read or a failure whose message holds a given part. Most cases start from two
 * blocks of two depth rows each, then replace one line or cut lines from the end, so the failure
 * comes from a known spot. A failure must also set NoCases for the no-case message alone. Its
 * message must hold no \r, ShowTzCurves must be false, and no plot may have anything to draw.
 */
#include "plot_file_fixture.h"
#include "plot_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// at throws on an index past the end, so a wrong index fails the case setup rather than quietly
// building another file.
Lines Replaced(Lines lines, size_t index, const std::string& line)
{
    lines.at(index) = line;
    return lines;
}

// Cutting whole blocks or single rows off the end makes the truncated files.
Lines WithoutLast(Lines lines, size_t count)
{
    lines.resize(lines.size() - count);
    return lines;
}

// ichart goes to settings.IChart, so a case that appends a design-chart block sets it to 1. ok
// true means the read must succeed with two skin curves.
struct Hostile {
    const char* name;
    std::string text;
    int ichart;
    bool ok;
    const char* errorPart;  // a part of the error message
};

// What a file without a case block (a run stopped before its first case) reads as.
const char* const kNoCase = "The file holds no case";

// Line 3 is the first depth row of the first block; a block of two result rows takes 50 lines.
const size_t kFirstRow = 3;
// A header, two lead rows, two depth rows and three sets of 15 settlement rows make 1 + 2 + 2 + 45
// = 50 lines. So 50 is also the index of the second block's header in a two-block file.
const size_t kBlockLines = CaseBlocks(1, 2).size();

std::vector<Hostile> HostileFiles()
{
    // Both blocks declare 2 cases, 4 rows (two lead plus two depth rows) and ID2 3.
    const Lines two = CaseBlocks(2, 2);
    // The reader takes numbers across line ends. In MissingLastBlockBeforeTzParts the third case
    // header is therefore read from the t-z count and the first curve header, as 3, 1 and 10, and
    // fails on ID2. RowsBeyondTheDepthRows declares 505 + 2 = 507 rows, one over the limit of 506.
    // A header claiming more rows than follow fails at the next header, or at the file's end when
    // it is the last one. A later block longer than the first still reads whole.
    return {
        {"CaseCount2000000000", Join(Replaced(two, 0, " 2000000000 4 3")), 0, false, "Case count 2000000000 is more"},
        {"RowCount2000000000", Join(Replaced(two, 0, " 2 2000000000 3")), 0, false, "Row count 2000000000 is more"},
        {"RowsBeyondTheDepthRows", Join(CaseBlock(0, 1, 505, 3)), 0, false, "Row count 507 is above 506"},
        {"CaseCountZero", Join(Replaced(two, 0, " 0 4 3")), 0, false, kNoCase},
        {"RunStoppedBeforeItsFirstCase", " 0 0 0\r\n", 0, false, kNoCase},
        {"LaterCaseCountZero", Join(Replaced(two, kBlockLines, " 0 4 3")), 0, false,
         "a case header gives 0 cases where the first gave 2"},
        {"CaseCountNegative", Join(Replaced(two, 0, " -1 4 3")), 0, false, "Case count -1 is below 0"},
        {"FirstBlockWithoutRows", Join(Replaced(two, 0, " 2 0 3")), 0, false, "Row count 0 is below 1"},
        {"LaterBlockWithoutRows", Join(Replaced(two, kBlockLines, " 2 0 3")), 0, false, "Row count 0 is below 1"},
        {"CountAsReal", Join(Replaced(two, 0, " 1.5 4 3")), 0, false, "An integer was expected"},
        {"NaN", Join(Replaced(two, kFirstRow, " nan 1 2 3 4 5 6")), 0, false, "floating point"},
        {"Inf", Join(Replaced(two, kFirstRow, " 10 inf 2 3 4 5 6")), 0, false, "floating point"},
        {"MinusInf", Join(Replaced(two, kFirstRow, " 10 1 -inf 3 4 5 6")), 0, false, "floating point"},
        {"Overflow", Join(Replaced(two, kFirstRow, " 10 1 2 1e99999 4 5 6")), 0, false, "floating point"},
        {"HexFloat", Join(Replaced(two, kFirstRow, " 10 1 2 3 0x1p3 5 6")), 0, false, "floating point"},
        {"DecimalComma", Join(Replaced(two, kFirstRow, " 10 1 2 3 4 5,5 6")), 0, false, "floating point"},
        {"LaterBlockLongerThanTheFirst", Join(CaseBlock(0, 2, 1, 3) + CaseBlock(1, 2, 6, 3)), 0, true, ""},
        {"HeaderLyingAboutItsRows", Join(Replaced(two, 0, " 2 6 3")), 0, false, "a case header gives"},
        {"LastHeaderLyingAboutItsRows", Join(Replaced(two, kBlockLines, " 2 9 3")), 0, false, "the file ends before its last item"},
        {"LaterCaseCountDiffers", Join(Replaced(two, kBlockLines, " 3 4 3")), 0, false,
         "a case header gives 3 cases where the first gave 2"},
        {"ID2OutOfRange", Join(Replaced(two, 0, " 2 4 7")), 0, false, "ID2 7 is not 0 to 3"},
        {"MissingLastBlock", Join(WithoutLast(CaseBlocks(3, 2), kBlockLines)), 0, false, "the file ends before its last item"},
        {"MissingLastBlockBeforeTzParts",
         Join(WithoutLast(CaseBlocks(3, 2), kBlockLines) + TzBlock(3, 20) + QwBlock(1, 3)), 0, false,
         "ID2 10 is not 0 to 3"},
        {"MissingSettlementRow", Join(WithoutLast(two, 1)), 0, false, "the file ends before its last item"},
        {"TrailingBlankLines", Join(two) + "\r\n\r\n  \r\n", 0, true, ""},
        {"ChartCount2000000000", Join(two + Lines{" 2000000000 1 1", " 1", " 36", " 600 4000"}), 1, false,
         "Design chart count 2000000000 is more"},
        {"ChartDiameters2000000000", Join(two + Lines{" 1 2000000000 1", " 1", " 36", " 600 4000"}), 1, false,
         "Design chart diameter count 2000000000 is more"},
        {"ChartLengths2000000000", Join(two + Lines{" 1 1 2000000000", " 1", " 36", " 600 4000"}), 1, false,
         "Design chart length count 2000000000 is more"},
        {"ChartBlockLargerThanTheFile", Join(two + Lines{" 2 2 2", " 1", " 36", " 600 4000", " 1 2 3 4 5 6"}), 1,
         false, "A design-chart block of 2 x 2 x 2 is more"},
        {"ChartCountNegative", Join(two + Lines{" -1 1 1"}), 1, false, "Design chart count -1 is below 0"},
        {"TzCount2000000000", Join(two + Lines{" 2000000000"} + QwBlock(1, 3)), 0, false,
         "t-z curve count 2000000000 is more"},
        {"QwCountNegative", Join(two + TzBlock(1, 20) + Lines{" -1"}), 0, false, "q-w curve count -1 is below 0"},
        {"QwBlockCut", Join(two + TzBlock(1, 20) + WithoutLast(QwBlock(2, 3), 3)), 0, false,
         "q-w curve count 2 is more"},
        {"EmptyFile", "", 0, false, kNoCase},
        {"OnlyBlankLines", "\r\n \r\n\t\r\n", 0, false, kNoCase},
        {"BinaryBytes", std::string("\x01\xff\x00\x7f garbage\r\n", 14), 0, false, "An integer was expected"},
    };
}

// Each Hostile case becomes its own test, named by its name field.
class PlotFileHostile : public testing::TestWithParam<Hostile> {};

TEST_P(PlotFileHostile, GivesAClearErrorOrAWholeRead)
{
    const Hostile& hostile = GetParam();
    // The settings are the same for every case except IChart, which makes the reader expect a
    // design-chart block after the cases.
    TPlotReadSettings settings;
    settings.DSTART = 3;
    settings.IChart = hostile.ichart;
    settings.Layers = {{1, 30}};
    TResultPlots plots;
    PlotFile file(hostile.text);
    const TPlotReadResult result = ReadPlotData(file.Path(), settings, plots);
    // The message is printed when Ok differs, to show where the read stopped.
    ASSERT_EQ(result.Ok, hostile.ok) << result.Error;
    if (hostile.ok) {
        // Every ok file holds two case blocks, so a whole read gives one skin curve per case.
        EXPECT_EQ(plots.pltSkin.LineCount(), 2);
        return;
    }
    EXPECT_NE(result.Error.find(hostile.errorPart), std::string::npos) << result.Error;
    // NoCases must be set for the no-case failure and for no other failure.
    EXPECT_EQ(result.NoCases, std::string(hostile.errorPart) == kNoCase);
    EXPECT_EQ(result.Error.find('\r'), std::string::npos);
    EXPECT_FALSE(result.ShowTzCurves);
    // Every plot must be empty after a failure, including those filled before the failing line.
    for (TGraphPlot* plot : plots.All())
        EXPECT_FALSE(plot->HasSomethingToDraw()) << plot->Caption;
}

// The name lambda turns each case's name into the test's suffix, so a failure names the file that
// caused it.
INSTANTIATE_TEST_SUITE_P(Files, PlotFileHostile, testing::ValuesIn(HostileFiles()),
                         [](const testing::TestParamInfo<Hostile>& info) { return info.param.name; });

} // namespace
