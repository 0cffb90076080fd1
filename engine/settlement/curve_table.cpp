#include "curve_table.h"

#include <cstring>

namespace engine {

CurveTable::CurveTable(const Curve& curve)
{
    ascending_ = true;
    for (std::size_t span = 0; span < kSpans; ++span) {
        const std::size_t k = span < kCurvePoints ? span : kCurvePoints - 1;
        const CurvePoint& point = curve[k];
        const CurvePoint& before = curve[k > 0 ? k - 1 : 0];
        before_[span] = before.value;
        from_[span] = before.movement;
        rise_[span] = point.value - before.value;
        run_[span] = k > 0 ? point.movement - before.movement : 1.0f;
        value_[span] = point.value;
        movement_[span] = point.movement;
        ascending_ = ascending_ && before.movement <= point.movement && point.movement == point.movement;
    }
}

bool CurveTable::SameMovements(const CurveTable& other) const
{
    return std::memcmp(movement_.data(), other.movement_.data(), sizeof movement_) == 0;
}

} // namespace engine
