#pragma once

#include "run_state.h"

namespace engine {

// After the last case of a design-chart run: the design-chart block of the plot data file and the
// "DESIGN CHART CURVES" tables of the report, for `diameters` stem diameters per length and `lengths` lengths.
void WriteDesignCharts(RunState& run, int32_t diameters, int32_t lengths);

} // namespace engine
