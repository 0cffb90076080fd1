#pragma once

#include <array>
#include <cstdint>

namespace engine {

inline constexpr int kCurvePoints = 10;

// One point of a load-movement curve: a t-z curve (movement in, load transfer psi) or a q-w curve
// (tip movement in, tip load lb).
struct CurvePoint {
    float movement = 0.0f;
    float value = 0.0f;
};
using Curve = std::array<CurvePoint, kCurvePoints>;

// A normalised curve family: the movement ratios and, per bound line (1 trend, 2 upper, 3 lower), the value
// ratios.
struct NormalisedCurve {
    std::array<float, kCurvePoints> movement;
    std::array<std::array<float, kCurvePoints>, 3> value;
};

// movement = ratio x movementScale, value = ratio x valueScale of the bound line's variant.
Curve ScaleCurve(const NormalisedCurve& family, float movementScale, float valueScale, int32_t boundLine);

// Side t-z curves of the stem diameter D (in) and the ultimate unit side resistance tmax (psi).
Curve BuildSandTzCurve(float diameterIn, float tmaxPsi, int32_t boundLine);
Curve BuildClayTzCurve(float diameterIn, float tmaxPsi, int32_t boundLine);
// Soil type 1 takes the sand curve, every other type the clay curve.
Curve BuildSideTzCurve(int32_t soilType, float diameterIn, float tmaxPsi, int32_t boundLine);

} // namespace engine
