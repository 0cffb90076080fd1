#pragma once

#include "run_state.h"

namespace engine {

// Refusals of input the engine cannot analyse soundly; each throws RunStop with kStatusInputRefused.

// Layer count, settlement count and t-z depth count against the engine's arrays, as each count is read.
void RefuseLayerCount(int32_t layers);
void RefuseSettlementCount(int32_t settlements);
void RefuseTzDepthCount(int32_t depths);
// A soil type code that is not one of the whole numbers 1 to 9; `layer` counts from 1 at the top.
void RefuseSoilType(float code, int layer);

// Values as read (after the defaults): layer bottoms that do not increase, a smallest diameter, shaft modulus or
// output increment of zero or less, negative ignored portions or base/shaft ratio, a length or diameter step of
// zero or less where the loops take one, a bell angle outside 0 to 90 degrees, factors of safety of zero or less
// in an ASD run.
void RefuseUnsoundValues(const RunState& run);

// After the first conversion step (ft): an ignored top portion or a largest diameter beyond the last depth row,
// and a profile whose deepest slice, with the bottom exclusion and the tallest bell of the run, lies beyond it.
void RefuseProfileBeyondDepthRows(const RunState& run);

} // namespace engine
