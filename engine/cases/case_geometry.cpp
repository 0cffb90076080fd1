/*
 * Derives the current case's shaft geometry from its stem diameter and the input's bell ratio and
 * angle. The results go into run.cases, where the depth pass and report read them.
 */
#include "case_geometry.h"

#include "constants.h"
#include "last_guard.h"
#include "shaft_geometry.h"

#include <cmath>

namespace engine {

void SetCaseGeometry(RunState& run)
{
    CaseState& c = run.cases;
    const InputState& in = run.input;
    const float d = c.DIAM;
    c.ASTEM = 0.25f * kPi * (d * d);
    c.PERIM = kPi * d;
    c.ASTEEL = 0.36f * kPi * (d * d);
    // Truncation treats any ratio below 1, such as 0.7, as a straight shaft, with the base equal
    // to the stem.
    if (std::trunc(in.RATIO) == 0.0f) {
        c.DBASE = d;
        c.ABASE = c.ASTEM;
        c.HBELL = 0.0f;
        c.VUNDER = 0.0f;
    } else {
        const float db = d * in.RATIO;
        const float toe = BellToeHeight(d);
        c.DBASE = db;
        c.ABASE = 0.25f * kPi * (db * db);
        c.HBELL = BellHeight(d, in.RATIO, in.BELANGL);
        // The underream volume is a cylinder of base area and toe height, plus a frustum of height
        // HBELL minus the toe between the stem and base diameters.
        c.VUNDER = (c.ABASE * toe + kPi * (c.HBELL - toe) * (d * d + d * db + db * db) / 12.0f) / 27.0f;
    }
    // The row count covers a zone two base diameters deep.
    c.NBASEROWS = CountFrom(2.0f * c.DBASE, "number of base-zone rows");
    c.BSR = std::round(in.BS);
}

} // namespace engine
