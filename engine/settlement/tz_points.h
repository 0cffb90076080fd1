#pragma once

#include "curve_table.h"
#include "lanes.h"
#include "layer_array.h"
#include "tz_curves.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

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

// Places the points and gives each its tmax: the depth table's value, the last point the strength curve's.
// Returns false, with the status set, when a point lies beyond the strength curve (status 2) or the status is
// already positive.
bool ResistTzPoints(RunState& run, const TzProfile& profile, const DepthTable& table, TzPoints& points);

// Gives every point its side t-z curve of the bound line.
void CurveTzPoints(float diameterIn, int32_t boundLine, TzPoints& points);

// ResistTzPoints, then CurveTzPoints.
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

// The curves of the first `count` points made ready for reading, in the points' order.
std::vector<CurveTable> TzCurveTables(const TzPoints& points, int32_t count);

// The unit load transfer (psi) at one depth for any movement: the curves of the two points round the depth, read
// at the movement, interpolated linearly in depth; above the first point the first curve, below the last the last.
class DepthTransfer {
public:
    DepthTransfer() = default;
    explicit DepthTransfer(const CurveTable& below) : below_(&below) {}
    // `offset` is the depth less the depth of the point above, `span` the depth of the point below less it.
    DepthTransfer(const CurveTable& below, const CurveTable& above, float offset, float span)
        : below_(&below), above_(&above), offset_(offset), span_(span), sameSpans_(below.SameMovements(above))
    {
    }

    template <std::size_t kGroups>
    void At(const LaneGroups<kGroups>& movement, LaneGroups<kGroups>& transfer) const
    {
        std::array<Int4, kGroups> spans;
        const CurveTable& first = above_ ? *above_ : *below_;
        for (std::size_t g = 0; g < kGroups; ++g)
            spans[g] = first.SpansAt(movement[g]);
        if (above_ == nullptr) {
            for (std::size_t g = 0; g < kGroups; ++g)
                transfer[g] = below_->ValuesIn(spans[g], movement[g]);
            return;
        }
        LaneGroups<kGroups> fAbove, fBelow;
        if (sameSpans_) {
            for (std::size_t g = 0; g < kGroups; ++g)
                above_->PairValuesIn(*below_, spans[g], movement[g], fAbove[g], fBelow[g]);
        } else {
            for (std::size_t g = 0; g < kGroups; ++g) {
                fAbove[g] = above_->ValuesIn(spans[g], movement[g]);
                fBelow[g] = below_->ValuesIn(below_->SpansAt(movement[g]), movement[g]);
            }
        }
        for (std::size_t g = 0; g < kGroups; ++g)
            transfer[g] = fAbove[g] + Broadcast(offset_) * (fBelow[g] - fAbove[g]) / Broadcast(span_);
    }
    float At(float movement) const
    {
        const LaneGroups<1> movements{Broadcast(movement)};
        LaneGroups<1> transfer;
        At(movements, transfer);
        return transfer[0][0];
    }

private:
    const CurveTable* below_ = nullptr; // the first point at or below the depth, or the last point
    const CurveTable* above_ = nullptr; // the point above, when the depth lies between the two
    float offset_ = 0.0f;
    float span_ = 0.0f;
    bool sameSpans_ = false; // the two curves share their movements, and so the span at any movement
};

// The transfer at a depth placed among the points; `tables` hold the curves of the points up to the place.
DepthTransfer TransferAtDepth(const TzPoints& points, const std::vector<CurveTable>& tables, TzPointPlace place,
                              float depthIn);

float UnitLoadTransferAt(const TzPoints& points, float depthIn, float movement);

} // namespace engine
