/*
 * Runs the computation's cases. Diameters go from DSTART up to DIALIM in steps of DIAMINCR in
 * design-chart runs and 0.5 otherwise. With length variation, each length goes from DGH down by
 * PDINCR to PDMIN. The loop state lives in run.cases, and the length is decremented in place in
 * run.input.DGH, with DGH0 keeping the starting value. Each case writes its head, computes depth
 * rows and results, runs the load-settlement stage and best-shaft update, and writes its plot
 * block. CountDiameters and CountPlotCases replay the same float steps so their counts match the
 * loops.
 */
#include "case_loops.h"

#include "best_shaft.h"
#include "case_geometry.h"
#include "case_report.h"
#include "computation_warnings.h"
#include "depth_pass.h"
#include "design_charts.h"
#include "load_settlement_stage.h"
#include "plot_case_block.h"
#include "predicted_results.h"
#include "report_table.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int32_t kMaxLengths = kChartLengths;
constexpr int32_t kMaxChartDiameters = kChartDiameters;
// The tolerance absorbs float round-off in the steps. For example, with DSTART 2, DIALIM 3 and
// step 0.5, the cases 2, 2.5 and 3 all run even if a sum lands slightly above 3.
constexpr float kLoopTolerance = 0.02f;

bool VariesLength(const InputState& in)
{
    return in.IPENT > 0 || in.IChart > 0;
}

// The diameter after `diam`, when the diameter loop goes on to one.
bool NextDiameter(const InputState& in, float step, float diam, float& next)
{
    // Example: at DIAM 2.5 with DIALIM 3 and step 0.5, next is 3.0 and 3.02 > 3.0, so another
    // diameter follows. At DIAM 3.0, DIALIM > DIAM fails. At DIAM 2.8, next is 3.3, which is past
    // 3.02, so this returns false but still writes next.
    if (!(in.DIALIM > diam))
        return false;
    next = diam + step;
    return in.DIALIM + kLoopTolerance > next;
}

float DiameterStep(const InputState& in)
{
    return in.IChart > 0 ? in.DIAMINCR : 0.5f;
}

void StartLoops(RunState& run)
{
    CaseState& c = run.cases;
    const InputState& in = run.input;
    // DGH0 keeps the starting length, because StepToNextCase lowers in.DGH itself.
    c.DGH0 = in.DGH;
    c.diameterStep = DiameterStep(in);
    c.NCASE = CountPlotCases(run);
    c.DIAM = in.DSTART;
    c.DRATIO = 1.0f;
    c.ICASE = 1;
    c.IDIAM = 1;
    c.caseNumber = 0;
    c.FOUND = false;
    run.best = BestShaft{};
}

bool BeyondLimits(const RunState& run)
{
    // The length counter is capped at kMaxLengths when length varies. The diameter counter is
    // capped at kMaxChartDiameters only in design-chart runs.
    const InputState& in = run.input;
    return (VariesLength(in) && run.cases.ICASE > kMaxLengths) ||
           (in.IChart > 0 && run.cases.IDIAM > kMaxChartDiameters);
}

void WriteCaseHead(RunState& run)
{
    SetCaseGeometry(run);
    run.cases.caseNumber += 1;
    WriteCaseHeader(run);
    run.files.rockMessages.Open(kRockMessageFile);
    run.files.rockMessages.WriteRecord("");
    WriteShaftInformation(run);
    if (run.input.METHOD == 2)
        WriteShaftLength(run);
    WritePredictedResultsHeading(run);
}

void WriteFormedRows(RunState& run)
{
    // Design-load runs (METHOD 1) write rows to the console and the report. Other runs write them
    // to the console only.
    const bool toReport = run.input.METHOD == 1;
    for (int k = 0; k < run.results.count; ++k) {
        if (toReport)
            WriteResultRow(run, {&run.console, &run.files.report}, run.results.rows[k]);
        else
            WriteResultRow(run, {&run.console}, run.results.rows[k]);
    }
}

bool IsPlotted(const RunState& run)
{
    const InputState& in = run.input;
    // In design-chart runs, only the first length is plotted. The comparison is exact, and it
    // holds there because in.DGH still equals DGH0 until the first decrement.
    return in.IPENT > 0 || in.IChart <= 0 || in.DGH == run.cases.DGH0;
}

// Steps to the next case; false when the loops end.
bool StepToNextCase(RunState& run)
{
    CaseState& c = run.cases;
    InputState& in = run.input;
    float next = 0.0f;
    const bool anotherDiameter = NextDiameter(in, c.diameterStep, c.DIAM, next);
    // DIAM is advanced whenever it is below the limit, even when no further diameter follows. The
    // length branch below then resets it, or the loops end.
    if (in.DIALIM > c.DIAM) {
        c.DIAM = next;
        c.DRATIO = c.DIAM / in.DSTART;
    }
    if (anotherDiameter) {
        c.IDIAM += 1;
        return true;
    }
    if (!VariesLength(in))
        return false;
    c.IDIAM = 1;
    c.DIAM = in.DSTART;
    c.DRATIO = 1.0f;
    // Example: DGH 40, PDINCR 5 and PDMIN 30 give the lengths 40, 35 and 30 (30 > 29.98). The next
    // length, 25, ends the loops.
    in.DGH -= in.PDINCR;
    if (!(in.DGH > in.PDMIN - kLoopTolerance))
        return false;
    c.ICASE += 1;
    return true;
}

// One case; false when the run ends with it.
bool RunCase(RunState& run)
{
    // The geometry is set inside WriteCaseHead, before the depth pass, which reads the case's
    // areas and perimeter.
    WriteCaseHead(run);
    ComputeDepthRows(run);
    ComputePredictedResults(run);
    WriteFormedRows(run);

    CaseState& c = run.cases;
    const InputState& in = run.input;
    // A design-load run that carried its load in this case skips the report table.
    if (!(in.METHOD == 1 && c.foundInCase))
        WriteReportTable(run);
    CopyRockMessages(run);
    // Status 7 ends the run when a design-load run's soil profile ends before the load is carried.
    if (in.METHOD == 1 && !c.FOUND) {
        WriteNeedAnotherSoilLayer(run);
        run.status = 7;
        return false;
    }

    // A case with no result rows skips the load-settlement stage and clears the first bound line,
    // so a previous case's line is not reused.
    if (run.results.count > 0) {
        RunLoadSettlementStage(run);
        if (run.status > 0)
            return false;
        UpdateBestShaft(run);
    } else {
        run.settlement.boundLines[0] = {};
    }
    float next = 0.0f;
    // The best shaft is written after the last diameter of each length.
    if (!NextDiameter(in, c.diameterStep, c.DIAM, next))
        WriteBestShaft(run);

    c.NCASE = CountPlotCases(run);
    if (IsPlotted(run))
        WritePlotCaseBlock(run);
    if (in.METHOD == 2 && in.DGH > c.tipLength)
        WriteMissingDepthNote(run);
    return true;
}

void FinishLoops(RunState& run)
{
    const InputState& in = run.input;
    // ITYPE at index NLAYER is the deepest layer.
    if (run.layers.ITYPE[in.NLAYER] == kShale && run.rock.lastSocketStrengthPsi < 1000.0f)
        WriteLowStrengthRockNote(run);
    if (in.IChart > 0)
        WriteDesignCharts(run, CountDiameters(run), std::min(run.cases.ICASE, kMaxLengths));
}

} // namespace

int32_t CountDiameters(const RunState& run)
{
    const InputState& in = run.input;
    const float step = DiameterStep(in);
    int32_t count = 1;
    float diam = in.DSTART;
    float next = 0.0f;
    // In design-chart runs the count stops at kMaxChartDiameters, matching BeyondLimits. Example:
    // DSTART 2, DIALIM 3 and step 0.5 give 3.
    while (NextDiameter(in, step, diam, next) && !(in.IChart > 0 && count >= kMaxChartDiameters)) {
        diam = next;
        ++count;
    }
    return count;
}

int32_t CountPlotCases(const RunState& run)
{
    const InputState& in = run.input;
    // Without length variation, each case is a diameter. Otherwise the lengths from DGH0 are
    // counted, capped at kMaxLengths. Example: 40 down by 5 to 30 gives 3.
    if (in.IPENT <= 0)
        return CountDiameters(run);
    int32_t count = 1;
    float length = run.cases.DGH0;
    while (count < kMaxLengths) {
        length -= in.PDINCR;
        if (!(length > in.PDMIN - kLoopTolerance))
            break;
        ++count;
    }
    return count;
}

void RunCaseLoops(RunState& run)
{
    StartLoops(run);
    while (!BeyondLimits(run)) {
        // When a case ends the run, this returns before FinishLoops, so no shale note or design
        // charts are written.
        if (!RunCase(run))
            return;
        if (!StepToNextCase(run))
            break;
    }
    FinishLoops(run);
}

} // namespace engine
