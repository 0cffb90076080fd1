#include "shaft_solution.h"

#include "constants.h"
#include "tz_points.h"
#include "tz_state.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kMaxIterations = 100;
constexpr float kSettledChange = 0.00001f;

// Depth of the middle of segment m (2 for the lowest).
float SegmentMiddle(const ShaftModel& shaft, int32_t m)
{
    return shaft.length - (static_cast<float>(m) - 1.5f) * shaft.segment;
}

std::vector<TzPointPlace> SegmentPlaces(const ShaftModel& shaft)
{
    const TzPointFinder finder(*shaft.points);
    std::vector<TzPointPlace> places;
    for (int32_t m = 2; m <= shaft.segments + 1; ++m)
        places.push_back(finder.Place(SegmentMiddle(shaft, m)));
    return places;
}

} // namespace

void PlaceSegments(ShaftModel& shaft)
{
    shaft.places = SegmentPlaces(shaft);
}

float AxialStiffnessAt(const ShaftModel& shaft, float depthIn)
{
    if (depthIn <= shaft.bellTop)
        return shaft.stemStiffness;
    return shaft.stemStiffness + (depthIn - shaft.bellTop) * (shaft.baseStiffness - shaft.stemStiffness) /
                                     (shaft.length - shaft.bellTop);
}

namespace {

// The solution, compiled apart for a listing and without one: the loop without a listing is the hot one.
template <bool kListed>
ShaftHead Solve(const ShaftModel& shaft, float tipLoad, float tipMovement, std::vector<SegmentRecord>* listing)
{
    const float s = shaft.segment;
    const bool placed = shaft.places.size() == static_cast<std::size_t>(shaft.segments);
    const std::vector<TzPointPlace> places = placed ? std::vector<TzPointPlace>() : SegmentPlaces(shaft);
    const std::vector<TzPointPlace>& segmentPlaces = placed ? shaft.places : places;
    float P = tipLoad;
    float w = tipMovement;
    ShaftHead head;
    for (int32_t m = 2; m <= shaft.segments + 1; ++m) {
        const float Pb = P;
        const float wb = w;
        const float bottom = shaft.length - static_cast<float>(m - 2) * s;
        const float y = SegmentMiddle(shaft, m);
        const float EA = AxialStiffnessAt(shaft, y);
        const bool transfers = !(y < shaft.ignoredTop);
        const TzPointPlace place = transfers ? segmentPlaces[static_cast<std::size_t>(m - 2)] : TzPointPlace{};
        float wm = wb;
        float f = 0.0f, S = 0.0f, Pt = 0.0f, Pm = 0.0f, c = 0.0f, wtop = 0.0f, wmNext = 0.0f;
        for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
            f = transfers ? UnitLoadTransferAt(*shaft.points, place, y, wm) : 0.0f;
            S = kPiSocketAndTz * shaft.diameter * s * f;
            Pt = Pb + S;
            Pm = Pb + S / 2.0f;
            c = s * Pm / EA;
            wtop = wb + c;
            wmNext = wb + ((Pb + Pt) / 2.0f + Pb) * (s / 4.0f) / EA;
            const bool settled = std::fabs(wmNext - wm) <= kSettledChange;
            wm = wmNext;
            if (settled)
                break;
        }
        P = Pt;
        w = wtop;
        if constexpr (kListed)
            listing->push_back({bottom, Pb, wb, y, f, S, Pm, c, wmNext});
        head = {shaft.length - static_cast<float>(m - 1) * s, Pt, wtop, y, Pm, wmNext};
    }
    return head;
}

} // namespace

ShaftHead SolveShaft(const ShaftModel& shaft, float tipLoad, float tipMovement,
                     std::vector<SegmentRecord>* listing)
{
    return listing ? Solve<true>(shaft, tipLoad, tipMovement, listing)
                   : Solve<false>(shaft, tipLoad, tipMovement, nullptr);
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
