#include "load_settlement_stage.h"

#include "record_format.h"
#include "rock_tip.h"
#include "slice_resistance.h"
#include "tz_stage.h"

namespace engine {

namespace {

// The rock method of the tip's type fills the first bound line's table, at the case's own tip depth, tip row
// length and stem diameter.
void ComputeRockSettlement(RunState& run)
{
    const CaseState& c = run.cases;
    ComputeRockTipSettlement(run, {run.layerResults.ZLAY[c.IDTIP], c.tipLength, c.DIAM});
}

} // namespace

bool IsSoilTip(int32_t type)
{
    return type == kSand || type == kClay || type == kShale || type == kGravellySand || type == kGravel;
}

void RunLoadSettlementStage(RunState& run)
{
    const int32_t type = run.layers.ITYPE[run.cases.IDTIP];
    const bool soil = IsSoilTip(type);
    if (soil)
        RunAdditionalTzCurves(run);
    WriteFormatted(run.files.report, "( / / / 5X 'AXIAL LOAD VS SETTLEMENT CURVES' / 5X '-------------------------------' )");
    if (soil) {
        run.cases.settlementSource = SettlementSource::TzMethod;
        RunTzLoadSettlement(run);
    } else if (IsRockType(type)) {
        run.cases.settlementSource = SettlementSource::RockMethod;
        ComputeRockSettlement(run);
    }
}

} // namespace engine
