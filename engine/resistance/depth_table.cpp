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
    // The first row from row 1 on deeper than the depth: row depths grow with the row, so it is found by halving.
    int32_t first = 1;
    int32_t past = table.lastRow + 1;
    while (first < past) {
        const int32_t middle = first + (past - first) / 2;
        if (RowDepth(middle) > depthIn)
            past = middle;
        else
            first = middle + 1;
    }
    if (first > table.lastRow)
        return table.psi[static_cast<std::size_t>(table.lastRow)];
    const float above = table.psi[static_cast<std::size_t>(first - 1)];
    const float below = table.psi[static_cast<std::size_t>(first)];
    return above + (depthIn - RowDepth(first - 1)) * (below - above) / 12.0f;
}

} // namespace engine
