/*
 * Chooses the rounding step of an axis range and its ticks. AxisTicks divides the pixel length
 * into major ticks, and MajorTickStep rounds their step to 1, 2, 5 or 10 times a power of ten.
 * StepsAbove and StepsBelow then turn the range's ends into whole minor-tick indices.
 */
#include "axis_scale.h"

#include <cmath>

namespace {

constexpr long double kWholeTolerance = 1E-9L;
// More minor ticks than this on one axis mean a range the axis cannot label.
constexpr long double kMaxTickIndex = 1E15L;
constexpr long long kMaxTicks = 100000;

long double SnappedQuotient(long double value, long double step)
{
    const long double q = value / step;
    const long double whole = std::nearbyint(q);
    // Without the snap, a quotient a rounding error short of a whole number would floor one step
    // too low.
    return std::fabs(q - whole) < kWholeTolerance ? whole : q;
}

}  // namespace

long double BoundsStep(long double range)
{
    const long double decades = std::log10(range);
    const long double whole = std::floor(decades);
    long double p = std::pow(10.0L, whole);
    // With range 0.05, log10 is -1.301, whole is -2 and the fraction is 0.699, so the step stays
    // 0.01.
    if (decades - whole < std::log10(3.0L))
        p /= 10;
    return p;
}

long double StepsBelow(long double value, long double step)
{
    return std::floor(SnappedQuotient(value, step));
}

long double StepsAbove(long double value, long double step)
{
    return std::ceil(SnappedQuotient(value, step));
}

long double MajorTickStep(long double range, int n)
{
    const long double s = range / n;
    const long double p = std::pow(10.0L, std::floor(std::log10(s)));
    // m is the leading digit of s: range 250 over 4 ticks gives s 62.5, p 10, m 6 and a step of
    // 50.
    const long double m = std::trunc(s / p);
    if (m < 2)
        return p;
    if (m < 5)
        return 2 * p;
    if (m < 9)
        return 5 * p;
    return 10 * p;
}

TAxisTicks AxisTicks(long double low, long double high, int pixels, int h)
{
    TAxisTicks ticks;
    if (h <= 0)
        return ticks;
    // For example, 600 pixels at h 10 give n 10. A range of 0 to 250 then gives a major step of
    // 20, minor 4, start 0 and finish 62.
    const int n = pixels / (6 * h);
    const long double range = high - low;
    if (n <= 0 || !(range > 0) || !std::isfinite(range))
        return ticks;
    const long double minor = MajorTickStep(range, n) / 5;
    const long double start = StepsAbove(low, minor);
    const long double finish = StepsBelow(high, minor);
    // An empty TAxisTicks, with Finish -1 below Start 0, means the axis draws no ticks.
    if (!(minor > 0) || !std::isfinite(start) || !std::isfinite(finish) || std::fabs(start) > kMaxTickIndex
        || std::fabs(finish) > kMaxTickIndex || finish - start > kMaxTicks)
        return ticks;
    ticks.Minor = minor;
    ticks.Start = static_cast<long long>(start);
    ticks.Finish = static_cast<long long>(finish);
    return ticks;
}
