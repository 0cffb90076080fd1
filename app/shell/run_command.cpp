/*
 * Runs the analysis on the saved project and loads what it wrote. CompRun refuses clashing names,
 * saves, checks the path lengths, then calls the engine library under the C numeric locale and a
 * wait cursor. It reports the engine's status, closes the child windows and reads the results
 * written since the run began. LoadResults, also used when a project opens, sets the result flags
 * from the report and plot files beside the project.
 */
#include "main_form.h"

#include "engine_run.h"
#include "main_actions.h"
#include "plot_file_reader.h"
#include "project_document.h"
#include "project_paths.h"
#include "scoped_guards.h"

#include <QCoreApplication>

#include <filesystem>

namespace {

constexpr const char* kCompleted = "Computations are completed.";
constexpr const char* kCompletedWithErrors = "Computations are completed, but there may be errors.";
constexpr const char* kCheckOutput = "Please, check output file for results or error messages.";

// A result file of the project that exists and, with `since` set, was written at or after that time.
bool ResultFileCounts(const std::string& file, std::optional<std::filesystem::file_time_type> since)
{
    // The error_code forms keep a missing file or a failed time read from throwing; either one
    // counts as no result.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    if (!since)
        return true;
    const auto written = std::filesystem::last_write_time(file, error);
    return !error && written >= *since;
}

} // namespace

void TMainForm::CompRun()
{
    // A project whose file the run would write or delete is refused before it is saved.
    if (const std::string clash = RunFileClash(Project().FileName); !clash.empty()) {
        fDialogs.Information(this, QString::fromStdString(clash));
        return;
    }
    bool saved = false;
    try {
        // FileSave may go through Save As. Any std::exception from it ends the run with a general
        // box.
        saved = FileSave();
    } catch (const std::exception&) {
        fDialogs.Information(this, "An error occured during saving");
        return;
    }
    const QString project = QString::fromStdString(Project().FileName);
    // A cancelled save, or a project still under the new-project name, stops before the engine is
    // called.
    if (!saved || project == kNewProjectFileName)
        return;
    if (!FitsEngineNameField(project)) {
        fDialogs.Information(this, QStringLiteral("The project's path is too long for the analysis: every file name "
                                                  "of a run must fit in %1 bytes.\nPlease save the project in a "
                                                  "folder with a shorter path.")
                                       .arg(kEngineNameBytes));
        return;
    }
    // Taken before the run, so LoadResults ignores result files left from earlier runs.
    const auto started = std::filesystem::file_time_type::clock::now();
    TEngineRunResult result;
    {
        // The guards end with this block, so the locale and cursor are restored before any box is
        // shown.
        TScopedNumericLocale locale;
        TScopedWaitCursor cursor;
        const std::string library =
            (QCoreApplication::applicationDirPath() + "/" + kEngineLibraryName).toStdString();
        result = RunEngineOnProject(project.toStdString(), library);
    }
    // When the engine was not called, its message is shown and the results are left as they were.
    if (!result.called) {
        fDialogs.Information(this, QString::fromStdString(result.message));
        return;
    }
    if (result.status == engine::kStatusNormal)
        fDialogs.Information(this, QStringLiteral("%1\n%2").arg(kCompleted, kCheckOutput));
    else
        fDialogs.Information(this, QStringLiteral("%1\n%2\n\n%3")
                                       .arg(kCompletedWithErrors, kCheckOutput, QString::fromStdString(result.reason)));
    HideAll();
    LoadResults(true, started);
}

void TMainForm::ClearResults()
{
    fReportExists = false;
    fShowOutput = false;
    fShowTzCurves = false;
}

void TMainForm::LoadResults(bool reportErrors, std::optional<std::filesystem::file_time_type> since)
{
    // The flags start false. The report file alone sets fReportExists, while fShowOutput needs a
    // plot file that reads correctly.
    ClearResults();
    const std::string project = Project().FileName;
    fReportExists = ResultFileCounts(ReplaceExtension(project, ".kq8o"), since);
    const std::string plotFile = ReplaceExtension(project, ".kq8p");
    if (!ResultFileCounts(plotFile, since))
        return;
    const TPlotReadResult read = ReadPlotData(plotFile, PlotReadSettingsOf(Project(), Tables()), *fPlots);
    if (!read.Ok) {
        // A run that stopped before its first case has said why; its empty plot file is no further error.
        if (reportErrors && !read.NoCases)
            fDialogs.Information(this, kPlotReadFailedMessage);
        return;
    }
    // The ID2 value from the plot file is copied into the project.
    Project().ID2 = read.ID2;
    fShowOutput = true;
    fShowTzCurves = read.ShowTzCurves;
}
