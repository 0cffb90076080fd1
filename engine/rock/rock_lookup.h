#pragma once

#include <span>

namespace engine {

// A curve of points (x[k], y[k]) with x increasing, read by linear interpolation between the two points that
// bracket the argument. At or below the first point the curve gives its first value, at or above the last point
// its last value (a NaN argument reads the first value), so no reading runs off the table.
float ReadCurve(std::span<const float> x, std::span<const float> y, float at);

// A chart of curves: one curve over `columns` for every entry of `rows`; values holds the curves row by row.
// A reading takes every bracketing row's curve at the column argument, then interpolates linearly between the
// two rows that bracket the row argument; at or beyond the first or the last row that row's curve alone holds.
struct TwoWayChart {
    std::span<const float> rows;
    std::span<const float> columns;
    std::span<const float> values;
};
float ReadChart(const TwoWayChart& chart, float rowArgument, float columnArgument);

} // namespace engine
