/*
 * When a rock method lacks an input, a note goes to the run notes for that layer. Each gap kind is
 * written at most once per layer, until RockState::StartCase clears the flags. Every gap maps to
 * two lines, the missing value and what the method does without it, printed under the layer's
 * number. The spacing note builds its text from the larger entered spacing, in the run's length
 * unit, and the method's largest ratio, and keeps its own per-layer flag.
 */
#include "rock_notes.h"

#include "constants.h"
#include "number_fields.h"
#include "record_format.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

struct GapText {
    const char* what;
    const char* consequence;
};

GapText TextOf(RockInputGap gap)
{
    switch (gap) {
    case RockInputGap::WeakRockStrength:
        return {"WEAK ROCK WITHOUT UNIAXIAL COMPRESSION STRENGTH OF ROCK.",
                "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO."};
    case RockInputGap::WeakRockModulus:
        return {"WEAK ROCK WITHOUT ELASTIC MODULUS FOR THE INTACT ROCK.",
                "ITS MOBILIZED SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO."};
    case RockInputGap::WeakRockModulusInMean:
        return {"WEAK ROCK WITHOUT ELASTIC MODULUS FOR THE INTACT ROCK.",
                "ITS SLICES ENTER THE MEAN MODULUS OF THE SOCKET AS ZERO."};
    case RockInputGap::WeakRockInterfaceAngle:
        return {"WEAK ROCK WITHOUT ANGLE OF INTERFACE FRICTION.",
                "THE SIDE RESISTANCE OF ITS SMOOTH SOCKET IS TAKEN AS ZERO."};
    case RockInputGap::StrongRockModulus:
        return {"STRONG ROCK WITHOUT ELASTIC MODULUS FOR THE INTACT ROCK.",
                "THE SOCKET LOAD OF THE LOAD SETTLEMENT CURVE IS TAKEN AS ZERO."};
    case RockInputGap::StrongRockSpacing:
        return {"STRONG ROCK WITHOUT SPACING OF DISCONTINUITIES.", "ITS BASE RESISTANCE IS TAKEN AS ZERO."};
    case RockInputGap::DecomposedBlowCount:
        return {"DECOMPOSED ROCK WITHOUT BLOW COUNT (SPT N).",
                "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO."};
    case RockInputGap::DecomposedUnitWeight:
        return {"DECOMPOSED ROCK WITHOUT TOTAL UNIT WEIGHT.",
                "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO."};
    case RockInputGap::DecomposedStress:
        return {"DECOMPOSED ROCK WITHOUT VERTICAL EFFECTIVE STRESS.",
                "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS ZERO."};
    case RockInputGap::DecomposedModulus:
        return {"DECOMPOSED ROCK WITHOUT ELASTIC MODULUS OF GRAVEL OR BLOW COUNTS.",
                "THE LOADS OF ITS LOAD SETTLEMENT CURVE ARE TAKEN AS ZERO."};
    case RockInputGap::DecomposedElasticRange:
        return {"DECOMPOSED ROCK: THE ELASTIC SOLUTION HAS NO RESULT AT THIS TIP.",
                "THE LOADS OF ITS LOAD SETTLEMENT CURVE ARE TAKEN AS ZERO."};
    case RockInputGap::ShaftModulus:
        return {"ROCK SOCKET WITHOUT ELASTIC MODULUS OF THE SHAFT, Ec.",
                "THE RESISTANCE AND SHORTENING IT CONTROLS ARE TAKEN AS ZERO."};
    }
    // A value outside the listed enumerators falls through to a note with two empty lines.
    return {"", ""};
}

void WriteLayerNote(RunState& run, int layer, const std::string& what, const std::string& consequence)
{
    // The printed layer number is layer - 1, so entry 2 of the layer arrays prints as layer 1.
    WriteFormatted(run.files.notes, "( / 5X '*** LAYER NO' I3 ': ' A / 9X A )", {layer - 1, what, consequence});
}

} // namespace

void NoteRockInputGap(RunState& run, int layer, RockInputGap gap)
{
    // Each gap owns one bit of the layer's 32-bit mask, in enumerator order; all twelve gaps fit.
    const uint32_t bit = 1u << static_cast<unsigned>(gap);
    uint32_t& noted = run.rock.missingNoted[layer];
    // A repeat call for the same layer and gap in the same case returns here and writes nothing.
    if (noted & bit)
        return;
    noted |= bit;
    const GapText text = TextOf(gap);
    WriteLayerNote(run, layer, text.what, text.consequence);
}

void NoteStrongRockSpacingBeyondRange(RunState& run, int layer, float largestRatio)
{
    bool& noted = run.rock.spacingLimitNoted[layer];
    if (noted)
        return;
    // The flag is set before the note is written, so each layer gets this note at most once per
    // case.
    noted = true;
    const TopBot& spacing = run.layers.SPACE[layer];
    const bool si = run.input.IsSI();
    // Spacings are held in feet; an SI run divides by kFeetPerMetre so the note prints metres.
    const float entered = std::max(spacing.top, spacing.bot) / (si ? kFeetPerMetre : 1.0f);
    WriteLayerNote(run, layer,
                   "SPACING OF DISCONTINUITIES UP TO" + ExponentField(entered, 10, 3) + (si ? " M" : " FT") +
                       ", ABOVE " + ShortestText(largestRatio) + " SOCKET DIAMETERS.",
                   "THE BASE RESISTANCE TAKES S/DS = " + ShortestText(largestRatio) +
                       ", THE LARGEST RATIO OF THE METHOD.");
}

} // namespace engine
