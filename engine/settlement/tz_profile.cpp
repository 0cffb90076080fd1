/*
 * Builds the t-z model layers, in inches, from the per-layer results of the case, and reads the
 * strength curve they define. StrengthCurvePoint maps index k to the top (even k) or bottom (odd
 * k) of layer k / 2. InterpolateStrengthCurve scans those points for the depth and sets the run's
 * status when the depth lies too deep. PointSideResistance uses StrengthCurveReach to decide
 * whether that reading, with its possible warning, is needed at all.
 */
#include "tz_profile.h"

#include "depth_table.h"
#include "record_format.h"
#include "run_state.h"
#include "tz_units.h"

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

struct StrengthPoint {
    float depth;
    float psi;
};

// Point k (0-based) of the strength curve.
StrengthPoint StrengthCurvePoint(const TzProfile& profile, int32_t k)
{
    const ModelLayer& layer = profile.layers[static_cast<std::size_t>(k / 2)];
    // k = 3 gives the bottom of layer 1. A profile of n layers has 2n points.
    return k % 2 == 0 ? StrengthPoint{layer.top, layer.topPsi} : StrengthPoint{layer.bottom, layer.bottomPsi};
}

float Interpolate(StrengthPoint a, StrengthPoint b, float depth)
{
    return a.psi + (depth - a.depth) * (b.psi - a.psi) / (b.depth - a.depth);
}

} // namespace

TzProfile BuildTzProfile(const RunState& run)
{
    TzProfile profile;
    // Only layers 2 through NLAYER are read from the per-layer arrays.
    for (int32_t i = 2; i <= run.input.NLAYER; ++i) {
        const TzLayerResult& result = run.layerResults.tz[static_cast<std::size_t>(i)];
        ModelLayer layer;
        layer.type = run.layers.ITYPE[static_cast<std::size_t>(i)];
        if (result.hasSlice) {
            // The result depths are multiplied by 12 to give the inches of the model.
            layer.top = 12.0f * result.zFirst;
            layer.bottom = 12.0f * result.zLast;
            layer.topPsi = TsfToPsi(result.fFirst);
            layer.bottomPsi = TsfToPsi(result.fLast);
        } else if (run.layers.ZBOT[static_cast<std::size_t>(i)] - run.input.TOPLENG <= 0.0f || profile.count == 0) {
            layer.top = 12.0f * run.layers.ZTOP[static_cast<std::size_t>(i)];
            layer.bottom = 12.0f * run.layers.ZBOT[static_cast<std::size_t>(i)];
        } else {
            continue; // no slice of its own: the layer above reaches over it
        }
        profile.layers[static_cast<std::size_t>(profile.count++)] = layer;
    }
    if (profile.count == 0)
        throw std::invalid_argument("the t-z method needs at least one soil layer");

    for (int32_t i = 0; i < profile.count; ++i) {
        ModelLayer& layer = profile.layers[static_cast<std::size_t>(i)];
        if (layer.bottom - layer.top < 1.0E-12f)
            layer.bottom = layer.top + 0.1f;
    }
    // Resetting the tops makes the strength curve run without gaps. Each layer's own first-slice
    // top is overwritten by the bottom of the layer above.
    for (int32_t i = 1; i < profile.count; ++i)
        profile.layers[static_cast<std::size_t>(i)].top = profile.layers[static_cast<std::size_t>(i - 1)].bottom;
    return profile;
}

float InterpolateStrengthCurve(RunState& run, const TzProfile& profile, float depthIn)
{
    const int32_t points = 2 * profile.count;
    // The scan starts at point 1, so a depth at or above point 0 is extrapolated on the first two
    // points rather than rejected.
    for (int32_t k = 1; k < points; ++k) {
        StrengthPoint point = StrengthCurvePoint(profile, k);
        if (point.depth > depthIn)
            return Interpolate(StrengthCurvePoint(profile, k - 1), point, depthIn);
    }
    // The depth is not above any point after the first, so only the last two points remain to read
    // it.
    StrengthPoint last = StrengthCurvePoint(profile, points - 1);
    if (depthIn - last.depth < 0.1f)
        return Interpolate(StrengthCurvePoint(profile, points - 2), last, depthIn);
    WriteFormatted({&run.files.report, &run.files.notes},
                   "( / 29X '**** WARNING ****' / 5X 'THE VALUE OF X =' E10.3 "
                   "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1' )",
                   {depthIn});
    // The returned 0 is a placeholder; callers are expected to test run.status, as
    // PointSideResistance does.
    run.status = kStatusTzDepthBeyondCurve;
    return 0.0f;
}

float StrengthCurveReach(const TzProfile& profile)
{
    float reach = -std::numeric_limits<float>::infinity();
    // Point 0 is skipped, matching the scan in InterpolateStrengthCurve, which compares only from
    // point 1.
    for (int32_t k = 1; k < 2 * profile.count; ++k) {
        const float depth = StrengthCurvePoint(profile, k).depth;
        reach = depth > reach ? depth : reach;
    }
    return reach;
}

float PointSideResistance(RunState& run, const TzProfile& profile, float reach, const DepthTable& table,
                          float depthIn, bool last)
{
    // A non-last point above the reach skips the curve. The negated test also sends a NaN depth to
    // the curve. A non-last point within 0.1 in past the reach still falls through to the depth
    // table once the curve has passed it.
    if (last || !(reach > depthIn)) {
        const float strength = InterpolateStrengthCurve(run, profile, depthIn);
        if (last || run.status > 0)
            return strength;
    }
    return InterpolateUnitSideResistance(table, depthIn);
}

} // namespace engine
