#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Three-character unit labels of the t-z and q-w listings.
struct TzUnitLabels {
    std::string length;    // depths of the listings
    std::string movement;
    std::string force;
    std::string pressure;  // unit load transfer
};

// State of the t-z method kept between its calls within a run.
struct TzState {
    TzUnitLabels labels;
    int32_t qwBlocksWritten = 0; // q-w curves in the q-w plot scratch file ("TZDIAM.DAT" holds this count)
};

} // namespace engine
