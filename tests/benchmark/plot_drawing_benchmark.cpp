// Time to draw the busiest result plot of the largest design-chart run: 20 diameter curves of 100
// lengths with a marker on every point, the legend box and a column of 20 soil layers, into a
// 1600 x 1000 image.
#include "graph_plot.h"
#include "logic_bounds.h"
#include "plot_drawing.h"
#include "plot_layout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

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

void BM_DrawBusiestDesignChart(benchmark::State& state)
{
    TGraphPlot plot;
    FillBusiestChart(plot);
    TDrawArea area;
    area.Bounds = {0, 0, 1600, 1000};
    area.PrintLegend = true;
    area.SmoothCurves = state.range(0) != 0;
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
BENCHMARK(BM_DrawBusiestDesignChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
