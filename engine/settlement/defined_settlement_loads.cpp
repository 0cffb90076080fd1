/*
 * For each design-chart settlement, finds the tip movement that gives that head movement and
 * solves the shaft from all those tips in one call. Each solution is logged to CHART.DAT, and its
 * middle-segment load is stored in the charts before a settlement table goes to the report. The
 * search inverts the solved steps by linear interpolation on their head movements.
 */
#include "defined_settlement_loads.h"

#include "list_directed.h"
#include "qw_curves.h"
#include "record_format.h"
#include "run_state.h"
#include "tz_case.h"
#include "tz_listing.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

float HeadMovement(const SolvedSteps& steps, int k)
{
    return steps[static_cast<std::size_t>(k)].headMovement;
}

float TipMovement(const SolvedSteps& steps, int k)
{
    return steps[static_cast<std::size_t>(k)].tipMovement;
}

} // namespace

float TipMovementForHeadMovement(const SolvedSteps& steps, float v)
{
    constexpr int last = kTipMovementSteps - 1;
    // Below the first step's head movement the tip has not moved.
    if (v < HeadMovement(steps, 0))
        return 0.0f;
    if (v > HeadMovement(steps, last)) {
        const float rise = HeadMovement(steps, last) - HeadMovement(steps, last - 1);
        // A flat, falling or NaN last pair cannot be extrapolated, so the last tip movement holds.
        if (!(rise > 0.0f))
            return TipMovement(steps, last);
        // Example: last head movements 1.0 and 1.2 with tip movements 0.10 and 0.14; v = 1.5 gives
        // 0.14 + 0.3 x 0.04 / 0.2 = 0.20.
        return TipMovement(steps, last) +
               (v - HeadMovement(steps, last)) * (TipMovement(steps, last) - TipMovement(steps, last - 1)) / rise;
    }
    // k stops at the first step from 1 whose head movement reaches v, capped at last, so v lies
    // between steps k-1 and k.
    int k = 1;
    while (k < last && v > HeadMovement(steps, k))
        ++k;
    if (v == HeadMovement(steps, last))
        return TipMovement(steps, k);
    // Here k is below last, because v equal to the last head movement has already returned, so k +
    // 1 is in range. On two equal head movements the two tip movements are averaged.
    if (v == HeadMovement(steps, k)) {
        if (HeadMovement(steps, k + 1) == HeadMovement(steps, k))
            return (TipMovement(steps, k) + TipMovement(steps, k + 1)) / 2.0f;
        return TipMovement(steps, k);
    }
    return TipMovement(steps, k - 1) + (TipMovement(steps, k) - TipMovement(steps, k - 1)) *
                                           (v - HeadMovement(steps, k - 1)) /
                                           (HeadMovement(steps, k) - HeadMovement(steps, k - 1));
}

void ComputeDefinedSettlementLoads(RunState& run, const TzCase& tzCase, const ShaftSolver& solver,
                                   const SolvedSteps& steps)
{
    const bool si = run.input.IsSI();
    // A negative NPOINTPD counts as no settlements.
    const auto count = static_cast<std::size_t>(std::max(run.input.NPOINTPD, 0));
    // IDIAM and ICASE count from 1; the .at calls below throw when either lies outside the chart
    // arrays.
    const auto diameterIndex = static_cast<std::size_t>(run.cases.IDIAM - 1);
    const auto lengthIndex = static_cast<std::size_t>(run.cases.ICASE - 1);
    const float D = tzCase.diameter;
    const float L = tzCase.tipDepth;
    run.charts.diameterIn.at(diameterIndex) = D;
    run.charts.lengthIn.at(lengthIndex) = L;

    // Every settlement's tip first, then their solutions side by side.
    std::array<TipCondition, kChartSettlements> tips{};
    for (std::size_t u = 0; u < count; ++u) {
        const float settlement = run.input.PDSETT.at(u + 1);
        // SI settlements are turned into inches at 39.37 in per metre.
        const float v = si ? settlement * 39.37f : settlement;
        const float w = TipMovementForHeadMovement(steps, v);
        // A tip movement of 1e-10 in or less carries no tip load.
        tips.at(u) = {w > 1.0E-10f ? TipLoadAt(tzCase.qw, w) : 0.0f, w};
    }
    std::array<ShaftHead, kChartSettlements> heads{};
    // All tips are solved together; heads[u] answers tips[u].
    solver.Solve(std::span(tips.data(), count), std::span(heads.data(), count));

    std::array<SettlementPoint, kChartSettlements> rows{};
    for (std::size_t u = 0; u < count; ++u) {
        const TipCondition& tip = tips[u];
        const ShaftHead& head = heads[u];
        // The count, the segments, the diameter, the tip depth and the case numbers head the log
        // once, before the first row.
        if (u == 0)
            WriteListDirected(run.files.chart, {run.input.NPOINTPD, tzCase.shaft.segments, D, L, run.cases.IDIAM,
                                                run.cases.ICASE});
        WriteListDirected(run.files.chart, {run.cases.IDIAM, D, tip.movement, tzCase.tipArea});
        WriteFormatted(run.files.chart, "( 3X E10.3 3X E10.3 3X E10.3 )",
                       {head.middleDepth, head.middleLoad, head.middleMovement});
        run.charts.load.at(u).at(diameterIndex).at(lengthIndex) = head.middleLoad;
        // The report rows keep the head and tip values; the chart stores only the middle-segment
        // load.
        rows[u] = SettlementInReportUnits(head.load, head.movement, tip.load, tip.movement, si);
    }

    WriteFormatted(run.files.report, "( / / 8X 'RESULT FOR DEFINED SETTLEMENTS ' )");
    WriteSettlementTable(run.files.report, run.tz.labels, std::span(rows.data(), count));
}

} // namespace engine
