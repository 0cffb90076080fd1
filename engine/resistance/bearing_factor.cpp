/*
 * Computes two clay end-bearing terms: a bearing factor that steps and interpolates on cohesion
 * and is scaled down for short shafts, and a reduction for wide bases.
 */
#include "bearing_factor.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ClayBearingFactor(float cohesionPsf, float lengthOverDiameter)
{
    const float cu = cohesionPsf;
    // Stays at 9 for 2000 psf and above.
    float nc = 9.0f;
    if (cu <= 500.0f)
        nc = 6.5f;
    else if (cu <= 1000.0f)
        nc = 6.5f + 1.5f * (cu - 500.0f) / 500.0f;
    else if (cu < 2000.0f)
        nc = 8.0f + (cu - 1000.0f) / 1000.0f;
    if (lengthOverDiameter >= 3.0f)
        return nc;
    // For example, cu 750 psf gives 6.5 + 1.5 x 250 / 500 = 7.25, and at L/D 1.5 this becomes
    // (2/3)(1.25)(7.25) ≈ 6.04.
    return (2.0f / 3.0f) * (1.0f + lengthOverDiameter / 6.0f) * nc;
}

float LargeBaseReduction(float z, float baseDiameter, float cohesionTsf)
{
    if (baseDiameter <= 6.25f)
        return 1.0f;
    const float a = std::min(0.0071f + 0.0021f * z / baseDiameter, 0.015f);
    const float b = std::min(std::max(0.45f * std::sqrt(2.0f * cohesionTsf), 0.5f), 1.5f);
    return std::min(2.5f / (a * 12.0f * baseDiameter + 2.5f * b), 1.0f);
}

} // namespace engine
