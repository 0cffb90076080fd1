#pragma once

#include "settlement_state.h"
#include "tz_points.h"
#include "tz_state.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

class RecordSink;

// "RESULT FROM TREND (AVERAGED) LINE", "... UPPER-BOUND LINE" or "... LOWER-BOUND LINE".
void WriteBoundLineHeading(RecordSink& sink, int32_t boundLine);

enum class TzDepthUnit {
    Inches, // depths in inches (SI metres) under the length label
    Feet,   // depths in feet (SI metres) under "FT." (" M.")
};

// The t-z table: heading, units, and per point its header (number, 10, depth) and ten rows of load transfer
// and movement, in psi and inches or kPa and metres.
void WriteTzTable(RecordSink& sink, std::span<const TzPoint> points, const TzUnitLabels& labels, bool si,
                  TzDepthUnit depthUnit);

// The q-w listing's heading: tip load and tip movement with their unit labels.
void WriteQwHeading(RecordSink& sink, const TzUnitLabels& labels);

// The ten rows of a q-w curve: tip load and tip movement (lb and in, or kN and m).
void WriteQwRows(RecordSink& sink, const Curve& curve, bool si);

// The curves of a t-z plot block: per point one header in `headerLayout` (number, 10, depth in ft or m), then ten
// free-format records of load transfer and movement (psi and in, or kPa and m).
void WriteTzPlotCurves(RecordSink& sink, std::span<const TzPoint> points, bool si, std::string_view headerLayout);

// A load-settlement point in the units of the tables: loads in tons or kN, movements in inches or metres.
SettlementPoint SettlementInReportUnits(float topLoadLb, float topMovementIn, float tipLoadLb, float tipMovementIn,
                                        bool si);

// The column headings and the rows of a load-settlement table.
void WriteSettlementTable(RecordSink& sink, const TzUnitLabels& labels, std::span<const SettlementPoint> rows);

} // namespace engine
