#pragma once

#include "run_state.h"

namespace engine {

// Inputs a rock method cannot do without. The method takes the resistance the value controls as zero (or
// draws no curve) and notes the layer and the value in the run notes, once per layer and case.
enum class RockInputGap {
    WeakRockStrength,       // QU of a weak-rock layer
    WeakRockModulus,        // EROCK of a weak-rock layer
    WeakRockModulusInMean,  // EROCK of a weak-rock layer below one that has it: it enters the mean as zero
    WeakRockInterfaceAngle, // DELTR of a smooth weak-rock socket
    StrongRockModulus,      // EROCK of the strong-rock block
    StrongRockSpacing,      // SPACE of a strong-rock socket
    DecomposedBlowCount,    // SPTN of a decomposed-rock layer
    DecomposedUnitWeight,   // GAMMA of a decomposed-rock layer
    DecomposedStress,       // no vertical effective stress at a decomposed-rock point
    DecomposedModulus,      // neither EROCK nor both SPTN lines at a decomposed-rock tip
    DecomposedElasticRange, // the elastic solution has no result for the tip's geometry
    ShaftModulus,           // EPILE of the shaft
};

// Writes the note for layer entry `layer` (2..NLAYER) unless it was written in this case already.
void NoteRockInputGap(RunState& run, int layer, RockInputGap gap);

// A strong-rock layer whose discontinuity spacing exceeds `largestRatio` socket diameters, which its base
// resistance takes instead: notes the layer, the larger of its spacings as entered and the ratio, once per layer
// and case.
void NoteStrongRockSpacingBeyondRange(RunState& run, int layer, float largestRatio);

} // namespace engine
