/*
 * Computes bell geometry in ft: the toe height from the stem size, and the bell height from the
 * base ratio and bell angle.
 */
#include "shaft_geometry.h"

#include <cmath>

namespace engine {

float BellToeHeight(float diam)
{
    return diam <= 3.52f ? 0.25f : 0.5f;
}

float BellHeight(float diam, float ratio, float bellAngle)
{
    if (std::trunc(ratio) == 0.0f)
        return 0.0f;
    float base = diam * ratio;
    return (base - diam) / (2.0f * std::tan(bellAngle / 57.29f)) + BellToeHeight(diam);
}

} // namespace engine
