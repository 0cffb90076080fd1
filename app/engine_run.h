#pragma once

#include "borvik_engine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The run sequence of the run command, without a window: file list, engine binding, the call, clean-up.
// The application's run command and the command-line runner both use it.

inline constexpr const char* kProgramVersion = "2017.8.3";
inline constexpr const char* kEngineLibraryName = "Borvik2017_DLL.so";

// The eight files of a run, all derived from the project file's name by the extensions of the engine contract.
using TRunFileList = engine::RunFileNames;

// Replaces everything from the last "." of the file-name part onward by `extension` (which starts with "."); a
// name without an extension gets it appended.
std::string ReplaceExtension(const std::string& fileName, const std::string& extension);

TRunFileList DeriveRunFiles(const std::string& projectFile);

// Writes the ten lines of names.dat (CR LF): version, the reserved integer 0, the eight file names in the
// contract's order.
// Returns false when the file cannot be written.
bool WriteNamesFile(const std::string& path, const TRunFileList& files);

// Full name of the engine library beside the running program.
std::string EngineLibraryPath();

// Why a project cannot be run under its file's name: the run writes or deletes a file of that name in the
// project's folder (its file list, a working or scratch file, a result file), or one that is the project's file
// under another name (a symbolic link either way, a hard link). Names are compared without regard to case, as a
// folder of the engine's own platform would. Empty when the name is free.
std::string RunFileClash(const std::string& projectFile);

// The write time of a file, none when it does not exist.
std::optional<std::filesystem::file_time_type> WriteTime(const std::string& file);

// What a status the engine returned means, in the words of the engine's contract.
std::string RunStatusMeaning(int32_t status);

// The reason a run that did not end normally gives the user: the stop line of its run notes; when the notes hold
// none, the status and its meaning, and then the run notes file when the run wrote it (its write time is no
// longer `before`).
std::string RunStopReason(int32_t status, const std::string& notesFile,
                          std::optional<std::filesystem::file_time_type> before);

struct TEngineRunResult {
    bool called = false;   // the engine was bound and called
    bool refused = false;  // not called: the project's file is one the run writes or deletes
    int32_t status = 0;    // its status, when called
    std::string message;   // why it was not called
    std::string reason;    // why the run did not end normally (RunStopReason), when called with such a status
};

// Runs the engine once on a saved project file (a full path): refuses a project whose file the run would write
// or delete (RunFileClash) before anything is written, makes the project folder the current directory, writes
// names.dat there, binds the library, calls IBORVIK in the run mode, deletes "TZDIAM.DAT", the three scratch
// files and names.dat, and restores the current directory. When the library cannot be bound nothing is called
// or deleted.
TEngineRunResult RunEngineOnProject(const std::string& projectFile, const std::string& libraryPath);
