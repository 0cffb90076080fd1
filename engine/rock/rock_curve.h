#pragma once

#include "run_state.h"

namespace engine {

// Pieces shared by the load-settlement routines of the rock methods. Their curve is the first bound line,
// run.settlement.boundLines[0], in the engine's units (tons, ft) until ConvertRockCurveToReportUnits.

using RockCurve = std::array<SettlementPoint, kSettlementPoints>;

RockCurve& FirstBoundLine(RunState& run);

// The 15 settlement ratios of a rock curve: first x 1.5^(k-1) for k = 1 to 12, then the three last ones.
std::array<float, kSettlementPoints> SettlementRatios(float first, std::array<float, 3> last);

// ZLAY(k) := ZBOT(k) for the layers above the tip layer, k = 1 .. IDTIP - 1.
void SetLayerDepthsAboveTip(RunState& run);

// The report heading "LOAD SETTLEMENT RELATIONSHIP", in English and SI runs alike.
void WriteLoadSettlementHeading(RunState& run);

// English run: movements x 12 (in), loads in tons. SI run: movements / 3.2808 (m), loads x 8.896 (kN).
// With movingRowsOnly, rows whose top movement is not above 0 keep their values.
void ConvertRockCurveToReportUnits(RunState& run, bool movingRowsOnly);

} // namespace engine
