#include "defined_settlement_loads.h"

#include "list_directed.h"
#include "qw_curves.h"
#include "record_format.h"
#include "run_state.h"
#include "tz_case.h"
#include "tz_listing.h"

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
    if (v < HeadMovement(steps, 0))
        return 0.0f;
    if (v > HeadMovement(steps, last)) {
        const float rise = HeadMovement(steps, last) - HeadMovement(steps, last - 1);
        if (!(rise > 0.0f))
            return TipMovement(steps, last);
        return TipMovement(steps, last) +
               (v - HeadMovement(steps, last)) * (TipMovement(steps, last) - TipMovement(steps, last - 1)) / rise;
    }
    int k = 1;
    while (k < last && v > HeadMovement(steps, k))
        ++k;
    if (v == HeadMovement(steps, last))
        return TipMovement(steps, k);
    if (v == HeadMovement(steps, k)) {
        if (HeadMovement(steps, k + 1) == HeadMovement(steps, k))
            return (TipMovement(steps, k) + TipMovement(steps, k + 1)) / 2.0f;
        return TipMovement(steps, k);
    }
    return TipMovement(steps, k - 1) + (TipMovement(steps, k) - TipMovement(steps, k - 1)) *
                                           (v - HeadMovement(steps, k - 1)) /
                                           (HeadMovement(steps, k) - HeadMovement(steps, k - 1));
}

void ComputeDefinedSettlementLoads(RunState& run, const TzCase& tzCase, const SolvedSteps& steps)
{
    const bool si = run.input.IsSI();
    const int32_t count = run.input.NPOINTPD;
    const auto diameterIndex = static_cast<std::size_t>(run.cases.IDIAM - 1);
    const auto lengthIndex = static_cast<std::size_t>(run.cases.ICASE - 1);
    const float D = tzCase.diameter;
    const float L = tzCase.tipDepth;
    run.charts.diameterIn.at(diameterIndex) = D;
    run.charts.lengthIn.at(lengthIndex) = L;

    std::array<SettlementPoint, kChartSettlements> rows{};
    std::size_t rowCount = 0;
    for (int32_t u = 1; u <= count; ++u) {
        const float settlement = run.input.PDSETT.at(static_cast<std::size_t>(u));
        const float v = si ? settlement * 39.37f : settlement;
        const float w = TipMovementForHeadMovement(steps, v);
        const float Qt = w > 1.0E-10f ? TipLoadAt(tzCase.qw, w) : 0.0f;
        if (u == 1)
            WriteListDirected(run.files.chart, {count, tzCase.shaft.segments, D, L, run.cases.IDIAM, run.cases.ICASE});
        WriteListDirected(run.files.chart, {run.cases.IDIAM, D, w, tzCase.tipArea});
        const ShaftHead head = SolveShaft(tzCase.shaft, Qt, w, nullptr);
        WriteFormatted(run.files.chart, "( 3X E10.3 3X E10.3 3X E10.3 )",
                       {head.middleDepth, head.middleLoad, head.middleMovement});
        run.charts.load.at(static_cast<std::size_t>(u - 1)).at(diameterIndex).at(lengthIndex) = head.middleLoad;
        rows.at(rowCount++) = SettlementInReportUnits(head.load, head.movement, Qt, w, si);
    }

    WriteFormatted(run.files.report, "( / / 8X 'RESULT FOR DEFINED SETTLEMENTS ' )");
    WriteSettlementTable(run.files.report, run.tz.labels, std::span(rows.data(), rowCount));
}

} // namespace engine
