#pragma once

#include "run_state.h"

namespace engine {

// The case's table at the print step: a row every output increment PINC (in the run's length unit) from the
// first length below the ignored top, bottom exclusion and bell to the last stored length (SI runs with a
// proposed length: to that length when it comes first), each interpolated linearly between the two stored
// result rows around it. Lengths above the first stored row are not printed.
void WriteReportTable(RunState& run);

// Copies the case's rock messages ("ROCKMSG.DAT") into the report as 80-column records.
void CopyRockMessages(RunState& run);

} // namespace engine
