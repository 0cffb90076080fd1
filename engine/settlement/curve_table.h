#pragma once

#include "lanes.h"
#include "tz_curves.h"

namespace engine {

// A t-z curve made ready for many readings, four movements at a time. Reading it is linear between its points,
// held at the first point's value below it and at the last point's value beyond it.
class CurveTable {
public:
    CurveTable() = default;
    explicit CurveTable(const Curve& curve);

    // Each lane's span: the first point at or beyond its movement, kCurvePoints when there is none.
    Int4 SpansAt(Float4 movement) const;
    // The values at the movements, their spans found on this curve or on one with the very same movements.
    Float4 ValuesIn(Int4 spans, Float4 movement) const;
    Float4 ValuesAt(Float4 movement) const { return ValuesIn(SpansAt(movement), movement); }
    // This curve's values and another's with the very same movements, at the spans found on either.
    void PairValuesIn(const CurveTable& other, Int4 spans, Float4 movement, Float4& values,
                      Float4& otherValues) const;
    float ValueAt(float movement) const { return ValuesAt(Broadcast(movement))[0]; }

    // The same movements to the bit: a span found on one curve holds for the other.
    bool SameMovements(const CurveTable& other) const;

private:
    // By span, 0 to kCurvePoints (the last repeats the last point): reading in it gives the point's value on the
    // point and at either end of the curve, else before + (movement - from) x rise / run.
    static constexpr std::size_t kSpans = kCurvePoints + 1;
    using SpanFloats = std::array<float, kSpans>;
    SpanFloats before_{};   // value of the point before
    SpanFloats from_{};     // movement of the point before
    SpanFloats rise_{};
    SpanFloats run_{};
    SpanFloats value_{};    // value of the point
    SpanFloats movement_{}; // movement of the point
    bool ascending_ = false; // no movement falls below the one before and none is NaN: spans can be counted
};

namespace lanes_detail {

// The lanes' values of one field, each at its own span.
inline Float4 Gather(const std::array<float, kCurvePoints + 1>& field, Int4 spans)
{
    return Float4{field[static_cast<std::size_t>(spans[0])], field[static_cast<std::size_t>(spans[1])],
                  field[static_cast<std::size_t>(spans[2])], field[static_cast<std::size_t>(spans[3])]};
}

} // namespace lanes_detail

inline Int4 CurveTable::SpansAt(Float4 movement) const
{
    Int4 spans{};
    if (!ascending_) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            int32_t first = 0;
            while (first < kCurvePoints && !(movement_[static_cast<std::size_t>(first)] >= movement[lane]))
                ++first;
            spans[lane] = first;
        }
        return spans;
    }
    // On ascending points the first point at or beyond a movement follows every point below it (a true comparison
    // is -1); no point is at or beyond NaN.
    for (std::size_t point = 0; point < kCurvePoints; ++point)
        spans -= Broadcast(movement_[point]) < movement;
    return movement == movement ? spans : Int4{kCurvePoints, kCurvePoints, kCurvePoints, kCurvePoints};
}

inline Float4 CurveTable::ValuesIn(Int4 spans, Float4 movement) const
{
    const Float4 between =
        lanes_detail::Gather(before_, spans) + (movement - lanes_detail::Gather(from_, spans)) * lanes_detail::Gather(rise_, spans) / lanes_detail::Gather(run_, spans);
    const Int4 onPoint = (spans == 0) | (spans == kCurvePoints) | (lanes_detail::Gather(movement_, spans) == movement);
    return onPoint ? lanes_detail::Gather(value_, spans) : between;
}

inline void CurveTable::PairValuesIn(const CurveTable& other, Int4 spans, Float4 movement, Float4& values,
                                     Float4& otherValues) const
{
    const Float4 offset = movement - lanes_detail::Gather(from_, spans);
    const Float4 run = lanes_detail::Gather(run_, spans);
    const Int4 onPoint = (spans == 0) | (spans == kCurvePoints) | (lanes_detail::Gather(movement_, spans) == movement);
    values = onPoint ? lanes_detail::Gather(value_, spans)
                     : lanes_detail::Gather(before_, spans) + offset * lanes_detail::Gather(rise_, spans) / run;
    otherValues = onPoint ? lanes_detail::Gather(other.value_, spans)
                          : lanes_detail::Gather(other.before_, spans) +
                                offset * lanes_detail::Gather(other.rise_, spans) / run;
}

} // namespace engine
