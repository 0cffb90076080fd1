/*
 * Runs one analysis: reads input, writes the heading, converts moduli to tons/ft^2, then runs the
 * cases.
 */
#include "axial_analysis.h"

#include "case_loops.h"
#include "case_report.h"
#include "input_reading.h"
#include "unit_conversion.h"

namespace engine {

void RunAxialAnalysis(RunState& run)
{
    ReadInputStage(run);
    WriteComputationHeading(run);
    ConvertModuliToTsf(run);
    RunCaseLoops(run);
}

} // namespace engine
