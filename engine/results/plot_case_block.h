#pragma once

#include "run_state.h"

namespace engine {

// The case block of the plot data file: header (NCASE, rows + 2, ID2), the two lead rows, one depth row per
// result row and the settlement sets: three when the header's ID2 is above 2, else one. A case tipped in soil
// writes its three bound lines; a case tipped in rock writes its rock curve in every set (and the report gets
// its settlement table after the block); a case without result rows writes empty sets.
void WritePlotCaseBlock(RunState& run);

// After the case loops: makes every case header count the blocks actually written (fewer than counted when the
// run ended early); a run that wrote none gets one header with no cases, rows or sets (0 0 0).
void SettlePlotCaseCount(RunState& run);

} // namespace engine
