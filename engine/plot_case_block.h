#pragma once

#include "run_state.h"

namespace engine {

// The case block of the plot data file: header (NCASE, rows + 2, ID2), the two lead rows, one depth row per
// result row and the settlement sets: three when the run's first block had ID2 3, else one (every block of a
// run carries as many sets as its first, the number the plot reader expects). When the case's ID2 is below 2 the
// report gets the rock-tip settlement table after it.
void WritePlotCaseBlock(RunState& run);

} // namespace engine
