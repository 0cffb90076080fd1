// Time to draw the busiest result plot of the largest design-chart run into a 1600 x 1000 image with
// every curve and marker, the legend box and the soil-layer column: built by hand (20 diameter
// curves of 100 lengths, a marker on every point, 20 soil layers), and read from the plot data file
// of tests/data/largest_design_chart.kq8d, run first by borvik-run in a temporary folder.
#include "graph_plot.h"
#include "logic_bounds.h"
#include "plot_drawing.h"
#include "plot_file_reader.h"
#include "plot_layout.h"
#include "project_document.h"
#include "project_run.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void FillBusiestChart(TGraphPlot& plot)
{
    plot.Caption = "Design Chart 1";
    plot.XCaption = "Axial Capacity";
    plot.XUnits = "F2";
    plot.YCaption = "Depth";
    plot.YUnits = "L2";
    plot.SetLineCount(20);
    plot.SetCount(100);
    for (int d = 0; d < 20; ++d) {
        plot.Lines(d).SetLineName("D =" + std::to_string(24 + 6 * d) + " in");
        for (int l = 0; l < 100; ++l) {
            const long double length = 5 + l;
            plot.Data(d, l) = {length * (1 + d) * (0.8L + 0.002L * length), length};
        }
    }
    plot.SetLayerLineCount(20);
    plot.SetLayerCount(1);
    for (int layer = 0; layer < 20; ++layer) {
        plot.LayerData(layer, 0) = {static_cast<long double>(1 + layer % 12), 5.25L * (layer + 1)};
        plot.LayerLines(layer).SetLineName("Layer " + std::to_string(layer + 1));
    }
    plot.ShowLayers = true;
    plot.LimitActive = false;
}

void DrawRepeatedly(benchmark::State& state, const TGraphPlot& plot, bool smoothCurves)
{
    TDrawArea area;
    area.Bounds = {0, 0, 1600, 1000};
    area.PrintLegend = true;
    area.SmoothCurves = smoothCurves;
    LayoutScreen(area, plot);
    const TFloatRect view = GetLogicBounds(plot);
    const TLegendPlace legend{{1300, 500}, {1600, 1000}};
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        DrawPlot(painter, area, plot, view, legend);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawBusiestDesignChart(benchmark::State& state)
{
    TGraphPlot plot;
    FillBusiestChart(plot);
    DrawRepeatedly(state, plot, state.range(0) != 0);
}
BENCHMARK(BM_DrawBusiestDesignChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plot of the run with the most points, its soil-layer column shown when it has one.
TGraphPlot* BusiestPlot(TResultPlots& plots)
{
    TGraphPlot* busiest = nullptr;
    long long most = -1;
    for (TGraphPlot* plot : plots.All()) {
        long long points = 0;
        for (int i = 0; i < plot->LineCount(); ++i)
            points += plot->Lines(i).Count();
        if (points > most) {
            most = points;
            busiest = plot;
        }
    }
    busiest->ShowLayers = busiest->LayerLineCount() > 0;
    busiest->LimitActive = false;
    return busiest;
}

void BM_DrawBusiestPlotOfTheLargestRun(benchmark::State& state)
{
    TestFolder folder;
    if (RunProjectCopy(folder, std::string(BORVIK_TEST_DATA) + "/largest_design_chart.kq8d", "Pile") != 0) {
        state.SkipWithError("the run did not end normally");
        return;
    }
    const std::unique_ptr<TProjectDocument> document = TProjectDocument::Open(folder / "Pile.kq8d", kFilterCurrent);
    TResultPlots plots;
    const TPlotReadResult read = ReadPlotData(folder / "Pile.kq8p", PlotReadSettingsOf(document->Project(), document->Tables()), plots);
    if (!read.Ok) {
        state.SkipWithError(read.Error.c_str());
        return;
    }
    const TGraphPlot& plot = *BusiestPlot(plots);
    state.SetLabel(plot.Caption + ", " + std::to_string(plot.LineCount()) + " curves");
    DrawRepeatedly(state, plot, state.range(0) != 0);
}
BENCHMARK(BM_DrawBusiestPlotOfTheLargestRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
