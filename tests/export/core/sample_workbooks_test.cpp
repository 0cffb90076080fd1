/*
 * Runs the full export over every sample project in the examples folder and checks the resulting
 * workbook cell by cell. Samples collects the sample stems, and each stem becomes one
 * parameterised test. Each test loads the run, writes every listed plot into one workbook, dumps
 * it to JSON and compares the Legend, Page and Plot sheets with the plot's own curves. Column
 * turns a zero-based column index into spreadsheet letters for building cell references.
 */
#include "sample_run.h"
#include "workbook_dump.h"
#include "workbook_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Samples()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(BORVIK_EXAMPLES))
        if (entry.path().extension() == ".kq8d")
            names.push_back(entry.path().stem().string());
    // directory_iterator gives entries in no set order, so sorting keeps the test names and their
    // order the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

QString Column(int column)
{
    QString letters;
    // Builds bijective base-26 letters from the last letter forward. 0 gives "A" and 25 gives "Z".
    // For 26, n starts at 27 and prepends 'A' (26 % 26 = 0); n then becomes 1 and prepends another
    // 'A', giving "AA".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar('A' + (n - 1) % 26));
    return letters;
}

class SampleWorkbookTest : public testing::TestWithParam<std::string> {};

// Every plot a run of the sample offers, exported at once and read back: each value a number equal
// to the plot's, each chart with a series per curve over its columns.
TEST_P(SampleWorkbookTest, EveryListedPlotIsWrittenWithItsValues)
{
    const auto run = TSampleRun::FromFile(std::string(BORVIK_EXAMPLES) + "/" + GetParam() + ".kq8d");
    ASSERT_TRUE(run->state.ShowOutput) << run->readError;
    const std::vector<const TGraphPlot*> listed = run->ListedPlots();
    ASSERT_FALSE(listed.empty());

    const std::string file = run->folder / "Pile.xlsx";
    WritePlotWorkbook(file, listed, {});
    const QJsonObject dump = DumpWorkbook(file);
    // There is one Legend sheet plus a Page and a Plot sheet per plot, so three plots give seven
    // sheets.
    ASSERT_EQ(SheetNames(dump).size(), static_cast<qsizetype>(1 + 2 * listed.size()));

    for (size_t n = 1; n <= listed.size(); ++n) {
        const TGraphPlot& plot = *listed[n - 1];
        SCOPED_TRACE(plot.Caption);
        const QString number = QString::number(n);
        EXPECT_EQ(Cell(Sheet(dump, "Legend"), "C" + QString::number(n + 2))["v"].toString().toStdString(),
                  plot.Caption);
        const QJsonObject page = Sheet(dump, "Page_" + number);
        int longest = 0;
        for (int i = 0; i < plot.LineCount(); ++i) {
            const TLine& curve = plot.Lines(i);
            longest = std::max(longest, curve.Count());
            EXPECT_EQ(Cell(page, Column(2 * i) + "4")["v"].toString().toStdString(), curve.LineName());
            for (int j = 0; j < curve.Count(); ++j) {
                const QString row = QString::number(6 + j);
                const TFloatPoint& point = curve.Point(j);
                // Curve i keeps its x values in column 2i and its y values in column 2i+1. ASSERT
                // stops at the first wrong cell, so one bad curve does not flood the log.
                for (const auto& [column, value] : {std::pair{2 * i, point.x}, {2 * i + 1, point.y}}) {
                    const QJsonObject cell = Cell(page, Column(column) + row);
                    ASSERT_EQ(cell["t"].toString(), "n") << (Column(column) + row).toStdString();
                    ASSERT_EQ(cell["v"].toDouble(), static_cast<double>(value)) << (Column(column) + row).toStdString();
                }
            }
        }
        const QJsonArray series = Chart(dump, "Plot_" + number)["series"].toArray();
        ASSERT_EQ(series.size(), std::min(plot.LineCount(), kMaxChartSeries));
        for (int i = 0; i < series.size(); ++i) {
            // Every series runs from row 6 down to the longest curve's last row. A longest curve
            // of 3 points gives "$6:$A$8" for curve 0 once the sheet name and column are put in
            // front.
            const QString rows = "$6:$" + Column(2 * i) + "$" + QString::number(5 + longest);
            EXPECT_EQ(series[i]["name"]["text"].toString().toStdString(), plot.Lines(i).LineName());
            EXPECT_EQ(series[i]["x"].toString(), "Page_" + number + "!$" + Column(2 * i) + rows);
        }
    }
}

// The parameter itself is the test name, so each sample's stem must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Examples, SampleWorkbookTest, testing::ValuesIn(Samples()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
