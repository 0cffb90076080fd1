// Times the export of every plot the Graphics menu offers after a run into one workbook file:
// - the largest design-chart run the input allows (tests/data/largest_design_chart.kq8d: 2000 cases,
//   20 of them plotted, ten design charts of 20 curves, 22 additional t-z curves);
// - the same run with length variation as well, which plots all 2000 cases (2000 curves per depth plot,
//   about ten million values).
// The runs are made once by borvik-run; each iteration writes the whole workbook.
#include "sample_run.h"
#include "workbook_writer.h"

#include <benchmark/benchmark.h>

namespace {

std::string LargestDesignChartProject()
{
    return ReadBytes(std::string(BORVIK_TEST_DATA) + "/largest_design_chart.kq8d");
}

// Length variation switched on as well: the run options' line gets IPENT 1 and the length line
// (103 ft by 3 ft) comes before the design-chart line.
std::string PlottingEveryCase(std::string project)
{
    const std::string options = "2 1 1 10 1 1 0 1 0 0 1\r\n";
    const std::string designChart = "103 3 0.5 10\r\n";
    project.replace(project.find(options), options.size(), "2 1 1 10 1 1 1 1 0 0 1\r\n");
    project.insert(project.find(designChart), "103 3\r\n");
    return project;
}

void ExportEveryPlot(benchmark::State& state, const std::string& project)
{
    const auto run = TSampleRun::FromText(project);
    const std::vector<const TGraphPlot*> plots = run->ListedPlots();
    const std::string file = run->folder / "Pile.xlsx";
    long values = 0;
    for (const TGraphPlot* plot : plots)
        for (int i = 0; i < plot->LineCount(); ++i)
            values += 2L * plot->Lines(i).Count();
    for (auto _ : state)
        WritePlotWorkbook(file, plots, {});
    state.counters["plots"] = static_cast<double>(plots.size());
    state.counters["values"] = static_cast<double>(values);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}

void LargestDesignChartRun(benchmark::State& state)
{
    ExportEveryPlot(state, LargestDesignChartProject());
}

void LargestDesignChartRunPlottingEveryCase(benchmark::State& state)
{
    ExportEveryPlot(state, PlottingEveryCase(LargestDesignChartProject()));
}

}  // namespace

BENCHMARK(LargestDesignChartRun)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestDesignChartRunPlottingEveryCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
