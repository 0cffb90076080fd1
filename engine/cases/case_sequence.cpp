/*
 * Defines the order of cases as functions over a CasePosition: diameters ascending at each length,
 * then the length shortened and the diameter reset. All of them share one tolerance and one step
 * rule. Because of that, CountCases, which walks the same sequence before the loops start, agrees
 * with the loops case for case.
 */
#include "case_sequence.h"

#include "chart_state.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kLoopTolerance = 0.02f;

bool VariesLength(const InputState& in)
{
    return in.IPENT > 0 || in.IChart > 0;
}

float DiameterStep(const InputState& in)
{
    return in.IChart > 0 ? in.DIAMINCR : 0.5f;
}

} // namespace

CasePosition FirstCase(const InputState& in, float DGH0)
{
    return {in.DSTART, DGH0, 1, 1};
}

bool BeyondLimits(const InputState& in, const CasePosition& position)
{
    return (VariesLength(in) && position.ICASE > kChartLengths) ||
           (in.IChart > 0 && position.IDIAM > kChartDiameters);
}

bool AnotherDiameter(const InputState& in, const CasePosition& position)
{
    // Example: DSTART 2, DIALIM 3 and step 0.5. At 2.5, 3.02 > 3.0, so another diameter follows.
    // At 3.0 the first test fails.
    return in.DIALIM > position.DIAM && in.DIALIM + kLoopTolerance > position.DIAM + DiameterStep(in);
}

bool LastDiameterOfLength(const InputState& in, const CasePosition& position)
{
    if (!AnotherDiameter(in, position))
        return true;
    CasePosition next = position;
    // AnotherDiameter already holds here, so the step only moves to the next diameter at the same
    // length. Only its limit check matters.
    StepToNextCase(in, next);
    return BeyondLimits(in, next);
}

bool StepToNextCase(const InputState& in, CasePosition& position)
{
    if (AnotherDiameter(in, position)) {
        position.DIAM += DiameterStep(in);
        position.IDIAM += 1;
        return true;
    }
    if (!VariesLength(in))
        return false;
    position.IDIAM = 1;
    position.DIAM = in.DSTART;
    position.DGH -= in.PDINCR;
    // Example: DGH 40, PDINCR 5 and PDMIN 30 give the lengths 40, 35 and 30. The next length, 25,
    // ends the loops.
    if (!(position.DGH > in.PDMIN - kLoopTolerance))
        return false;
    position.ICASE += 1;
    return true;
}

bool IsPlottedCase(const InputState& in, float DGH0, const CasePosition& position)
{
    // The comparison is exact. It matches at the first length because FirstCase sets DGH to DGH0
    // itself.
    return in.IPENT > 0 || in.IChart <= 0 || position.DGH == DGH0;
}

CaseCounts CountCases(const InputState& in, float DGH0)
{
    CaseCounts counts;
    CasePosition position = FirstCase(in, DGH0);
    while (!BeyondLimits(in, position)) {
        if (IsPlottedCase(in, DGH0, position))
            ++counts.plotted;
        // Only positions at the first length are counted as diameters per length. The lengths
        // count is the highest length counter reached.
        if (position.ICASE == 1)
            ++counts.diametersPerLength;
        counts.lengths = std::max(counts.lengths, position.ICASE);
        if (!StepToNextCase(in, position))
            break;
    }
    return counts;
}

} // namespace engine
