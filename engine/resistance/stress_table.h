#pragma once

#include "layer_array.h"

#include <cstdint>
#include <vector>

namespace engine {

// The depth table of the vertical effective stress: one entry per whole foot of every layer, built from the
// layer depths, unit weights and the water table. It is rebuilt only when one of those inputs has changed
// since the last build (the first pass of a case rounds layer bottoms while it runs).
struct StressTable {
    std::vector<float> depth;        // ft
    std::vector<float> stress;       // psf
    bool increasing = true;          // depths strictly increasing: bisection finds the bracketing entries

    // The inputs of the last build.
    bool built = false;
    int32_t NLAYER = 0;
    float WTD = 0.0f;
    LayerArray<float> ZTOP{};
    LayerArray<float> ZBOT{};
    LayerArray<TopBot> GAMMA{};

    // Unit weight of every layer at its last one-foot step of the table, pcf (the Beta method's slice weight).
    LayerArray<float> lastStepGamma{};
};

} // namespace engine
