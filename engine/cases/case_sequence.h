#pragma once

#include "input_state.h"

#include <cstdint>

namespace engine {

// Where the case loops stand: the stem diameter and the shaft length of a case with their counters.
struct CasePosition {
    float DIAM = 0.0f;
    float DGH = 0.0f;
    int32_t ICASE = 1;
    int32_t IDIAM = 1;
};

// The first case: the smallest diameter at the input length `DGH0`.
CasePosition FirstCase(const InputState& in, float DGH0);

// True when the position lies past the loops' limits (100 lengths; 20 diameters per length in design-chart runs):
// the loops end there without analysing it.
bool BeyondLimits(const InputState& in, const CasePosition& position);

// True when another diameter follows at the same length.
bool AnotherDiameter(const InputState& in, const CasePosition& position);

// True when no further diameter of the position's length is analysed: none follows, or the next one lies past
// the loops' limits (which end the loops there).
bool LastDiameterOfLength(const InputState& in, const CasePosition& position);

// Moves to the next case with the loops' own arithmetic; false when the loops end.
bool StepToNextCase(const InputState& in, CasePosition& position);

// True when the case gets a block in the plot data file: every case of a length-variation run or of a run
// without design charts; in design-chart runs the cases at the input length.
bool IsPlottedCase(const InputState& in, float DGH0, const CasePosition& position);

// What the loops will run, counted before the first case by walking them.
struct CaseCounts {
    int32_t plotted = 0;            // case blocks of the plot data file
    int32_t diametersPerLength = 0; // diameters of the first length
    int32_t lengths = 0;            // length counters reached
};

CaseCounts CountCases(const InputState& in, float DGH0);

} // namespace engine
