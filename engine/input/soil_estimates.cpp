#include "soil_estimates.h"

#include "constants.h"
#include "effective_stress.h"
#include "friction_angle.h"
#include "record_format.h"
#include "side_coefficients.h"

#include <algorithm>

// One estimate serves the report and the computation: a value is estimated when both of its ends are below
// kNotEntered, and the report shows (and marks) exactly what the computation uses.

namespace engine {

namespace {

constexpr float kNotEntered = 1.0E-5f;
constexpr float kNoAngles = 1.0E-8f;
constexpr float kLeastCoefficient = 0.25f;

bool BothBelow(const TopBot& pair, float limit)
{
    return pair.top < limit && pair.bot < limit;
}

void Mark(TopBottom<std::string>& markers, EstimateState& estimates)
{
    markers = {kEstimateMarker, kEstimateMarker};
    estimates.ESTNOTE = 1;
}

// Alpha of clay and shale from the cohesion (psf) as a multiple r of the atmospheric pressure.
float ClayAlpha(float cohesion)
{
    const float r = cohesion / kAtmosphericPressurePsf;
    if (r <= 1.5f)
        return 0.55f;
    if (r < 2.5f)
        return 0.55f - 0.1f * (r - 1.5f);
    return 0.4f;
}

bool TooStrongForClayCriteria(float cohesion)
{
    return cohesion / kAtmosphericPressurePsf >= 2.5f;
}

// Nc of clay (at most 9) and shale (at most 7) at depth z under the first stem diameter.
float BearingFactor(int32_t type, float z, float firstDiameter)
{
    const float nc = 6.0f * (1.0f + 0.2f * z / firstDiameter);
    return std::min(nc, type == kClay ? 9.0f : 7.0f);
}

void WriteShearStrengthWarning(RunState& run)
{
    WriteFormatted(run.files.report, "( 7X '..........WARNING..........' / "
                                     "7X 'THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH' / "
                                     "7X 'FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE' / "
                                     "7X 'GEOMATERIALS IS RECOMMENDED.' / / )");
}

// Friction angle of one end of a sand layer from its own blow count; an end without one keeps its angle.
void EstimateAngleAtEnd(RunState& run, float blowCount, float depth, float& angle, std::string& marker)
{
    if (blowCount <= 0.0f)
        return;
    angle = EstimateFrictionAngle(blowCount, ComputeEffectiveStress(run, depth));
    marker = kEstimateMarker;
    run.estimates.ESTNOTE = 1;
}

// Friction angles as reported; the interface angle of sand equals them.
void EstimateSandAngles(RunState& run, int i)
{
    LayerState& l = run.layers;
    EstimateMarkers& markers = run.estimates.markers[i];
    if (l.SFMETH[i] == 3) {
        run.estimates.ESTNOTE = 1;
    } else {
        EstimateAngleAtEnd(run, l.SPTN[i].top, l.ZTOP[i], l.PHIC[i].top, markers.phi.top);
        EstimateAngleAtEnd(run, l.SPTN[i].bot, l.ZBOT[i], l.PHIC[i].bot, markers.phi.bot);
    }
    if (BothBelow(l.DELTA[i], kNoAngles))
        Mark(markers.delta, run.estimates);
    l.DELTA[i] = l.PHIC[i];
}

// Side-friction coefficient of a layer that has none at either end.
void EstimateSideCoefficient(RunState& run, int i)
{
    LayerState& l = run.layers;
    if (!BothBelow(l.SFPAR[i], kNotEntered))
        return;
    run.estimates.SFEST[i] = 1;
    TopBot& coefficient = l.SFPAR[i];
    switch (l.ITYPE[i]) {
    case kClay:
    case kShale:
        coefficient = {ClayAlpha(l.COHES[i].top), ClayAlpha(l.COHES[i].bot)};
        for (float cohesion : {l.COHES[i].top, l.COHES[i].bot})
            if (TooStrongForClayCriteria(cohesion))
                WriteShearStrengthWarning(run);
        l.SFREP[i] = coefficient;
        Mark(run.estimates.markers[i].alpha, run.estimates);
        break;
    case kSand:
        if (l.SFMETH[i] == 2) {
            coefficient = {SandBeta(l.ZTOP[i], l.SPTN[i].top), SandBeta(l.ZBOT[i], l.SPTN[i].bot)};
            l.SFREP[i] = coefficient;
            Mark(run.estimates.markers[i].beta, run.estimates);
        } else {
            coefficient = {kLeastCoefficient, kLeastCoefficient};
        }
        break;
    case kGravellySand:
        coefficient = {GravellySandBeta(l.ZTOP[i]), GravellySandBeta(l.ZBOT[i])};
        break;
    case kGravel:
        coefficient = {GravelBeta(l.ZTOP[i]), GravelBeta(l.ZBOT[i])};
        break;
    default:
        coefficient = {kLeastCoefficient, kLeastCoefficient};
        break;
    }
}

// Nc of a clay or shale layer that has none at either end.
void EstimateBearingFactor(RunState& run, int i)
{
    LayerState& l = run.layers;
    const int32_t type = l.ITYPE[i];
    if ((type != kClay && type != kShale) || !BothBelow(l.XNC[i], kNotEntered))
        return;
    const float diameter = run.input.DSTART;
    l.XNC[i] = {BearingFactor(type, l.ZTOP[i], diameter), BearingFactor(type, l.ZBOT[i], diameter)};
    l.XNCK[i] = l.XNC[i];
    Mark(run.estimates.markers[i].nc, run.estimates);
}

// Method values the computation takes by soil type: clay and shale carry no friction angle, gravelly sand and
// gravel use the Beta method.
void SetMethodValues(LayerState& l, int i)
{
    if (l.ITYPE[i] == kClay || l.ITYPE[i] == kShale)
        l.PHI[i] = {0.0f, 0.0f};
    if (l.ITYPE[i] == kGravellySand || l.ITYPE[i] == kGravel)
        l.SFMETH[i] = 2;
}

} // namespace

void EstimateSoilParameters(RunState& run)
{
    EstimateState& estimates = run.estimates;
    const int nlayer = run.input.NLAYER;
    estimates.ESTNOTE = 0;
    estimates.NCFLAG = 0;
    for (int i = 2; i <= nlayer; ++i) {
        if (BothBelow(run.layers.XNC[i], kNotEntered))
            estimates.NCFLAG = 1;
    }
    for (int i = 2; i <= nlayer; ++i) {
        estimates.markers[i] = EstimateMarkers{};
        estimates.SFEST[i] = 0;
        if (run.layers.ITYPE[i] == kSand)
            EstimateSandAngles(run, i);
        EstimateSideCoefficient(run, i);
        EstimateBearingFactor(run, i);
        SetMethodValues(run.layers, i);
    }
}

} // namespace engine
