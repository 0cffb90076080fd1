/*
 * Checks the layout the workbook writer gives to the plots it is handed: a Legend sheet, then a
 * Page worksheet of values and a Plot chartsheet for each plot, in the order chosen. Every test
 * sets curves on the fixture's plots and calls Export. Export writes to one file in a fresh
 * folder, keeps the returned summary and reads the file back as JSON through DumpWorkbook. Text,
 * ExpectNumber and ExpectValues compare dumped cells with the plot's points, from row 6 down, with
 * x and y in adjacent columns. Further tests cover axis direction, markers, the 255-series chart
 * limit, a decimal-comma locale, formula-like names and scratch files.
 */
#include "comma_locale.h"
#include "plot_fixture.h"
#include "result_plots.h"
#include "test_folder.h"
#include "workbook_dump.h"
#include "workbook_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string Text(const QJsonObject& cell)
{
    return cell["v"].toString().toStdString();
}

void ExpectNumber(const QJsonObject& cell, long double value, const std::string& where)
{
    // The check needs both the number type and the exact double, so a value passed through text
    // fails even if it reads the same.
    EXPECT_EQ(cell["t"].toString(), "n") << where;
    // The expected long double is narrowed to double first, the precision a workbook number holds,
    // so the comparison can be exact.
    EXPECT_EQ(cell["v"].toDouble(), static_cast<double>(value)) << where;
}

// Every point of every curve of the plot on its worksheet, as numbers.
void ExpectValues(const QJsonObject& page, const TGraphPlot& plot)
{
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& curve = plot.Lines(i);
        for (int j = 0; j < curve.Count(); ++j) {
            const QString row = QString::number(6 + j);
            // Letters come from a single QChar, so this helper fits only plots whose last y column
            // is still one letter, which means at most 13 curves.
            const QString x = QString(QChar('A' + 2 * i)) + row;
            const QString y = QString(QChar('B' + 2 * i)) + row;
            ExpectNumber(Cell(page, x), curve.Point(j).x, x.toStdString());
            ExpectNumber(Cell(page, y), curve.Point(j).y, y.toStdString());
        }
    }
}

class WorkbookWriterTest : public testing::Test {
protected:
    QJsonObject Export(const std::vector<const TGraphPlot*>& chosen, TWorkbookOptions options = {})
    {
        // The summary is kept so tests can check SeriesLimited after the export. Every call writes
        // over the same file.
        summary = WritePlotWorkbook(file, chosen, options);
        return DumpWorkbook(file);
    }

    TestFolder folder;
    std::string file = folder / "plots.xlsx";
    TResultPlots plots;
    TWorkbookSummary summary;
};

TEST_F(WorkbookWriterTest, LegendPagesAndChartsOfTheChosenPlotsNumberedInOrder)
{
    // The two curves differ in length, three points and two, so both the chart ranges and the
    // empty cells past the shorter curve can be checked.
    SetCurves(plots.pltSkin, {{{0, 0}, {12.5L, 1}, {30.25L, 2}}, {{0, 0}, {0.1L, 1}}});
    plots.pltSkin.Lines(1).SetLineName("Dia=3 ft");
    SetCurves(plots.PltChart10, {{{100, 40}, {250.75L, 35}}});

    const QJsonObject dump = Export({&plots.pltSkin, &plots.PltChart10});

    // Each plot's Page and Plot sheets follow right after the previous plot's, behind the single
    // Legend.
    EXPECT_EQ(SheetNames(dump), QStringList({"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));
    EXPECT_EQ(dump["active"].toString(), "Legend");
    for (const char* name : {"Legend", "Page_1", "Page_2"})
        EXPECT_EQ(Sheet(dump, name)["kind"].toString(), "worksheet") << name;
    for (const char* name : {"Plot_1", "Plot_2"})
        EXPECT_EQ(Sheet(dump, name)["kind"].toString(), "chartsheet") << name;

    const QJsonObject legend = Sheet(dump, "Legend");
    const std::vector<std::pair<QString, std::string>> headings{
        {"B2", "     N    "},
        {"C2", "                             Plot Name                             "},
        {"D2", "  Sheet Name  "},
        {"E2", "  Chart Name  "},
        {"F2", "          Status          "}};
    // Headings are stored padded with spaces, and each column must be at least as wide as its
    // heading's character count.
    for (const auto& [reference, heading] : headings) {
        const QJsonObject cell = Cell(legend, reference);
        EXPECT_EQ(Text(cell), heading);
        EXPECT_TRUE(cell["bold"].toBool()) << reference.toStdString();
        EXPECT_EQ(cell["vertical"].toString(), "center") << reference.toStdString();
        EXPECT_GE(legend["widths"][reference.left(1)].toDouble(), static_cast<double>(heading.size()));
    }
    // Legend rows begin at row 3, so plot 1 is on row 3 and plot 2 on row 4. Column D of each row
    // links to cell A1 of that plot's page.
    const std::vector<std::pair<int, const TGraphPlot*>> rows{{1, &plots.pltSkin}, {2, &plots.PltChart10}};
    for (const auto& [n, plot] : rows) {
        const QString row = QString::number(n + 2);
        const std::string number = std::to_string(n);
        ExpectNumber(Cell(legend, "B" + row), n, ("B" + row).toStdString());
        EXPECT_EQ(Text(Cell(legend, "C" + row)), plot->Caption);
        EXPECT_EQ(Text(Cell(legend, "D" + row)), "Page_" + number);
        EXPECT_EQ(Cell(legend, "D" + row)["link"].toString().toStdString(), "Page_" + number + "!A1");
        EXPECT_EQ(Text(Cell(legend, "E" + row)), "Plot_" + number);
        EXPECT_EQ(Text(Cell(legend, "F" + row)), "Complete");
    }

    // A page puts the caption in A1 and a back link in G1. Axis titles go in rows 2 and 3, curve
    // names in row 4 above the X and Y labels of row 5, and values from row 6.
    const QJsonObject page = Sheet(dump, "Page_1");
    EXPECT_EQ(Text(Cell(page, "A1")), "Ultimate Skin Friction vs Depth");
    EXPECT_EQ(Cell(page, "G1")["link"].toString(), "Legend!A1");
    EXPECT_EQ(Text(Cell(page, "A2")), "X");
    EXPECT_EQ(Text(Cell(page, "B2")), "Ultimate Skin Friction  (tons)");
    EXPECT_EQ(Text(Cell(page, "A3")), "Y");
    EXPECT_EQ(Text(Cell(page, "B3")), "Depth  (ft)");
    EXPECT_EQ(Text(Cell(page, "A4")), "Curve #1");
    EXPECT_EQ(Text(Cell(page, "C4")), "Dia=3 ft");
    for (const char* reference : {"A5", "C5"})
        EXPECT_EQ(Text(Cell(page, reference)), "X");
    for (const char* reference : {"B5", "D5"})
        EXPECT_EQ(Text(Cell(page, reference)), "Y");
    ExpectValues(page, plots.pltSkin);
    EXPECT_TRUE(Cell(page, "C8").isEmpty()) << "the shorter curve's cells past its end stay empty";
    EXPECT_TRUE(Cell(page, "D8").isEmpty());
    ExpectValues(Sheet(dump, "Page_2"), plots.PltChart10);

    const QJsonObject chart = Chart(dump, "Plot_1");
    EXPECT_EQ(chart["count"].toInt(), 1);
    EXPECT_EQ(chart["type"].toString(), "scatterChart");
    EXPECT_EQ(chart["style"].toString(), "lineMarker");
    EXPECT_TRUE(chart["title"].isNull());
    EXPECT_TRUE(chart["legend"].toBool());
    const QJsonArray series = chart["series"].toArray();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]["name"]["text"].toString(), "Curve #1");
    EXPECT_EQ(series[0]["x"].toString(), "Page_1!$A$6:$A$8");
    EXPECT_EQ(series[0]["y"].toString(), "Page_1!$B$6:$B$8");
    EXPECT_EQ(series[1]["name"]["text"].toString(), "Dia=3 ft");
    // Curve 2 has only two points, yet its range reaches row 8, like curve 1 with three.
    EXPECT_EQ(series[1]["x"].toString(), "Page_1!$C$6:$C$8") << "every series spans the longest curve's rows";
    EXPECT_EQ(series[1]["y"].toString(), "Page_1!$D$6:$D$8");
    for (const char* axis : {"x_axis", "y_axis"})
        EXPECT_TRUE(chart[axis]["gridlines"].toBool()) << axis;
    EXPECT_EQ(chart["x_axis"]["title"].toString(), "Ultimate Skin Friction  (tons)");
    EXPECT_EQ(chart["y_axis"]["title"].toString(), "Depth  (ft)");

    const QJsonArray chartSeries = Chart(dump, "Plot_2")["series"].toArray();
    ASSERT_EQ(chartSeries.size(), 1);
    // One curve of two points spans rows 6 to 7.
    EXPECT_EQ(chartSeries[0]["x"].toString(), "Page_2!$A$6:$A$7");
    EXPECT_FALSE(summary.SeriesLimited);
}

TEST_F(WorkbookWriterTest, DepthPlotsRunDownwardElevationsUpwardAndTheXAxisStaysOnTop)
{
    struct TCase {
        TGraphPlot* plot;
        bool xOnTop;
        bool yReversed;
        bool chartReversed;
        const char* xAxisCrosses;
    };
    // With the x axis on top, an unreversed depth axis is reversed in the chart and x crosses at
    // min. A reversed elevation axis stays unreversed and x crosses at max. Either way the x axis
    // is drawn at the top. Without XOnTop nothing is reversed and the axis crosses at autoZero.
    const std::vector<TCase> cases{
        {&plots.pltSkin, true, false, true, "min"},    // depth: 0 at the top
        {&plots.pltTotal, true, true, false, "max"},   // elevation: the shaft top at the top
        {&plots.pltTz, false, false, false, "autoZero"},
    };
    std::vector<const TGraphPlot*> chosen;
    for (const TCase& c : cases) {
        SetCurves(*c.plot, {{{0, 10}, {5, 20}}});
        c.plot->XOnTop = c.xOnTop;
        c.plot->Yreversed = c.yReversed;
        chosen.push_back(c.plot);
    }
    const QJsonObject dump = Export(chosen);
    for (size_t i = 0; i < cases.size(); ++i) {
        const QJsonObject chart = Chart(dump, "Plot_" + QString::number(i + 1));
        EXPECT_EQ(chart["y_axis"]["reversed"].toBool(), cases[i].chartReversed) << i;
        EXPECT_FALSE(chart["x_axis"]["reversed"].toBool()) << i;
        EXPECT_EQ(chart["x_axis"]["crosses"].toString(), cases[i].xAxisCrosses) << i;
    }
}

TEST_F(WorkbookWriterTest, MarkersAreTurnedOffOnEverySeriesWhenNotWanted)
{
    SetGrid(plots.pltAxial, 3, 4);
    for (bool markers : {true, false}) {
        // {markers} sets the first member of TWorkbookOptions. The same file is exported twice,
        // once for each setting.
        const QJsonObject dump = Export({&plots.pltAxial}, {markers});
        for (const QJsonValue& series : Chart(dump, "Plot_1")["series"].toArray())
            EXPECT_EQ(series["marker"].toString(), markers ? "automatic" : "none");
    }
}

TEST_F(WorkbookWriterTest, ChartsShowTheFirst255CurvesAndTheWorksheetKeepsEvery)
{
    // 300 curves exceed kMaxChartSeries while the second plot's 2 stay below it, so only the first
    // chart is cut.
    SetGrid(plots.pltCombine, 300, 2);
    SetGrid(plots.pltTip, 2, 2);
    const QJsonObject dump = Export({&plots.pltCombine, &plots.pltTip});

    EXPECT_TRUE(summary.SeriesLimited);
    const QJsonArray series = Chart(dump, "Plot_1")["series"].toArray();
    ASSERT_EQ(series.size(), kMaxChartSeries);
    // Series 254 is the 255th curve and uses zero-based columns 508 and 509, which are "SO" and
    // "SP".
    EXPECT_EQ(series[254]["x"].toString(), "Page_1!$SO$6:$SO$7");
    EXPECT_EQ(series[254]["y"].toString(), "Page_1!$SP$6:$SP$7");
    const QJsonObject page = Sheet(dump, "Page_1");
    // Curve 300 sits in columns 598 and 599, "WA" and "WB", so the sheet keeps curves the chart
    // drops. Data(299, 1) is its second point, on row 7.
    EXPECT_EQ(Text(Cell(page, "WA4")), "Curve #300");
    ExpectNumber(Cell(page, "WA7"), plots.pltCombine.Data(299, 1).x, "WA7");
    ExpectNumber(Cell(page, "WB7"), plots.pltCombine.Data(299, 1).y, "WB7");
    EXPECT_EQ(Chart(dump, "Plot_2")["series"].toArray().size(), 2);
}

TEST_F(WorkbookWriterTest, ValuesAreNumbersWithTheirFullPrecisionUnderADecimalCommaLocale)
{
    CommaLocale comma;
    // The test is skipped rather than failed where no decimal-comma locale can be made.
    if (!comma.Active())
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    // These values have many digits, a repeating fraction and extreme magnitudes. Writing them
    // through locale-formatted or shortened text would change them or turn them into text.
    SetCurves(plots.pltQw, {{{0.1L, 1234.5678L}, {1.0L / 3, -2.5e-7L}, {6.02e23L, 1e-300L}}});
    const QJsonObject dump = Export({&plots.pltQw});
    ExpectValues(Sheet(dump, "Page_1"), plots.pltQw);
}

TEST_F(WorkbookWriterTest, ASeriesNameThatLooksLikeAFormulaNamesItsCell)
{
    SetGrid(plots.pltTz, 1, 2);
    plots.pltTz.Lines(0).SetLineName("=SUM(A1)");
    const QJsonObject dump = Export({&plots.pltTz});
    EXPECT_EQ(Text(Cell(Sheet(dump, "Page_1"), "A4")), "=SUM(A1)");
    // The name is written as the text of A4, and the series takes it by reference to that cell.
    EXPECT_EQ(Chart(dump, "Plot_1")["series"][0]["name"]["ref"].toString(), "Page_1!$A$4");
}

TEST_F(WorkbookWriterTest, ScratchFilesAreRemoved)
{
    TestFolder scratch;
    // TMPDIR points at a folder of its own during the export, so any scratch file left there shows
    // up. The variable is unset again before the checks.
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    SetGrid(plots.pltTz, 2, 2);
    Export({&plots.pltTz});
    unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
    // The output folder must hold the workbook and nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "only the workbook";
}

}  // namespace
