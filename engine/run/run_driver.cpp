#include "run_driver.h"

#include "axial_analysis.h"
#include "record_format.h"
#include "run_status.h"
#include "run_timestamp.h"
#include "same_file.h"
#include "tz_data_listing.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr size_t kScratchRecordWidth = 80;

std::string TrimTrailingBlanks(const std::string& text)
{
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string FileListName(ListDirectedReader& reader, const char* role)
{
    std::string name = TrimTrailingBlanks(reader.ReadLine());
    std::string line = std::to_string(reader.LineNumber());
    if (name.empty())
        throw RunStop(kStatusFileList, std::string(kNamesFile) + ", line " + line + ": no name for the " + role);
    if (name.size() > kNamesNameWidth)
        throw RunStop(kStatusFileList, std::string(kNamesFile) + ", line " + line + ": the name of the " + role +
                                           " is longer than " + std::to_string(kNamesNameWidth) + " characters");
    return name;
}

// No output or working file of the run may be the input file (opening it would empty the input), names.dat, nor
// the file of another output (the two would write over each other).
void RefuseSharedFiles(const RunFileNames& names)
{
    const std::vector<std::string> outputs = {names.report,   names.plot,   names.notes,  names.tzReport,
                                              names.qwList,   names.tzPlot, names.qwPlot, std::string(kChartFile),
                                              std::string(kTzDiamFile), std::string(kTzDataFile),
                                              std::string(kRockMessageFile)};
    for (size_t k = 0; k < outputs.size(); ++k) {
        for (auto [other, what] : {std::pair{names.input, "the input data file"}, {std::string(kNamesFile), kNamesFile}})
            if (SameFile(outputs[k], other))
                throw RunStop(kStatusFileList, std::string(kNamesFile) + ": the output file \"" + outputs[k] +
                                                   "\" is " + what + " itself");
        for (size_t j = 0; j < k; ++j)
            if (SameFile(outputs[k], outputs[j]))
                throw RunStop(kStatusFileList, std::string(kNamesFile) + ": the output files \"" + outputs[j] +
                                                   "\" and \"" + outputs[k] + "\" are one file");
    }
}

void OpenOutputFiles(RunState& run)
{
    RunFiles& files = run.files;
    files.report.Open(files.names.report);
    files.plot.Open(files.names.plot);
    files.notes.Open(files.names.notes);
    files.tzReport.Open(files.names.tzReport);
    files.qwList.Open(files.names.qwList);
    files.tzPlot.Open(files.names.tzPlot);
    files.qwPlot.Open(files.names.qwPlot);
}

// Opens the input data file and then the output files. An input that cannot be read still gets the report
// and the run notes opened, so that they say why the run stopped.
void OpenRunFiles(RunState& run)
{
    RunFiles& files = run.files;
    try {
        files.input.emplace(files.names.input, ReadRecords(files.names.input));
    } catch (const RunFileError& error) {
        files.report.Open(files.names.report);
        files.notes.Open(files.names.notes);
        throw RunStop(kStatusInputMissing, std::string("the input data file cannot be read: ") + error.what());
    }
    OpenOutputFiles(run);
}

void WriteHeaderBox(RecordSink& file, const std::string& version)
{
    std::string rule = std::string(5, ' ') + std::string(73, '=');
    file.WriteRecord(rule);
    file.WriteRecord("");
    WriteFormatted(file, "( 20X '  BORVIK for Windows, Version ' A )", {version});
    file.WriteRecord("");
    WriteFormatted(file, "( 20X 'VERTICALLY LOADED DRILLED SHAFT ANALYSIS' )");
    file.WriteRecord("");
    file.WriteRecord(rule);
    file.WriteRecord("");
    file.WriteRecord("");
}

void WritePathLines(RunState& run)
{
    auto absolute = [](const std::string& name) { return std::filesystem::absolute(name).lexically_normal(); };
    auto baseName = [&](const std::string& name) { return absolute(name).filename().string(); };
    std::filesystem::path input = absolute(run.files.names.input);
    std::string folder = input.parent_path().string();
    if (!folder.ends_with('/'))
        folder += '/';
    const char* layout = "( 5X A A )";
    RecordFile& report = run.files.report;
    WriteFormatted(report, layout, {"Path to file locations      : ", folder});
    WriteFormatted(report, layout, {"Name of input data file     : ", baseName(run.files.names.input)});
    WriteFormatted(report, layout, {"Name of output file         : ", baseName(run.files.names.report)});
    WriteFormatted(report, layout, {"Name of plot output file    : ", baseName(run.files.names.plot)});
    WriteFormatted(report, layout, {"Name of runtime file        : ", baseName(run.files.names.notes)});
    report.WriteRecord("");
    report.WriteRecord("");
}

void AppendScratchFiles(RunState& run)
{
    RunFiles& files = run.files;
    files.qwList.Close();
    files.tzPlot.Close();
    files.qwPlot.Close();
    if (files.tzReport.IsOpen())
        AppendAsFixedRecords(files.names.qwList, files.tzReport);
    // The plot data file takes the t-z parts only with the first case's t-z block: a run that stopped before it
    // leaves at most an additional t-z block, which the file's reader would take for the whole of them.
    if (files.plot.IsOpen() && run.tz.tzBlockWritten) {
        AppendAsFixedRecords(files.names.tzPlot, files.plot);
        AppendAsFixedRecords(kTzDiamFile, files.plot);
        AppendAsFixedRecords(files.names.qwPlot, files.plot);
    }
}

// "ROCKMSG.DAT" as the last case left it; a run without a case leaves the file alone.
void WriteRockMessageFile(RunState& run)
{
    const std::vector<std::string>& records = run.files.rockMessages.records;
    if (records.empty())
        return;
    RecordFile file;
    file.Open(kRockMessageFile);
    file.WriteRecords(records);
    file.Close();
}

void CloseRunFiles(RunState& run)
{
    RunFiles& files = run.files;
    files.input.reset();
    for (RecordFile* file : {&files.report, &files.plot, &files.notes, &files.chart, &files.tzReport, &files.qwList,
                             &files.tzPlot, &files.qwPlot, &files.tzDiam, &files.tzData})
        file->Close();
}

// A message of the last guard, led by the case it met.
std::string InCase(const RunState& run, const std::string& message)
{
    const int32_t number = run.cases.caseNumber;
    return (number > 0 ? "case " + std::to_string(number) : std::string("before the first case")) + ": " + message;
}

// Runs one step of the run; a failure becomes the run's status and a message, and stops the run.
template <class Step>
bool RunStep(RunState& run, Step step)
{
    try {
        step();
        return true;
    } catch (const RunStop& stop) {
        run.status = stop.Status();
        ReportRunStop(run, stop.Status() == kStatusNotFinite ? InCase(run, stop.what()) : stop.what());
    } catch (const NonFiniteValue& error) {
        run.status = kStatusNotFinite;
        ReportRunStop(run, InCase(run, error.what()));
    } catch (const InputReadError& error) {
        run.status = kStatusInputRead;
        ReportRunStop(run, std::string("the input cannot be read: ") + error.what());
    } catch (const RunFileError& error) {
        run.status = kStatusOutputFile;
        ReportRunStop(run, error.what());
    } catch (const std::exception& error) {
        run.status = kStatusInternal;
        ReportRunStop(run, std::string("internal error: ") + error.what());
    }
    return false;
}

} // namespace

void ReadFileList(RunState& run)
{
    std::vector<std::string> lines;
    try {
        lines = ReadRecords(kNamesFile);
    } catch (const RunFileError& error) {
        throw RunStop(kStatusFileList, error.what());
    }
    ListDirectedReader reader(kNamesFile, std::move(lines));
    try {
        std::string version = reader.ReadLine();
        version.resize(kNamesVersionWidth, ' ');
        run.files.version = version;
        int32_t reserved = 0;
        reader.Read({&reserved});
        RunFileNames& names = run.files.names;
        for (const NamesFileLine& line : kNamesFileLines)
            names.*line.name = FileListName(reader, line.role);
    } catch (const InputReadError& error) {
        throw RunStop(kStatusFileList, error.what());
    }
    RefuseSharedFiles(run.files.names);
}

void AppendAsFixedRecords(const std::string& source, RecordFile& target)
{
    if (!std::filesystem::exists(source))
        return;
    for (std::string record : ReadRecords(source)) {
        record.resize(kScratchRecordWidth, ' ');
        target.WriteRecord(record);
    }
}

void ReportRunStop(RunState& run, const std::string& message)
{
    std::string line = "*** RUN STOPPED: " + message;
    run.console.WriteRecord(line);
    for (RecordFile* file : {&run.files.notes, &run.files.report}) {
        try {
            file->WriteRecord("");
            file->WriteRecord(line);
        } catch (const RunFileError&) {
            // The file that cannot be written is already what the status reports.
        }
    }
}

void RunEngine(RunState& run)
{
    run.status = kStatusNormal;
    bool ready = RunStep(run, [&] {
        ReadFileList(run);
        run.files.chart.Open(kChartFile);
        // TZDIAM.DAT is appended to the plot data file: no earlier run's count may be left in it.
        run.files.tzDiam.Open(kTzDiamFile);
        run.files.tzDiam.Close();
        OpenRunFiles(run);
        WriteHeaderBox(run.files.report, run.files.version);
        WriteHeaderBox(run.files.tzReport, run.files.version);
        WritePathLines(run);
        WriteRunTimestamp(run);
    });
    if (ready)
        RunStep(run, [&] { RunAxialAnalysis(run); });
    int32_t status = run.status;
    RunStep(run, [&] { WriteTzDataListing(run); });
    RunStep(run, [&] { WriteRockMessageFile(run); });
    RunStep(run, [&] { AppendScratchFiles(run); });
    RunStep(run, [&] { CloseRunFiles(run); });
    // A status set by the analysis stands over a later failure to finish the files.
    if (status != kStatusNormal)
        run.status = status;
}

} // namespace engine
