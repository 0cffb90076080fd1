#pragma once

#include "tz_points.h"

#include <array>
#include <cstdint>
#include <span>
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
};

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

// Where a solution starts: the load and movement at the tip.
struct TipCondition {
    float load = 0.0f;
    float movement = 0.0f;
};

// Works up the shaft from the tip (load, movement) one segment at a time, balancing the side load transfer
// against the elastic shortening; a segment is settled when its middle movement changes by 0.00001 in or less,
// or after 100 iterations.
// The solver is made once the shaft's t-z points are built, for the many solutions of one shaft: it reads the
// points' curves through tables and places every segment once. Up to sixteen tip conditions are solved side by
// side, segment by segment, in the lanes of four vectors (lanes.h), each with the same operations on the same
// values as when solved alone.
class ShaftSolver {
public:
    explicit ShaftSolver(const ShaftModel& shaft);
    ShaftSolver(const ShaftSolver&) = delete; // its segments point into its tables
    ShaftSolver& operator=(const ShaftSolver&) = delete;

    // Takes the curves of another bound line of the same points: the points' depths and movements are those the
    // solver was made with, only the values differ. Throws std::logic_error when a point's movements differ.
    void ReadCurves(const TzPoints& points);

    // One head per tip condition.
    void Solve(std::span<const TipCondition> tips, std::span<ShaftHead> heads) const;
    // One tip condition, every settled segment appended to the listing.
    ShaftHead Solve(TipCondition tip, std::vector<SegmentRecord>& listing) const;

private:
    struct Segment {
        float bottom = 0.0f;     // depth of its bottom node
        float top = 0.0f;        // depth of its top node
        float middle = 0.0f;     // y
        float stiffness = 0.0f;  // E x A at the middle
        bool transfers = false;  // its middle lies at or below the ignored top
        DepthTransfer transfer;  // the unit load transfer at its middle
    };

    template <bool kListed, std::size_t kGroups>
    void SolveSideBySide(const TipCondition* tips, ShaftHead* heads, std::size_t count,
                         std::vector<SegmentRecord>* listing) const;

    float segment_ = 0.0f;     // s
    float sideFactor_ = 0.0f;  // 3.1416 x D x s: the side load of a segment per psi of transfer
    std::vector<CurveTable> tables_;
    std::vector<Segment> segments_; // from the tip up
};

// A solution of its own, with a listing when one is given.
ShaftHead SolveShaft(const ShaftModel& shaft, float tipLoad, float tipMovement,
                     std::vector<SegmentRecord>* listing);

inline constexpr int kTipMovementSteps = 15;

// The 15 prescribed tip movements (in) of a shaft of stem diameter D (in).
std::array<float, kTipMovementSteps> TipMovements(float diameterIn);

} // namespace engine
