#pragma once

#include "run_state.h"

namespace engine {

// The capacity computation's value of pi.
inline constexpr float kPi = 3.142f;

// Geometry of the current case from its stem diameter run.cases.DIAM: stem area, perimeter, steel area, base
// diameter and area, bell height and underream volume, base-zone rows and the rounded bottom exclusion BSR.
void SetCaseGeometry(RunState& run);

} // namespace engine
