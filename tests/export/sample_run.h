#pragma once

#include "plot_availability.h"
#include "plot_file_reader.h"
#include "project_document.h"
#include "test_folder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

// A project run by borvik-run in a folder of its own, its plot data file read back into the result
// plots and its results state as the main window keeps it.
class TSampleRun {
public:
    // `projectText` is written as the project file "Pile.kq8d".
    static std::unique_ptr<TSampleRun> FromText(const std::string& projectText)
    {
        auto run = std::unique_ptr<TSampleRun>(new TSampleRun);
        WriteBytes(run->project, projectText);
        run->Run();
        return run;
    }
    static std::unique_ptr<TSampleRun> FromFile(const std::string& projectFile)
    {
        return FromText(ReadBytes(projectFile));
    }

    // The plots the export lists, in order.
    std::vector<const TGraphPlot*> ListedPlots() const
    {
        std::vector<const TGraphPlot*> listed;
        for (int number : ListedPlotNumbers(PlotAvailability(state, plots)))
            listed.push_back(&MenuPlot(plots, number));
        return listed;
    }

    TestFolder folder;
    std::string project = folder / "Pile.kq8d";
    TResultPlots plots;
    TResultsState state;
    std::string readError;

private:
    TSampleRun() = default;

    void Run()
    {
        const std::string command = "'" BORVIK_BIN_DIR "/borvik-run' '" + project + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("borvik-run did not end normally on " + project);
        const auto document = TProjectDocument::Open(project, kFilterCurrent);
        const TProgramData& data = document->Project();
        const std::string plotFile = folder / "Pile.kq8p";
        const TPlotReadResult read = ReadPlotData(plotFile, PlotReadSettingsOf(data, document->Tables()), plots);
        readError = read.Error;
        state = {.ShowOutput = read.Ok, .PlotFileExists = std::filesystem::exists(plotFile), .ID2 = read.ID2,
                 .showtzcurves = read.ShowTzCurves, .PrintTZCurves = data.PrintTZCurves, .IChart = data.IChart,
                 .NPOINTPD = data.NPOINTPD};
    }
};
