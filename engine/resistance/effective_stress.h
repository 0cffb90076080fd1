#pragma once

#include "run_state.h"

namespace engine {

// Vertical effective stress, psf, at a depth in ft below the ground surface: the unit weights of the layers
// summed foot by foot (62.4 pcf less below the water table) and interpolated linearly between the whole feet.
// Deeper than the bottom of the deepest layer it is 0. Keeps every layer's unit weight at its last step in
// run.slice.stress.lastStepGamma.
float ComputeEffectiveStress(RunState& run, float depth);

// The same in two steps, for many depths over unchanged layers (the slices of one layer): the table is brought
// up to date with the layers once, then read at each depth.
void UpdateEffectiveStressTable(RunState& run);
float EffectiveStressFromTable(const RunState& run, float depth);

} // namespace engine
