#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

// A t-z curve made ready for many readings: the rise and run of the span up to each point are kept beside it.
// Reading it is linear between its points, held at the first point's value below it and at the last point's
// value beyond it.
class CurveTable {
public:
    CurveTable() = default;
    explicit CurveTable(const Curve& curve)
    {
        for (std::size_t k = 0; k < curve.size(); ++k) {
            movement_[k] = curve[k].movement;
            value_[k] = curve[k].value;
            if (k > 0) {
                rise_[k] = curve[k].value - curve[k - 1].value;
                run_[k] = curve[k].movement - curve[k - 1].movement;
            }
        }
        lastMovement_ = *std::max_element(movement_.begin(), movement_.end());
    }

    float ValueAt(float movement) const { return ValueIn(SpanAt(movement), movement); }

    // The first point at or beyond the movement; kCurvePoints when there is none.
    int32_t SpanAt(float movement) const
    {
        int32_t first = 0;
        while (first < kCurvePoints && !(movement_[static_cast<std::size_t>(first)] >= movement))
            ++first;
        return first;
    }

    // The value at a movement whose span was found, by this curve or by one with the very same movements.
    float ValueIn(int32_t span, float movement) const
    {
        if (span == kCurvePoints)
            return value_[kCurvePoints - 1];
        const auto k = static_cast<std::size_t>(span);
        if (k == 0 || movement_[k] == movement)
            return value_[k];
        return value_[k - 1] + (movement - movement_[k - 1]) * rise_[k] / run_[k];
    }

    // The same movements, to the bit: a span found on one holds for the other.
    bool SameMovements(const CurveTable& other) const
    {
        return std::memcmp(movement_.data(), other.movement_.data(), sizeof movement_) == 0;
    }

    // The largest movement of the points: beyond it the curve holds its last value.
    float LastMovement() const { return lastMovement_; }

private:
    std::array<float, kCurvePoints> movement_{};
    std::array<float, kCurvePoints> value_{};
    std::array<float, kCurvePoints> rise_{};
    std::array<float, kCurvePoints> run_{1.0f};
    float lastMovement_ = 0.0f;
};

// The load transfer of a t-z curve at a movement (CurveTable::ValueAt).
inline float CurveValueAt(const Curve& curve, float movement)
{
    return CurveTable(curve).ValueAt(movement);
}

} // namespace engine
