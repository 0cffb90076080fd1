#pragma once

#include "depth_rows.h"

#include <array>
#include <cstdint>

namespace engine {

// What the case loop hands to the t-z method for one case; the t-z method reads the unit side resistance of
// the case's rows from run.rows.FSROW.
struct TzHandOver {
    float tipDepth = 0.0f;           // ft
    float bellZone = 0.0f;           // HBELL + BSR, ft
    float ignoredTopIn = 0.0f;       // 12 x TOPLENG, in
    int32_t resultRowCount = 0;
    float tipBaseResistance = 0.0f;  // QB of the tip row, tons
};

inline constexpr int kBoundLines = 3;       // 1 trend, 2 upper bound, 3 lower bound
inline constexpr int kSettlementPoints = 15;

// One point of a load-settlement table, in report units (tons and in, or kN and m).
struct SettlementPoint {
    float topLoad = 0.0f;
    float topMovement = 0.0f;
    float tipLoad = 0.0f;
    float tipMovement = 0.0f;
};

// The load-settlement tables of the current case: boundLines[ID2 - 1][point]. Rock methods fill the first.
struct SettlementTables {
    std::array<std::array<SettlementPoint, kSettlementPoints>, kBoundLines> boundLines{};
};

} // namespace engine
