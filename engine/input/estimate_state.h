#pragma once

#include "layer_array.h"

#include <cstdint>
#include <string>

namespace engine {

inline constexpr const char* kNoMarker = "     ";
inline constexpr const char* kEstimateMarker = "  (*)";

// Five-character markers printed beside a layer's estimated values: kEstimateMarker or kNoMarker.
struct EstimateMarkers {
    TopBottom<std::string> beta{kNoMarker, kNoMarker};
    TopBottom<std::string> phi{kNoMarker, kNoMarker};
    TopBottom<std::string> alpha{kNoMarker, kNoMarker};
    TopBottom<std::string> nc{kNoMarker, kNoMarker};
    TopBottom<std::string> m{kNoMarker, kNoMarker};
    TopBottom<std::string> delta{kNoMarker, kNoMarker};
};

// Estimates of missing soil parameters: what the report marks and what the computation uses.
struct EstimateState {
    int32_t ESTNOTE = 0;               // 1: the report writes the estimate note
    LayerArray<int32_t> SFEST{};       // 1 when the layer's SFPAR was estimated
    int32_t NCFLAG = 0;                // 1 when some layer had both XNC values below 1.0E-5
    LayerArray<EstimateMarkers> markers{};
};

} // namespace engine
