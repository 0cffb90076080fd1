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

// The load transfer of a t-z curve at a movement: linear between its points, held at the first point's value
// below it and at the last point's value beyond it. Inline: the load-transfer solution reads curves millions of
// times a run.
inline float CurveValueAt(const Curve& curve, float movement)
{
    for (std::size_t k = 0; k < curve.size(); ++k) {
        const CurvePoint& point = curve[k];
        if (point.movement == movement || (point.movement > movement && k == 0))
            return point.value;
        if (point.movement > movement) {
            const CurvePoint& before = curve[k - 1];
            return before.value + (movement - before.movement) * (point.value - before.value) /
                                      (point.movement - before.movement);
        }
    }
    return curve.back().value;
}

} // namespace engine
