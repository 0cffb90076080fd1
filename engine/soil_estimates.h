#pragma once

#include "run_state.h"

namespace engine {

// Estimates missing soil parameters (side-friction coefficients, Nc, friction angles) for the report and for
// the computation, and writes the shear-strength warnings. Runs after the first conversion step (ft, lb/ft^2).
void EstimateSoilParameters(RunState& run);

} // namespace engine
