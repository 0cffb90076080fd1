#include "decomposed_rock.h"

#include "constants.h"
#include "rock_curve.h"
#include "rock_layer_values.h"
#include "rock_notes.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kWaterUnitWeight = 62.4f;       // pcf

// The point of a type-5 layer the routines work at.
struct DecomposedPoint {
    float t = 0.0f;               // interpolation fraction in the layer
    float blowCount = 0.0f;       // N
    float socketDiameter = 0.0f;  // Ds, ft
    float stress = 0.0f;          // vertical effective stress, psf
};

// Vertical effective stress at the middle of layer i: the layers above at their mean unit weight, half of
// layer i, less the water pressure at the middle.
float StressAtLayerMiddle(const RunState& run, int i)
{
    const LayerState& layers = run.layers;
    float total = 0.0f;
    for (int k = 1; k <= i - 1; ++k)
        total += 0.5f * (layers.GAMMA[k].top + layers.GAMMA[k].bot) * (layers.ZBOT[k] - layers.ZTOP[k]);
    total += 0.25f * (layers.GAMMA[i].top + layers.GAMMA[i].bot) * (layers.ZBOT[i] - layers.ZTOP[i]);
    const float middle = (layers.ZTOP[i] + layers.ZBOT[i]) / 2.0f;
    const float water = middle >= run.input.WTD ? kWaterUnitWeight * (middle - run.input.WTD) : 0.0f;
    return total - water;
}

// Values at a point dz below the top of layer i, for a shaft of the given length: near and above the shaft
// tip (the tip within two socket diameters below zcur) the stress is the capacity pass's stress sigv at zcur.
DecomposedPoint PointOf(const RunState& run, int i, float dz, float shaftLength, float stemDiameter, float zcur,
                        float sigv)
{
    DecomposedPoint point;
    point.t = LayerFraction(run.layers, i, dz);
    point.blowCount = AtFraction(run.layers.SPTN[i], point.t);
    point.socketDiameter = SocketDiameter(run, i, point.t, stemDiameter);
    point.stress = StressAtLayerMiddle(run, i);
    if (shaftLength + 2.0f * point.socketDiameter > zcur)
        point.stress = sigv;
    return point;
}

// Checks that the point has a blow count and an effective stress; notes what it lacks.
bool HasStrength(RunState& run, int i, const DecomposedPoint& point)
{
    if (!(point.stress > 0.0f)) {
        const TopBot& gamma = run.layers.GAMMA[i];
        NoteRockInputGap(run, i, gamma.top > 0.0f && gamma.bot > 0.0f ? RockInputGap::DecomposedStress
                                                                      : RockInputGap::DecomposedUnitWeight);
        return false;
    }
    if (!(point.blowCount > 0.0f)) {
        NoteRockInputGap(run, i, RockInputGap::DecomposedBlowCount);
        return false;
    }
    return true;
}

// Unit base resistance, psf: 2.1459 sigma' (0.2 pa N / sigma')^0.8.
float UnitBaseResistance(const DecomposedPoint& point)
{
    return 2.1459f * point.stress * std::pow(423.14f * point.blowCount / point.stress, 0.8f);
}

} // namespace

void ComputeDecomposedRockResistance(RunState& run)
{
    const int i = run.slice.ILAY;
    const DecomposedPoint point =
        PointOf(run, i, run.slice.dz, run.input.DGH, run.cases.DIAM, run.slice.ZCUR, run.slice.SIGV);
    run.slice.SIGVH = 0.0f;
    run.slice.QB = 0.0f;
    if (!HasStrength(run, i, point))
        return;
    const float N = point.blowCount;
    const float sigma = point.stress;
    const float phi = std::atan(std::pow(N / (12.2f + 20.3f * sigma / kRockAtmosphericPressurePsf), 0.34f));
    const float sinPhi = std::sin(phi);
    const float K0 = (1.0f - sinPhi) * std::pow(423.14f * N / sigma, sinPhi);
    run.slice.SIGVH = K0 * std::tan(0.75f * phi) * sigma;
    const float D = point.socketDiameter;
    run.slice.QB = kQuarterPi * D * D * UnitBaseResistance(point) / kPoundsPerTon;
}

void ComputeDecomposedRockSettlement(RunState& run, float shaftLength, float stemDiameter)
{
    const int i = run.cases.IDTIP;
    const LayerState& layers = run.layers;
    SetLayerDepthsAboveTip(run);
    RockCurve& curve = FirstBoundLine(run);
    curve = RockCurve{};
    WriteLoadSettlementHeading(run);

    const DecomposedPoint point =
        PointOf(run, i, shaftLength - layers.ZTOP[i], shaftLength, stemDiameter, run.slice.ZCUR, run.slice.SIGV);
    const float D = point.socketDiameter;
    float L = shaftLength - layers.ZTOP[i - 1];
    if (L < 0.0001f)
        L = layers.ZBOT[i];
    const float s = L / D;

    // Modulus at the tip and its ratio rho of the layer's mean to the tip's value.
    const TopBot& modulus = layers.EROCK[i];
    const TopBot& blows = layers.SPTN[i];
    float E = 0.0f;
    float rho = 0.0f;
    if (modulus.bot > 0.001f) {
        E = 2000.0f * modulus.bot;
        rho = 0.5f * (modulus.top + modulus.bot) / modulus.bot;
    } else if (point.blowCount > 0.0f && blows.top > 0.0f && blows.bot > 0.0f) {
        E = 46545.4f * std::pow(point.blowCount, 0.82f);
        rho = blows.top / blows.bot;
    } else {
        NoteRockInputGap(run, i, RockInputGap::DecomposedModulus);
        return;
    }
    const float Ec = run.input.EPILE;
    if (!(Ec > 0.0f)) {
        NoteRockInputGap(run, i, RockInputGap::ShaftModulus);
        return;
    }

    // Elastic solution for a compressible shaft in a layer whose modulus grows with depth.
    const float sideLoad = kPoundsPerTon * run.layerResults.QSLAY[i];
    const float lambda = 5200.0f * Ec / E;
    const float zeta = std::log(2.0f * s * (2.5f * (1.5f * rho - 0.25f) + 0.25f));
    const float muL = 2.0f * s * std::sqrt(2.0f / (zeta * lambda));
    const float A = 12.5664f * rho * s * std::tanh(muL) / (zeta * muL);
    const float B = 8.0f * s * std::tanh(muL) / (4.7124f * lambda * muL);
    const float R = 5.6f * (1.0f + B) / (A + 26.666666f);
    const float share = 1.0f - R / (2.1f * std::cosh(muL));
    if (!(zeta > 0.0f) || !std::isfinite(R) || !(share > 0.0f)) {
        NoteRockInputGap(run, i, RockInputGap::DecomposedElasticRange);
        return;
    }
    float Pt = sideLoad / share;

    // Plastic branch up to the ultimate capacity; the elastic line ends there at the latest.
    const float baseLoad = HasStrength(run, i, point) ? kQuarterPi * D * D * UnitBaseResistance(point) : 0.0f;
    const float QU = sideLoad + baseLoad;
    if (Pt > QU)
        Pt = QU;
    const float wt = R * Pt / (E * D);
    const float dw = 0.84f * (QU - Pt) / (D * 0.4f * E);

    for (int k = 1; k <= 10; ++k)
        curve[static_cast<std::size_t>(k - 1)] = {static_cast<float>(k) * Pt / 10.0f / kPoundsPerTon,
                                                  static_cast<float>(k) * wt / 10.0f, 0.0f, 0.0f};
    for (int m = 1; m <= 4; ++m)
        curve[static_cast<std::size_t>(m + 9)] = {(Pt + static_cast<float>(m) * (QU - Pt) / 4.0f) / kPoundsPerTon,
                                                  wt + static_cast<float>(m) * dw / 4.0f, 0.0f, 0.0f};
    curve[14] = {curve[13].topLoad, 1.2f * (wt + dw), 0.0f, 0.0f};
    ConvertRockCurveToReportUnits(run, false);
}

} // namespace engine
