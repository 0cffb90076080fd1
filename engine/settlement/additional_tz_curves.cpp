#include "additional_tz_curves.h"

#include "depth_table.h"
#include "list_directed.h"
#include "run_state.h"
#include "tz_listing.h"
#include "tz_points.h"
#include "tz_profile.h"
#include "tz_units.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// The soil type at a depth: the first layer's above the profile, the deepest layer's below it, otherwise that
// of the first layer whose bottom is not above the depth.
int32_t SoilTypeAt(const TzProfile& profile, float depthIn)
{
    // A depth at or above the first layer's top takes the first layer's type.
    if (depthIn <= profile.layers[0].top)
        return profile.layers[0].type;
    // Depths at or beyond the profile's last depth skip the search and take the deepest layer's
    // type.
    if (depthIn < profile.LastDepth()) {
        for (int32_t i = 0; i < profile.count; ++i) {
            const ModelLayer& layer = profile.layers[static_cast<std::size_t>(i)];
            if (layer.bottom >= depthIn)
                return layer.type;
        }
    }
    return profile.Deepest().type;
}

} // namespace

void PrintAdditionalTzCurves(RunState& run, int32_t boundLine)
{
    const int32_t count = run.input.NTZ;
    // A count outside 0..kMaxTzDepths would overrun the fixed curves array.
    if (count < 0 || count > kMaxTzDepths)
        throw std::invalid_argument("the number of additional t-z depths is not 0 to " + std::to_string(kMaxTzDepths));
    const bool si = run.input.IsSI();
    SetUnitLabels(run.tz.labels, si);
    const float D = 12.0f * run.cases.DIAM;
    const TzProfile profile = BuildTzProfile(run);
    const DepthTable table = BuildDepthTable(run);

    const float reach = StrengthCurveReach(profile);
    std::array<TzPoint, kMaxTzDepths> curves{};
    for (int32_t u = 1; u <= count; ++u) {
        TzPoint& point = curves[static_cast<std::size_t>(u - 1)];
        // TZDEPTH is indexed from 1 and scaled by 12 into inches, as DIAM is above.
        point.depth = 12.0f * run.input.TZDEPTH[static_cast<std::size_t>(u)];
        point.tmax = PointSideResistance(run, profile, reach, table, point.depth, u == count);
        // PointSideResistance may set a positive status, and only the last depth is flagged to it.
        // Returning here leaves the report and the plot file untouched.
        if (run.status > 0)
            return;
        point.type = SoilTypeAt(profile, point.depth);
        point.curve = BuildSideTzCurve(point.type, D, point.tmax, boundLine);
    }
    // Only the first count entries are filled, and the span covers just those.
    const std::span<const TzPoint> points(curves.data(), static_cast<std::size_t>(count));

    WriteBoundLineHeading(run.files.report, boundLine);
    WriteTzTable(run.files.report, points, run.tz.labels, si, TzDepthUnit::Feet);
    if (boundLine == 1) {
        WriteListDirected(run.files.tzPlot, {count});
        WriteTzPlotCurves(run.files.tzPlot, points, si, "( 8X I5 I11 E16.4 )");
    }
}

} // namespace engine
