// Times the read of the plot data file of the largest design-chart run the input allows
// (tests/data/largest_design_chart.kq8d, run first by borvik-run in a temporary folder) into the 26
// result plots: 20 case blocks, ten design charts of 20 diameters at 100 lengths, the additional
// t-z, t-z and q-w curves.
#include "plot_file_reader.h"
#include "project_document.h"
#include "project_run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

void LargestDesignChartPlotFile(benchmark::State& state)
{
    TestFolder folder;
    if (RunProjectCopy(folder, std::string(BORVIK_TEST_DATA) + "/largest_design_chart.kq8d", "Pile") != 0) {
        state.SkipWithError("the run did not end normally");
        return;
    }
    const std::unique_ptr<TProjectDocument> document = TProjectDocument::Open(folder / "Pile.kq8d", kFilterCurrent);
    const TPlotReadSettings settings = PlotReadSettingsOf(document->Project(), document->Tables());
    const std::string plotFile = folder / "Pile.kq8p";
    TResultPlots plots;
    for (auto _ : state) {
        const TPlotReadResult result = ReadPlotData(plotFile, settings, plots);
        if (!result.Ok)
            state.SkipWithError(result.Error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(plotFile));
}

} // namespace

BENCHMARK(LargestDesignChartPlotFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
