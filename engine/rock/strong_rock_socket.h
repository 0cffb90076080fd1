#pragma once

#include "run_state.h"

namespace engine {

// Discontinuity factor Ksp of a strong-rock socket base at the fraction t of layer `layer` with socket
// diameter Ds (ft): (3 + s/Ds) / (10 sqrt(1 + 300 t/s)) with the spacing s and thickness t of the
// discontinuities interpolated in the layer, s/Ds taken at most 2 (the thickness term keeps s), so that massive
// rock gets the largest factor of the method; where that limit acts the run notes say so. A blank spacing gives
// 0 (no base resistance) and a note in the run notes.
float StrongRockDiscontinuityFactor(RunState& run, int layer, float t, float Ds);

} // namespace engine
