/*
 * Estimates a sand friction angle by reading three curves of angle against blow count, at 0, 20
 * and 40 psi, and blending between them by the effective stress in psi. Blow counts are capped at
 * 90 and the result is clamped to 0 to 45 degrees.
 */
#include "friction_angle.h"

#include "constants.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

namespace {

struct ChartPoint {
    float N;
    float angle;
};

// Angle against blow count at a vertical effective stress of 0 psi (from N = 0, angle 0), 20 psi and 40 psi.
constexpr std::array<ChartPoint, 7> kCurve0{{{0, 0}, {2, 32}, {4, 34}, {6, 36}, {10, 38}, {15, 42}, {20, 45}}};
constexpr std::array<ChartPoint, 11> kCurve20{{{6, 30}, {10, 32}, {15, 34}, {20, 36}, {25, 37}, {30, 39},
                                               {35, 40}, {40, 41}, {45, 42}, {50, 44}, {55, 45}}};
constexpr std::array<ChartPoint, 17> kCurve40{{{10, 31}, {15, 32}, {20, 34}, {25, 35}, {30, 36}, {35, 36},
                                               {40, 37}, {45, 38}, {50, 39}, {55, 39}, {60, 40}, {65, 41},
                                               {70, 42}, {75, 42}, {80, 43}, {85, 44}, {90, 44}}};

// The curve at N, linear between its points and held at its ends.
float ReadCurve(std::span<const ChartPoint> curve, float N)
{
    if (N <= curve.front().N)
        return curve.front().angle;
    for (std::size_t k = 1; k < curve.size(); ++k) {
        if (N <= curve[k].N) {
            const ChartPoint& a = curve[k - 1];
            const ChartPoint& b = curve[k];
            return a.angle + (N - a.N) * (b.angle - a.angle) / (b.N - a.N);
        }
    }
    return curve.back().angle;
}

float AngleFromChart(float N, float p)
{
    // At 40 psi and above, only the 40 psi curve is read, with a straight line from 0 up to 30
    // degrees at N = 10 below its first point.
    if (p >= 40.0f)
        return N <= 10.0f ? 30.0f * N / 10.0f : ReadCurve(kCurve40, N);
    // Between 20 and 40 psi the angle moves from the 20 psi curve toward the 40 psi curve; e.g. N
    // 20 at 30 psi gives 36 - 10 x (36 - 34) / 20 = 35.
    if (p > 20.0f) {
        if (N <= 6.0f)
            return 30.0f * N / 6.0f;
        if (N < 10.0f)
            return 30.0f + 0.5f * (N - 6.0f);
        if (N <= 55.0f) {
            const float a20 = ReadCurve(kCurve20, N);
            return a20 - (p - 20.0f) * (a20 - ReadCurve(kCurve40, N)) / 20.0f;
        }
        // Past N 55, where the 20 psi curve ends, the 40 psi angle is raised toward 45 as the
        // stress falls from 40 to 20 psi.
        const float a40 = ReadCurve(kCurve40, N);
        return a40 + (40.0f - p) * (45.0f - a40) / 20.0f;
    }
    // Below 20 psi with N under 6, the 0 psi curve is pulled toward 30 degrees as p rises.
    if (N < 6.0f) {
        const float a0 = ReadCurve(kCurve0, N);
        return a0 - (p / 20.0f) * (a0 - 30.0f);
    }
    if (N <= 20.0f) {
        const float a0 = ReadCurve(kCurve0, N);
        return a0 - p * (a0 - ReadCurve(kCurve20, N)) / 20.0f;
    }
    if (N <= 55.0f) {
        const float a20 = ReadCurve(kCurve20, N);
        return a20 + (20.0f - p) * (45.0f - a20) / 20.0f;
    }
    // Below 20 psi and past N 55, the angle is 45.
    return 45.0f;
}

} // namespace

float EstimateFrictionAngle(float blowCount, float stressPsf)
{
    if (blowCount <= 0.0f)
        return 0.0f;
    const float N = std::min(blowCount, 90.0f);
    // The stress in psf is converted to psi; e.g. 2880 psf is 20 psi.
    const float p = stressPsf / kSquareInchesPerSquareFoot;
    return std::clamp(AngleFromChart(N, p), 0.0f, 45.0f);
}

} // namespace engine
