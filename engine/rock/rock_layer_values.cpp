/*
 * These are per-layer rock values at a point: the fraction within a layer and the socket diameter.
 * A blank DSOCK end falls back to the stem diameter.
 */
#include "rock_layer_values.h"

namespace engine {

namespace {

constexpr float kBlankDiameter = 0.001f;

} // namespace

float LayerFraction(const LayerState& layers, int layer, float dz)
{
    // Thickness runs from the bottom of the layer above, so dz = 5 in a 10 ft layer gives t = 0.5.
    const float thickness = layers.ZBOT[layer] - layers.ZBOT[layer - 1];
    return thickness > 0.0f ? dz / thickness : 0.0f;
}

float SocketDiameterLine(float line, float stemDiameter)
{
    return line < kBlankDiameter ? stemDiameter : line;
}

float SocketDiameter(const RunState& run, int layer, float t, float stemDiameter)
{
    const TopBot& line = run.layers.DSOCK[layer];
    const float ratio = run.cases.DRATIO;
    if (line.top >= kBlankDiameter && line.bot >= kBlankDiameter)
        return AtFraction(line, t) * ratio;
    // If only one end is blank, that end takes the unscaled stem diameter while the other end is
    // scaled by DRATIO.
    const TopBot scaled{line.top < kBlankDiameter ? stemDiameter : line.top * ratio,
                        line.bot < kBlankDiameter ? stemDiameter : line.bot * ratio};
    return AtFraction(scaled, t);
}

} // namespace engine
