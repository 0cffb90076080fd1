#pragma once

#include "run_state.h"

namespace engine {

// First step, SI input only: lengths, loads, unit weights and stresses of the input to ft, tons, lb/ft^3, lb/ft^2.
void ConvertInputToEnglish(RunState& run);

// Second step, SI input only, around the echo of one layer: BackToInputUnits divides the layer's soil values by
// their first-step factors so that the block shows them as read; AfterLayerEcho multiplies them again and
// converts the layer's rock strengths and socket lengths.
void BackToInputUnits(RunState& run, int layer);
void AfterLayerEcho(RunState& run, int layer);

// Third step, both unit systems: keeps EPILE as read in EPILEIN, then takes EPILE and EROCK to tons/ft^2.
void ConvertModuliToTsf(RunState& run);

} // namespace engine
