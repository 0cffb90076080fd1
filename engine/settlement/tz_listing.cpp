/*
 * Writes the t-z outputs: the bound-line headings, the t-z curve tables, the q-w heading and rows,
 * the plot curves and the load-settlement tables. The listing functions turn the model's inches,
 * pounds and psi into report values through the tz_units helpers, chosen by the si flag.
 * Settlement points are converted once into report units and then written without change.
 */
#include "tz_listing.h"

#include "list_directed.h"
#include "record_format.h"
#include "tz_units.h"

#include <stdexcept>
#include <string>

namespace engine {

void WriteBoundLineHeading(RecordSink& sink, int32_t boundLine)
{
    switch (boundLine) {
    case 1:
        WriteFormatted(sink, "( / / 8X 'RESULT FROM TREND (AVERAGED) LINE' )");
        return;
    case 2:
        WriteFormatted(sink, "( / / 8X 'RESULT FROM UPPER-BOUND LINE' )");
        return;
    case 3:
        WriteFormatted(sink, "( / / 8X 'RESULT FROM LOWER-BOUND LINE' )");
        return;
    default:
        throw std::invalid_argument("bound line " + std::to_string(boundLine) + " is not 1, 2 or 3");
    }
}

void WriteTzTable(RecordSink& sink, std::span<const TzPoint> points, const TzUnitLabels& labels, bool si,
                  TzDepthUnit depthUnit)
{
    const bool feet = depthUnit == TzDepthUnit::Feet;
    // Depths in feet take a fixed label, " M." in SI and "FT." otherwise; depths in inches take
    // the labels' length.
    const std::string depthLabel = feet ? (si ? " M." : "FT.") : labels.length;
    WriteFormatted(sink, "( / / 8X 'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ' 'TRANSFER   PILE MOVEMENT' )");
    WriteFormatted(sink, "( 11X 'NO.' 6X 'POINTS' 8X A3 14X A3 13X A3 / )",
                   {depthLabel, labels.pressure, labels.movement});
    int32_t number = 0;
    for (const TzPoint& point : points) {
        // Inch depths in non-SI runs are written as they stand; every other case goes through
        // ListingDepth.
        const float depth = feet || si ? ListingDepth(point.depth, si) : point.depth;
        // Curves are numbered from 1, each header giving the point count and followed by
        // kCurvePoints rows of transfer and movement.
        WriteFormatted(sink, "( 8X I5 I11 E16.4 )", {++number, kCurvePoints, depth});
        for (const CurvePoint& row : point.curve)
            WriteFormatted(sink, "( 40X E17.4 E16.4 )",
                           {ListingPressure(row.value, si), ListingMovement(row.movement, si)});
    }
}

void WriteQwHeading(RecordSink& sink, const TzUnitLabels& labels)
{
    WriteFormatted(sink, "( / 8X 'TIP   LOAD' 8X 'TIP MOVEMENT' / 12X A3 15X A3 / )", {labels.force, labels.movement});
}

void WriteQwRows(RecordSink& sink, const Curve& curve, bool si)
{
    for (const CurvePoint& point : curve)
        WriteFormatted(sink, "( E18.4 E19.4 )", {ListingForce(point.value, si), ListingMovement(point.movement, si)});
}

void WriteTzPlotCurves(RecordSink& sink, std::span<const TzPoint> points, bool si, std::string_view headerLayout)
{
    int32_t number = 0;
    for (const TzPoint& point : points) {
        // The caller supplies the header layout; the rows are written list-directed.
        WriteFormatted(sink, headerLayout, {++number, kCurvePoints, ListingDepth(point.depth, si)});
        for (const CurvePoint& row : point.curve)
            WriteListDirected(sink, {ListingPressure(row.value, si), ListingMovement(row.movement, si)});
    }
}

SettlementPoint SettlementInReportUnits(float topLoadLb, float topMovementIn, float tipLoadLb, float tipMovementIn,
                                        bool si)
{
    // Loads use the same conversion as the listings, while movements use SettlementMovement
    // instead of ListingMovement.
    return {ListingForce(topLoadLb, si), SettlementMovement(topMovementIn, si), ListingForce(tipLoadLb, si),
            SettlementMovement(tipMovementIn, si)};
}

void WriteSettlementTable(RecordSink& sink, const TzUnitLabels& labels, std::span<const SettlementPoint> rows)
{
    WriteFormatted(sink, "( / 8X 'TOP  LOAD     TOP MOVEMENT       TIP LOAD  ' 4X 'TIP  MOVEMENT' )");
    WriteFormatted(sink, "( 11X A3 13X A3 14X A3 12X A3 )",
                   {labels.force, labels.movement, labels.force, labels.movement});
    // Every row is written, one record each, after the two heading records.
    for (const SettlementPoint& row : rows)
        WriteFormatted(sink, "( E17.4 3E16.4 )", {row.topLoad, row.topMovement, row.tipLoad, row.tipMovement});
}

} // namespace engine
