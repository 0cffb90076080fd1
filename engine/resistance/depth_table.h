#pragma once

#include "depth_rows.h"

#include <cstdint>

namespace engine {

struct RunState;

// The unit side resistance of the current case by depth row: row r lies at 12 x r inches and holds FSROW(r)
// in psi; rows 0..lastRow, where the rows of the ignored top and the bell zone, which hold no slice, are zero
// and lastRow is the row of the case's last result row.
struct DepthTable {
    RowArray<float> psi{};
    int32_t lastRow = 0;
};

DepthTable BuildDepthTable(const RunState& run);

// The unit side resistance (psi) at a depth (in): linear between the rows round it; the value of the last row
// at and below its depth.
float InterpolateUnitSideResistance(const DepthTable& table, float depthIn);

} // namespace engine
