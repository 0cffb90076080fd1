#pragma once

namespace engine {

struct RunState;

// The t-z parts of the load-settlement stage of a case whose tip lies in soil, in the case loop's order:
//   RunAdditionalTzCurves(run);          // before "AXIAL LOAD VS SETTLEMENT CURVES"
//   <the "AXIAL LOAD VS SETTLEMENT CURVES" heading>
//   RunTzLoadSettlement(run);            // then stop the analysis when run.status > 0

// First case with PrintTZCurves 1 only: the "ADDITIONAL TZ CURVES" heading and note in the report, then the
// additional curves of the three bound lines, without a status test in between; ID2 is left at 1.
void RunAdditionalTzCurves(RunState& run);

// The three bound lines of the t-z method (ID2 1, 2, 3), stopping at the first positive status; the first case
// first writes the "QW CURVE DATA" and "TZ CURVE DATA" headings.
void RunTzLoadSettlement(RunState& run);

} // namespace engine
