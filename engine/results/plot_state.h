#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The case blocks written to the plot data file so far: where each header starts, so that the case count of
// every header can be set to the blocks written when a run ends before all counted cases.
struct PlotFileState {
    std::vector<int64_t> headerOffsets;
};

} // namespace engine
