#pragma once

#include "layer_array.h"

#include <algorithm>

namespace engine {

// A layer parameter at the interpolation fraction t (0 at the top of the layer, 1 at its bottom).
inline float AtFraction(const TopBot& value, float t)
{
    return value.top + t * (value.bot - value.top);
}

// A parameter that means nothing below zero (a cohesion, a blow count). A slice that the fraction of the ignored
// top carries below the layer's bottom takes the line through the two values beyond it; where that line falls
// below zero, the slice has none.
inline float AtFractionNotBelowZero(const TopBot& value, float t)
{
    return std::max(AtFraction(value, t), 0.0f);
}

} // namespace engine
