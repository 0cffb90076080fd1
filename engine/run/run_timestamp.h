#pragma once

#include "run_state.h"

#include <ctime>

namespace engine {

// Writes the time-and-date block of the run to the report and the t-z report, with the local time now.
void WriteRunTimestamp(RunState& run);
// The same block for a given local time.
void WriteRunTimestamp(RunState& run, const std::tm& localTime);

} // namespace engine
