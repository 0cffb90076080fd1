#include "sand_tip.h"

#include <algorithm>

namespace engine {

namespace {

// Unit base resistance from the friction angle, tsf; 0 up to 30 degrees.
float FromFrictionAngle(float phi)
{
    if (phi <= 36.0f)
        return 2.667f * (phi - 30.0f);
    if (phi <= 41.0f)
        return 16.0f + 2.8f * (phi - 36.0f);
    return 30.0f;
}

} // namespace

void ComputeSandTipResistance(RunState& run)
{
    SliceState& s = run.slice;
    const float area = run.cases.ABASE;
    const float dbase = run.cases.DBASE;
    const bool reduce = run.input.IMOD == 1;

    bool scaled = true;
    if (s.N != 0.0f) {
        s.q = s.N >= 50.0f ? 30.0f : std::min(0.6f * s.N, 30.0f);
        s.QB = s.q * area;
    } else if (s.phi <= 30.0f) {
        s.q = 0.0f;
        s.QB = 1.0e-5f; // no base resistance, and not over the area
        scaled = false;
    } else {
        s.q = FromFrictionAngle(s.phi);
        s.QB = s.q * area;
    }
    if (reduce && scaled && dbase > 4.17f)
        s.QB = s.QB * 50.0f / (12.0f * dbase);
    if (reduce && 10.0f * dbase > s.ZCUR)
        s.QB = s.QB * s.ZCUR / (10.0f * dbase);
}

} // namespace engine
