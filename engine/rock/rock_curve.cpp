/*
 * The rock load-settlement routines share these steps. Each routine clears the first bound line,
 * fills it in tons and feet, writes the heading and then converts the line in place to report
 * units. SetLayerDepthsAboveTip records layer bottoms as ZLAY above the tip.
 */
#include "rock_curve.h"

#include "record_format.h"

#include <algorithm>

namespace engine {

RockCurve& FirstBoundLine(RunState& run)
{
    return run.settlement.boundLines[0];
}

std::array<float, kSettlementPoints> SettlementRatios(float first, std::array<float, 3> last)
{
    std::array<float, kSettlementPoints> ratios{};
    // With first = 0.00018 the ratios run 0.00018, 0.00027, 0.000405 and so on, each 1.5 times the
    // last, through the twelfth entry.
    float power = 1.0f; // 1.5^(k-1) is exact in single precision up to k = 12
    for (std::size_t k = 0; k < 12; ++k) {
        ratios[k] = first * power;
        power *= 1.5f;
    }
    // The three fixed last ratios fill entries 12 to 14 and replace nothing computed.
    std::copy(last.begin(), last.end(), ratios.begin() + 12);
    return ratios;
}

void SetLayerDepthsAboveTip(RunState& run)
{
    for (int k = 1; k <= run.cases.IDTIP - 1; ++k)
        run.layerResults.ZLAY[k] = run.layers.ZBOT[k];
}

void WriteLoadSettlementHeading(RunState& run)
{
    WriteFormatted(run.files.report, "( / / 15X '       LOAD SETTLEMENT RELATIONSHIP      ' / "
                                     "15X '------------------------------------------   ' )");
}

void ConvertRockCurveToReportUnits(RunState& run, bool movingRowsOnly)
{
    const bool si = run.input.IsSI();
    // The values are scaled in place, so a second call on the same line converts it again.
    for (SettlementPoint& point : FirstBoundLine(run)) {
        if (movingRowsOnly && !(point.topMovement > 0.0f))
            continue;
        if (si) {
            point.topMovement /= 3.2808f;
            point.tipMovement /= 3.2808f;
            point.topLoad *= 8.896f;
            point.tipLoad *= 8.896f;
        } else {
            point.topMovement *= 12.0f;
            point.tipMovement *= 12.0f;
        }
    }
}

} // namespace engine
