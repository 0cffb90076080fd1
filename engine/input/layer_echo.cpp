/*
 * WriteLayerEcho writes the heading, then the top and the bottom part through WritePart. WritePart
 * picks the writer for the layer's ITYPE and hands it a LayerEnd whose flag selects the top or the
 * bottom values. LRFD runs add the resistance factors, and gravelly sand and gravel add the
 * blow-count warnings last. The layer number shown is the entry minus one, since entry 1 is the
 * ground surface.
 */
#include "echo_lines.h"
#include "input_echo.h"
#include "layer_echo_parts.h"
#include "record_format.h"

// The block of one layer in the soil information: heading, top part, bottom part, LRFD factors and the
// blow-count warnings of gravelly sand and gravel.

namespace engine {

namespace {

// The two strong-rock codes share one name. Any code not listed gives an empty name, so the
// heading ends after the number.
const char* TypeName(int32_t type)
{
    switch (type) {
    case kSand: return "----SAND";
    case kClay: return "----CLAY";
    case kShale: return "----CLAY SHALE";
    case kStrongRock:
    case kStrongRockBoth: return "----STRONG ROCK";
    case kDecomposedRock: return "----DECOMPOSED ROCK";
    case kWeakRock: return "----WEAK ROCK";
    case kGravellySand: return "----GRAVELLEY SAND";
    case kGravel: return "----GRAVEL";
    default: return "";
    }
}

void WriteHeading(RunState& run, int layer)
{
    const int32_t type = run.layers.ITYPE[layer];
    const int number = layer - 1;
    // For rock, gravelly sand and gravel the label starts one column earlier and the number field
    // is one wider. Since 5 + 8 + 2 = 15 = 4 + 8 + 3, the type name starts in the same column
    // either way.
    if (type == kSand || type == kClay || type == kShale)
        WriteFormatted(run.files.report, "( 5X 'LAYER NO' I2 A )", {number, TypeName(type)});
    else
        WriteFormatted(run.files.report, "( 4X 'LAYER NO' I3 A )", {number, TypeName(type)});
}

void WritePart(const LayerEnd& end)
{
    switch (end.run.layers.ITYPE[end.layer]) {
    case kSand: WriteSandPart(end); break;
    case kClay:
    case kShale: WriteClayPart(end); break;
    case kStrongRock:
    case kStrongRockBoth: WriteStrongRockPart(end); break;
    case kDecomposedRock: WriteDecomposedRockPart(end); break;
    case kWeakRock: WriteWeakRockPart(end); break;
    case kGravellySand:
    case kGravel: WriteGravelPart(end); break;
    // Any other code writes no part.
    default: break;
    }
}

void WriteLrfdFactors(RunState& run, int layer)
{
    RecordFile& report = run.files.report;
    // The factors are single values per layer, shown once after both parts rather than at each
    // end.
    WriteParameterLine(report, "LRFD RESISTANCE FACTOR (SIDE FRICTION)", run.layers.RFSIDE[layer], kSoilLabelWidth);
    WriteParameterLine(report, "LRFD RESISTANCE FACTOR (TIP RESISTANCE)", run.layers.RFTIP[layer], kSoilLabelWidth);
    WriteEmptyRecords(report, 2);
}

// Gravelly sand and gravel: the criteria hold for blow counts from 26 to 50.
void WriteBlowCountWarnings(RunState& run, int layer)
{
    RecordFile& report = run.files.report;
    const TopBot& n = run.layers.SPTN[layer];
    auto writeBlowCounts = [&] {
        WriteFormatted(report,
                       "( 7X '             BLOWS PER FOOT IS = ' F8.2 ' AT TOP' / "
                       "7X '             BLOWS PER FOOT IS = ' F8.2 ' AT BOTTOM' )",
                       {n.top, n.bot});
    };
    // Either end above 50 triggers the tip-resistance warning; a count of exactly 50 does not.
    if (n.top > 50.0f || n.bot > 50.0f) {
        WriteFormatted(report, "( 7X '                     WARNING MESSAGE                ' / 7X 59('-') )");
        writeBlowCounts();
        WriteFormatted(report, "( 7X 'UNIT TIP RESISTANCE IS LIMITED TO 30 TSF' ' IF SPT-N IS OVER 50' / "
                               "7X 'LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE.' / / )");
    }
    // Either end at 25 or below triggers this warning independently of the one above. A top of 60
    // and a bottom of 20 therefore write both blocks.
    if (n.top <= 25.0f || n.bot <= 25.0f) {
        WriteFormatted(report, "( / 7X '*****************WARNING*********************' )");
        writeBlowCounts();
        WriteFormatted(report, "( 7X 'Blow counts should be greater than 25 for this criterion.' / "
                               "7X 'Select other soil criteria and do not use this output data.' )");
    }
}

} // namespace

void WriteLayerEcho(RunState& run, int layer)
{
    RecordFile& report = run.files.report;
    WriteHeading(run, layer);
    WriteFormatted(report, "( / 7X 'AT THE TOP' / )");
    WritePart(LayerEnd{run, layer, true});
    WriteFormatted(report, "( 7X 'AT THE BOTTOM' / )");
    WritePart(LayerEnd{run, layer, false});
    if (run.input.NLRFD == 1)
        WriteLrfdFactors(run, layer);
    const int32_t type = run.layers.ITYPE[layer];
    if (type == kGravellySand || type == kGravel)
        WriteBlowCountWarnings(run, layer);
}

} // namespace engine
