/*
 * Prepares and performs one engine run on a saved project, then explains the outcome and cleans
 * up. RunEngineOnProject first asks RunFileClash whether the project's file is one the run
 * touches; RunFileClash builds that list from DeriveRunFiles and the engine's fixed working names.
 * Only after that check does it make the project folder current, write names.dat, bind the library
 * and call the entry. A status other than normal is explained by RunStopReason, which prefers the
 * stop line of the run notes and falls back on RunStatusMeaning; the scratch files and names.dat
 * are then removed.
 */
#include "engine_run.h"

#include "dynamic_library.h"
#include "exceptions.h"
#include "program_folder.h"
#include "same_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// This is the message when the library cannot be opened or lacks the entry; the command-line
// runner then exits with 69.
constexpr const char* kBindFailed = "Attempt to initialize DLL failed";
constexpr const char* kStopLineStart = "*** RUN STOPPED: ";

// Makes a folder the current directory for its lifetime.
class TScopedCurrentDirectory {
public:
    // A current folder that no longer exists is not restored.
    explicit TScopedCurrentDirectory(const std::filesystem::path& folder)
    {
        // fPrevious stays empty when the current folder cannot be read, and the destructor then
        // restores nothing.
        std::error_code gone;
        fPrevious = std::filesystem::current_path(gone);
        std::filesystem::current_path(folder, fError);
    }
    ~TScopedCurrentDirectory()
    {
        // Only a change that succeeded is undone; after a failed change the current folder never
        // moved.
        if (!fError && !fPrevious.empty()) {
            std::error_code ignored;
            std::filesystem::current_path(fPrevious, ignored);
        }
    }
    bool Failed() const { return static_cast<bool>(fError); }
    std::string Error() const { return fError.message(); }

private:
    std::error_code fError;
    std::filesystem::path fPrevious;
};

void DeleteIfExists(const std::string& fileName)
{
    std::error_code ignored;
    std::filesystem::remove(fileName, ignored);
}

// A file the run writes or deletes in the project's folder, and what the run does with it.
struct TRunFileUse {
    std::filesystem::path file;
    std::string use;
};

// Pairs each file a run of this project writes or deletes with a phrase for the user. The list
// holds the fixed working names in the project folder, then every contract file whose extension is
// not empty. Contract lines with an empty extension name the project file itself and are skipped.
std::vector<TRunFileUse> RunFileUses(const std::string& projectFile)
{
    const std::filesystem::path folder = std::filesystem::path(projectFile).parent_path();
    const TRunFileList files = DeriveRunFiles(projectFile);
    std::vector<TRunFileUse> uses = {
        {folder / engine::kNamesFile, "the run's file list, which the run writes and then deletes"},
        {folder / engine::kTzDiamFile, "a working file, which the run writes and then deletes"},
        {folder / engine::kChartFile, "a working file, which the run overwrites"},
        {folder / engine::kTzDataFile, "a working file, which the run overwrites"},
        {folder / engine::kRockMessageFile, "a working file, which the run overwrites"},
    };
    for (const engine::NamesFileLine& line : engine::kNamesFileLines) {
        if (!*line.extension)
            continue;
        const std::string& name = files.*line.name;
        // Only these three derived files are deleted after the call; the other derived files stay
        // as the run's results.
        const bool scratch = name == files.qwList || name == files.tzPlot || name == files.qwPlot;
        uses.push_back({name, std::string("the run's ") + line.role
                                  + (scratch ? ", which the run writes and then deletes" : ", which the run overwrites")});
    }
    return uses;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string ClashMessage(const std::string& projectName, const std::string& why)
{
    return "The project file \"" + projectName + "\" cannot be run under its name: " + why
           + ".\nPlease save the project under another name.";
}

} // namespace

std::string RunFileClash(const std::string& projectFile)
{
    const std::string name = std::filesystem::path(projectFile).filename().string();
    for (const TRunFileUse& use : RunFileUses(projectFile)) {
        const std::string useName = use.file.filename().string();
        // The name test needs no file on disk, so a clash by name is caught before the run has
        // written anything.
        if (SameNameIgnoringCase(name, useName))
            return ClashMessage(name, "it is " + use.use);
        // A link to the file, a link from it or another name of it (a hard link) in the project's folder.
        if (engine::SameFile(projectFile, use.file.string()))
            return ClashMessage(name, "it is the same file as \"" + useName + "\", " + use.use);
    }
    return {};
}

std::optional<std::filesystem::file_time_type> WriteTime(const std::string& file)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    return error ? std::nullopt : std::optional(written);
}

std::string RunStatusMeaning(int32_t status)
{
    static constexpr std::array<std::pair<int32_t, const char*>, 12> kMeanings = {{
        {engine::kStatusNormal, "the run ended normally"},
        {engine::kStatusNotRun, "the engine was called with a mode other than 3; nothing was done"},
        {engine::kStatusTzDepthBeyondCurve, "a t-z curve depth lies beyond the range of an input strength curve"},
        {engine::kStatusTipBelowProfile, "the shaft tip lies below the bottom of the deepest soil layer"},
        {engine::kStatusNeedAnotherLayer,
         "the soil profile ends before the shaft carries the design load (\"NEED ANOTHER SOIL LAYER\")"},
        {engine::kStatusFileList, "the file list names.dat is missing or bad, or names one file for two uses"},
        {engine::kStatusInputMissing, "the input data file cannot be opened"},
        {engine::kStatusInputRead, "an item of the input file is missing or not a number"},
        {engine::kStatusOutputFile, "an output or working file cannot be created or written"},
        {engine::kStatusInputRefused, "the input lies beyond the engine's limits or would make it fail"},
        {engine::kStatusInternal, "an unexpected fault of the engine"},
        {engine::kStatusNotFinite, "a result is not a finite number, or a count lies beyond its range"},
    }};
    // A linear search; a status outside the table gets the fallback text.
    for (const auto& [code, meaning] : kMeanings)
        if (code == status)
            return meaning;
    return "a status the engine does not name";
}

std::string RunStopReason(int32_t status, const std::string& notesFile,
                          std::optional<std::filesystem::file_time_type> before)
{
    const auto written = WriteTime(notesFile);
    // The notes count as the run's own only when they exist now and their write time changed,
    // which includes notes that did not exist before the call, so stale notes from an earlier run
    // are never read.
    const bool writtenByTheRun = written && written != before;
    std::string stopLine;
    if (writtenByTheRun) {
        std::ifstream notes(notesFile, std::ios::binary);
        for (std::string line; std::getline(notes, line);)
            if (line.starts_with(kStopLineStart))
                stopLine = line.substr(4);
    }
    // Notes with CR LF line ends keep the CR after getline in binary mode, so it is trimmed here
    // together with trailing spaces.
    while (!stopLine.empty() && (stopLine.back() == '\r' || stopLine.back() == ' '))
        stopLine.pop_back();
    if (!stopLine.empty())
        return stopLine;
    std::string reason = "The run stopped with status " + std::to_string(status) + ": " + RunStatusMeaning(status) + ".";
    return writtenByTheRun ? reason + "\nSee the run notes: " + notesFile : reason;
}

std::string ReplaceExtension(const std::string& fileName, const std::string& extension)
{
    // Only a dot after the last '/' counts, e.g. "/a/b.c/proj" with ".out" gives
    // "/a/b.c/proj.out", while "/a/proj.kq8d" gives "/a/proj.out".
    size_t nameStart = fileName.find_last_of('/');
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart)
        return fileName + extension;
    return fileName.substr(0, dot) + extension;
}

TRunFileList DeriveRunFiles(const std::string& projectFile)
{
    TRunFileList files;
    for (const engine::NamesFileLine& line : engine::kNamesFileLines)
        files.*line.name = *line.extension ? ReplaceExtension(projectFile, line.extension) : projectFile;
    return files;
}

bool WriteNamesFile(const std::string& path, const TRunFileList& files)
{
    // The file is opened in binary mode, so the CR LF line ends reach it unchanged.
    std::string text = std::string(kProgramVersion) + "\r\n0\r\n";
    for (const engine::NamesFileLine& line : engine::kNamesFileLines)
        text += files.*line.name + "\r\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // A failed close counts as a failed write, since buffered data may not have reached the file.
    return std::fclose(file) == 0 && written;
}

std::string EngineLibraryPath() { return ProgramFolder() + "/" + kEngineLibraryName; }

TEngineRunResult RunEngineOnProject(const std::string& projectFile, const std::string& libraryPath)
{
    TEngineRunResult result;
    // The clash check runs before anything is written, so a refused project leaves its folder
    // untouched.
    result.message = RunFileClash(projectFile);
    if (!result.message.empty()) {
        result.refused = true;
        return result;
    }
    TRunFileList files = DeriveRunFiles(projectFile);
    // names.dat and the working files are named relative to the current folder, so the folder must
    // be current before the file list is written and while the engine runs; the destructor
    // restores the previous folder when this function returns.
    TScopedCurrentDirectory folder(std::filesystem::path(projectFile).parent_path());
    if (folder.Failed()) {
        result.message = "Cannot open the project folder: " + folder.Error();
        return result;
    }
    if (!WriteNamesFile(engine::kNamesFile, files)) {
        result.message = std::string("Cannot write ") + engine::kNamesFile + " in the project folder";
        return result;
    }
    {
        TDynamicLibrary library(libraryPath);
        engine::EntryFunction entry = nullptr;
        try {
            library.Open();
            if (library.IsOpen())
                entry = library.FindProcedureAs<engine::EntryFunction>(engine::kEntryName);
        } catch (const EDLLError&) {
            entry = nullptr;
        }
        // Returning here leaves names.dat in the project folder and deletes nothing.
        if (!entry) {
            result.message = kBindFailed;
            return result;
        }
        // Taken before the call so that RunStopReason can tell notes written by this run from
        // older ones.
        const auto notesBefore = WriteTime(files.notes);
        result.status = entry(engine::kRunMode);
        result.called = true;
        if (result.status != engine::kStatusNormal)
            result.reason = RunStopReason(result.status, files.notes, notesBefore);
        // The scratch files are deleted while the library is still loaded; the library object is
        // destroyed at the end of this block, before names.dat is removed.
        DeleteIfExists(engine::kTzDiamFile);
        DeleteIfExists(files.qwList);
        DeleteIfExists(files.tzPlot);
        DeleteIfExists(files.qwPlot);
    }
    DeleteIfExists(engine::kNamesFile);
    return result;
}
