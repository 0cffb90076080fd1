/*
 * Builds a CurveTable's span rows from a curve and compares two tables' point movements bit for
 * bit.
 */
#include "curve_table.h"

#include <cstring>

namespace engine {

CurveTable::CurveTable(const Curve& curve)
{
    ascending_ = true;
    for (std::size_t span = 0; span < kSpans; ++span) {
        // The extra last span repeats the last point. Span 0 gets rise 0 and run 1, so it never
        // divides by zero.
        const std::size_t k = span < kCurvePoints ? span : kCurvePoints - 1;
        const CurvePoint& point = curve[k];
        const CurvePoint& before = curve[k > 0 ? k - 1 : 0];
        const float run = k > 0 ? point.movement - before.movement : 1.0f;
        spans_[span].reading = Float4{before.value, point.value - before.value, point.value, before.movement};
        spans_[span].place = Float4{run, point.movement, 0.0f, 0.0f};
        // The self-comparison is false only for NaN, which clears ascending_.
        ascending_ = ascending_ && before.movement <= point.movement && point.movement == point.movement;
    }
    for (std::size_t k = 0; k < kCurvePoints; ++k) {
        movements_[k] = curve[k].movement;
        pointMovements_[k] = Broadcast(curve[k].movement);
    }
}

bool CurveTable::SameMovements(const CurveTable& other) const
{
    // The comparison is bitwise, so NaN matches itself while 0.0 and -0.0 differ.
    return std::memcmp(movements_.data(), other.movements_.data(), sizeof movements_) == 0;
}

} // namespace engine
