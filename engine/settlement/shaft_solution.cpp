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
    return shaft.length - (static_cast<float>(m) - 1.5f) * shaft.segment;
}

const TzPoints& PointsOf(const ShaftModel& shaft)
{
    if (shaft.points == nullptr)
        throw std::invalid_argument("t-z method: the shaft has no t-z points");
    return *shaft.points;
}

// Solutions solved side by side at most; the load steps of a bound line fit at once.
constexpr std::size_t kSideBySide = 16;

} // namespace

float AxialStiffnessAt(const ShaftModel& shaft, float depthIn)
{
    if (depthIn <= shaft.bellTop)
        return shaft.stemStiffness;
    return shaft.stemStiffness + (depthIn - shaft.bellTop) * (shaft.baseStiffness - shaft.stemStiffness) /
                                     (shaft.length - shaft.bellTop);
}

ShaftSolver::ShaftSolver(const ShaftModel& shaft)
    : segment_(shaft.segment), sideFactor_(kPiSocketAndTz * shaft.diameter * shaft.segment),
      tables_(TzCurveTables(PointsOf(shaft)))
{
    const TzPointFinder finder(*shaft.points);
    const float s = shaft.segment;
    segments_.reserve(static_cast<std::size_t>(std::max(shaft.segments, 0)));
    for (int32_t m = 2; m <= shaft.segments + 1; ++m) {
        Segment& segment = segments_.emplace_back();
        segment.bottom = shaft.length - static_cast<float>(m - 2) * s;
        segment.top = shaft.length - static_cast<float>(m - 1) * s;
        segment.middle = SegmentMiddle(shaft, m);
        segment.stiffness = AxialStiffnessAt(shaft, segment.middle);
        segment.transfers = !(segment.middle < shaft.ignoredTop);
        if (segment.transfers)
            segment.transfer = TransferAtDepth(*shaft.points, tables_, finder, segment.middle);
    }
}

// Every solution takes its segment through its own iteration; a settled one waits for the others.
template <bool kListed>
void ShaftSolver::SolveSideBySide(const TipCondition* tips, ShaftHead* heads, std::size_t count,
                                  std::vector<SegmentRecord>* listing) const
{
    const float s = segment_;
    const float quarter = s / 4.0f;
    std::array<float, kSideBySide> P{}, w{}, f{}, S{}, Pt{}, Pm{}, wm{};
    std::array<bool, kSideBySide> open{};
    for (std::size_t k = 0; k < count; ++k) {
        P[k] = tips[k].load;
        w[k] = tips[k].movement;
    }
    for (const Segment& segment : segments_) {
        const float EA = segment.stiffness;
        const std::array<float, kSideBySide> Pb = P;
        const std::array<float, kSideBySide> wb = w;
        wm = wb;
        open.fill(true);
        std::size_t unsettled = count;
        for (int iteration = 1; iteration <= kMaxIterations && unsettled > 0; ++iteration) {
            for (std::size_t k = 0; k < count; ++k) {
                if (!open[k])
                    continue;
                f[k] = segment.transfers ? segment.transfer.At(wm[k]) : 0.0f;
                S[k] = sideFactor_ * f[k];
                Pt[k] = Pb[k] + S[k];
                const float wmNext = wb[k] + ((Pb[k] + Pt[k]) / 2.0f + Pb[k]) * quarter / EA;
                if (std::fabs(wmNext - wm[k]) <= kSettledChange) {
                    open[k] = false;
                    --unsettled;
                }
                wm[k] = wmNext;
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            Pm[k] = Pb[k] + S[k] / 2.0f;
            const float c = s * Pm[k] / EA;
            P[k] = Pt[k];
            w[k] = wb[k] + c;
            if constexpr (kListed)
                listing->push_back({segment.bottom, Pb[k], wb[k], segment.middle, f[k], S[k], Pm[k], c, wm[k]});
        }
    }
    for (std::size_t k = 0; k < count; ++k)
        heads[k] = segments_.empty() ? ShaftHead{}
                                     : ShaftHead{segments_.back().top, P[k], w[k], segments_.back().middle, Pm[k], wm[k]};
}

void ShaftSolver::Solve(std::span<const TipCondition> tips, std::span<ShaftHead> heads) const
{
    if (heads.size() != tips.size())
        throw std::invalid_argument("t-z method: one head is needed per tip condition");
    for (std::size_t first = 0; first < tips.size(); first += kSideBySide) {
        const std::size_t count = std::min(kSideBySide, tips.size() - first);
        SolveSideBySide<false>(tips.data() + first, heads.data() + first, count, nullptr);
    }
}

ShaftHead ShaftSolver::Solve(TipCondition tip, std::vector<SegmentRecord>& listing) const
{
    ShaftHead head;
    SolveSideBySide<true>(&tip, &head, 1, &listing);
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
    w[12] = onePercent < 0.5f ? 0.625f : onePercent;
    const float twoAndAHalf = 0.025f * diameterIn;
    w[13] = w[12] > twoAndAHalf ? 1.25f * w[12] : twoAndAHalf;
    const float fivePercent = 0.05f * diameterIn;
    w[14] = w[13] > fivePercent ? 1.25f * w[13] : fivePercent;
    return w;
}

} // namespace engine
