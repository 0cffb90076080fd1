// The plot data files of real runs of every sample project, read into the result plots and checked
// against the report and, value by value, against the file itself.

#include "plot_curve_blocks.h"
#include "plot_data_reader.h"
#include "plot_file_reader.h"
#include "project_document.h"
#include "report_tables.h"
#include "sample_projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// A sample run by borvik-run in a folder of its own, its plot data file read into the plots.
struct SampleRun {
    TestFolder folder;
    std::string name;
    int status = -1;
    std::unique_ptr<TProjectDocument> document;
    TResultPlots plots;
    TPlotReadResult result;

    // units 0 runs the sample as it is, 1 or 2 switched to English or SI units first; `change` then edits
    // the project before the run.
    explicit SampleRun(const std::string& sample, int units = 0,
                       const std::function<void(TProgramData&)>& change = nullptr)
        : name(sample)
    {
        const std::string project = folder / (name + ".kq8d");
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/" + name + ".kq8d", project);
        if (units != 0 || change) {
            std::unique_ptr<TProjectDocument> edited = TProjectDocument::Open(project, kFilterCurrent);
            if (units != 0)
                edited->SetUnits(units);
            if (change)
                change(edited->Project());
            edited->Save();
        }
        const std::string command = std::string("\"") + BORVIK_BIN_DIR + "/borvik-run\" \"" + project + "\" >/dev/null 2>&1";
        status = WEXITSTATUS(std::system(command.c_str()));
        document = TProjectDocument::Open(project, kFilterCurrent);
        result = ReadPlotData(PlotFile(), PlotReadSettingsOf(document->Project(), document->Tables()), plots);
    }

    std::string PlotFile() const { return folder / (name + ".kq8p"); }
    std::vector<std::string> Report() const { return Records(folder / (name + ".kq8o")); }
    bool Si() const { return document->Project().Units() == 2; }
};

bool Near(long double plotted, double printed, double printedStep)
{
    // E10.3 keeps three significant digits; a report field is exact to half its last digit.
    return std::fabs(static_cast<double>(plotted) - printed) <= 5.5e-3 * std::fabs(printed) + printedStep / 2 + 1e-6;
}

// The x of the points of a curve that lie at a printed length: the point of that length in feet,
// in metres the points within a foot of it, whose lengths are rounded both in the file and the report.
struct XRange {
    long double low = 0;
    long double high = 0;
    bool found = false;
};

XRange XAt(const TLine& curve, double length, bool metres)
{
    XRange range;
    for (int r = 2; r < curve.Count(); ++r) {
        const TFloatPoint& point = curve.Point(r);
        const double distance = std::fabs(static_cast<double>(point.y) - length);
        if (metres ? distance > 0.35 : distance != 0)
            continue;
        range.low = range.found ? std::min(range.low, point.x) : point.x;
        range.high = range.found ? std::max(range.high, point.x) : point.x;
        range.found = true;
    }
    return range;
}

bool Covers(const XRange& range, double printed, double printedStep)
{
    return Near(range.low, printed, printedStep) || Near(range.high, printed, printedStep)
           || (range.low <= printed && printed <= range.high);
}

// Every result row of the report's tables of the plotted cases, on the ultimate and design curves.
void ExpectRowsAsReported(SampleRun& run)
{
    TResultPlots& p = run.plots;
    const auto tables = ResultTables(run.Report());
    ASSERT_GE(tables.size(), static_cast<size_t>(p.pltSkin.LineCount()));
    const bool lrfd = IsLrfd(run.document->Project());
    const double force = run.Si() ? 0.1 : 0.01;
    // Report columns: length, volume, QS, QB, QU, then LRFD QS, LRFD QB, LRFD QU, or in ASD QDN in column 6.
    std::vector<std::pair<const TGraphPlot*, size_t>> columns{{&p.pltSkin, 2}, {&p.pltTip, 3}, {&p.pltTotal, 4}};
    if (lrfd)
        columns.insert(columns.end(), {{&p.FSpltSkin, 5}, {&p.FSpltTip, 6}, {&p.FSpltTotal, 7}});
    else
        columns.push_back({&p.FSpltTotal, 6});
    int compared = 0;
    for (int c = 0; c < p.pltSkin.LineCount(); ++c) {
        for (const TableRow& printed : tables[static_cast<size_t>(c)]) {
            for (const auto& [plot, column] : columns) {
                const XRange range = XAt(plot->Lines(c), printed[0], run.Si());
                if (!range.found)
                    continue;
                EXPECT_PRED3(Covers, range, printed[column], force)
                    << plot->Caption << ", case " << c << ", length " << printed[0];
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// The first case's three t-z load-settlement tables, when its tip lies in soil.
void ExpectFirstCaseSetsAsReported(SampleRun& run)
{
    const std::vector<SettlementTable> tz = TzTables(run.Report());
    ASSERT_GE(tz.size(), 3u);
    const std::vector<const TGraphPlot*> sets{&run.plots.pltAxial, &run.plots.pltUpper, &run.plots.pltLower};
    for (size_t s = 0; s < 3; ++s)
        for (int k = 1; k <= 15; ++k) {
            const TFloatPoint& point = sets[s]->Data(0, k);
            EXPECT_PRED3(Near, point.x, tz[s][static_cast<size_t>(k - 1)][0], 0.0) << sets[s]->Caption << " " << k;
            EXPECT_PRED3(Near, point.y, tz[s][static_cast<size_t>(k - 1)][1], 0.0) << sets[s]->Caption << " " << k;
        }
}

void ExpectPoint(const TFloatPoint& point, double x, double y, const std::string& what)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(point.x), x) << what;
    EXPECT_DOUBLE_EQ(static_cast<double>(point.y), y) << what;
}

// Every value of the file where the reader puts it, the file read word by word on its own.
void ExpectEveryValueOfTheFile(SampleRun& run)
{
    const TProgramData& project = run.document->Project();
    const PlotData file = ReadPlotData(run.PlotFile(), PlotSettings{project.IChart, project.PrintTZCurves});
    TResultPlots& p = run.plots;
    const std::vector<const TGraphPlot*> depthPlots{&p.pltSkin,   &p.pltTip,   &p.pltTotal,
                                                    &p.FSpltSkin, &p.FSpltTip, &p.FSpltTotal};
    const std::vector<const TGraphPlot*> setPlots{&p.pltAxial, &p.pltUpper, &p.pltLower};
    ASSERT_EQ(p.pltSkin.LineCount(), static_cast<int>(file.cases.size()));
    for (size_t c = 0; c < file.cases.size(); ++c) {
        const PlotCaseBlock& block = file.cases[c];
        const int curve = static_cast<int>(c);
        for (size_t r = 0; r < block.rows.size(); ++r)
            for (size_t i = 0; i < depthPlots.size(); ++i) {
                const bool floored = i == 1 && r + 1 == block.rows.size() && block.rows[r][2] < 1e-4;
                ExpectPoint(depthPlots[i]->Data(curve, static_cast<int>(r)), floored ? 1e-5 : block.rows[r][i + 1],
                            block.rows[r][0], depthPlots[i]->Caption);
            }
        for (size_t s = 0; s < block.sets.size(); ++s)
            for (size_t k = 0; k < 15; ++k)
                ExpectPoint(setPlots[s]->Data(curve, static_cast<int>(k + 1)), block.sets[s][k][0],
                            block.sets[s][k][1], setPlots[s]->Caption);
    }
    const bool si = run.Si();
    for (size_t n = 0; n < file.charts.size(); ++n)
        for (size_t q = 0; q < file.charts[n].curves.size(); ++q)
            for (size_t k = 0; k < file.charts[n].curves[q].points.size(); ++k) {
                const CurvePoint& record = file.charts[n].curves[q].points[k];
                ExpectPoint(p.Chart(static_cast<int>(n)).Data(static_cast<int>(q), static_cast<int>(k)),
                            si ? record[1] : record[1] / 2000, si ? record[0] : record[0] / 12, "design chart");
            }
    EXPECT_EQ(run.result.ShowTzCurves, file.hasTzParts);
    const std::vector<std::pair<const std::vector<PlotCurve>*, const TGraphPlot*>> curveBlocks{
        {&file.additionalTz, &p.pltTzAdd}, {&file.tz, &p.pltTz}, {&file.qw, &p.pltQw}};
    for (const auto& [curves, plot] : curveBlocks) {
        ASSERT_EQ(plot->LineCount(), static_cast<int>(curves->size())) << plot->Caption;
        for (size_t q = 0; q < curves->size(); ++q)
            for (size_t k = 0; k < 10; ++k)
                ExpectPoint(plot->Data(static_cast<int>(q), static_cast<int>(k)), (*curves)[q].points[k][1],
                            (*curves)[q].points[k][0], plot->Caption);
    }
}

// The figure after `label` on every line of the report that has it, without trailing zeros ("3.000" gives "3").
std::vector<std::string> ReportedFigures(const std::vector<std::string>& report, const std::string& label)
{
    std::vector<std::string> figures;
    for (const std::string& record : report) {
        const size_t at = record.find(label);
        if (at == std::string::npos)
            continue;
        std::string figure = Words(record.substr(at + label.size())).at(0);
        figure.erase(figure.find_last_not_of('0') + 1);
        if (figure.back() == '.')
            figure.pop_back();
        figures.push_back(figure);
    }
    return figures;
}

// Every curve named by a stem diameter, the case curves, the q-w curves and the design-chart curves, gives the
// diameter the report gives that case.
void ExpectDiametersAsReported(SampleRun& run)
{
    const TProgramData& project = run.document->Project();
    const std::vector<std::string> reported = ReportedFigures(run.Report(), "DIAMETER OF STEM          =");
    const std::string unit = run.Si() ? " m" : " ft";
    if (project.IPENT == 0) {
        ASSERT_GE(reported.size(), static_cast<size_t>(run.plots.pltSkin.LineCount()));
        for (int c = 0; c < run.plots.pltSkin.LineCount(); ++c)
            for (const TGraphPlot* plot : {&run.plots.pltSkin, &run.plots.FSpltTotal, &run.plots.pltAxial})
                EXPECT_EQ(plot->Lines(c).LineName(), "Dia=" + reported[static_cast<size_t>(c)] + unit)
                    << plot->Caption << ", case " << c;
    }
    std::vector<std::string> names;
    for (const std::string& diameter : reported)
        names.push_back("Dia=" + diameter + unit);
    for (int q = 0; q < run.plots.pltQw.LineCount(); ++q)
        EXPECT_NE(std::find(names.begin(), names.end(), run.plots.pltQw.Lines(q).LineName()), names.end())
            << run.plots.pltQw.Lines(q).LineName();
    for (int n = 0; n < kDesignCharts && project.IChart == 1; ++n) {
        const TGraphPlot& chart = run.plots.Chart(n);
        ASSERT_GE(reported.size(), static_cast<size_t>(chart.LineCount()));
        for (int q = 0; q < chart.LineCount(); ++q)
            EXPECT_EQ(chart.Lines(q).LineName(), "Dia=" + reported[static_cast<size_t>(q)] + unit)
                << chart.Caption << ", curve " << q;
    }
}

class PlotFileSamples : public testing::TestWithParam<std::string> {};

TEST_P(PlotFileSamples, FillThePlotsAsTheReportAndTheFileSay)
{
    SampleRun run(GetParam());
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.document->ReadError().empty()) << run.document->ReadError();
    ASSERT_TRUE(run.result.Ok) << run.result.Error;
    const TProgramData& project = run.document->Project();
    if (project.IChart == 0) {
        EXPECT_EQ(static_cast<size_t>(run.plots.pltSkin.LineCount()), ResultTables(run.Report()).size());
    }
    for (TGraphPlot* plot : run.plots.All())
        EXPECT_EQ(plot->Units(), project.Units());
    EXPECT_EQ(run.plots.pltSkin.LayerLineCount(), run.document->Tables().D.RowCount());
    ExpectRowsAsReported(run);
    if (run.result.ShowTzCurves)
        ExpectFirstCaseSetsAsReported(run);
    ExpectEveryValueOfTheFile(run);
}

TEST_P(PlotFileSamples, NameCurvesByTheReportsDiametersInEitherUnits)
{
    for (int units : {1, 2}) {
        SampleRun run(GetParam(), units);
        ASSERT_EQ(run.status, 0);
        ASSERT_TRUE(run.result.Ok) << run.result.Error;
        ExpectDiametersAsReported(run);
    }
}

// Several shaft lengths at steps the lengths' single-precision sums round: every case curve is named by the
// length the report gives its case.
TEST(PlotFileLengths, NameCurvesByTheReportsShaftLengths)
{
    struct Case {
        const char* sample;
        int units;
        long double PD, PDMIN, PDINCR;
    };
    const Case cases[] = {
        {"length_variation", 1, 50, 30, 1.5L},
        {"length_variation", 1, 50.07L, 30, 0.333L},
        {"length_variation", 2, 15.24L, 9.5L, 0.5L},
        {"si_sand_clay", 2, 15.2881L, 10, 0.17L},
    };
    for (const Case& c : cases) {
        SampleRun run(c.sample, c.units, [&c](TProgramData& project) {
            project.IPENT = 1;
            project.PD = c.PD;
            project.PDMIN = c.PDMIN;
            project.PDINCR = c.PDINCR;
        });
        ASSERT_EQ(run.status, 0) << c.sample;
        ASSERT_TRUE(run.result.Ok) << run.result.Error;
        const std::vector<std::string> reported = ReportedFigures(run.Report(), "SHAFT LENGTH              =");
        ASSERT_EQ(reported.size(), static_cast<size_t>(run.plots.pltSkin.LineCount())) << c.sample;
        const std::string unit = c.units == 2 ? " m" : " ft";
        for (int curve = 0; curve < run.plots.pltSkin.LineCount(); ++curve)
            for (const TGraphPlot* plot : {&run.plots.pltSkin, &run.plots.FSpltTotal, &run.plots.pltAxial})
                EXPECT_EQ(plot->Lines(curve).LineName(), "L =" + reported[static_cast<size_t>(curve)] + unit)
                    << c.sample << " step " << static_cast<double>(c.PDINCR) << ", case " << curve;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, PlotFileSamples, testing::ValuesIn(SampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
