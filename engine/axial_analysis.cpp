#include "axial_analysis.h"

#include "input_reading.h"
#include "unit_conversion.h"

namespace engine {

void RunAxialAnalysis(RunState& run)
{
    ReadInputStage(run);
    // Start of the computation: after its heading the moduli go to tons/ft^2; the case loops follow.
    ConvertModuliToTsf(run);
}

} // namespace engine
