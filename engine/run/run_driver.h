#pragma once

#include "run_state.h"

namespace engine {

// One whole run: reads names.dat, opens every file of the run, writes the heads of the report and the t-z
// report, runs the analysis, appends the scratch files and closes everything. Every failure ends the run in
// an orderly way with a status in run.status and a message in the run notes and the report where they are open.
void RunEngine(RunState& run);

// Reads names.dat from the current directory into run.files.version and run.files.names.
void ReadFileList(RunState& run);

// Copies a text file into an open file as 80-column records (cut or blank-padded); a missing source adds nothing.
void AppendAsFixedRecords(const std::string& source, RecordFile& target);

// Writes one line saying why the run stopped to the console, the run notes and the report (those open).
void ReportRunStop(RunState& run, const std::string& message);

} // namespace engine
