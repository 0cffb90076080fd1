#pragma once

#include <cstdint>

namespace engine {

struct RunState;

// T-z curves at the user's own depths (TZDEPTH 1..NTZ) for one bound line (1 to 3), for the first case:
// written to the report and, on the trend line, to the t-z plot scratch file (the count NTZ, then the curves).
// A depth 0.1 in or more below the bottom of the deepest layer warns and sets the status to 2; a status already
// positive stops the call; either way nothing but the warning is written.
void PrintAdditionalTzCurves(RunState& run, int32_t boundLine);

} // namespace engine
