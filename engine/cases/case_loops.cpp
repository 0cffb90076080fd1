/*
 * Runs the cases in the order that case_sequence defines. The loop advances a local CasePosition,
 * and MoveTo copies it into run.cases and run.input.DGH before each case. Each case computes its
 * geometry, depth rows and results, checks them for finite values, writes its report, and runs the
 * settlement stage, best-shaft update, chart capture and plot block. After the loop the plot case
 * count is settled. Notes and charts are written only if every case completed. A design-chart run
 * that ends early instead writes an empty chart block.
 */
#include "case_loops.h"

#include "best_shaft.h"
#include "case_geometry.h"
#include "case_report.h"
#include "case_sequence.h"
#include "computation_warnings.h"
#include "depth_pass.h"
#include "last_guard.h"
#include "design_charts.h"
#include "load_settlement_stage.h"
#include "plot_case_block.h"
#include "predicted_results.h"
#include "report_table.h"

namespace engine {

namespace {

CasePosition PositionOf(const RunState& run)
{
    return {run.cases.DIAM, run.input.DGH, run.cases.ICASE, run.cases.IDIAM};
}

void MoveTo(RunState& run, const CasePosition& position)
{
    CaseState& c = run.cases;
    c.DIAM = position.DIAM;
    // DRATIO is always taken relative to DSTART, so it is 1 at the first diameter of every length.
    c.DRATIO = position.DIAM / run.input.DSTART;
    c.ICASE = position.ICASE;
    c.IDIAM = position.IDIAM;
    // The shaft length of the input is the current case's length: written on purpose at every case move.
    run.input.DGH = position.DGH;
}

void StartLoops(RunState& run)
{
    CaseState& c = run.cases;
    // DGH0 is read before MoveTo writes the first position's length back into the input.
    c.DGH0 = run.input.DGH;
    // NCASE is counted ahead of the first case by walking the whole sequence.
    c.NCASE = CountCases(run.input, c.DGH0).plotted;
    MoveTo(run, FirstCase(run.input, c.DGH0));
    c.caseNumber = 0;
    c.FOUND = false;
    run.best = BestShaft{};
}

void WriteCaseHead(RunState& run)
{
    SetCaseGeometry(run);
    run.cases.caseNumber += 1;
    WriteCaseHeader(run);
    // The rock messages are reset to a single empty record for each case, so CopyRockMessages
    // copies only this case's messages.
    run.files.rockMessages.records.assign(1, std::string());
    WriteShaftInformation(run);
    if (run.input.METHOD == 2)
        WriteShaftLength(run);
    WritePredictedResultsHeading(run);
}

void WriteFormedRows(RunState& run)
{
    const bool toReport = run.input.METHOD == 1;
    for (int k = 0; k < run.results.count; ++k) {
        if (toReport)
            WriteResultRow(run, {&run.console, &run.files.report}, run.results.rows[k]);
        else
            WriteResultRow(run, {&run.console}, run.results.rows[k]);
    }
}

// One case; false when the run ends with it.
bool RunCase(RunState& run)
{
    WriteCaseHead(run);
    ComputeDepthRows(run);
    ComputePredictedResults(run);
    // Rows are checked for finite values before anything of them is written.
    RequireFiniteResultRows(run);
    WriteFormedRows(run);

    CaseState& c = run.cases;
    const InputState& in = run.input;
    if (!(in.METHOD == 1 && c.foundInCase))
        WriteReportTable(run);
    CopyRockMessages(run);
    if (in.METHOD == 1 && !c.FOUND) {
        WriteNeedAnotherSoilLayer(run);
        run.status = kStatusNeedAnotherLayer;
        return false;
    }

    // The source is reset on every case, so a case without a settlement stage does not keep the
    // previous case's source.
    c.settlementSource = SettlementSource::None;
    if (run.results.count > 0) {
        RunLoadSettlementStage(run);
        if (run.status > 0)
            return false;
        RequireFiniteSettlement(run);
        UpdateBestShaft(run);
    } else {
        run.settlement.boundLines[0] = {};
    }
    if (in.IChart > 0)
        KeepChartCase(run);
    // The best shaft is also written when the next diameter would lie past the limits, since the
    // loops end there.
    if (LastDiameterOfLength(in, PositionOf(run)))
        WriteBestShaft(run);

    if (IsPlottedCase(in, c.DGH0, PositionOf(run)))
        WritePlotCaseBlock(run);
    if (in.METHOD == 2 && in.DGH > c.tipLength)
        WriteMissingDepthNote(run);
    return true;
}

void FinishLoops(RunState& run)
{
    const InputState& in = run.input;
    if (run.layers.ITYPE[in.NLAYER] == kShale && run.rock.lastSocketStrengthPsi < 1000.0f)
        WriteLowStrengthRockNote(run);
    if (in.IChart > 0) {
        // The chart's dimensions come from walking the same sequence again, not from the counters
        // the loops reached.
        const CaseCounts counts = CountCases(in, run.cases.DGH0);
        WriteDesignCharts(run, counts.diametersPerLength, counts.lengths);
    }
}

} // namespace

void RunCaseLoops(RunState& run)
{
    StartLoops(run);
    bool completed = true;
    CasePosition position = PositionOf(run);
    // The limit check is made on the local position before MoveTo, so a position past the limits
    // never reaches the run state.
    while (!BeyondLimits(run.input, position)) {
        MoveTo(run, position);
        if (!RunCase(run)) {
            completed = false;
            break;
        }
        if (!StepToNextCase(run.input, position))
            break;
    }
    // The count is settled on every path, including runs that ended early.
    SettlePlotCaseCount(run);
    if (completed)
        FinishLoops(run);
    else if (run.input.IChart > 0)
        WriteEmptyChartBlock(run);
}

} // namespace engine
