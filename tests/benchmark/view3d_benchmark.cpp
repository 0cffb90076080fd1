// Times the 3-D view on the largest design-chart run the input allows (tests/data/largest_design_chart.kq8d: 20
// layers, 2000 cases), its combined plots read from the run's plot data file:
// - building the scene (shaft, layers, water table, labels and the three capacity diagrams), without a GPU;
// - with a display (run under xvfb-run with QT_QPA_PLATFORM=xcb): one frame of the 891 x 542 view read back from
//   the GPU, replaying the compiled scene, and with the scene built and compiled again first.
#include "dlg_block.h"
#include "engine_run.h"
#include "gl_window.h"
#include "plot_file_reader.h"
#include "project_document.h"
#include "result_plots.h"
#include "scene_builder.h"
#include "test_folder.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The run's project and its plots, made once.
struct TLargestRun {
    TLargestRun()
    {
        const std::string project = folder / "largest_design_chart.kq8d";
        std::filesystem::copy_file(std::string(BORVIK_TEST_DATA) + "/largest_design_chart.kq8d", project);
        document = TProjectDocument::Open(project, kFilterCurrent);
        const TEngineRunResult run = RunEngineOnProject(project, std::string(BORVIK_BIN_DIR) + "/Borvik2017_DLL.so");
        const TPlotReadResult read = ReadPlotData(DeriveRunFiles(project).plot,
                                                  PlotReadSettingsOf(document->Project(), document->Tables()), plots);
        if (!run.called || run.status != 0 || !read.Ok)
            throw std::runtime_error("the largest design-chart run did not give its plots");
    }
    TestFolder folder;
    std::unique_ptr<TProjectDocument> document;
    TResultPlots plots;
};

TLargestRun& LargestRun()
{
    static TLargestRun run;
    return run;
}

TSceneOptions EverythingShown()
{
    TSceneOptions options;
    options.ShowSoilLayerLabels = true;
    options.ShowSoilLayerDepthLabels = true;
    options.ShowUltimateEffects = true;
    options.ShowUltimateEffectsValues = true;
    return options;
}

void BuildLargestScene(benchmark::State& state)
{
    TLargestRun& run = LargestRun();
    const TSceneSource source{run.document->Project(), run.document->Tables(), run.plots,
                              GetMaxDims(run.document->Project(), run.document->Tables()), '.'};
    const TSceneOptions options = EverythingShown();
    state.counters["diagram_points"] = run.plots.pltCombine.Count();
    for (auto _ : state) {
        TScene scene = BuildScene(source, options);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BuildLargestScene)->Unit(benchmark::kMillisecond);

void RenderFrame(benchmark::State& state, bool rebuild)
{
    TLargestRun& run = LargestRun();
    TDlgBlock view(run.document->Project(), run.document->Tables(), run.plots);
    view.SetOptions(EverythingShown());
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("the view was not shown");
        return;
    }
    view.Surface()->grabFramebuffer();
    for (auto _ : state) {
        if (rebuild)
            view.RedrawComplete();
        QImage frame = view.Surface()->grabFramebuffer();
        benchmark::DoNotOptimize(frame);
    }
}
void RenderFrameReplayingTheScene(benchmark::State& state) { RenderFrame(state, false); }
void RenderFrameBuildingTheScene(benchmark::State& state) { RenderFrame(state, true); }

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QApplication> application;
    if (std::getenv("DISPLAY") && qEnvironmentVariable("QT_QPA_PLATFORM") == "xcb") {
        QSurfaceFormat::setDefaultFormat(TglWindow::SurfaceFormat());
        application = std::make_unique<QApplication>(argc, argv);
        benchmark::RegisterBenchmark("RenderFrameReplayingTheScene", RenderFrameReplayingTheScene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RenderFrameBuildingTheScene", RenderFrameBuildingTheScene)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
