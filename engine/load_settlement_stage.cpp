#include "load_settlement_stage.h"

#include "list_directed.h"
#include "record_format.h"
#include "rock_tip.h"
#include "slice_resistance.h"

namespace engine {

namespace {

void WriteAdditionalTzHeading(RunState& run)
{
    WriteFormatted(run.files.report, "( / / / 5X 'ADDITIONAL TZ CURVES' / 5X '--------------------' )");
    WriteFormatted(run.files.report, "( / / 5X 'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ' "
                                     "'FOR SAND AND CLAY LAYERS.' / / )");
}

// Headings of the t-z and q-w outputs and the t-z point count, before the first case's t-z calls.
void WriteTzOutputHeadings(RunState& run)
{
    WriteFormatted(run.files.qwList, "( / / 8X 'QW CURVE DATA' / 8X '-------------' )");
    WriteFormatted(run.files.tzReport, "( / / 8X 'TZ CURVE DATA' / 8X '-------------' / / )");
    WriteListDirected(run.files.tzPlot, {5 * (run.input.NLAYER - 1)});
}

// The additional t-z curves at the listed depths, once per bound line (PrintAdditionalTzCurves joins in the
// loop when the t-z method is wired in).
void PrintAdditionalCurves(RunState& run)
{
    for (int line = 1; line <= kBoundLines; ++line)
        run.cases.ID2 = line;
    run.cases.ID2 = 1;
}

// The t-z method for the trend, upper-bound and lower-bound lines in turn (ComputeTzLoadSettlement joins in the
// loop, before the status test, when it is wired in).
void ComputeTzBoundLines(RunState& run)
{
    for (int line = 1; line <= kBoundLines; ++line) {
        run.cases.ID2 = line;
        if (run.status > 0)
            return;
    }
}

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
    const bool firstCase = run.cases.caseNumber == 1;
    if (soil && run.input.PrintTZCurves == 1 && firstCase) {
        WriteAdditionalTzHeading(run);
        PrintAdditionalCurves(run);
    }
    WriteFormatted(run.files.report, "( / / / 5X 'AXIAL LOAD VS SETTLEMENT CURVES' / 5X '-------------------------------' )");
    if (soil) {
        run.cases.ID2 = 1;
        if (firstCase)
            WriteTzOutputHeadings(run);
        ComputeTzBoundLines(run);
    } else if (IsRockType(type)) {
        ComputeRockSettlement(run);
    }
}

} // namespace engine
