#pragma once

#include "run_state.h"

namespace engine {

// Decomposed rock and gravel (soil type 5), a cohesionless intermediate geomaterial rated by its blow count.

// One slice of the capacity pass: the slice is run.slice.ILAY, run.slice.dz; reads run.slice.ZCUR and SIGV of
// the slice and the current run.input.DGH. Writes run.slice.SIGVH (unit side resistance, psf) and
// run.slice.QB (base resistance, tons).
void ComputeDecomposedRockResistance(RunState& run);

// The load-settlement curve of a case whose tip lies in decomposed rock (layer run.cases.IDTIP), at the case's
// own shaft length (ft) and stem diameter (ft): a closed-form elastic line up to full side resistance, then a
// plastic branch to the ultimate capacity; 15 points in the first bound line, in report units, after the
// report heading. Reads QSLAY(IDTIP), and ZCUR and SIGV as the capacity pass left them.
void ComputeDecomposedRockSettlement(RunState& run, float shaftLength, float stemDiameter);

} // namespace engine
