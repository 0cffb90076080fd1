/*
 * Throws RunStop with kStatusInputRefused for input the engine cannot analyse. Counts beyond its
 * arrays are refused as they are read, unsound values after the defaults, and a profile deeper
 * than the depth rows after conversion to feet. Each test is written as the negation of the sound
 * case, so NaN, which fails every comparison, is refused as well.
 */
#include "input_checks.h"

#include "number_fields.h"
#include "run_status.h"
#include "shaft_geometry.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::string& message) { throw RunStop(kStatusInputRefused, message); }

void RefuseCount(int32_t count, int32_t limit, const std::string& what)
{
    // A count equal to the limit passes.
    if (count > limit)
        Refuse("the input has " + std::to_string(count) + " " + what + "; the engine holds at most " +
               std::to_string(limit));
}

} // namespace

void RefuseLayerCount(int32_t layers)
{
    if (layers < 1)
        Refuse("the input has no soil layers");
    RefuseCount(layers, kMaxLayers, "soil layers");
}

void RefuseSettlementCount(int32_t settlements) { RefuseCount(settlements, kMaxSettlements, "design-chart settlements"); }

void RefuseTzDepthCount(int32_t depths)
{
    if (depths < 0)
        Refuse("the number of t-z curve depths (" + std::to_string(depths) + ") must not be negative");
    RefuseCount(depths, kMaxTzDepths, "t-z curve depths");
}

void RefuseSoilType(float code, int layer)
{
    // The trunc test rejects fractional codes such as 2.5. The code 9.0 passes; 0.0 and NaN do
    // not.
    if (!(code >= 1.0f && code <= 9.0f && std::trunc(code) == code))
        Refuse("soil layer " + std::to_string(layer) + " has the type code " + ShortestText(code) +
               "; the codes are 1 to 9");
}

void RefuseUnsoundValues(const RunState& run)
{
    const InputState& in = run.input;
    const LayerState& layers = run.layers;
    // Entry i holds layer i-1, and entry 1 is the all-zero ground surface, so the first layer's
    // bottom must lie below zero depth. For example, with ZBOT 10 at both entries 2 and 3, i is 3
    // and layer 2 is refused.
    for (int i = 2; i <= in.NLAYER; ++i)
        if (!(layers.ZBOT[i] > layers.ZBOT[i - 1]))
            Refuse("the bottom of soil layer " + std::to_string(i - 1) + " (" + ShortestText(layers.ZBOT[i]) +
                   ") is not deeper than " + (i == 2 ? "the ground surface" : "the bottom of the layer above") +
                   " (" + ShortestText(layers.ZBOT[i - 1]) + ")");
    if (!(in.DSTART > 0.0f))
        Refuse("the smallest shaft diameter (" + ShortestText(in.DSTART) + ") must be greater than 0");
    if (!(in.EPILE > 0.0f))
        Refuse("the elastic modulus of the shaft (" + ShortestText(in.EPILE) + ") must be greater than 0");
    if (!(in.PINC > 0.0f))
        Refuse("the output increment (" + ShortestText(in.PINC) + ") must be greater than 0");
    // Negative portions or a bell of negative base would put slices above the first depth row.
    if (!(in.TOPLENG >= 0.0f && in.BS >= 0.0f))
        Refuse("the ignored top and bottom portions (" + ShortestText(in.TOPLENG) + ", " + ShortestText(in.BS) +
               ") must not be negative");
    if (!(in.RATIO >= 0.0f))
        Refuse("the base/shaft diameter ratio (" + ShortestText(in.RATIO) + ") must not be negative");
    // A step of zero or less would run the length or diameter loop the wrong way or without end.
    if ((in.IPENT > 0 || in.IChart > 0) && !(in.PDINCR > 0.0f))
        Refuse("the shaft length increment (" + ShortestText(in.PDINCR) + ") must be greater than 0");
    if (in.IChart > 0 && !(in.DIAMINCR > 0.0f))
        Refuse("the diameter increment (" + ShortestText(in.DIAMINCR) + ") must be greater than 0");
    // Only a ratio of 1 or more has its bell angle checked; a ratio of 0.9 truncates to 0 and
    // passes with any angle.
    if (std::trunc(in.RATIO) != 0.0f && !(in.BELANGL > 0.0f && in.BELANGL < 90.0f))
        Refuse("the bell angle (" + ShortestText(in.BELANGL) + " degrees) must lie between 0 and 90 degrees");
    // The factors of safety are checked only when NLRFD is not 1.
    if (in.NLRFD != 1 && !(in.FST > 0.0f && in.FSB > 0.0f))
        Refuse("the factors of safety (" + ShortestText(in.FST) + ", " + ShortestText(in.FSB) +
               ") must be greater than 0");
}

void RefuseProfileBeyondDepthRows(const RunState& run)
{
    const InputState& in = run.input;
    // The last row, kDepthRows - 1, read in feet, is the deepest depth allowed.
    constexpr int kLastRow = kDepthRows - 1;
    const std::string lastRow = std::to_string(kLastRow) + " ft";
    for (auto [what, feet] : {std::pair{"the ignored top portion", in.TOPLENG}, {"the largest shaft diameter", in.DIALIM}})
        if (!(feet <= static_cast<float>(kLastRow)))
            Refuse(std::string(what) + " (" + ShortestText(feet) + " ft) exceeds the " + lastRow +
                   " of the engine's depth rows");
    // The largest stem of the run stays below DIALIM + 0.02 ft; its bell is the tallest.
    float bell = BellHeight(in.DIALIM + 0.02f, in.RATIO, in.BELANGL);
    // Each part is rounded to whole feet before adding, then the sum is rounded again. For
    // example, ZBOT 80.4, BS 2.6 and a 5.3 ft bell give 80 + 3 + 5.3 = 88.3, which rounds to 88.
    float deepest = std::round(run.layers.ZBOT[in.NLAYER]) + std::round(in.BS) + bell;
    if (!(std::round(deepest) <= static_cast<float>(kLastRow)))
        Refuse("the soil profile with the bottom exclusion and the bell reaches " + ShortestText(deepest) +
               " ft; the engine's depth rows end at " + lastRow);
}

} // namespace engine
