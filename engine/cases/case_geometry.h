#pragma once

#include "run_state.h"

namespace engine {

// Geometry of the current case from its stem diameter run.cases.DIAM: stem area, perimeter, steel area, base
// diameter and area, bell height and underream volume, base-zone rows and the rounded bottom exclusion BSR.
void SetCaseGeometry(RunState& run);

} // namespace engine
