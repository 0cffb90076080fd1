#pragma once

#include "run_state.h"

namespace engine {

// Unit base resistance of sand, gravelly sand and gravel at the current slice (run.slice: N, phi, ZCUR) from the
// blow count, or without one from the friction angle, with the reductions for wide and shallow bases.
// Writes run.slice.q (tsf) and run.slice.QB (tons, over the case's base area).
void ComputeSandTipResistance(RunState& run);

} // namespace engine
