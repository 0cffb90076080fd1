/*
 * Gives the discontinuity factor of a strong-rock socket base from the spacing and thickness of
 * the discontinuities at a fraction of the layer.
 */
#include "strong_rock_socket.h"

#include "rock_layer_values.h"
#include "rock_notes.h"

#include <cmath>

namespace engine {

namespace {

// The method is published for spacings of 0.05 to 2 socket diameters.
constexpr float kLargestSpacingRatio = 2.0f;

} // namespace

float StrongRockDiscontinuityFactor(RunState& run, int layer, float t, float Ds)
{
    const float spacing = AtFraction(run.layers.SPACE[layer], t);
    const float thickness = AtFraction(run.layers.THICK[layer], t);
    // Zero, negative and NaN spacing all fail this test, so no division below sees them.
    if (!(spacing > 0.0f)) {
        NoteRockInputGap(run, layer, RockInputGap::StrongRockSpacing);
        return 0.0f;
    }
    float ratio = spacing / Ds;
    if (ratio > kLargestSpacingRatio) {
        ratio = kLargestSpacingRatio;
        NoteStrongRockSpacingBeyondRange(run, layer, kLargestSpacingRatio);
    }
    // Spacing 1 ft, thickness 0.01 ft, Ds 2 ft: (3 + 0.5) / (10 sqrt(4)) = 0.175.
    return (3.0f + ratio) / (10.0f * std::sqrt(1.0f + 300.0f * thickness / spacing));
}

} // namespace engine
