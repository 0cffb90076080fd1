/*
 * Builds the tip q-w curves by scaling one of two fixed normalised families, which share one row
 * of tip-movement ratios and hold one row of load ratios per bound line, by the tip diameter Db'
 * and the ultimate tip load Qmax, and reads tip loads back off a built curve. The clay curve can
 * stop the run instead of giving a curve: it is checked against the strength profile's last depth
 * and the run status first.
 */
#include "qw_curves.h"

#include "record_format.h"
#include "run_state.h"
#include "tz_profile.h"

namespace engine {
namespace {

// Movement ratios shared by both families; ScaleCurve multiplies them by the tip diameter, so with
// Db' = 36 in the fifth point lies at 0.025 x 36 = 0.9 in.
constexpr std::array<float, kCurvePoints> kTipMovements{0.0f,   0.005f, 0.01f, 0.015f, 0.025f,
                                                        0.03f, 0.04f,  0.05f, 0.07f,  0.1f};

constexpr NormalisedCurve kClayQw{
    kTipMovements,
    {{{0.0f, 0.395f, 0.56f, 0.7f, 0.865f, 0.9f, 0.95f, 0.97f, 0.98f, 0.991f},
      {0.0f, 0.59f, 0.75f, 0.86f, 0.96f, 0.98f, 0.995f, 0.995f, 0.994f, 0.992f},
      {0.0f, 0.2f, 0.37f, 0.54f, 0.77f, 0.82f, 0.9f, 0.94f, 0.97f, 0.99f}}}};

constexpr NormalisedCurve kSandQw{
    kTipMovements,
    {{{0.0f, 0.175f, 0.345f, 0.485f, 0.64f, 0.73f, 0.88f, 1.015f, 1.195f, 1.46f},
      {0.0f, 0.25f, 0.48f, 0.67f, 0.76f, 0.84f, 0.96f, 1.08f, 1.28f, 1.61f},
      {0.0f, 0.1f, 0.21f, 0.3f, 0.52f, 0.62f, 0.8f, 0.95f, 1.11f, 1.32f}}}};

} // namespace

Curve BuildSandQwCurve(float tipDiameterIn, float qmaxLb, int32_t boundLine)
{
    return ScaleCurve(kSandQw, tipDiameterIn, qmaxLb, boundLine);
}

std::optional<Curve> BuildClayQwCurve(RunState& run, const TzProfile& profile, float tipDepthIn,
                                      float tipDiameterIn, float qmaxLb, int32_t boundLine)
{
    // The depth check comes before the status check, so a tip below the profile writes the warning
    // and sets the status even when an earlier step already set one.
    if (tipDepthIn > profile.LastDepth()) {
        WriteFormatted({&run.files.report, &run.files.notes},
                       "( / 29X '**** WARNING ****' / 5X 'THE VALUE OF X =' E9.2 "
                       "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE' )",
                       {tipDepthIn});
        run.status = kStatusTipBelowProfile;
        return std::nullopt;
    }
    // A tip within the profile still gives no curve once any earlier step has left a positive
    // status.
    if (run.status > 0)
        return std::nullopt;
    return ScaleCurve(kClayQw, tipDiameterIn, qmaxLb, boundLine);
}

float TipLoadAt(const Curve& curve, float movement)
{
    // Starting at k = 1 always leaves a previous point; the first point at or past the movement
    // bounds the segment, e.g. between (0.18 in, 1000 lb) and (0.36 in, 2000 lb) a movement of
    // 0.27 in gives 1000 + 0.09 x 1000 / 0.18 = 1500 lb.
    for (std::size_t k = 1; k < curve.size(); ++k) {
        const CurvePoint& point = curve[k];
        if (point.movement >= movement) {
            const CurvePoint& before = curve[k - 1];
            return before.value + (movement - before.movement) * (point.value - before.value) /
                                      (point.movement - before.movement);
        }
    }
    // Past the last point the load follows the line through the origin and that point: last point
    // (3.6 in, 40000 lb) and movement 5.4 in give 60000 lb.
    const CurvePoint& last = curve.back();
    return last.value * movement / last.movement;
}

} // namespace engine
