#pragma once

#include "run_state.h"

namespace engine {

// The analysis of one run: the input stage, then the computation.
void RunAxialAnalysis(RunState& run);

} // namespace engine
