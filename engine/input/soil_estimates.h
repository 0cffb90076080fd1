#pragma once

#include "run_state.h"

namespace engine {

// Estimates missing soil parameters (side-friction coefficients, Nc, friction angles) for the report and for
// the computation, sets the markers and the estimate note, and writes the shear-strength warnings to the report.
// A coefficient or Nc is estimated when both of its ends are below 1.0E-5; the report shows the values the
// computation uses. Also sets the method values the computation takes by soil type (no friction angle for clay
// and shale, the Beta method for gravelly sand and gravel). Runs after the first conversion step (ft, lb/ft^2).
void EstimateSoilParameters(RunState& run);

} // namespace engine
