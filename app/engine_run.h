#pragma once

#include "borvik_engine.h"

#include <cstdint>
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

struct TEngineRunResult {
    bool called = false;  // the engine was bound and called
    int32_t status = 0;   // its status, when called
    std::string message;  // why it was not called
};

// Runs the engine once on a saved project file (a full path): makes the project folder the current directory,
// writes names.dat there, binds the library, calls IBORVIK in the run mode, deletes "TZDIAM.DAT", the three scratch files and
// names.dat, and restores the current directory. When the library cannot be bound nothing is called or deleted.
TEngineRunResult RunEngineOnProject(const std::string& projectFile, const std::string& libraryPath);
