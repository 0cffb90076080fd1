#pragma once

#include "list_directed.h"
#include "record_file.h"

#include <optional>
#include <string>

namespace engine {

inline constexpr const char* kNamesFile = "names.dat";
inline constexpr const char* kChartFile = "CHART.DAT";
inline constexpr const char* kTzDiamFile = "TZDIAM.DAT";
inline constexpr const char* kTzDataFile = "TZDATA.DAT";
inline constexpr const char* kRockMessageFile = "ROCKMSG.DAT";

// The file names of a run, lines 3 to 10 of names.dat.
struct RunFileNames {
    std::string input;
    std::string report;
    std::string plot;
    std::string notes;     // the run notes ("runtime file")
    std::string tzReport;
    std::string qwList;    // scratch: q-w listing, appended to the t-z report
    std::string tzPlot;    // scratch: t-z plot data, appended to the plot data file
    std::string qwPlot;    // scratch: q-w plot data, appended to the plot data file
};

// The open files of a run. Every output file is emptied when it is opened.
struct RunFiles {
    std::string version;   // 12 characters, blank-padded
    RunFileNames names;
    std::optional<ListDirectedReader> input;

    RecordFile report;
    RecordFile plot;
    RecordFile notes;
    RecordFile tzReport;
    RecordFile qwList;
    RecordFile tzPlot;
    RecordFile qwPlot;
    RecordFile chart;      // "CHART.DAT", open for the whole run
    RecordFile tzDiam;     // "TZDIAM.DAT", opened by the t-z method
    RecordFile tzData;     // "TZDATA.DAT", the last t-z call's listing, written at the end of the run
    RecordList rockMessages; // the current case's "ROCKMSG.DAT"; the last case's is written at the end of the run
};

} // namespace engine
