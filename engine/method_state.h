#pragma once

#include "rock_state.h"

#include <cstdint>
#include <string>

namespace engine {

// State of the t-z method kept between its calls within a run.
struct TzState {
    std::string lengthLabel;   // three-character unit labels
    std::string movementLabel;
    std::string forceLabel;
    std::string pressureLabel;
};

} // namespace engine
