#pragma once

#include "tz_curves.h"

#include <cstdint>
#include <optional>

namespace engine {

struct RunState;
struct TzProfile;

// Tip q-w curves: movements are fractions of the tip diameter Db' (the larger of the base and the stem
// diameter, in), loads fractions of the ultimate tip load Qmax (lb).
Curve BuildSandQwCurve(float tipDiameterIn, float qmaxLb, int32_t boundLine);

// The clay q-w curve, after the tip-depth check: a tip deeper than the bottom of the deepest layer warns in the
// report and the run notes, sets the status to 4 and gives no curve; so does a status already positive.
std::optional<Curve> BuildClayQwCurve(RunState& run, const TzProfile& profile, float tipDepthIn,
                                      float tipDiameterIn, float qmaxLb, int32_t boundLine);

// The tip load at a tip movement: linear between the curve's points; beyond the last point it grows in
// proportion to the movement.
float TipLoadAt(const Curve& curve, float movement);

} // namespace engine
