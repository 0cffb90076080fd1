/*
 * Refuses input the engine cannot analyse soundly. Every check goes through Refuse, which throws
 * RunStop with kStatusInputRefused, so the first failing check ends the stage. Counts are checked
 * as each one is read and codes as each layer arrives. The profile depth is checked only after the
 * first conversion step, when its values are in feet.
 */
#include "input_checks.h"

#include "number_fields.h"
#include "run_status.h"
#include "shaft_geometry.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kLargestBellAngle = 89.0f;

[[noreturn]] void Refuse(const std::string& message) { throw RunStop(kStatusInputRefused, message); }

// Only the upper bound is tested; a count equal to the limit passes.
void RefuseCount(int32_t count, int32_t limit, const std::string& what)
{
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
    // The range test is negated so that NaN, which fails every comparison, is refused too. A code
    // of 3.5 fails the whole-number test, while 9.0 passes.
    if (!(code >= 1.0f && code <= 9.0f && std::trunc(code) == code))
        Refuse("soil layer " + std::to_string(layer) + " has the type code " + ShortestText(code) +
               "; the codes are 1 to 9");
}

// The bell angle is tested only when the whole part of RATIO is nonzero. A RATIO of 2.5 truncates
// to 2 and is tested, 0.9 truncates to 0 and is not, and a RATIO of 1 read has already become 0
// under the shaft rules.
void RefuseUnsoundValues(const RunState& run)
{
    const InputState& in = run.input;
    const LayerState& layers = run.layers;
    // Entry 1 is the ground surface, so the first pass tests the bottom of layer 1 against it; an
    // equal bottom is refused as well.
    for (int i = 2; i <= in.NLAYER; ++i)
        if (!(layers.ZBOT[i] > layers.ZBOT[i - 1]))
            Refuse("the bottom of soil layer " + std::to_string(i - 1) + " (" + ShortestText(layers.ZBOT[i]) +
                   ") is not deeper than " + (i == 2 ? "the ground surface" : "the bottom of the layer above") +
                   " (" + ShortestText(layers.ZBOT[i - 1]) + ")");
    if (in.METHOD != 1 && in.METHOD != 2)
        Refuse("the computation method code (" + std::to_string(in.METHOD) + ") must be 1 or 2");
    if (in.KCYCL != 1 && in.KCYCL != 2)
        Refuse("the type of loading (" + std::to_string(in.KCYCL) + ") must be 1 or 2");
    if (in.IMOD != 0 && in.IMOD != 1)
        Refuse("the sand end bearing code (" + std::to_string(in.IMOD) + ") must be 0 or 1");
    // tan(angle / 57.29) turns negative just below 90 degrees.
    if (std::trunc(in.RATIO) != 0.0f && !(in.BELANGL > 0.0f && in.BELANGL <= kLargestBellAngle))
        Refuse("the bell angle (" + ShortestText(in.BELANGL) + " degrees) must be greater than 0 and at most " +
               ShortestText(kLargestBellAngle) + " degrees");
}

void RefuseSandMethod(float code, int layer)
{
    if (!(code == 1.0f || code == 2.0f || code == 3.0f))
        Refuse("soil layer " + std::to_string(layer) + " has the side-friction method code " + ShortestText(code) +
               "; the codes are 1 to 3");
}

void RefuseProfileBeyondDepthRows(const RunState& run)
{
    const InputState& in = run.input;
    constexpr int kLastRow = kDepthRows - 1;
    const std::string lastRow = std::to_string(kLastRow) + " ft";
    // The largest stem of the run stays below DIALIM + 0.02 ft; its bell is the tallest.
    float bell = BellHeight(in.DIALIM + 0.02f, in.RATIO, in.BELANGL);
    // The layer bottom and the bottom exclusion are each rounded to whole feet before the bell is
    // added, and the sum is rounded again. For example, 60.4, 1.6 and a 3.3 ft bell give 60 + 2 +
    // 3.3 = 65.3, which is tested as 65.
    float deepest = std::round(run.layers.ZBOT[in.NLAYER]) + std::round(in.BS) + bell;
    if (!(std::round(deepest) <= static_cast<float>(kLastRow)))
        Refuse("the soil profile with the bottom exclusion and the bell reaches " + ShortestText(deepest) +
               " ft; the engine's depth rows end at " + lastRow);
}

} // namespace engine
