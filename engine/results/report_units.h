#pragma once

#include "constants.h"

namespace engine {

// Factors of the computation's printed SI values (the engine computes in English units).
inline constexpr float kCubicYardsPerCubicMetre = 1.3078f;
inline constexpr float kTonsPerCubicYardPerKnPerCubicMetre = 0.08594586f;
inline constexpr float kSquareMetresPerSquareInch = 6.4516e-4f;

} // namespace engine
