#pragma once

#include "run_state.h"

namespace engine {

// After the last case of a design-chart run: the design-chart block of the plot data file and the
// "DESIGN CHART CURVES" tables of the report, for `diameters` stem diameters per length and `lengths` lengths.
void WriteDesignCharts(RunState& run, int32_t diameters, int32_t lengths);

// After the load-settlement stage of a design-chart case: keeps the case's stem diameter and shaft length
// (inches) in the chart tables; a case whose loads the t-z method did not compute (tipped in rock, or without
// result rows) is kept for the note that follows the tables.
void KeepChartCase(RunState& run);

// The design-chart block of a run that ended early: counts without charts (0 0 0), so that the file still
// reads to its end.
void WriteEmptyChartBlock(RunState& run);

} // namespace engine
