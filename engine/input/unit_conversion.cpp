/*
 * Converts the run's values between SI and the engine's English units in three steps. The first
 * converts the whole input once after reading. The second converts each layer back and forth
 * around its echo. The third takes the moduli to tons/ft^2 in both systems. ConvertSoilValues
 * holds the one table of first-step factors that the first two steps share, so its divide undoes
 * its multiply.
 */
#include "unit_conversion.h"

#include "constants.h"


#include <initializer_list>
#include <utility>

namespace engine {
namespace {

// Multiplies (or, back to the input's units, divides) a layer's soil values by their first-step factors.
void ConvertSoilValues(LayerState& layers, int i, bool toInputUnits)
{
    auto convert = [toInputUnits](float& value, float factor) {
        value = toInputUnits ? value / factor : value * factor;
    };
    // These are GAMMA, COHES, FMAX and QMAX with their factors. Adding a soil value here changes
    // both the first and the second step.
    const std::pair<TopBot*, float> pairs[] = {{&layers.GAMMA[i], kPcfPerKilonewtonPerCubicMetre},
                                               {&layers.COHES[i], kPsfPerKilopascal},
                                               {&layers.FMAX[i], kPsfPerKilopascal},
                                               {&layers.QMAX[i], kPsfPerKilopascal}};
    for (auto [pair, factor] : pairs) {
        convert(pair->top, factor);
        convert(pair->bot, factor);
    }
    convert(layers.ZTOP[i], kFeetPerMetre);
    convert(layers.ZBOT[i], kFeetPerMetre);
}

void Scale(TopBot& pair, float factor)
{
    pair.top *= factor;
    pair.bot *= factor;
}

} // namespace

void ConvertInputToEnglish(RunState& run)
{
    InputState& in = run.input;
    if (!in.IsSI())
        return;
    in.P *= kTonsPerKilonewton;
    for (float* length : {&in.WTD, &in.DGH, &in.PDMIN, &in.PDINCR, &in.DIAMINCR, &in.DSTART, &in.DIALIM,
                          &in.TOPLENG, &in.BS})
        *length *= kFeetPerMetre;
    // Entry 1 is the all-zero ground surface, so conversion starts at entry 2.
    for (int i = 2; i <= in.NLAYER; ++i)
        ConvertSoilValues(run.layers, i, false);
    for (int k = 1; k <= in.NTZ; ++k)
        in.TZDEPTH[static_cast<size_t>(k)] *= kFeetPerMetre;
}

void BackToInputUnits(RunState& run, int layer)
{
    if (run.input.IsSI())
        ConvertSoilValues(run.layers, layer, true);
}

// Must follow BackToInputUnits for the same layer; without it, the soil values would be multiplied
// twice. The rock strengths and socket lengths are converted only here, for the first time.
void AfterLayerEcho(RunState& run, int layer)
{
    if (!run.input.IsSI())
        return;
    LayerState& layers = run.layers;
    ConvertSoilValues(layers, layer, false);
    Scale(layers.QU[layer], kPsfPerKilopascal);
    Scale(layers.FCCON[layer], kPsfPerKilopascal);
    Scale(layers.SPACE[layer], kFeetPerMetre);
    Scale(layers.THICK[layer], kFeetPerMetre);
    Scale(layers.DSOCK[layer], kFeetPerMetre);
}

void ConvertModuliToTsf(RunState& run)
{
    InputState& in = run.input;
    in.EPILEIN = in.EPILE;
    auto toTsf = [&](float& value) {
        // EROCK is converted for every layer, whatever its type. In SI it is still kN/sq m at this
        // point, because neither earlier step scales it.
        value = in.IsSI() ? value * kPsfPerKilopascal / kPoundsPerTon : value * kSquareInchesPerSquareFoot / kPoundsPerTon;
    };
    toTsf(in.EPILE);
    for (int i = 2; i <= in.NLAYER; ++i) {
        toTsf(run.layers.EROCK[i].top);
        toTsf(run.layers.EROCK[i].bot);
    }
}

} // namespace engine
