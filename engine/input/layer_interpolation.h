#pragma once

#include "layer_array.h"

namespace engine {

// A layer parameter at the interpolation fraction t (0 at the top of the layer, 1 at its bottom).
inline float AtFraction(const TopBot& value, float t)
{
    return value.top + t * (value.bot - value.top);
}

} // namespace engine
