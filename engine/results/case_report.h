#pragma once

#include "run_state.h"

#include <initializer_list>

namespace engine {

// The capacity part of a case's report text, in English or SI units as the run is.

// "COMPUTATION RESULTS", once per run, to the console and the report.
void WriteComputationHeading(RunState& run);
// Case number and counters to the console, the report and the run notes.
void WriteCaseHeader(RunState& run);
// "DRILLED SHAFT INFORMATION" with the shaft of the case to the console and the report; the two diameters to
// the run notes.
void WriteShaftInformation(RunState& run);
// The proposed shaft length (METHOD 2) to the report and the run notes.
void WriteShaftLength(RunState& run);
// "PREDICTED RESULTS" legend and the column headings to the console and the report.
void WritePredictedResultsHeading(RunState& run);
// One result row to each sink.
void WriteResultRow(const RunState& run, std::initializer_list<RecordSink*> sinks, const ResultRow& row);

} // namespace engine
