#pragma once

#include "record_sink.h"
#include "run_state.h"

#include <string_view>

namespace engine {

// Record layouts shared by the blocks of the input echo.

// Label widths of the soil information's parameter lines: soil blocks and rock blocks.
inline constexpr int kSoilLabelWidth = 51;
inline constexpr int kRockLabelWidth = 52;

// A parameter line of the soil information: 7 blanks, the label padded with blanks to `width` characters of
// which the last is "=", the value in E10.3, then the 5-character marker when one is given.
void WriteParameterLine(RecordSink& out, std::string_view label, float value, int width,
                        std::string_view marker = {});

// A line of the shaft and length settings: 6 blanks, the 27-character label, the value in F9.3, then 2 blanks
// and the unit when one is given.
void WriteSettingLine(RecordSink& out, std::string_view label, float value, std::string_view unit = {});

// Writes `count` empty records.
void WriteEmptyRecords(RecordSink& out, int count);

// The English or the SI text, by the run's unit system.
std::string_view ByUnits(const RunState& run, std::string_view english, std::string_view si);

// A length of the run in the input's units: ft as computed, or divided back to m for an SI input.
float InputLength(const RunState& run, float feet);

} // namespace engine
