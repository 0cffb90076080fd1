#pragma once

#include "shaft_solution.h"
#include "tz_points.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Three-character unit labels of the t-z and q-w listings.
struct TzUnitLabels {
    std::string length;    // depths of the listings
    std::string movement;
    std::string force;
    std::string pressure;  // unit load transfer
};

// One settled segment of the load-transfer solution: its bottom node and its middle (in, lb, psi).
struct SegmentRecord {
    float bottomDepth = 0.0f;
    float bottomLoad = 0.0f;
    float bottomMovement = 0.0f;
    float middleDepth = 0.0f;
    float unitTransfer = 0.0f;
    float sideLoad = 0.0f;
    float middleLoad = 0.0f;
    float compression = 0.0f;
    float middleMovement = 0.0f;
};

// One tip-movement step of the solution: the tip it starts from.
struct StepRecord {
    float tipMovement = 0.0f;
    float tipLoad = 0.0f;
};

// The working listing "TZDATA.DAT" of the run's last t-z call that listed anything. A call replaces the listing
// when it writes its first record; one that stops before leaves the listing before it. The listing is written,
// once, at the end of the run.
struct TzDataListing {
    bool opened = false;       // a t-z call of this run has run: the file exists after the run
    bool begun = false;        // a t-z call of this run has begun a listing
    // The curves listed before the steps and the shaft whose steps are listed, kept as values: only the last
    // call's listing is written, its steps solved again then (the solution gives the same segments every time).
    TzPoints tzCurves;
    ShaftModel shaft;         // its points are tzCurves
    bool hasQwCurve = false;
    bool qwHeading = false;    // the q-w curve comes with its heading (first length)
    Curve qwCurve{};
    std::vector<StepRecord> steps;
};

// State of the t-z method kept between its calls within a run.
struct TzState {
    TzUnitLabels labels;
    bool tzBlockWritten = false; // the first case's t-z block is in the t-z plot scratch file
    int32_t qwBlocksWritten = 0; // q-w curves in the q-w plot scratch file ("TZDIAM.DAT" holds this count)
    TzDataListing listing;
};

} // namespace engine
