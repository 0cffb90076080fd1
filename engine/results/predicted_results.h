#pragma once

#include "run_state.h"

namespace engine {

// Second pass of a case: the predicted results for every whole foot of shaft length that has a full base zone
// below it, from the depth rows of the first pass, into run.results (in the run's units), with the tip data
// (IDTIP, ZLAY, QSLAY, ITLAY, QBTIP), the t-z hand-over and the case's tip row. A METHOD 1 run stops at the
// first row whose design value exceeds the design load, a METHOD 2 run at the proposed length.
// Writes the run-notes warning when the case gets no result row.
void ComputePredictedResults(RunState& run);

// The first layer whose bottom lies deeper than the shaft length (the deepest layer when none does).
int32_t TipLayer(const RunState& run, float length);

} // namespace engine
