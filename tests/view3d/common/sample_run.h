#pragma once

#include "engine_run.h"
#include "plot_file_reader.h"
#include "project_document.h"
#include "result_plots.h"
#include "test_folder.h"

#include <filesystem>
#include <memory>
#include <string>

// A sample project copied into a folder of its own, run by the engine, its plot data file read into
// the result plots, as the main window holds them after a run.
struct TSampleRun {
    explicit TSampleRun(const std::string& sample)
    {
        const std::string project = folder / sample;
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/" + sample, project);
        document = TProjectDocument::Open(project, kFilterCurrent);
        const TEngineRunResult run = RunEngineOnProject(project, std::string(BORVIK_BIN_DIR) + "/Borvik2017_DLL.so");
        ran = run.called;
        const TPlotReadResult read = ReadPlotData(DeriveRunFiles(project).plot,
                                                  PlotReadSettingsOf(document->Project(), document->Tables()), plots);
        readOk = read.Ok;
    }

    TestFolder folder;
    std::unique_ptr<TProjectDocument> document;
    TResultPlots plots;
    bool ran = false;
    bool readOk = false;
};
