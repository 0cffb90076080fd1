/*
 * Writes the soil parts of a layer block for one layer end: sand, clay and shale, decomposed rock,
 * and gravel. Each part writes its own parameter lines, then the shared tail of blow count, unit
 * weight, side limit and depth, then empty records. Values that EstimateSoilParameters estimated
 * carry its marker. BackToInputUnits has divided the soil values back, so they appear in the
 * input's units.
 */
#include "echo_lines.h"
#include "layer_echo_parts.h"
#include "record_format.h"

// Parts of the soil layer blocks: sand, clay and shale, decomposed rock, gravelly sand and gravel.

namespace engine {

namespace {

void WriteText(const LayerEnd& end, std::string_view text)
{
    WriteFormatted(end.Report(), "( 7X A )", {text});
}

// The marker defaults to empty, so lines for values that are never estimated can leave it out.
void WriteSoilLine(const LayerEnd& end, std::string_view label, float value, std::string_view marker = {})
{
    WriteParameterLine(end.Report(), label, value, kSoilLabelWidth, marker);
}

// Blow count, unit weight, side resistance limit and depth, the closing lines of every soil part.
void WriteSoilTail(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    WriteSoilLine(end, "BLOWS PER FOOT FROM STANDARD PENETRATION TEST", end.Of(l.SPTN[i]));
    WriteSoilLine(end, ByUnits(end.run, "SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M"), end.Of(l.GAMMA[i]));
    WriteSoilLine(end,
                  ByUnits(end.run, "MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M"),
                  end.Of(l.FMAX[i]));
    WriteSoilLine(end, ByUnits(end.run, "DEPTH, FT", "DEPTH, M"), end.Depth());
}

} // namespace

void WriteSandPart(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    // Method 1 shows SFPAR itself, where an estimated Ko is the unmarked 0.25 set by
    // EstimateSideCoefficient. Method 2 shows SFREP, the copy that receives a beta estimate along
    // with its marker. Any other method value writes no method line, only the friction angle and
    // the tail.
    switch (l.SFMETH[i]) {
    case 1:
        WriteText(end, "SIDE FRICTION PROCEDURE: Ko METHOD");
        WriteSoilLine(end, "LATERAL EARTH-PRESSURE COEFFICIENT - Ko", end.Of(l.SFPAR[i]));
        break;
    case 2:
        WriteText(end, "SIDE FRICTION PROCEDURE, BETA METHOD");
        WriteSoilLine(end, "SKIN FRICTION COEFFICIENT- BETA", end.Of(l.SFREP[i]), end.Marker(end.Markers().beta));
        break;
    case 3:
        WriteText(end, "SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD");
        WriteSoilLine(end, "PRECONSOLIDATION STRESS EXPONENT - M", end.Of(l.XMEXP[i]), end.Marker(end.Markers().m));
        break;
    default:
        break;
    }
    // At a sand end with a blow count, PHIC is the estimate from that blow count; under method 3
    // no angle is estimated.
    WriteSoilLine(end, "INTERNAL FRICTION ANGLE, DEG.", end.Of(l.PHIC[i]), end.Marker(end.Markers().phi));
    WriteSoilTail(end);
    WriteEmptyRecords(end.Report(), 1);
}

void WriteClayPart(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    // SFREP and XNCK are the reported copies that EstimateSoilParameters fills when it estimates
    // alpha or Nc.
    WriteSoilLine(end, "STRENGTH REDUCTION FACTOR-ALPHA", end.Of(l.SFREP[i]), end.Marker(end.Markers().alpha));
    WriteSoilLine(end, "END BEARING COEFFICIENT-Nc", end.Of(l.XNCK[i]), end.Marker(end.Markers().nc));
    WriteSoilLine(end, ByUnits(end.run, "UNDRAINED SHEAR STRENGTH, LB/SQ FT", "UNDRAINED SHEAR STRENGTH, KN/SQ M"),
                  end.Of(l.COHES[i]));
    WriteSoilTail(end);
    WriteEmptyRecords(end.Report(), 2);
}

void WriteDecomposedRockPart(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    WriteSoilLine(end, ByUnits(end.run, "ELASTIC MODULUS OF GRAVEL, LB/SQ IN", "ELASTIC MODULUS OF GRAVEL, KN/SQ M"),
                  end.Of(l.EROCK[i]));
    WriteSoilLine(end, "POISSION RATIO OF GRAVEL", end.Of(l.POISS[i]));
    WriteSoilTail(end);
    WriteEmptyRecords(end.Report(), 2);
}

void WriteGravelPart(const LayerEnd& end)
{
    WriteText(end, "SIDE FRICTION PROCEDURE, BETA METHOD");
    // Gravelly sand and gravel always take the Beta method. Their depth-based beta estimate sets
    // no marker, so kNoMarker is passed.
    WriteSoilLine(end, "SKIN FRICTION COEFFICIENT- BETA", end.Of(end.run.layers.SFPAR[end.layer]), kNoMarker);
    WriteSoilTail(end);
    WriteEmptyRecords(end.Report(), 2);
}

} // namespace engine
