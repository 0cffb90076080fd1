#pragma once

#include "run_state.h"

namespace engine {

// The case loops of the computation: every stem diameter (and, with length variation or design charts, every
// length) in turn gets its geometry, capacity against depth, report blocks, load-settlement stage, the
// most-efficient-shaft update and its plot block; after the last case the low-strength shale note and the design
// charts. Ends early with status 7 when a design-load run's profile ends before the load is carried, or with the
// status a load-settlement method sets; the plot data file's counts then tell what was written.
void RunCaseLoops(RunState& run);

} // namespace engine
