// Times whole engine runs through IBORVIK, files included, in a temporary folder:
// - the largest design-chart run the input allows: 20 stem diameters (2 to 11.5 ft) at each of 100 shaft lengths
//   (400 to 103 ft) over 20 soil layers, ten settlements and 22 additional t-z depths (2000 cases, each with the
//   t-z method's three bound lines and the loads at the ten settlements);
// - the same run with length variation as well, which plots every case (2000 case blocks);
// - a typical sample, examples/design_chart.kq8d.
#include "test_folder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int32_t IBORVIK(int32_t mode);

namespace {

std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}

// The project and names.dat in a fresh folder; Run() runs the engine there.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::vector<std::string>& project)
    {
        WriteLines(folder_ / "Pile.kq8d", project);
        std::vector<std::string> names = {"2017.8.3", "0"};
        for (const char* extension : {".kq8d", ".kq8o", ".kq8p", ".kq8r", ".kq8z", ".kq8w", ".kq8t", ".kq8q"})
            names.push_back(folder_ / ("Pile" + std::string(extension)));
        WriteLines(folder_ / "names.dat", names);
    }

    int32_t Run() const
    {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder_.Path());
        const int32_t status = IBORVIK(3);
        std::filesystem::current_path(previous);
        return status;
    }

private:
    TestFolder folder_;
};

void RunProject(benchmark::State& state, const std::vector<std::string>& project)
{
    const ProjectFolder folder(project);
    for (auto _ : state) {
        if (folder.Run() != 0)
            state.SkipWithError("the run did not end normally");
    }
}

std::vector<std::string> LargestDesignChartProject()
{
    return Lines(std::string(BORVIK_TEST_DATA) + "/largest_design_chart.kq8d");
}

void LargestDesignChartRun(benchmark::State& state)
{
    RunProject(state, LargestDesignChartProject());
}

// Length variation switched on as well (its line, 103 ft by 3 ft, before the design-chart line).
void LargestDesignChartRunPlottingEveryCase(benchmark::State& state)
{
    std::vector<std::string> project = LargestDesignChartProject();
    project.at(2) = "2 1 1 10 1 1 1 1 0 0 1";
    project.insert(project.begin() + 5, "103 3");
    RunProject(state, project);
}

void TypicalSample(benchmark::State& state)
{
    RunProject(state, Lines(std::string(BORVIK_EXAMPLES) + "/design_chart.kq8d"));
}

} // namespace

BENCHMARK(LargestDesignChartRun)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestDesignChartRunPlottingEveryCase)->Unit(benchmark::kMillisecond);
BENCHMARK(TypicalSample)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
