#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Four solutions side by side in one vector: every operation works lane by lane with the rounding of the same
// operation on one float, so each lane's results are those of its solution alone.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));
inline constexpr std::size_t kLanes = 4;
// Groups of lanes worked stage by stage: each stage runs over every group before the next, so the groups'
// independent arithmetic stands side by side.
inline constexpr std::size_t kMostGroups = 4;
template <std::size_t kGroups>
using LaneGroups = std::array<Float4, kGroups>;

inline Float4 Broadcast(float value)
{
    return Float4{value, value, value, value};
}

inline Float4 Abs(Float4 value)
{
    return reinterpret_cast<Float4>(reinterpret_cast<Int4>(value) & 0x7fffffff);
}

inline bool AnyLane(Int4 flags)
{
    return (flags[0] | flags[1] | flags[2] | flags[3]) != 0;
}

} // namespace engine
