/*
 * Writes the fixed warning, error and note blocks of the capacity computation as formatted
 * records. Each function picks its own destinations among the console, the run notes and the
 * report. Only WriteProfileCutNote takes values: the deepest analysed length in ft and in m.
 */
#include "computation_warnings.h"

#include "depth_rows.h"
#include "report_units.h"
#include "record_format.h"

namespace engine {

void WriteNoBaseZoneWarning(RunState& run)
{
    // In these Fortran-style formats each / ends a record, so a leading "/ /" writes blank lines
    // before the text.
    WriteFormatted(run.files.notes, "( / 7X 'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR' /"
                                    " 7X 'COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER' )");
}

void WriteSandInputError(RunState& run)
{
    WriteFormatted(run.files.notes,
                   "( / / '*********************ERROR**********************' /"
                   " 'PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS' /"
                   " 'OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS' / / )");
}

void WriteUnitWeightError(RunState& run)
{
    WriteFormatted(run.files.notes,
                   "( / / '*********************ERROR**********************' /"
                   " 'PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM' /"
                   " 'WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL' /"
                   " 'IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER' / / )");
}

void WriteClayBlowCountWarning(RunState& run)
{
    WriteFormatted(run.files.report,
                   "( / / '*********************WARNING**********************' /"
                   " 'THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE' /"
                   " 'FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR' /"
                   " 'THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR' /"
                   " 'STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.' / / )");
}

void WriteNeedAnotherSoilLayer(RunState& run)
{
    WriteFormatted({&run.console, &run.files.notes, &run.files.report},
                   "( / '   *********** NEED ANOTHER SOIL LAYER ************' )");
}

void WriteMissingDepthNote(RunState& run)
{
    // Goes to the console as well as to both files, in the order the list gives them.
    WriteFormatted({&run.console, &run.files.notes, &run.files.report},
                   "( / / ' NOTE: Please add at least 2-diameter depth to the ' /"
                   " '       soil profile for program to compute the tip' /"
                   " '       resistance at the proposed shaft length.' )");
}

void WriteProfileCutNote(RunState& run)
{
    // The limit is the last depth row, kDepthRows - 1 ft, printed again in metres by dividing by
    // 3.2808. For example, a limit of 100 ft would print as 30.5 M.
    WriteFormatted({&run.files.notes, &run.files.report},
                   "( / / ' NOTE: Shaft lengths beyond ' I3 ' FT (' F5.1 ' M) are not analysed;' /"
                   " '       the soil profile below them is ignored.' )",
                   {kDepthRows - 1, static_cast<float>(kDepthRows - 1) / kFeetPerMetre});
}

void WriteLowStrengthRockNote(RunState& run)
{
    // The report only; the settlement rule in the text is printed advice, and nothing here
    // computes with it.
    WriteFormatted(run.files.report,
                   "( / / 'ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)' /"
                   " '------------------------------------------------------------' /"
                   " 'IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS' /"
                   " 'CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS' /"
                   " 'GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY' /"
                   " 'IN END BEARING.' )");
}

} // namespace engine
