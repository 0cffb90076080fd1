#include "depth_table.h"

#include "last_guard.h"
#include "run_state.h"
#include "tz_units.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float RowDepth(int32_t row)
{
    return 12.0f * static_cast<float>(row);
}

} // namespace

DepthTable BuildDepthTable(const RunState& run)
{
    // Rows up to r0 hold no slice: the first slice lies one foot below the ignored top.
    const auto r0 = CountFrom(std::round(run.input.TOPLENG + run.cases.BSR + run.cases.HBELL), "first row of the shaft");
    DepthTable table;
    table.lastRow = std::clamp(r0 + run.tzHandOver.resultRowCount, 0, kDepthRows - 1);
    for (int32_t r = std::max(r0 + 1, 0); r <= table.lastRow; ++r)
        table.psi[static_cast<std::size_t>(r)] = TsfToPsi(run.rows.FSROW[static_cast<std::size_t>(r)]);
    return table;
}

float InterpolateUnitSideResistance(const DepthTable& table, float depthIn)
{
    for (int32_t r = 1; r <= table.lastRow; ++r) {
        if (RowDepth(r) > depthIn) {
            const float above = table.psi[static_cast<std::size_t>(r - 1)];
            const float below = table.psi[static_cast<std::size_t>(r)];
            return above + (depthIn - RowDepth(r - 1)) * (below - above) / 12.0f;
        }
    }
    return table.psi[static_cast<std::size_t>(table.lastRow)];
}

} // namespace engine
