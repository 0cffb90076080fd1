/*
 * Checks that the workbook export refuses destinations and plots it cannot handle, with a message
 * that names the problem. A refused export must leave earlier files untouched and no extra files
 * behind. Each test gets a fresh TestFolder and TResultPlots, and the fixture gives pltAxial two
 * curves of three points. ExpectRefused runs the export and wants the given exception type, and
 * FilesInFolder counts what remains afterwards. The last two tests cover exports that succeed at
 * the edges: values a double cannot hold, and more curves than a chart shows.
 */
#include "plot_fixture.h"
#include "result_plots.h"
#include "test_folder.h"
#include "workbook_dump.h"
#include "workbook_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// This text is written into files the export must not replace, then read back to prove they kept
// their bytes.
const std::string kEarlierWorkbook = "an earlier workbook";

class WorkbookRefusalTest : public testing::Test {
protected:
    WorkbookRefusalTest() { SetGrid(plots.pltAxial, 2, 3); }

    // Exports pltAxial to `file`, expecting `Error` with a message that holds `words`.
    template <class Error>
    void ExpectRefused(const std::string& file, const std::string& words, const TGraphPlot& plot)
    {
        // An exception of any other type is not caught here, so it fails the test through gtest.
        try {
            WritePlotWorkbook(file, {&plot}, {});
            ADD_FAILURE() << file << " was written";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
    }

    size_t FilesInFolder() const
    {
        // Counts every entry, folders included, so a folder made by a test counts as one.
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder.Path()), {}));
    }

    TestFolder folder;
    TResultPlots plots;
};

TEST_F(WorkbookRefusalTest, ADestinationThatCannotBeWrittenIsNamedAndNothingIsLeftBehind)
{
    struct TCase {
        const char* what;
        std::string file;
        std::string words;
    };
    fs::create_directory(folder / "folder.xlsx");
    WriteBytes(folder / "read-only.xlsx", kEarlierWorkbook);
    // Once the file is read-only, opening it for writing fails, yet its earlier contents must
    // survive the attempt.
    chmod((folder / "read-only.xlsx").c_str(), 0444);
    const std::vector<TCase> cases{
        {"a folder no one may write", "/proc/plots.xlsx", "/proc/plots.xlsx"},
        {"a folder that does not exist", folder / "missing/plots.xlsx", "missing/plots.xlsx"},
        {"a file name that is a folder", folder / "folder.xlsx", "folder.xlsx"},
        {"a read-only file", folder / "read-only.xlsx", "read-only.xlsx"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRefused<EInOutError>(c.file, c.words, plots.pltAxial);
    }
    EXPECT_EQ(ReadBytes(folder / "read-only.xlsx"), kEarlierWorkbook);
    EXPECT_TRUE(fs::is_empty(folder / "folder.xlsx"));
    // Only folder.xlsx and read-only.xlsx may remain; a third entry would be a leftover temporary
    // file.
    EXPECT_EQ(FilesInFolder(), 2u) << "no temporary file stays";
}

TEST_F(WorkbookRefusalTest, AFailureOfTheLibraryGivesItsMessageAndKeepsTheEarlierFile)
{
    const std::string file = folder / "plots.xlsx";
    WriteBytes(file, kEarlierWorkbook);
    // 40000 characters exceed the 32,767 that a spreadsheet cell holds, so the library itself
    // fails while writing.
    plots.pltAxial.Lines(1).SetLineName(std::string(40000, 'n'));
    ExpectRefused<EInOutError>(file, "32,767 characters", plots.pltAxial);
    EXPECT_EQ(ReadBytes(file), kEarlierWorkbook);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(WorkbookRefusalTest, PlotsWithoutValuesOrBeyondAWorksheetAreRefusedBeforeAnythingIsWritten)
{
    struct TCase {
        const char* what;
        int curves;
        int points;
        std::string words;
    };
    // 8193 curves need 16386 columns at two per curve, which is past the 16384 columns of a
    // worksheet. The limit of 8192 curves comes from that column count.
    const std::vector<TCase> cases{
        {"no curves", 0, 0, "has no values to export"},
        {"curves without points", 3, 0, "has no values to export"},
        {"more curves than columns", 8193, 1, "has 8193 curves; a worksheet holds the values of at most 8192 curves"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetGrid is called again for each case, so one case's curves do not carry into the next.
        SetGrid(plots.pltCombine, c.curves, c.points);
        ExpectRefused<EExportError>(folder / "plots.xlsx", "\"Combined Plots vs Depth (ultimate)\" " + c.words,
                                    plots.pltCombine);
    }
    // Refusal comes before any file is opened, so not even an empty workbook is left.
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(WorkbookRefusalTest, ValuesBeyondTheWorkbooksNumbersLeaveTheirCellsEmpty)
{
    const long double beyondDouble = 1e400L;
    const long double notANumber = std::numeric_limits<long double>::quiet_NaN();
    // This is one curve. (1, 2) lands in A6 and B6, (NaN, 1e400) in row 7 and (3, -1e400) in row
    // 8. 1e400 has no finite double, so those cells and the NaN stay out of the sheet, while the 3
    // in A8 is kept.
    SetCurves(plots.pltAxial, {{{1, 2}, {notANumber, beyondDouble}, {3, -beyondDouble}}});
    const std::string file = folder / "plots.xlsx";
    WritePlotWorkbook(file, {&plots.pltAxial}, {});
    const QJsonObject page = Sheet(DumpWorkbook(file), "Page_1");
    EXPECT_EQ(page["cells"]["B6"]["v"].toDouble(), 2.0);
    for (const char* empty : {"A7", "B7", "B8"})
        EXPECT_FALSE(page["cells"].toObject().contains(empty)) << empty;
    EXPECT_EQ(page["cells"]["A8"]["v"].toDouble(), 3.0);
}

TEST_F(WorkbookRefusalTest, ThousandsOfCurvesGiveACompleteWorkbook)
{
    SetGrid(plots.pltCombine, 3000, 2);
    const std::string file = folder / "plots.xlsx";
    // 3000 curves pass the chart's series limit, so the summary must flag that its chart was cut.
    EXPECT_TRUE(WritePlotWorkbook(file, {&plots.pltCombine}, {}).SeriesLimited);
    const QJsonObject dump = DumpWorkbook(file);
    EXPECT_EQ(Chart(dump, "Plot_1")["series"].toArray().size(), kMaxChartSeries);
    // Curve 3000 fills columns 5999 and 6000, "HVS" and "HVT".
    const QJsonObject page = Sheet(dump, "Page_1");
    EXPECT_EQ(page["cells"]["HVS4"]["v"].toString(), "Curve #3000");
    // Data(2999, 1) belongs to the last curve and is compared with its y cell in row 7, the second
    // data row.
    EXPECT_EQ(page["cells"]["HVT7"]["v"].toDouble(), static_cast<double>(plots.pltCombine.Data(2999, 1).y));
}

}  // namespace
