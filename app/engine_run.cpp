#include "engine_run.h"

#include "dynamic_library.h"
#include "exceptions.h"
#include "program_folder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kBindFailed = "Attempt to initialize DLL failed";

// Makes a folder the current directory for its lifetime.
class TScopedCurrentDirectory {
public:
    // A current folder that no longer exists is not restored.
    explicit TScopedCurrentDirectory(const std::filesystem::path& folder)
    {
        std::error_code gone;
        fPrevious = std::filesystem::current_path(gone);
        std::filesystem::current_path(folder, fError);
    }
    ~TScopedCurrentDirectory()
    {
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

} // namespace

std::string ReplaceExtension(const std::string& fileName, const std::string& extension)
{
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
    std::string text = std::string(kProgramVersion) + "\r\n0\r\n";
    for (const engine::NamesFileLine& line : engine::kNamesFileLines)
        text += files.*line.name + "\r\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

std::string EngineLibraryPath() { return ProgramFolder() + "/" + kEngineLibraryName; }

TEngineRunResult RunEngineOnProject(const std::string& projectFile, const std::string& libraryPath)
{
    TEngineRunResult result;
    TRunFileList files = DeriveRunFiles(projectFile);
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
        if (!entry) {
            result.message = kBindFailed;
            return result;
        }
        result.status = entry(engine::kRunMode);
        result.called = true;
        DeleteIfExists(engine::kTzDiamFile);
        DeleteIfExists(files.qwList);
        DeleteIfExists(files.tzPlot);
        DeleteIfExists(files.qwPlot);
    }
    DeleteIfExists(engine::kNamesFile);
    return result;
}
