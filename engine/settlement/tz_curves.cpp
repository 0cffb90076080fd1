/*
 * Holds the normalised side t-z families for clay and sand and scales them into curves for the
 * stem diameter and tmax. ScaleCurve is the common step: it picks the bound line's value row and
 * multiplies it, point by point, alongside the shared movement ratios; the q-w curves use it as
 * well.
 */
#include "tz_curves.h"

#include "layer_state.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr NormalisedCurve kClayTz{
    {0.0f, 0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.02f},
    {{{0.0f, 0.51f, 0.72f, 0.9f, 0.925f, 0.945f, 0.955f, 0.925f, 0.9f, 0.835f},
      {0.0f, 0.74f, 0.92f, 0.97f, 1.01f, 1.02f, 1.02f, 1.0f, 0.96f, 0.92f},
      {0.0f, 0.29f, 0.52f, 0.7f, 0.84f, 0.87f, 0.89f, 0.85f, 0.8f, 0.75f}}}};

constexpr NormalisedCurve kSandTz{
    {0.0f, 0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.1f},
    {{{0.0f, 0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f},
      {0.0f, 0.45f, 0.76f, 0.9f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
      {0.0f, 0.22f, 0.4f, 0.54f, 0.74f, 0.82f, 0.9f, 0.93f, 0.92f, 0.9f}}}};

} // namespace

Curve ScaleCurve(const NormalisedCurve& family, float movementScale, float valueScale, int32_t boundLine)
{
    // The bound line is checked before it indexes the value rows.
    if (boundLine < 1 || boundLine > 3)
        throw std::invalid_argument("bound line " + std::to_string(boundLine) + " is not 1, 2 or 3");
    const auto& values = family.value[static_cast<std::size_t>(boundLine - 1)];
    Curve curve;
    for (std::size_t k = 0; k < curve.size(); ++k)
        curve[k] = {family.movement[k] * movementScale, values[k] * valueScale};
    return curve;
}

Curve BuildSandTzCurve(float diameterIn, float tmaxPsi, int32_t boundLine)
{
    return ScaleCurve(kSandTz, diameterIn, tmaxPsi, boundLine);
}

Curve BuildClayTzCurve(float diameterIn, float tmaxPsi, int32_t boundLine)
{
    return ScaleCurve(kClayTz, diameterIn, tmaxPsi, boundLine);
}

Curve BuildSideTzCurve(int32_t soilType, float diameterIn, float tmaxPsi, int32_t boundLine)
{
    // Any type other than kSand, including types outside the soil list, takes the clay curve.
    return soilType == kSand ? BuildSandTzCurve(diameterIn, tmaxPsi, boundLine)
                             : BuildClayTzCurve(diameterIn, tmaxPsi, boundLine);
}

} // namespace engine
