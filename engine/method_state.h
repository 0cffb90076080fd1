#pragma once

#include <cstdint>
#include <string>

namespace engine {

// State of the t-z method kept between its calls within a run.
struct TzState {
    std::string lengthLabel;   // three-character unit labels
    std::string movementLabel;
    std::string forceLabel;
    std::string pressureLabel;
};

// State of the rock methods kept during a case.
struct RockState {
    float QSw = 0.0f;                 // side resistance down to the first weak-rock slice, tons
    float weakRockModulusSum = 0.0f;
    int32_t weakRockModulusCount = 0;
    float lastSocketStrengthPsi = 0.0f; // smaller of rock and concrete strength at the last rock-socket slice
};

} // namespace engine
