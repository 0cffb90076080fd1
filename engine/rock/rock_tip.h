#pragma once

#include "run_state.h"

namespace engine {

// What the case loop hands to the load-settlement stage of a case whose tip lies in rock: the case's own
// values, never a depth left over from the capacity pass.
struct RockTipCase {
    float tipDepth = 0.0f;     // ft: the tip depth recorded as ZLAY(IDTIP) (strong rock)
    float shaftLength = 0.0f;  // ft: the shaft length of the case (weak and decomposed rock)
    float stemDiameter = 0.0f; // ft
};

// Runs the rock method of the tip layer run.cases.IDTIP: strong rock (4, 7), decomposed rock (5) or weak rock
// (6). Fills run.settlement.boundLines[0] in report units and writes the method's report heading.
void ComputeRockTipSettlement(RunState& run, const RockTipCase& tip);

} // namespace engine
