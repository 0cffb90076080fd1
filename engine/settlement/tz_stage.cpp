#include "tz_stage.h"

#include "additional_tz_curves.h"
#include "record_format.h"
#include "run_state.h"
#include "tz_case.h"
#include "tz_load_settlement.h"

namespace engine {
void RunAdditionalTzCurves(RunState& run)
{
    if (run.input.PrintTZCurves != 1 || !IsFirstCase(run))
        return;
    WriteFormatted(run.files.report, "( / / / 5X 'ADDITIONAL TZ CURVES' / 5X '--------------------' )");
    WriteFormatted(run.files.report,
                   "( / / 5X 'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ' 'FOR SAND AND CLAY LAYERS.' / / )");
    // The three lines run without a status check between them, so a failure on one line does not
    // stop the next.
    for (int32_t line = 1; line <= 3; ++line)
        PrintAdditionalTzCurves(run, line);
    run.cases.ID2 = 1;
}

void RunTzLoadSettlement(RunState& run)
{
    run.cases.ID2 = 1;
    if (IsFirstCase(run)) {
        WriteFormatted(run.files.qwList, "( / / 8X 'QW CURVE DATA' / 8X '-------------' )");
        WriteFormatted(run.files.tzReport, "( / / 8X 'TZ CURVE DATA' / 8X '-------------' / / )");
    }
    TzCase tzCase;
    for (int32_t line = 1; line <= 3; ++line) {
        // ID2 keeps the bound line reached, for the case header of the plot data file.
        run.cases.ID2 = line;
        ComputeTzLoadSettlement(run, tzCase, line);
        // A positive status leaves the remaining bound lines without tables, and ID2 holds the
        // line that stopped.
        if (run.status > 0)
            return;
    }
}

} // namespace engine
