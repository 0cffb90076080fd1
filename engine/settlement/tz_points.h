#pragma once

#include "layer_array.h"
#include "tz_curves.h"

#include <array>
#include <cstdint>
#include <span>

namespace engine {

struct RunState;
struct TzProfile;
struct DepthTable;

// A depth with its side t-z curve; numbered from 1 in its list.
struct TzPoint {
    float depth = 0.0f;   // in
    int32_t type = 0;     // soil type
    float tmax = 0.0f;    // ultimate unit side resistance, psi
    Curve curve{};
};

inline constexpr int kPointsPerLayer = 5;
inline constexpr int kMaxTzPoints = kPointsPerLayer * kMaxLayers;

struct TzPoints {
    std::array<TzPoint, kMaxTzPoints> points{};
    int32_t count = 0;

    std::span<const TzPoint> View() const { return {points.data(), static_cast<std::size_t>(count)}; }
};

// Five points per model layer. First layer: its top, the quarter, middle and three-quarter depths and 0.01 in
// above its bottom; every later layer starts 12.01 in below its top instead.
TzPoints PlaceTzPoints(const TzProfile& profile);

// Places the points and gives each its tmax and curve: the depth table's value, the last point the strength
// curve's. Returns false, with the status set, when a point lies beyond the strength curve (status 2) or the
// status is already positive.
bool BuildTzPoints(RunState& run, const TzProfile& profile, const DepthTable& table, float diameterIn,
                   int32_t boundLine, TzPoints& points);

// Where a depth lies among the points: the first point at or below it, read alone or, when the depth lies
// between it and the point above, interpolated in depth with that one; past the last point the last.
struct TzPointPlace {
    int32_t index = 0;
    bool between = false;
};

// Places depths among a fixed set of points by a binary search on the deepest depth reached up to each point,
// which finds the first point at or below a depth even where the points do not run in depth order.
class TzPointFinder {
public:
    explicit TzPointFinder(const TzPoints& points);
    TzPointPlace Place(float depthIn) const;

private:
    const TzPoints& points_;
    std::array<float, kMaxTzPoints> reach_{};
};

// The unit load transfer (psi) at a depth for a movement: the curves of the two points round the depth, read at
// the movement, interpolated linearly in depth; above the first point the first curve, below the last the last.
inline float UnitLoadTransferAt(const TzPoints& points, const TzPointPlace& place, float depthIn, float movement)
{
    const TzPoint& point = points.points[static_cast<std::size_t>(place.index)];
    if (!place.between)
        return CurveValueAt(point.curve, movement);
    const TzPoint& above = points.points[static_cast<std::size_t>(place.index - 1)];
    const float fAbove = CurveValueAt(above.curve, movement);
    const float fBelow = CurveValueAt(point.curve, movement);
    return fAbove + (depthIn - above.depth) * (fBelow - fAbove) / (point.depth - above.depth);
}

float UnitLoadTransferAt(const TzPoints& points, float depthIn, float movement);

} // namespace engine
