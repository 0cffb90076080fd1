/*
 * Places five t-z points in each model layer, gives each an ultimate side resistance, then a side
 * curve, and reads the unit load transfer at any depth among them. Resistance has to come before
 * curves, because BuildSideTzCurve reads each point's tmax; BuildTzPoints runs the two in that
 * order. Reading a depth takes three steps: TzPointFinder picks the point index, TzCurveTables
 * prepares the curves, and TransferAtDepth pairs a point's curve with the one above it.
 */
#include "tz_points.h"

#include "depth_table.h"
#include "run_state.h"
#include "tz_profile.h"

#include <algorithm>
#include <limits>

namespace engine {

TzPoints PlaceTzPoints(const TzProfile& profile)
{
    TzPoints points;
    for (int32_t i = 0; i < profile.count; ++i) {
        const ModelLayer& layer = profile.layers[static_cast<std::size_t>(i)];
        const float p1 = i == 0 ? layer.top : layer.top + 12.01f;
        // For a layer from 0 to 100 in: p3 = 50, p2 = 25, p4 = 74.995 and p5 = 99.99, so p4 is
        // midway between the middle and p5, not the layer's own three-quarter depth.
        const float p3 = (layer.top + layer.bottom) / 2.0f;
        const float p2 = (layer.top + p3) / 2.0f;
        const float p5 = layer.bottom - 0.01f;
        const float p4 = (p3 + p5) / 2.0f;
        for (float depth : {p1, p2, p3, p4, p5}) {
            // The profile holds at most kMaxLayers layers, so five points per layer never pass
            // kMaxTzPoints.
            TzPoint& point = points.points[static_cast<std::size_t>(points.count++)];
            point.depth = depth;
            point.type = layer.type;
        }
    }
    return points;
}

bool ResistTzPoints(RunState& run, const TzProfile& profile, const DepthTable& table, TzPoints& points)
{
    points = PlaceTzPoints(profile);
    const float reach = StrengthCurveReach(profile);
    for (int32_t j = 0; j < points.count; ++j) {
        TzPoint& point = points.points[static_cast<std::size_t>(j)];
        // Only the point with j + 1 == count counts as last, so only that point takes the strength
        // curve's value in place of the depth table's.
        point.tmax = PointSideResistance(run, profile, reach, table, point.depth, j + 1 == points.count);
        // The first failure stops the loop, so later points keep the zero tmax that PlaceTzPoints
        // left.
        if (run.status > 0)
            return false;
    }
    return true;
}

void CurveTzPoints(float diameterIn, int32_t boundLine, TzPoints& points)
{
    for (int32_t j = 0; j < points.count; ++j) {
        TzPoint& point = points.points[static_cast<std::size_t>(j)];
        point.curve = BuildSideTzCurve(point.type, diameterIn, point.tmax, boundLine);
    }
}

bool BuildTzPoints(RunState& run, const TzProfile& profile, const DepthTable& table, float diameterIn,
                   int32_t boundLine, TzPoints& points)
{
    if (!ResistTzPoints(run, profile, table, points))
        return false;
    CurveTzPoints(diameterIn, boundLine, points);
    return true;
}

TzPointFinder::TzPointFinder(const TzPoints& points) : points_(points)
{
    // reach_ is the running maximum of the point depths, so it never decreases and lower_bound can
    // search it even when the depths themselves do not run in order. For depths 10, 30, 20 it
    // holds 10, 30, 30.
    float deepest = -std::numeric_limits<float>::infinity();
    for (int32_t i = 0; i < points.count; ++i) {
        deepest = std::max(deepest, points.points[static_cast<std::size_t>(i)].depth);
        reach_[static_cast<std::size_t>(i)] = deepest;
    }
}

TzPointPlace TzPointFinder::Place(float depthIn) const
{
    const auto count = static_cast<std::ptrdiff_t>(points_.count);
    // With those depths, 25 in gives index 1 (depth 30) and marks it as between, paired with point
    // 0.
    const auto first = std::lower_bound(reach_.begin(), reach_.begin() + count, depthIn) - reach_.begin();
    // A depth past every point is read on the last point's curve alone, with no interpolation.
    if (first == count)
        return {points_.count - 1, false};
    const auto index = static_cast<int32_t>(first);
    const bool on = points_.points[static_cast<std::size_t>(index)].depth == depthIn;
    // An exact hit, or a hit on the first point, which has no point above, is read on that point's
    // curve alone.
    return {index, !on && index > 0};
}

std::vector<CurveTable> TzCurveTables(const TzPoints& points, int32_t count)
{
    std::vector<CurveTable> tables;
    tables.reserve(static_cast<std::size_t>(count));
    // count must not exceed points.count, or first() runs past the view.
    for (const TzPoint& point : points.View().first(static_cast<std::size_t>(count)))
        tables.emplace_back(point.curve);
    return tables;
}

DepthTransfer TransferAtDepth(const TzPoints& points, const std::vector<CurveTable>& tables, TzPointPlace place,
                              float depthIn)
{
    const auto index = static_cast<std::size_t>(place.index);
    if (!place.between)
        return DepthTransfer(tables.at(index));
    // Between implies index > 0, so index - 1 is valid. With the point above at 25 in, the one
    // below at 50 in and a depth of 40 in, the offset is 15 and the span 25.
    const float aboveDepth = points.points[index - 1].depth;
    return DepthTransfer(tables.at(index), tables.at(index - 1), depthIn - aboveDepth,
                         points.points[index].depth - aboveDepth);
}

float UnitLoadTransferAt(const TzPoints& points, float depthIn, float movement)
{
    // Every point's curve table is built again on each call, so this call suits single reads and
    // not loops.
    const std::vector<CurveTable> tables = TzCurveTables(points, points.count);
    return TransferAtDepth(points, tables, TzPointFinder(points).Place(depthIn), depthIn).At(movement);
}

} // namespace engine
