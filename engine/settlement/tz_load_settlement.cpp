#include "tz_load_settlement.h"

#include "defined_settlement_loads.h"
#include "list_directed.h"
#include "qw_curves.h"
#include "record_format.h"
#include "run_state.h"
#include "scoped_file.h"
#include "tz_case.h"
#include "tz_data_listing.h"
#include "tz_listing.h"
#include "tz_units.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// The shaft length of the case in feet: the current length when it is given, the length found otherwise.
float CaseShaftLength(const RunState& run)
{
    return run.input.METHOD == 2 ? run.input.DGH : run.tzHandOver.tipDepth + run.tzHandOver.bellZone;
}

// Diameter and length lines and the bound-line heading of the first length.
void WriteCaseLines(RunState& run, const TzCase& tzCase, int32_t boundLine)
{
    if (!IsFirstLength(run))
        return;
    const bool si = run.input.IsSI();
    RecordFile& qwList = run.files.qwList;
    RecordFile& tzReport = run.files.tzReport;
    const bool firstCase = IsFirstCase(run);
    if (boundLine == 1) {
        WriteFormatted(qwList, "( / / / 8X 'VARIATION DIAMETER       =' I10 )", {run.cases.IDIAM});
        const float diameter = si ? tzCase.diameter * 0.0254f : tzCase.diameter / 12.0f;
        const float length = si ? CaseShaftLength(run) * 0.3048f : CaseShaftLength(run);
        const char* diameterLine = si ? "( 8X 'SHAFT DIAMETER           =' F10.4 2X 'M' )"
                                      : "( 8X 'SHAFT DIAMETER           =' F10.4 2X 'FT' )";
        const char* lengthLine = si ? "( 8X 'SHAFT LENGTH             =' F10.4 2X 'M' )"
                                    : "( 8X 'SHAFT LENGTH             =' F10.4 2X 'FT' )";
        for (RecordFile* file : {&qwList, &tzReport}) {
            if (file == &tzReport && !firstCase)
                continue;
            WriteFormatted(*file, diameterLine, {diameter});
            WriteFormatted(*file, lengthLine, {length});
        }
    }
    if (firstCase)
        WriteBoundLineHeading(tzReport, boundLine);
    WriteBoundLineHeading(qwList, boundLine);
}

// The tip curve by the soil type of the deepest layer: type 1 sand; 2 to 9 clay after the tip-depth check,
// 8 and 9 then sand.
bool BuildTipCurve(RunState& run, TzCase& tzCase, int32_t boundLine)
{
    const float tipDiameter = std::max(tzCase.baseDiameter, tzCase.diameter);
    const int32_t type = tzCase.profile.Deepest().type;
    if (type != kSand) {
        std::optional<Curve> clay = BuildClayQwCurve(run, tzCase.profile, tzCase.tipDepth, tipDiameter,
                                                     tzCase.tipLoadLimit, boundLine);
        if (!clay)
            return false;
        tzCase.qw = *clay;
    }
    if (type == kSand || type == kGravellySand || type == kGravel)
        tzCase.qw = BuildSandQwCurve(tipDiameter, tzCase.tipLoadLimit, boundLine);
    return true;
}

// The t-z curves begin the call's working listing and, in the first case, go to the t-z report.
void WriteTzCurves(RunState& run, const TzCase& tzCase)
{
    const bool si = run.input.IsSI();
    const TzUnitLabels& labels = run.tz.labels;
    std::span<const TzPoint> points = tzCase.points.View();
    TzDataListing& listing = run.tz.listing;
    BeginTzDataListing(listing);
    listing.tzCurves = tzCase.points;
    listing.shaft = tzCase.shaft;
    listing.shaft.points = &listing.tzCurves;
    if (IsFirstCase(run))
        WriteTzTable(run.files.tzReport, points, labels, si, TzDepthUnit::Feet);
}

// The t-z block of the plot data file, first case, trend line: its count, then its curves. Written after the tip
// check, the last that may stop the run, so the count never stands without its curves.
void WriteTzPlotBlock(RunState& run, const TzCase& tzCase, int32_t boundLine)
{
    if (!IsFirstCase(run) || boundLine != 1)
        return;
    WriteListDirected(run.files.tzPlot, {tzCase.points.count});
    WriteTzPlotCurves(run.files.tzPlot, tzCase.points.View(), run.input.IsSI(), "( 2I5 F10.2 )");
    run.tz.tzBlockWritten = true;
}

void WriteQwCurve(RunState& run, const TzCase& tzCase, int32_t boundLine)
{
    const bool si = run.input.IsSI();
    const bool firstLength = IsFirstLength(run);
    TzDataListing& listing = run.tz.listing;
    listing.hasQwCurve = true;
    listing.qwHeading = firstLength;
    listing.qwCurve = tzCase.qw;
    if (firstLength) {
        WriteQwHeading(run.files.qwList, run.tz.labels);
        WriteQwRows(run.files.qwList, tzCase.qw, si);
    }
    // The q-w blocks follow the first case's t-z block in the plot data file: without it (a first case tipped in
    // rock) there is none.
    if (!firstLength || boundLine != 1 || !run.tz.tzBlockWritten)
        return;
    WriteFormatted(run.files.qwPlot, "( I5 F10.2 I5 )",
                   {run.cases.IDIAM, ListingDepth(tzCase.diameter, si), kCurvePoints});
    for (const CurvePoint& point : tzCase.qw)
        WriteListDirected(run.files.qwPlot, {ListingForce(point.value, si), ListingMovement(point.movement, si)});
    ++run.tz.qwBlocksWritten;
    ScopedOpen diam(run.files.tzDiam, kTzDiamFile);
    WriteListDirected(run.files.tzDiam, {run.tz.qwBlocksWritten});
    diam.Close();
}

SolvedSteps SolveLoadSteps(RunState& run, const TzCase& tzCase, const ShaftSolver& solver)
{
    TzDataListing& listing = run.tz.listing;
    const std::array<float, kTipMovementSteps> tipMovements = TipMovements(tzCase.diameter);
    std::array<TipCondition, kTipMovementSteps> tips;
    for (std::size_t k = 0; k < tips.size(); ++k) {
        tips[k] = {TipLoadAt(tzCase.qw, tipMovements[k]), tipMovements[k]};
        listing.steps.push_back({tips[k].movement, tips[k].load});
    }
    std::array<ShaftHead, kTipMovementSteps> heads;
    solver.Solve(tips, heads);
    SolvedSteps steps;
    for (std::size_t k = 0; k < tips.size(); ++k)
        steps[k] = {tips[k].movement, tips[k].load, heads[k].load, heads[k].movement};
    return steps;
}

} // namespace

void ComputeTzLoadSettlement(RunState& run, TzCase& tzCase, int32_t boundLine)
{
    const bool si = run.input.IsSI();
    OpenTzDataListing(run.tz.listing);
    SetUnitLabels(run.tz.labels, si);
    if (!tzCase.pointsResisted)
        SetUpTzCase(run, tzCase);
    WriteCaseLines(run, tzCase, boundLine);
    if (!tzCase.pointsResisted && !ResistTzPoints(run, tzCase.profile, tzCase.table, tzCase.points))
        return;
    tzCase.pointsResisted = true;
    CurveTzPoints(tzCase.diameter, boundLine, tzCase.points);
    WriteTzCurves(run, tzCase);
    if (!BuildTipCurve(run, tzCase, boundLine))
        return;
    WriteTzPlotBlock(run, tzCase, boundLine);
    WriteQwCurve(run, tzCase, boundLine);

    if (tzCase.solver)
        tzCase.solver->ReadCurves(tzCase.points);
    else
        tzCase.solver.emplace(tzCase.shaft);
    const ShaftSolver& solver = *tzCase.solver;
    const SolvedSteps steps = SolveLoadSteps(run, tzCase, solver);
    auto& table = run.settlement.boundLines.at(static_cast<std::size_t>(boundLine - 1));
    for (int k = 0; k < kTipMovementSteps; ++k) {
        const SolvedStep& step = steps[static_cast<std::size_t>(k)];
        table[static_cast<std::size_t>(k)] =
            SettlementInReportUnits(step.headLoad, step.headMovement, step.tipLoad, step.tipMovement, si);
    }
    WriteBoundLineHeading(run.files.report, boundLine);
    WriteSettlementTable(run.files.report, run.tz.labels, table);

    if (run.input.IChart > 0 && boundLine == 1)
        ComputeDefinedSettlementLoads(run, tzCase, solver, steps);
}

void ComputeTzLoadSettlement(RunState& run, int32_t boundLine)
{
    TzCase tzCase;
    ComputeTzLoadSettlement(run, tzCase, boundLine);
}

} // namespace engine
