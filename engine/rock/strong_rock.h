#pragma once

#include "run_state.h"

namespace engine {

// Strong rock (soil types 4 and 7): the load-settlement curve of a case whose tip lies in strong rock.
// The rock block is the run of layers of types 4 to 9 that ends in the tip layer run.cases.IDTIP; it acts as
// an elastic, then perfectly plastic socket, and the soil above it adds its side resistance. tipDepth is the
// case's own tip depth (ft), the depth the capacity pass records as ZLAY(IDTIP); stemDiameter the case's stem
// diameter (ft). Reads ZBOT, ITLAY, QSLAY, QBTIP, DRATIO, EPILE, EROCK, RQD, DSOCK; fills the first bound line
// (report units), sets DBASE to the socket diameter and ZLAY(1 .. IDTIP - 1) to the layer bottoms, and writes
// the report heading.
void ComputeStrongRockSettlement(RunState& run, float tipDepth, float stemDiameter);

} // namespace engine
