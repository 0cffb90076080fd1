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

// A sand side-friction method code that is not one of 1, 2 and 3; `layer` counts from 1 at the top.
void RefuseSandMethod(float code, int layer);

// Values as read (after the defaults): layer bottoms that do not increase, method, loading and sand end-bearing
// codes outside their lists, a bell angle outside its range. The ranges of single values are the job of
// RefuseValuesOutOfBounds.
void RefuseUnsoundValues(const RunState& run);

// After the first conversion step (ft): a profile whose deepest slice, with the bottom exclusion and the
// tallest bell of the run, lies beyond the last depth row.
void RefuseProfileBeyondDepthRows(const RunState& run);

} // namespace engine
