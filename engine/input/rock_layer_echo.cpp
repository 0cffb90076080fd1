/*
 * Writes the strong-rock and weak-rock parts of a layer block for one layer end, reading
 * run.layers at end.layer and labelling each line in the run's unit system. Both parts share the
 * compressive-strength line and a closing tail: modulus, RQD, depth, then two empty records. The
 * labels name the input's units, so these parts belong before AfterLayerEcho and
 * ConvertModuliToTsf scale QU, FCCON, SPACE, THICK, DSOCK and EROCK.
 */
#include "echo_lines.h"
#include "layer_echo_parts.h"

// Parts of the rock layer blocks: strong rock and weak rock. Rock values are shown as read.

namespace engine {

namespace {

void WriteRockLine(const LayerEnd& end, std::string_view label, float value)
{
    // Every rock line uses kRockLabelWidth for the label column and passes no estimate marker.
    WriteParameterLine(end.Report(), label, value, kRockLabelWidth);
}

void WriteRockStrength(const LayerEnd& end)
{
    WriteRockLine(end,
                  ByUnits(end.run, "UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT",
                          "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M"),
                  end.Of(end.run.layers.QU[end.layer]));
}

// Rock modulus, RQD and depth, the closing lines of every rock part.
void WriteRockTail(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    // The lb/sq in label holds only while EROCK has not yet passed the third conversion step,
    // which takes it to tons/ft^2.
    WriteRockLine(end,
                  ByUnits(end.run, "ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.",
                          "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M"),
                  end.Of(l.EROCK[i]));
    WriteRockLine(end, "ROCK QUALITY DESIGNATION (RQD) %", end.Of(l.RQD[i]));
    WriteRockLine(end, ByUnits(end.run, "DEPTH, FT", "DEPTH, M"), end.Depth());
    WriteEmptyRecords(end.Report(), 2);
}

} // namespace

void WriteStrongRockPart(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    WriteRockLine(end, ByUnits(end.run, "DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET,M"), end.Of(l.DSOCK[i]));
    WriteRockLine(end, ByUnits(end.run, "SPACING OF DISCONTINUITIES,FT", "SPACING OF DISCONTINUITIES,M"),
                  end.Of(l.SPACE[i]));
    WriteRockLine(end,
                  ByUnits(end.run, "THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT",
                          "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M"),
                  end.Of(l.THICK[i]));
    WriteRockStrength(end);
    WriteRockLine(end,
                  ByUnits(end.run, "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT",
                          "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M"),
                  end.Of(l.FCCON[i]));
    WriteRockTail(end);
}

void WriteWeakRockPart(const LayerEnd& end)
{
    const LayerState& l = end.run.layers;
    const int i = end.layer;
    // Weak rock shows slump and the interface friction angle DELTR instead of the discontinuity
    // and concrete-strength lines. DELTR has a single label because degrees are the same in both
    // unit systems.
    WriteRockLine(end, ByUnits(end.run, "DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET, M"), end.Of(l.DSOCK[i]));
    WriteRockLine(end, ByUnits(end.run, "SLUMP OF CONCRETE, IN", "SLUMP OF CONCRETE, M"), end.Of(l.SLUMP[i]));
    WriteRockLine(end, "ANGLE OF INTERFACE FRICTION, DEG.", end.Of(l.DELTR[i]));
    WriteRockStrength(end);
    WriteRockTail(end);
}

} // namespace engine
