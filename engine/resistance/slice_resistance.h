#pragma once

#include "run_state.h"

namespace engine {

// Side and base resistance of the one-foot slice that run.slice describes (ILAY, dz, ZCUR, t and row set by the
// caller, the effective-stress table brought up to date with UpdateEffectiveStressTable after any change of the
// layers): the interpolated layer values, the effective stress, the unit side resistance f (tsf, after its caps;
// 0 when the slice takes no side resistance) and the base resistance QB (tons) of a base at the slice depth.
// A strong-rock slice turns the case's base into the rock socket (run.cases.ABASE, NBASEROWS). Writes the
// input error blocks and the clay warning of the slice.
void ComputeSliceResistance(RunState& run);

// True for the rock types 4 to 7.
bool IsRockType(int32_t type);

} // namespace engine
