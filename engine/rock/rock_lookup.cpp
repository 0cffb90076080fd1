/*
 * Tables are read piecewise-linearly. Segment finds the bracketing interval by a forward scan,
 * ReadCurve interpolates within one curve, and ReadChart reads the two bracketing row curves at
 * the column argument and blends them by the row argument.
 */
#include "rock_lookup.h"

#include <stdexcept>

namespace engine {

namespace {

// Index k of the segment [x[k], x[k+1]] that holds `at`, or -1 at or below the first point, or the last index
// at or above the last point.
std::ptrdiff_t Segment(std::span<const float> x, float at)
{
    // The negated test sends both a NaN argument and one equal to the first point to -1, which
    // gives the first value.
    if (!(at > x.front()))
        return -1;
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(x.size()) - 1;
    if (!(at < x.back()))
        return last;
    std::ptrdiff_t k = 0;
    // The scan ends because at lies strictly below the last point. An argument equal to an inner
    // point falls in the segment that starts there.
    while (at >= x[static_cast<std::size_t>(k + 1)])
        ++k;
    return k;
}

float Between(float x0, float x1, float y0, float y1, float at)
{
    return y0 + (at - x0) * (y1 - y0) / (x1 - x0);
}

} // namespace

float ReadCurve(std::span<const float> x, std::span<const float> y, float at)
{
    if (x.empty() || x.size() != y.size())
        throw std::invalid_argument("curve without points");
    const std::ptrdiff_t k = Segment(x, at);
    if (k < 0)
        return y.front();
    const auto i = static_cast<std::size_t>(k);
    if (i + 1 == x.size())
        return y.back();
    return Between(x[i], x[i + 1], y[i], y[i + 1], at);
}

float ReadChart(const TwoWayChart& chart, float rowArgument, float columnArgument)
{
    const std::size_t width = chart.columns.size();
    if (chart.rows.empty() || chart.values.size() != chart.rows.size() * width)
        throw std::invalid_argument("chart without rows");
    const auto rowCurve = [&](std::size_t row) {
        // Each row's curve is the width-long run of values that starts at row * width.
        return ReadCurve(chart.columns, chart.values.subspan(row * width, width), columnArgument);
    };
    const std::ptrdiff_t k = Segment(chart.rows, rowArgument);
    if (k < 0)
        return rowCurve(0);
    const auto i = static_cast<std::size_t>(k);
    if (i + 1 == chart.rows.size())
        return rowCurve(i);
    // For example, with rows 10 and 20 and a row argument of 15, both row curves are read at the
    // column argument and averaged with weight 0.5.
    return Between(chart.rows[i], chart.rows[i + 1], rowCurve(i), rowCurve(i + 1), rowArgument);
}

} // namespace engine
