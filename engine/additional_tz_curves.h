#pragma once

namespace engine {

struct RunState;

// T-z curves at the user's own depths (TZDEPTH 1..NTZ) for the bound line run.cases.ID2, for the first case:
// written to the report and, on the trend line, to the t-z plot scratch file (the count NTZ, then the curves).
// A depth 0.1 in or more below the bottom of the deepest layer warns and sets the status to 2; a status already
// positive stops the call; either way nothing but the warning is written.
void PrintAdditionalTzCurves(RunState& run);

} // namespace engine
