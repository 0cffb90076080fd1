/*
 * Turns a case's hand-over, in feet and tons, into the t-z model in inches, pounds and psi: it
 * checks the inputs, builds the profile and the depth table, picks the tip area and fills the
 * shaft model, whose points refer into the same TzCase, so the case must stay in place while the
 * shaft is used. The two predicates pick which cases write the listings.
 */
#include "tz_case.h"

#include "constants.h"
#include "run_state.h"

#include <stdexcept>

namespace engine {

void SetUpTzCase(const RunState& run, TzCase& tzCase)
{
    const TzHandOver& handOver = run.tzHandOver;
    tzCase.diameter = 12.0f * run.cases.DIAM;
    tzCase.baseDiameter = 12.0f * run.cases.DBASE;
    tzCase.tipDepth = 12.0f * handOver.tipDepth;
    tzCase.tipLoadLimit = kPoundsPerTon * handOver.tipBaseResistance;
    tzCase.modulus = run.input.IsSI() ? run.input.EPILEIN / 6.894f : run.input.EPILEIN;
    // The negated comparisons also reject zero and NaN.
    if (!(tzCase.diameter > 0.0f) || !(tzCase.modulus > 0.0f) || handOver.resultRowCount < 1)
        throw std::invalid_argument("t-z method: the stem diameter and the shaft modulus must be positive and the "
                                    "case must have result rows");

    tzCase.profile = BuildTzProfile(run);
    tzCase.table = BuildDepthTable(run);

    const float D = tzCase.diameter;
    const float Db = tzCase.baseDiameter;
    const float stemArea = kQuarterPi * D * D;
    const float baseArea = kQuarterPi * Db * Db;
    // The tip area is that of the larger diameter; equal diameters give the stem area.
    tzCase.tipArea = Db > D ? baseArea : stemArea;

    ShaftModel& shaft = tzCase.shaft;
    shaft.points = &tzCase.points;
    shaft.diameter = D;
    shaft.length = tzCase.tipDepth;
    shaft.segments = handOver.resultRowCount;
    // With a tip at 480 in and 20 result rows each segment is 24 in long; a bell zone of 2.5 ft
    // then puts the bell top at 450 in.
    shaft.segment = tzCase.tipDepth / static_cast<float>(shaft.segments);
    shaft.bellTop = tzCase.tipDepth - 12.0f * handOver.bellZone;
    shaft.stemStiffness = tzCase.modulus * stemArea;
    shaft.baseStiffness = tzCase.modulus * baseArea;
    shaft.ignoredTop = handOver.ignoredTopIn;
}

bool IsFirstLength(const RunState& run)
{
    return run.cases.ICASE == 1;
}

bool IsFirstCase(const RunState& run)
{
    return run.cases.ICASE == 1 && run.cases.IDIAM == 1;
}

} // namespace engine
