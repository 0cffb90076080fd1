/*
 * Computes the side and base resistance of one one-foot slice of the layer s.ILAY.
 * ComputeSliceResistance interpolates the layer inputs at fraction t and sets the rock strength
 * and socket for rock types. It then reads the effective stress from the table, which must already
 * be current, and forms the horizontal stress SIGVH, which special types may replace. From these
 * it derives the unit side resistance f and the base resistance QB into run.slice. Strong rock
 * also overwrites the case's ABASE and NBASEROWS, and decomposed or weak rock with METHOD 1
 * overwrites DGH.
 */
#include "slice_resistance.h"

#include "bearing_factor.h"
#include "computation_warnings.h"
#include "constants.h"
#include "decomposed_rock.h"
#include "effective_stress.h"
#include "friction_angle.h"
#include "last_guard.h"
#include "layer_interpolation.h"
#include "rock_layer_values.h"
#include "sand_tip.h"
#include "side_coefficients.h"
#include "strong_rock_socket.h"
#include "weak_rock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kWaterUnitWeight = 62.4f;
constexpr float kStrongSocketPsf = 40320.0f;   // 280 psi
constexpr float kEndBearingRockPsf = 144000.0f; // 1000 psi

float TanDegrees(float degrees)
{
    return std::tan(degrees * kRadiansPerDegree);
}

bool IsClayOrShale(int32_t type)
{
    return type == kClay || type == kShale;
}

// Side coefficient of a layer whose coefficient was estimated, recomputed at the slice depth.
float EstimatedSideCoefficient(const RunState& run, int32_t type, float z)
{
    const SliceState& s = run.slice;
    if (type == kSand && run.layers.SFMETH[s.ILAY] == 2)
        return SandBeta(z, s.N);
    if (type == kGravellySand)
        return GravellySandBeta(z);
    if (type == kGravel)
        return GravelBeta(z);
    // Any other layer, including sand not using method 2, keeps its interpolated coefficient, held
    // between 0.25 and 1.2.
    return std::max(std::min(s.SFCOEF, 1.2f), 0.25f);
}

// Interpolated layer values of the slice, with the input error blocks.
void InterpolateLayerValues(RunState& run, int32_t type)
{
    SliceState& s = run.slice;
    const LayerState& layers = run.layers;
    const int i = s.ILAY;
    const float t = s.t;

    s.N = AtFractionNotBelowZero(layers.SPTN[i], t);
    s.SFCOEF = AtFraction(layers.SFPAR[i], t);
    // Where SFEST marks the coefficient as estimated, it is recomputed at this slice's depth; for
    // sand this uses s.N, set just above.
    if (run.estimates.SFEST[i] == 1)
        s.SFCOEF = EstimatedSideCoefficient(run, type, s.ZCUR);

    s.FMAXZ = AtFraction(layers.FMAX[i], t) / kPoundsPerTon;
    s.QMAXZ = AtFraction(layers.QMAX[i], t) / kPoundsPerTon;
    s.phi = AtFraction(layers.PHI[i], t);
    s.delta = 0.0f;
    if (type == kSand) {
        s.delta = AtFraction(layers.DELTA[i], t);
        // A sand wall friction angle of zero falls back to the friction angle.
        if (s.delta == 0.0f)
            s.delta = s.phi;
    }
    s.c = AtFractionNotBelowZero(layers.COHES[i], t);
    s.gamma = AtFraction(layers.GAMMA[i], t);

    s.XNCZ = 0.0f;
    if (type == kSand) {
        if (s.N < 0.001f && s.phi * kRadiansPerDegree < 0.001f)
            WriteSandInputError(run);
    } else {
        // The bearing factor is interpolated only when both its top and bottom values are given.
        if (layers.XNC[i].top > 1.0e-5f && layers.XNC[i].bot > 1.0e-5f)
            s.XNCZ = AtFraction(layers.XNC[i], t);
        if (run.estimates.NCFLAG == 1 && IsClayOrShale(type)) {
            const float dbase = run.cases.DBASE;
            // The ratio is the shaft length (row) over the base diameter; without a base diameter,
            // the ratio 3 selects the unreduced factor.
            const float ratio = dbase > 0.0f ? static_cast<float>(s.row) / dbase : 3.0f;
            s.XNCZ = ClayBearingFactor(s.c, ratio);
        }
    }
    if ((type == kSand || type == kClay || type == kShale || type == kDecomposedRock) && s.gamma < 50.0f)
        WriteUnitWeightError(run);
}

// Rock strength, socket diameter and side coefficient of a rock slice (types 4 to 7).
void SetRockValues(RunState& run, int32_t type)
{
    SliceState& s = run.slice;
    const int i = s.ILAY;
    // The weaker of the two rock strength inputs governs.
    const float strength = std::min(AtFraction(run.layers.QU[i], s.t), AtFraction(run.layers.FCCON[i], s.t));
    s.Ds = SocketDiameter(run, i, s.t, run.cases.DIAM);
    if (strength > kStrongSocketPsf) {
        // Above 280 psi the side term is sqrt(strength in psi) converted back to psf; e.g. 57600
        // psf is 400 psi, whose square root 20 gives 2880, with coefficient 2.5.
        s.c = kSquareInchesPerSquareFoot * std::sqrt(strength / kSquareInchesPerSquareFoot);
        s.SFCOEF = 2.5f;
    } else {
        s.c = strength;
        s.SFCOEF = 0.15f;
    }
    // With KCYCL 1, strong rock above 1000 psi gets no cohesive side term.
    if (type == kStrongRock && run.input.KCYCL == 1 && strength > kEndBearingRockPsf)
        s.c = 0.0f;
    run.rock.lastSocketStrengthPsi = strength / kSquareInchesPerSquareFoot;
}

// Decomposed rock (5) and weak rock (6) compute their own unit side resistance (SIGVH, psf) and QB.
void ComputeOwnRockResistance(RunState& run, int32_t type)
{
    if (type == kDecomposedRock)
        ComputeDecomposedRockResistance(run);
    else
        ComputeWeakRockSideResistance(run);
}

void ApplySpecialTypes(RunState& run, int32_t type)
{
    SliceState& s = run.slice;
    if (type == kDecomposedRock || type == kWeakRock) {
        const int i = s.ILAY;
        // Written into the input on purpose: with a design load given, the shaft length becomes the middle of
        // this rock layer below the ignored top portion.
        if (run.input.METHOD == 1)
            run.input.DGH = (run.layers.ZBOT[i] + run.layers.ZTOP[i]) / 2.0f + run.input.TOPLENG;
        ComputeOwnRockResistance(run, type);
    }
    // Sand without a friction angle gets one from the blow count and stress, and SIGVH is replaced
    // using that angle.
    if (type == kSand && s.phi < 1.0e-5f) {
        s.phi = EstimateFrictionAngle(s.N, s.SIGV);
        s.SIGVH = s.SIGV * TanDegrees(s.phi);
    }
    // Clay without cohesion takes SIGVH from the blow count at 200 psf per blow, and a warning is
    // written.
    if (type == kClay && s.c < 1.0e-5f) {
        s.SIGVH = 200.0f * s.N;
        WriteClayBlowCountWarning(run);
    }
    // For example, N 53 gives 2000 psf.
    if (type == kShale && s.c < 1.0e-5f)
        s.SIGVH = 2000.0f * s.N / 53.0f;
}

// Effective stress at the middle of the slice, psf.
float MidSliceStress(const RunState& run)
{
    const SliceState& s = run.slice;
    const float g = s.stress.lastStepGamma[s.ILAY];
    // SIGV is at the slice bottom, so half the last step's weight (buoyant below water) is
    // removed; e.g. SIGV 1157.6 with g 120 below water gives 1128.8.
    return s.ZCUR > run.input.WTD ? s.SIGV - (g - kWaterUnitWeight) / 2.0f : s.SIGV - g / 2.0f;
}

// Unit side resistance of the slice, tsf.
float UnitSideResistance(RunState& run, int32_t type)
{
    SliceState& s = run.slice;
    // A zero or negative coefficient gives no side resistance and leaves SIGVH unscaled.
    if (s.SFCOEF <= 0.0f)
        return 0.0f;
    const bool uplift = run.input.KCYCL == 2;
    const float upliftFactor = uplift ? run.input.RCYCL : 1.0f;
    // In uplift (KCYCL 2), SIGVH is scaled by RCYCL, and also by RATIO when RATIO exceeds 1;
    // branches that recompute from the mid-slice stress apply RCYCL only.
    if (uplift) {
        s.SIGVH = run.input.RCYCL * s.SIGVH;
        if (run.input.RATIO > 1.0f)
            s.SIGVH = s.SIGVH * run.input.RATIO;
    }
    const int32_t method = run.layers.SFMETH[s.ILAY];
    float f = 0.0f;
    if (type == kDecomposedRock || type == kWeakRock) {
        // Types 5 and 6 have already set SIGVH in psf, so only the unit conversion applies.
        f = s.SIGVH / kPoundsPerTon;
    } else if (type == kSand && method == 2) {
        s.SIGVH = MidSliceStress(run) / kPoundsPerTon * upliftFactor;
        f = std::min(s.SFCOEF * s.SIGVH, 2.1f);
    } else if (type == kSand && method == 3) {
        const float m = AtFraction(run.layers.XMEXP[s.ILAY], s.t);
        // The overconsolidation ratio comes from the blow count raised to m and is at least 1;
        // zero stress gives 1.
        const float ocr = s.SIGV > 0.0f ? std::max(1.0f, 994.38f * std::pow(s.N, m) / s.SIGV) : 1.0f;
        const float sinPhi = std::sin(s.phi * kRadiansPerDegree);
        const float k0 = (1.0f - sinPhi) * std::pow(ocr, sinPhi);
        const float tanKp = TanDegrees(45.0f + s.phi / 2.0f);
        // K is the smaller of tan^2(45 + phi/2) and (1 - sin phi) OCR^sin phi; e.g. phi 30 at OCR
        // 1 gives 3 and 0.5, so 0.5.
        f = std::min(tanKp * tanKp, k0) * s.SIGVH / kPoundsPerTon;
    } else if (type != kSand && method == 2) {
        f = s.SFCOEF * MidSliceStress(run) / kPoundsPerTon * upliftFactor;
        if (type == kGravellySand)
            f = std::min(f, 2.1f);
    } else {
        f = s.SFCOEF * s.SIGVH / kPoundsPerTon;
    }
    // An FMAX above a tiny threshold caps f; zero leaves f uncapped.
    if (s.FMAXZ > 5.0e-8f)
        f = std::min(f, s.FMAXZ);
    return f;
}

// Base resistance of clay and shale at the slice, tons.
float ClayBaseResistance(const RunState& run, int32_t type)
{
    const SliceState& s = run.slice;
    const int i = s.ILAY;
    const float interpolatedNc = AtFraction(run.layers.XNC[i], s.t);
    // An interpolated Nc is used when it is positive; otherwise XNCZ from the input or the
    // estimate is used.
    const float nc = interpolatedNc > 1.0e-9f ? interpolatedNc : s.XNCZ;
    const bool cohesionGiven = run.layers.COHES[i].top > 1.0e-5f || run.layers.COHES[i].bot > 1.0e-5f;
    // Without any cohesion input, cu is taken as N / 10 tsf.
    const float cu = cohesionGiven ? s.c / kPoundsPerTon : s.N / 10.0f;
    const float reduction = LargeBaseReduction(s.ZCUR, run.cases.DBASE, cu);
    float q = nc * cu;
    // Clay unit base resistance is capped at 40 tsf; shale is not capped.
    if (type == kClay)
        q = std::min(q, 40.0f);
    return run.cases.ABASE * reduction * q;
}

// Strong rock turns the base into the socket; end bearing with the discontinuity factor Ksp.
float SocketBaseResistance(RunState& run, int32_t type)
{
    SliceState& s = run.slice;
    const int i = s.ILAY;
    const float ds = s.Ds;
    const float socketArea = kQuarterPi * (ds * ds);
    // The case's base area and base-zone row count become those of the socket;
    // ComputeBaseResistance then limits QB using this area.
    run.cases.ABASE = socketArea;
    run.cases.NBASEROWS = CountFrom(2.0f * ds, "number of base-zone rows of the socket");

    const float qu = AtFraction(run.layers.QU[i], s.t);
    const float strength = std::min(qu, AtFraction(run.layers.FCCON[i], s.t));
    // Strong rock at or below 1000 psi gives no end bearing, but the socket area is still set.
    if (type == kStrongRock && strength <= kEndBearingRockPsf)
        return 0.0f;
    const float ksp = StrongRockDiscontinuityFactor(run, i, s.t, ds);
    return 3.0f * (qu / kPoundsPerTon) * ksp * socketArea;
}

void ComputeBaseResistance(RunState& run, int32_t type)
{
    SliceState& s = run.slice;
    if (type == kClay || type == kShale)
        s.QB = ClayBaseResistance(run, type);
    else if (type == kSand || type == kGravellySand || type == kGravel)
        ComputeSandTipResistance(run);
    else if (type == kStrongRock || type == kStrongRockBoth)
        s.QB = SocketBaseResistance(run, type);
    else if (type != kDecomposedRock && type != kWeakRock)
        s.QB = 0.0f;

    const float area = run.cases.ABASE;
    // A negative QMAX sets QB to area x |QMAX| whatever was computed; otherwise area x QMAX caps
    // QB.
    if (s.QMAXZ < -1.0e-6f)
        s.QB = area * std::fabs(s.QMAXZ);
    else if (s.QB > area * s.QMAXZ)
        s.QB = area * s.QMAXZ;
    // Uplift has no base resistance.
    if (run.input.KCYCL == 2)
        s.QB = 0.0f;
}

} // namespace

bool IsRockType(int32_t type)
{
    // Rock types form the contiguous range from kStrongRock to kStrongRockBoth.
    return type >= kStrongRock && type <= kStrongRockBoth;
}

void ComputeSliceResistance(RunState& run)
{
    SliceState& s = run.slice;
    const int32_t type = run.layers.ITYPE[s.ILAY];
    s.rock = IsRockType(type);
    // Reset for each slice so a previous rock slice's socket diameter does not carry over.
    s.Ds = 0.0f;

    InterpolateLayerValues(run, type);
    if (s.rock)
        SetRockValues(run, type);

    // Relies on UpdateEffectiveStressTable having run for the current layers, as ComputeDepthRows
    // does for each layer.
    s.SIGV = EffectiveStressFromTable(run, s.ZCUR);
    // Sand's SIGVH is the friction term only; other types add the cohesion c.
    s.SIGVH = s.SIGV * TanDegrees(s.delta) + (type == kSand ? 0.0f : s.c);
    ApplySpecialTypes(run, type);

    s.f = UnitSideResistance(run, type);
    ComputeBaseResistance(run, type);
}

} // namespace engine
