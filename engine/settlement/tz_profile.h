#pragma once

#include "layer_array.h"

#include <array>
#include <cstdint>

namespace engine {

struct RunState;
struct DepthTable;

// One layer of the t-z model: depths in inches, the unit side resistance (psi) of its first and last slice.
struct ModelLayer {
    float top = 0.0f;
    float bottom = 0.0f;
    int32_t type = 0;
    float topPsi = 0.0f;
    float bottomPsi = 0.0f;
};

// The soil profile as the t-z method models it, top layer first. Its strength curve is the points
// (top, topPsi), (bottom, bottomPsi) of every layer in turn.
struct TzProfile {
    std::array<ModelLayer, kMaxLayers> layers{};
    int32_t count = 0;

    const ModelLayer& Deepest() const { return layers[static_cast<std::size_t>(count - 1)]; }
    float LastDepth() const { return Deepest().bottom; }
};

// Builds the model layers of the current case from the per-layer results of its first pass. A layer keeps the
// depths of its first and last slice; a layer wholly above the ignored top keeps its input depths (and no side
// resistance); a layer without a slice below the ignored top is merged into the layer above. A layer thinner
// than 1.0E-12 in becomes 0.1 in thick; then every layer's top is the bottom of the layer above.
TzProfile BuildTzProfile(const RunState& run);

// The strength curve at a depth (in): linear between the two points round it; within 0.1 in below the last point
// extrapolated on the last two. Deeper: the strength-curve warning in the report, status 2, and 0.
float InterpolateStrengthCurve(RunState& run, const TzProfile& profile, float depthIn);

// The depth the strength curve reaches past: the deepest of its points after the first. A depth above it is
// read between two points, with no warning.
float StrengthCurveReach(const TzProfile& profile);

// The ultimate unit side resistance (psi) of a t-z point: the depth table's value, the strength curve's for the
// last point. Every point is checked against the strength curve, which warns and sets status 2 beyond it; a
// point above the curve's reach (StrengthCurveReach) passes without reading it.
float PointSideResistance(RunState& run, const TzProfile& profile, float reach, const DepthTable& table,
                          float depthIn, bool last);

} // namespace engine
