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
    // point and at either end of the curve, else before + (movement - from) x rise / run. A span's fields are kept
    // in two vectors: four lanes load theirs whole and turn them into one vector per field.
    static constexpr std::size_t kSpans = kCurvePoints + 1;
    struct Span {
        Float4 reading; // before, rise, value, from
        Float4 place;   // run, movement of the point, 0, 0
    };
    struct Reading {
        Float4 before, rise, value, from;
    };
    // The lanes' rows of one part of their spans, lane by lane.
    using SpanRows = std::array<Float4, kLanes>;
    SpanRows RowsIn(Int4 spans, Float4 Span::*part) const;
    Reading ReadingsIn(Int4 spans) const;
    void PlacesIn(Int4 spans, Float4& run, Float4& pointMovement) const;

    std::array<Span, kSpans> spans_{};
    std::array<Float4, kCurvePoints> pointMovements_{}; // every point's movement in every lane
    std::array<float, kCurvePoints> movements_{};
    bool ascending_ = false; // no movement falls below the one before and none is NaN: spans can be counted
};

inline Int4 CurveTable::SpansAt(Float4 movement) const
{
    Int4 spans{};
    if (!ascending_) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            int32_t first = 0;
            while (first < kCurvePoints && !(pointMovements_[static_cast<std::size_t>(first)][0] >= movement[lane]))
                ++first;
            spans[lane] = first;
        }
        return spans;
    }
    // On ascending points the first point at or beyond a movement follows every point below it (a true comparison
    // is -1); no point is at or beyond NaN.
    for (const Float4& pointMovement : pointMovements_)
        spans -= pointMovement < movement;
    return movement == movement ? spans : Int4{kCurvePoints, kCurvePoints, kCurvePoints, kCurvePoints};
}

inline CurveTable::SpanRows CurveTable::RowsIn(Int4 spans, Float4 Span::*part) const
{
    return {spans_[static_cast<std::size_t>(spans[0])].*part, spans_[static_cast<std::size_t>(spans[1])].*part,
            spans_[static_cast<std::size_t>(spans[2])].*part, spans_[static_cast<std::size_t>(spans[3])].*part};
}

inline CurveTable::Reading CurveTable::ReadingsIn(Int4 spans) const
{
    const SpanRows rows = RowsIn(spans, &Span::reading);
    const Float4 low01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
    const Float4 low23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
    const Float4 high01 = __builtin_shufflevector(rows[0], rows[1], 2, 6, 3, 7);
    const Float4 high23 = __builtin_shufflevector(rows[2], rows[3], 2, 6, 3, 7);
    return {__builtin_shufflevector(low01, low23, 0, 1, 4, 5), __builtin_shufflevector(low01, low23, 2, 3, 6, 7),
            __builtin_shufflevector(high01, high23, 0, 1, 4, 5), __builtin_shufflevector(high01, high23, 2, 3, 6, 7)};
}

inline void CurveTable::PlacesIn(Int4 spans, Float4& run, Float4& pointMovement) const
{
    const SpanRows rows = RowsIn(spans, &Span::place);
    const Float4 low01 = __builtin_shufflevector(rows[0], rows[1], 0, 4, 1, 5);
    const Float4 low23 = __builtin_shufflevector(rows[2], rows[3], 0, 4, 1, 5);
    run = __builtin_shufflevector(low01, low23, 0, 1, 4, 5);
    pointMovement = __builtin_shufflevector(low01, low23, 2, 3, 6, 7);
}

inline Float4 CurveTable::ValuesIn(Int4 spans, Float4 movement) const
{
    const Reading reading = ReadingsIn(spans);
    Float4 run, pointMovement;
    PlacesIn(spans, run, pointMovement);
    const Float4 between = reading.before + (movement - reading.from) * reading.rise / run;
    const Int4 onPoint = (spans == 0) | (spans == kCurvePoints) | (pointMovement == movement);
    return onPoint ? reading.value : between;
}

inline void CurveTable::PairValuesIn(const CurveTable& other, Int4 spans, Float4 movement, Float4& values,
                                     Float4& otherValues) const
{
    const Reading mine = ReadingsIn(spans);
    const Reading theirs = other.ReadingsIn(spans);
    Float4 run, pointMovement;
    PlacesIn(spans, run, pointMovement);
    const Float4 offset = movement - mine.from;
    const Int4 onPoint = (spans == 0) | (spans == kCurvePoints) | (pointMovement == movement);
    values = onPoint ? mine.value : mine.before + offset * mine.rise / run;
    otherValues = onPoint ? theirs.value : theirs.before + offset * theirs.rise / run;
}

} // namespace engine
