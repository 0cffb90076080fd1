#pragma once

#include "layer_interpolation.h"
#include "run_state.h"

namespace engine {

// The interpolation fraction of a point dz below the top of a layer: dz / (ZBOT(i) - ZBOT(i - 1));
// 0 for a layer without thickness.
float LayerFraction(const LayerState& layers, int layer, float dz);

// The socket diameter of a rock layer at the fraction t, ft: DSOCK scaled by the case's diameter ratio DRATIO.
// A blank line (below 0.001 ft) stands for the case's stem diameter, so a socket left blank follows the stem
// for every diameter of the run.
float SocketDiameter(const RunState& run, int layer, float t, float stemDiameter);

// A socket-diameter line taken as it stands (no DRATIO), or the stem diameter when it is blank.
float SocketDiameterLine(float line, float stemDiameter);

} // namespace engine
