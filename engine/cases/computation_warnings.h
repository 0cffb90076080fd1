#pragma once

#include "run_state.h"

namespace engine {

// Warnings, error blocks and notes of the capacity computation, each to its own destinations.

// Run notes: the profile gives no full base zone of two base diameters below the shaft.
void WriteNoBaseZoneWarning(RunState& run);
// Run notes: a sand slice without a blow count and without a friction angle.
void WriteSandInputError(RunState& run);
// Run notes: a unit weight below 50 pcf.
void WriteUnitWeightError(RunState& run);
// Report: clay side resistance taken from the blow count.
void WriteClayBlowCountWarning(RunState& run);
// Console, run notes and report: the profile ended before the design load was carried.
void WriteNeedAnotherSoilLayer(RunState& run);
// Console, run notes and report: the rows ran out before the proposed shaft length.
void WriteMissingDepthNote(RunState& run);
// Run notes and report: the profile is deeper than the depth rows reach.
void WriteProfileCutNote(RunState& run);
// Report: the deepest layer is shale of low strength.
void WriteLowStrengthRockNote(RunState& run);

} // namespace engine
