/*
 * Formats lines shared by the input echo: labelled values, blank records, and text or lengths
 * chosen by the unit system.
 */
#include "echo_lines.h"

#include "record_format.h"
#include "constants.h"

#include <string>

namespace engine {

void WriteParameterLine(RecordSink& out, std::string_view label, float value, int width, std::string_view marker)
{
    std::string padded(label);
    // Pads the label so that with "=" it fills `width`; "UNIT WEIGHT" at width 51 becomes 50
    // characters plus "=". A longer label is kept whole, with "=" appended.
    if (padded.size() + 1 < static_cast<size_t>(width))
        padded.resize(static_cast<size_t>(width) - 1, ' ');
    padded += '=';
    if (marker.empty())
        WriteFormatted(out, "( 7X A E10.3 )", {padded, value});
    else
        WriteFormatted(out, "( 7X A E10.3 A )", {padded, value, marker});
}

void WriteSettingLine(RecordSink& out, std::string_view label, float value, std::string_view unit)
{
    if (unit.empty())
        WriteFormatted(out, "( 6X A F9.3 )", {label, value});
    else
        WriteFormatted(out, "( 6X A F9.3 2X A )", {label, value, unit});
}

void WriteEmptyRecords(RecordSink& out, int count)
{
    for (int k = 0; k < count; ++k)
        out.WriteRecord("");
}

std::string_view ByUnits(const RunState& run, std::string_view english, std::string_view si)
{
    return run.input.IsSI() ? si : english;
}

float InputLength(const RunState& run, float feet)
{
    // For example, 32.808 ft echoes as 10.0 for an SI input.
    return run.input.IsSI() ? feet / kFeetPerMetre : feet;
}

} // namespace engine
