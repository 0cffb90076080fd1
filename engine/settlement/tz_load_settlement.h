#pragma once

#include "shaft_solution.h"

#include <array>
#include <cstdint>

namespace engine {

struct RunState;
struct TzCase;

// One solved step of the load-settlement curve, in inches and pounds.
struct SolvedStep {
    float tipMovement = 0.0f;
    float tipLoad = 0.0f;
    float headLoad = 0.0f;
    float headMovement = 0.0f;
};
using SolvedSteps = std::array<SolvedStep, kTipMovementSteps>;

// The load-settlement curve of the current case (tip in soil) for one bound line (1 trend, 2 upper, 3 lower
// bound), by the load-transfer method: fills run.settlement.boundLines[boundLine - 1] in report units and
// writes the bound line's table to the report; for the first length the q-w curve to the q-w listing and, on
// the trend line, the q-w plot scratch file and "TZDIAM.DAT"; for the first case the t-z curves to the t-z
// report and, on the trend line, the t-z block to the t-z plot scratch file; its working listing to
// run.tz.listing, which the driver writes to "TZDATA.DAT" at the end of the run. In design-chart runs the trend
// line goes on with the loads at the design-chart settlements.
// Returns at once, without a table for its bound line, when the status becomes positive (2 or 4).
// The bound lines of one case pass the same t-z model, which the first sets up; a call without one sets up its
// own.
void ComputeTzLoadSettlement(RunState& run, TzCase& tzCase, int32_t boundLine);
void ComputeTzLoadSettlement(RunState& run, int32_t boundLine);

} // namespace engine
