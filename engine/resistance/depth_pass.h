#pragma once

#include "run_state.h"

namespace engine {

// First pass of a case: sums the side resistance slice by slice (one foot each) down the profile below the
// ignored top and fills the depth rows, the per-layer results and run.cases.RLAST. Clears the case's depth rows,
// per-layer results and rock-method sums first. Rounds every layer bottom below the ignored top to whole feet.
void ComputeDepthRows(RunState& run);

} // namespace engine
