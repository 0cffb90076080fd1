#pragma once

#include "run_state.h"

namespace engine {

// Weak rock (soil type 6), a socket in a cohesive intermediate geomaterial.

// One slice of the capacity pass: the slice is run.slice.ILAY, run.slice.dz (ft below the top of its layer);
// the shaft length is the current run.input.DGH. Adds the slice's intact modulus to the case's mean, writes
// run.slice.SIGVH (unit side resistance, psf) and run.slice.QB (base resistance, tons), and writes the
// range warnings to the run notes and, once per kind and case, to "ROCKMSG.DAT".
void ComputeWeakRockSideResistance(RunState& run);

// The load-settlement curve of a case whose tip lies in weak rock (layer run.cases.IDTIP), at the case's own
// shaft length (ft) and stem diameter (ft): 15 points of head load and head movement in the first bound line,
// in report units, after the report heading. Reads QSLAY(IDTIP) and run.rock.QSw of the case.
void ComputeWeakRockSettlement(RunState& run, float shaftLength, float stemDiameter);

} // namespace engine
