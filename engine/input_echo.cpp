#include "input_echo.h"

// The blocks of the input echo are written with the capacity computation; until then they write nothing.

namespace engine {

void WriteTitleEcho(RunState&) {}
void WriteLoadEcho(RunState&) {}
void WriteSafetyFactorEcho(RunState&) {}
void WriteSoilInformationHeading(RunState&) {}
void WriteLayerEcho(RunState&, int) {}
void WriteEstimateNote(RunState&) {}
void WriteShaftEcho(RunState&) {}
void WriteLengthVariationEcho(RunState&) {}
void WriteDesignChartEcho(RunState&) {}

} // namespace engine
