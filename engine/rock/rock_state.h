#pragma once

#include "layer_array.h"

#include <cstdint>

namespace engine {

// Run state of the rock methods. Everything but lastSocketStrengthPsi starts afresh with every case
// (StartCase, called by the case loop before its first slice).
struct RockState {
    float QSw = 0.0f;                   // side resistance down to the first weak-rock slice of the case, tons
    float weakRockModulusSum = 0.0f;    // intact moduli met at the case's weak-rock slices, tons/ft^2
    int32_t weakRockModulusCount = 0;
    bool lengthWarned = false;          // a weak-rock warning of its kind has gone to "ROCKMSG.DAT" in this case
    bool modulusRatioWarned = false;
    bool diameterWarned = false;
    LayerArray<uint32_t> missingNoted{}; // per layer: bits of the missing-input notes written in this case
    LayerArray<bool> spacingLimitNoted{}; // per layer: the note of a spacing beyond the method's range written

    float lastSocketStrengthPsi = 0.0f; // smaller of rock and concrete strength at the last rock-socket slice

    void StartCase()
    {
        const float keptStrength = lastSocketStrengthPsi;
        *this = RockState{};
        lastSocketStrengthPsi = keptStrength;
    }
};

} // namespace engine
