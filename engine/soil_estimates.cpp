#include "soil_estimates.h"

// The estimates come with the capacity computation; until then the input values stand.

namespace engine {

void EstimateSoilParameters(RunState&) {}

} // namespace engine
