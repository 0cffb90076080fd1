#pragma once

// The engine's contract with the program that calls it: the entry, its mode, the status it returns, the file
// list it reads and the fixed files it writes. The engine, the application's run sequence, borvik-run and the
// tests take these from here.

#include <array>
#include <cstdint>
#include <string>

// The one exported entry. Mode kRunMode runs one analysis from the file list kNamesFile in the current directory
// and returns its status; any other mode returns kStatusNotRun and touches nothing.
extern "C" int32_t IBORVIK(int32_t mode);

namespace engine {

inline constexpr const char* kEntryName = "IBORVIK";
using EntryFunction = int32_t (*)(int32_t);
inline constexpr int32_t kRunMode = 3;

// Status values IBORVIK returns.
enum RunStatus : int32_t {
    kStatusNormal = 0,            // the run ended normally
    kStatusNotRun = 1,            // called with a mode other than 3
    kStatusTzDepthBeyondCurve = 2, // a t-z curve depth lies beyond the range of an input strength curve
    kStatusTipBelowProfile = 4,   // the shaft tip lies below the bottom of the deepest layer
    kStatusNeedAnotherLayer = 7,  // the profile ends before the shaft carries the design load
    kStatusFileList = 10,         // names.dat missing, short or bad
    kStatusInputMissing = 11,     // the input data file cannot be opened
    kStatusInputRead = 12,        // an item of the input file is missing or not a number
    kStatusOutputFile = 13,       // an output or working file cannot be created or written
    kStatusInputRefused = 14,     // the input lies beyond the engine's limits or would make it fail
    kStatusInternal = 15,         // an unexpected fault of the engine itself
    kStatusNotFinite = 16,        // a result that is not a finite number, or a count beyond its range
};

// Fixed file names in the current directory.
inline constexpr const char* kNamesFile = "names.dat";        // the file list, read
inline constexpr const char* kChartFile = "CHART.DAT";        // design-chart working file, left behind
inline constexpr const char* kTzDiamFile = "TZDIAM.DAT";      // count of q-w curves, scratch
inline constexpr const char* kTzDataFile = "TZDATA.DAT";      // the last t-z listing, left behind
inline constexpr const char* kRockMessageFile = "ROCKMSG.DAT"; // the last case's rock messages, left behind

// names.dat: ten lines ending in CR LF. Line 1 is the program version (its first 12 characters are kept),
// line 2 a reserved integer (0), lines 3 to 10 the file names below in the order of kNamesFileLines.
inline constexpr int kNamesVersionLine = 1;
inline constexpr int kNamesReservedLine = 2;
inline constexpr int kNamesLineCount = 10;
inline constexpr size_t kNamesVersionWidth = 12;
inline constexpr size_t kNamesNameWidth = 255;

struct RunFileNames {
    std::string input;     // the input data file (the project file)
    std::string report;
    std::string plot;
    std::string notes;     // the run notes ("runtime file")
    std::string tzReport;
    std::string qwList;    // scratch: q-w listing, appended to the t-z report
    std::string tzPlot;    // scratch: t-z plot data, appended to the plot data file
    std::string qwPlot;    // scratch: q-w plot data, appended to the plot data file
};

struct NamesFileLine {
    std::string RunFileNames::*name;
    const char* role;      // as the engine names the file in its messages
    const char* extension; // the application's extension for it; empty for the project file itself
};

inline constexpr std::array<NamesFileLine, 8> kNamesFileLines = {{
    {&RunFileNames::input, "input data file", ""},
    {&RunFileNames::report, "output file", ".kq8o"},
    {&RunFileNames::plot, "plot output file", ".kq8p"},
    {&RunFileNames::notes, "runtime file", ".kq8r"},
    {&RunFileNames::tzReport, "t-z report", ".kq8z"},
    {&RunFileNames::qwList, "q-w listing file", ".kq8w"},
    {&RunFileNames::tzPlot, "t-z plot file", ".kq8t"},
    {&RunFileNames::qwPlot, "q-w plot file", ".kq8q"},
}};

} // namespace engine
