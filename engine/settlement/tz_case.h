#pragma once

#include "depth_table.h"
#include "shaft_solution.h"
#include "tz_curves.h"
#include "tz_points.h"
#include "tz_profile.h"

#include <optional>

namespace engine {

struct RunState;

// The model of one case for the t-z method, in inches, pounds and psi, built from the case's hand-over, which
// stays in feet and tons. The three bound lines of a case share it: what does not depend on the bound line is
// worked out once.
struct TzCase {
    TzCase() = default;
    TzCase(const TzCase&) = delete; // the shaft points into it
    TzCase& operator=(const TzCase&) = delete;

    float diameter = 0.0f;      // D, stem
    float baseDiameter = 0.0f;  // Db
    float tipDepth = 0.0f;      // L
    float tipLoadLimit = 0.0f;  // Qmax, the ultimate base resistance
    float modulus = 0.0f;       // E of the shaft concrete
    float tipArea = 0.0f;       // As, or Ab when the base is the larger
    TzProfile profile;
    DepthTable table;
    TzPoints points;            // placed and given their tmax once, their curves by each bound line
    bool pointsResisted = false;
    Curve qw{};                 // filled by the tip curve
    ShaftModel shaft;
    std::optional<ShaftSolver> solver; // made by the first bound line that solves, then given each line's curves
};

// D, Db, L, Qmax, E, the model layers, the depth table and the shaft. The t-z points and the q-w curve, which may
// stop the run, are left to the caller. Throws std::invalid_argument when D or E is not positive or the case
// has no result rows.
void SetUpTzCase(const RunState& run, TzCase& tzCase);

// The first length (ICASE 1) writes the q-w listing; the first case (ICASE and IDIAM 1) also the t-z listings.
bool IsFirstLength(const RunState& run);
bool IsFirstCase(const RunState& run);

} // namespace engine
