#pragma once

#include "tz_load_settlement.h"

namespace engine {

struct RunState;
struct TzCase;
class ShaftSolver;

// The tip movement (in) that gives the head movement v (in), found in the solved steps: 0 below the first
// step, linear between the steps round v, extrapolated on the last two steps beyond the last.
float TipMovementForHeadMovement(const SolvedSteps& steps, float headMovementIn);

// Design-chart runs, trend line: for every design-chart settlement solves the shaft again from the tip movement
// that gives that head movement, writes the table "RESULT FOR DEFINED SETTLEMENTS" to the report and its log to
// "CHART.DAT", and stores the load at the middle of the head segment (lb) in run.charts with the stem diameter
// and the tip depth (in) of the case.
void ComputeDefinedSettlementLoads(RunState& run, const TzCase& tzCase, const ShaftSolver& solver,
                                   const SolvedSteps& steps);

} // namespace engine
