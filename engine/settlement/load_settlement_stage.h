#pragma once

#include "run_state.h"

namespace engine {

// Load-settlement stage of a finished case, by the type of its tip layer IDTIP: the t-z method for the three
// bound lines when the tip lies in soil (types 1, 2, 3, 8, 9), with the additional t-z curves and the headings of
// the t-z outputs in the first case; the rock method of the tip's type when it lies in rock. Writes
// "AXIAL LOAD VS SETTLEMENT CURVES" to the report. A status above 0 set by the t-z method ends the stage at once.
void RunLoadSettlementStage(RunState& run);

// True for the soil types that the t-z method serves.
bool IsSoilTip(int32_t type);

} // namespace engine
