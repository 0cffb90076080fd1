/*
 * Computes depth-dependent side-friction coefficients for sand, gravelly sand and gravel, each
 * held under its own cap and above a shared floor of 0.25.
 */
#include "side_coefficients.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kLeastBeta = 0.25f;
}

float SandBeta(float z, float blowCount)
{
    float beta = 1.5f - 0.135f * std::sqrt(z);
    // For example, N 10 scales beta by 2/3.
    if (blowCount > 0.0f && blowCount < 15.0f)
        beta = beta * blowCount / 15.0f;
    return std::max(std::min(beta, 1.2f), kLeastBeta);
}

float GravellySandBeta(float z)
{
    return std::max(std::min(2.0f - 0.15f * std::pow(0.3048f * z, 0.75f), 1.8f), kLeastBeta);
}

float GravelBeta(float z)
{
    return std::max(std::min(3.4f * std::exp(-0.025908f * z), 3.0f), kLeastBeta);
}

} // namespace engine
