#pragma once

#include "run_state.h"

namespace engine {

// The input stage of the analysis: reads the input data file line by line, applies the defaults, writes the
// depth warning, refuses what the engine cannot analyse, converts an SI input to English units and writes the
// input echo with the second conversion step around each layer's block. Ends before the computation heading.
void ReadInputStage(RunState& run);

} // namespace engine
