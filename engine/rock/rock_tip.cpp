/*
 * Dispatches the tip layer's load-settlement method: strong rock gets the recorded tip depth,
 * decomposed and weak rock the case's shaft length.
 */
#include "rock_tip.h"

#include "decomposed_rock.h"
#include "strong_rock.h"
#include "weak_rock.h"

namespace engine {

void ComputeRockTipSettlement(RunState& run, const RockTipCase& tip)
{
    switch (run.layers.ITYPE[run.cases.IDTIP]) {
    case kStrongRock:
    case kStrongRockBoth:
        ComputeStrongRockSettlement(run, tip.tipDepth, tip.stemDiameter);
        break;
    case kDecomposedRock:
        ComputeDecomposedRockSettlement(run, tip.shaftLength, tip.stemDiameter);
        break;
    case kWeakRock:
        ComputeWeakRockSettlement(run, tip.shaftLength, tip.stemDiameter);
        break;
    // Any other type leaves the bound line and the report as they are.
    default:
        break;
    }
}

} // namespace engine
