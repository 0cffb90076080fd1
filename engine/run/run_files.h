#pragma once

#include "borvik_engine.h"
#include "list_directed.h"
#include "record_file.h"

#include <optional>
#include <string>

namespace engine {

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
