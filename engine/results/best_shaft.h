#pragma once

#include "run_state.h"

namespace engine {

// Takes the finished case as the most efficient shaft when its QU per volume of concrete (of its tip row) is
// strictly greater than the best so far. A case without result rows is not considered.
void UpdateBestShaft(RunState& run);

// "THE MOST EFFICIENT SHAFT" block with the best shaft so far, to the console and the report; nothing while no
// case has been taken (every case so far without result rows).
void WriteBestShaft(RunState& run);

} // namespace engine
