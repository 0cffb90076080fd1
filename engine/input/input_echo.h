#pragma once

#include "run_state.h"

namespace engine {

// The report's echo of the input, one function per block, called by the input stage at the points where each
// block is written. Values shown are those of the input's unit system. The layer blocks are in layer_echo.cpp,
// the shaft, length-variation and design-chart blocks in shaft_echo.cpp.

// Title block of the report; title and note of the t-z report. Right after line 1 is read.
void WriteTitleEcho(RunState& run);
// Loads, uplift reduction, number of layers and water table, with the values as read. After the optional lines.
void WriteLoadEcho(RunState& run);
// Factor-of-safety block. After the estimates.
void WriteSafetyFactorEcho(RunState& run);
// "SOIL INFORMATION" heading, before the first layer block.
void WriteSoilInformationHeading(RunState& run);
// Block of layer entry `layer` (2..NLAYER). In an SI run the layer's soil values are back in SI units while
// it is written (the second conversion step wraps this call).
void WriteLayerEcho(RunState& run, int layer);
// Estimate note, after the last layer block.
void WriteEstimateNote(RunState& run);
// Input drilled-shaft information.
void WriteShaftEcho(RunState& run);
// Length-variation settings.
void WriteLengthVariationEcho(RunState& run);
// Design-chart settings and settlements.
void WriteDesignChartEcho(RunState& run);

} // namespace engine
