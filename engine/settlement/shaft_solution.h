#pragma once

#include "tz_points.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct SegmentRecord;

// The shaft of one case as the load-transfer solution sees it: inches, pounds, psi.
struct ShaftModel {
    const TzPoints* points = nullptr;
    float diameter = 0.0f;       // D
    float length = 0.0f;         // L, the tip depth
    int32_t segments = 0;        // N
    float segment = 0.0f;        // s = L / N
    float bellTop = 0.0f;        // top of the bell zone, L - 12 x (HBELL + BSR)
    float stemStiffness = 0.0f;  // E x As, lb
    float baseStiffness = 0.0f;  // E x Ab, lb
    float ignoredTop = 0.0f;     // no side load transfer above this depth
    std::vector<TzPointPlace> places; // where the middle of each segment lies among the points (PlaceSegments)
};

// Places the middle of every segment among the shaft's t-z points, once they are built, for the many solutions of
// one shaft; SolveShaft places an unplaced shaft's segments itself.
void PlaceSegments(ShaftModel& shaft);

// E x As down to the top of the bell zone, then linear to E x Ab at the tip.
float AxialStiffnessAt(const ShaftModel& shaft, float depthIn);

// What the solution leaves at the head: the head node, and the middle of the head segment.
struct ShaftHead {
    float depth = 0.0f;
    float load = 0.0f;
    float movement = 0.0f;
    float middleDepth = 0.0f;
    float middleLoad = 0.0f;
    float middleMovement = 0.0f; // the last middle movement of the iteration
};

// Works up the shaft from the tip (load, movement) one segment at a time, balancing the side load transfer
// against the elastic shortening; a segment is settled when its middle movement changes by 0.00001 in or less,
// or after 100 iterations. With a listing, every settled segment is appended to it.
ShaftHead SolveShaft(const ShaftModel& shaft, float tipLoad, float tipMovement,
                     std::vector<SegmentRecord>* listing);

inline constexpr int kTipMovementSteps = 15;

// The 15 prescribed tip movements (in) of a shaft of stem diameter D (in).
std::array<float, kTipMovementSteps> TipMovements(float diameterIn);

} // namespace engine
