/*
 * Works out the axial load transfer of a shaft from the tip up, segment by segment. The solver's
 * constructor fixes each segment's nodes, middle, stiffness and t-z place once; ReadCurves then
 * swaps in the curve values of another bound line without placing again. Solve cuts the tip
 * conditions into blocks of up to sixteen and runs each block in as few four-lane groups as it
 * needs, while SolveShaft builds a solver for a single solution. TipMovements gives the fixed tip
 * movements, the last three scaled by the stem diameter.
 */
#include "shaft_solution.h"

#include "constants.h"
#include "tz_points.h"
#include "tz_state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxIterations = 100;
constexpr float kSettledChange = 0.00001f;

// Depth of the middle of segment m (2 for the lowest).
float SegmentMiddle(const ShaftModel& shaft, int32_t m)
{
    // With L = 240 in and s = 24 in, m = 2 gives 228 in (the middle of the lowest segment) and m =
    // 3 gives 204 in.
    return shaft.length - (static_cast<float>(m) - 1.5f) * shaft.segment;
}

const TzPoints& PointsOf(const ShaftModel& shaft)
{
    if (shaft.points == nullptr)
        throw std::invalid_argument("t-z method: the shaft has no t-z points");
    return *shaft.points;
}

} // namespace

float AxialStiffnessAt(const ShaftModel& shaft, float depthIn)
{
    // At or above the bell top the stem stiffness holds; below it, e.g. L = 240, bell top 180,
    // stem 1e9 lb, base 4e9 lb, a depth of 210 gives 1e9 + 30 x 3e9 / 60 = 2.5e9 lb.
    if (depthIn <= shaft.bellTop)
        return shaft.stemStiffness;
    return shaft.stemStiffness + (depthIn - shaft.bellTop) * (shaft.baseStiffness - shaft.stemStiffness) /
                                     (shaft.length - shaft.bellTop);
}

ShaftSolver::ShaftSolver(const ShaftModel& shaft)
    : segment_(shaft.segment), sideFactor_(kPiSocketAndTz * shaft.diameter * shaft.segment)
{
    const TzPoints& points = PointsOf(shaft);
    const TzPointFinder finder(points);
    const float s = shaft.segment;
    // A negative segment count is taken as zero, so the reserve and the places vector never get a
    // huge size.
    const auto segments = static_cast<std::size_t>(std::max(shaft.segments, 0));
    segments_.reserve(segments);
    std::vector<TzPointPlace> places(segments);
    int32_t pointsReached = 0;
    // Segments are stored from the tip up: segment m runs from L - (m-2)s at its bottom to L -
    // (m-1)s at its top.
    for (int32_t m = 2; m <= shaft.segments + 1; ++m) {
        Segment& segment = segments_.emplace_back();
        segment.bottom = shaft.length - static_cast<float>(m - 2) * s;
        segment.top = shaft.length - static_cast<float>(m - 1) * s;
        segment.middle = SegmentMiddle(shaft, m);
        segment.stiffness = AxialStiffnessAt(shaft, segment.middle);
        // A middle exactly at the ignored top still transfers load.
        segment.transfers = !(segment.middle < shaft.ignoredTop);
        if (segment.transfers) {
            TzPointPlace& place = places[static_cast<std::size_t>(m - 2)];
            // Each transferring segment is placed once; pointsReached keeps the highest point
            // index used plus one, so only those points' curves are read into tables.
            place = finder.Place(segment.middle);
            pointsReached = std::max(pointsReached, place.index + 1);
        }
    }
    // Only the curves of the points the segments reach are read.
    tables_ = TzCurveTables(points, pointsReached);
    // The transfers are bound only after tables_ is assigned, because they refer into it.
    for (std::size_t k = 0; k < segments; ++k)
        if (segments_[k].transfers)
            segments_[k].transfer = TransferAtDepth(points, tables_, places[k], segments_[k].middle);
}

void ShaftSolver::ReadCurves(const TzPoints& points)
{
    // More points than tables are allowed, since only the reached points are read; fewer cannot
    // supply every table.
    if (points.count < static_cast<int32_t>(tables_.size()))
        throw std::logic_error("t-z method: the solver's points are missing");
    for (std::size_t k = 0; k < tables_.size(); ++k) {
        CurveTable table(points.points[k].curve);
        // Only the values may differ between bound lines; the movements fixed at construction must
        // match.
        if (!table.SameMovements(tables_[k]))
            throw std::logic_error("t-z method: a bound line's curves move differently");
        // Each element is overwritten in place, so the vector's storage that the segments'
        // transfers refer to stays where it is.
        tables_[k] = table;
    }
}

// Every lane takes the segment through its own iteration; a settled lane keeps its values while the others go on.
// Lanes past the count repeat the first tip: they settle with it and are never read.
template <bool kListed, std::size_t kGroups>
void ShaftSolver::SolveSideBySide(const TipCondition* tips, ShaftHead* heads, std::size_t count,
                                  std::vector<SegmentRecord>* listing) const
{
    const Float4 s = Broadcast(segment_);
    const Float4 quarter = Broadcast(segment_ / 4.0f);
    const Float4 sideFactor = Broadcast(sideFactor_);
    const Float4 settledChange = Broadcast(kSettledChange);
    LaneGroups<kGroups> P, w;
    // Every lane of every group is filled; lanes past count copy the first tip so their arithmetic
    // stays ordinary.
    for (std::size_t lane = 0; lane < kGroups * kLanes; ++lane) {
        const TipCondition& tip = tips[lane < count ? lane : 0];
        P[lane / kLanes][lane % kLanes] = tip.load;
        w[lane / kLanes][lane % kLanes] = tip.movement;
    }
    LaneGroups<kGroups> f{}, S{}, Pt{}, Pm{}, c{}, wm{};
    for (const Segment& segment : segments_) {
        const Float4 EA = Broadcast(segment.stiffness);
        // The bottom node's load and movement stay fixed while the segment iterates, and the first
        // guess of the middle movement is the bottom movement.
        const LaneGroups<kGroups> Pb = P;
        const LaneGroups<kGroups> wb = w;
        wm = wb;
        std::array<Int4, kGroups> open;
        // All bits set marks a lane as still open; the comparison below yields the same all-ones
        // value for a settled lane.
        open.fill(Int4{-1, -1, -1, -1});
        bool unsettled = true;
        for (int iteration = 1; iteration <= kMaxIterations && unsettled; ++iteration) {
            unsettled = false;
            LaneGroups<kGroups> transfer{};
            // A segment above the ignored top keeps a zero transfer, so its side load is zero and
            // its top load equals its bottom load.
            if (segment.transfers)
                segment.transfer.At(wm, transfer);
            for (std::size_t g = 0; g < kGroups; ++g) {
                const Float4 SNext = sideFactor * transfer[g];
                const Float4 PtNext = Pb[g] + SNext;
                // The middle movement adds the shortening of the lower half: the mean of Pb and
                // the half-segment load, times s/2, over EA; Pb = 10000 lb, Pt = 12000 lb, s = 24
                // in, EA = 1e8 lb give (11000 + 10000) x 6 / 1e8 = 0.00126 in.
                const Float4 wmNext = wb[g] + ((Pb[g] + PtNext) / 2.0f + Pb[g]) * quarter / EA;
                const Int4 settled = Abs(wmNext - wm[g]) <= settledChange;
                // Open lanes take the new values and settled lanes keep theirs; a lane's mask,
                // once cleared, is never set again.
                f[g] = open[g] ? transfer[g] : f[g];
                S[g] = open[g] ? SNext : S[g];
                Pt[g] = open[g] ? PtNext : Pt[g];
                wm[g] = open[g] ? wmNext : wm[g];
                open[g] &= ~settled;
                // The loop ends when no lane in any group is open, or after 100 iterations with
                // the last values of the lanes still open.
                unsettled = unsettled || AnyLane(open[g]);
            }
        }
        for (std::size_t g = 0; g < kGroups; ++g) {
            // The middle load Pm is the bottom load plus half the side load; the whole segment
            // shortens by s x Pm / EA, which carries the movement to the top node.
            Pm[g] = Pb[g] + S[g] / 2.0f;
            c[g] = s * Pm[g] / EA;
            P[g] = Pt[g];
            w[g] = wb[g] + c[g];
        }
        if constexpr (kListed)
            for (std::size_t lane = 0; lane < count; ++lane) {
                const std::size_t g = lane / kLanes;
                const std::size_t k = lane % kLanes;
                listing->push_back({segment.bottom, Pb[g][k], wb[g][k], segment.middle, f[g][k], S[g][k], Pm[g][k],
                                    c[g][k], wm[g][k]});
            }
    }
    for (std::size_t lane = 0; lane < count; ++lane) {
        const std::size_t g = lane / kLanes;
        const std::size_t k = lane % kLanes;
        // With no segments every head is all zeros, not the tip condition.
        heads[lane] = segments_.empty() ? ShaftHead{}
                                        : ShaftHead{segments_.back().top, P[g][k], w[g][k], segments_.back().middle,
                                                    Pm[g][k], wm[g][k]};
    }
}

void ShaftSolver::Solve(std::span<const TipCondition> tips, std::span<ShaftHead> heads) const
{
    if (heads.size() != tips.size())
        throw std::invalid_argument("t-z method: one head is needed per tip condition");
    constexpr std::size_t most = kMostGroups * kLanes;
    for (std::size_t first = 0; first < tips.size(); first += most) {
        const std::size_t count = std::min(most, tips.size() - first);
        const TipCondition* const someTips = tips.data() + first;
        ShaftHead* const someHeads = heads.data() + first;
        // The groups round up: 5 tips take 2 groups, and 13 to 16 take all 4.
        switch ((count + kLanes - 1) / kLanes) {
        case 1:
            SolveSideBySide<false, 1>(someTips, someHeads, count, nullptr);
            break;
        case 2:
            SolveSideBySide<false, 2>(someTips, someHeads, count, nullptr);
            break;
        case 3:
            SolveSideBySide<false, 3>(someTips, someHeads, count, nullptr);
            break;
        default:
            SolveSideBySide<false, kMostGroups>(someTips, someHeads, count, nullptr);
            break;
        }
    }
}

ShaftHead ShaftSolver::Solve(TipCondition tip, std::vector<SegmentRecord>& listing) const
{
    ShaftHead head;
    SolveSideBySide<true, 1>(&tip, &head, 1, &listing);
    return head;
}

ShaftHead SolveShaft(const ShaftModel& shaft, float tipLoad, float tipMovement,
                     std::vector<SegmentRecord>* listing)
{
    const ShaftSolver solver(shaft);
    const TipCondition tip{tipLoad, tipMovement};
    if (listing)
        return solver.Solve(tip, *listing);
    ShaftHead head;
    solver.Solve(std::span(&tip, 1), std::span(&head, 1));
    return head;
}

std::array<float, kTipMovementSteps> TipMovements(float diameterIn)
{
    std::array<float, kTipMovementSteps> w{0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f, 0.025f, 0.05f,
                                           0.075f,   0.1f,     0.25f,   0.5f};
    const float onePercent = 0.01f * diameterIn;
    // With D = 36 in: 1% is 0.36, below 0.5, so 0.625; 2.5% is 0.9, which exceeds 0.625, so 0.9;
    // 5% is 1.8, so 1.8. With D = 24 the second step takes 1.25 x 0.625 = 0.78125, since 0.625
    // exceeds 0.6.
    w[12] = onePercent < 0.5f ? 0.625f : onePercent;
    const float twoAndAHalf = 0.025f * diameterIn;
    w[13] = w[12] > twoAndAHalf ? 1.25f * w[12] : twoAndAHalf;
    const float fivePercent = 0.05f * diameterIn;
    w[14] = w[13] > fivePercent ? 1.25f * w[13] : fivePercent;
    return w;
}

} // namespace engine
