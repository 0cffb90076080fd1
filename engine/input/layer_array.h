#pragma once

#include <array>

namespace engine {

// Layer arrays hold 30 entries addressed 1..30: entry 1 is the ground surface, entries 2..NLAYER the layers
// of the input from the top down (so at most 29 layers). Index 0 is unused.
inline constexpr int kLayerEntries = 30;
inline constexpr int kMaxLayers = kLayerEntries - 1;

template <class T>
using LayerArray = std::array<T, kLayerEntries + 1>;

// A layer parameter's value at the top and at the bottom of the layer.
template <class T>
struct TopBottom {
    T top{};
    T bot{};
};
using TopBot = TopBottom<float>;

} // namespace engine
