#pragma once

#include "run_state.h"

namespace engine {

// Refuses (RunStop with kStatusInputRefused) a value as read, in the input's units, that lies outside the range
// where the engine's formulas hold: below zero where a quantity has no meaning there, and beyond bounds that no
// real shaft reaches but that keep every value finite in single precision and every count within range. A value
// only some runs use is checked only there, such as the uplift factor in uplift runs, the factors of safety in ASD
// runs and the LRFD resistance factors in LRFD runs. The message names the layer (and its top or bottom line), the
// quantity, the value and the range.
// Called after the defaults and the shaft rules, before the first conversion step.
void RefuseValuesOutOfBounds(const RunState& run);

} // namespace engine
