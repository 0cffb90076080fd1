#pragma once

#include <array>
#include <vector>

namespace engine {

inline constexpr int kChartSettlements = 10;
inline constexpr int kChartDiameters = 20;
inline constexpr int kChartLengths = 100;

// A shaft of the chart grid whose loads at the settlements are not computed (a tip in rock, or no result rows):
// its load cells stay zero and the report names it. Diameter and length in ft.
struct ShaftWithoutChartLoads {
    float diameter = 0.0f;
    float length = 0.0f;
    bool rockTip = false;
};

// Design-chart tables, indexed from 0 by settlement - 1, IDIAM - 1 and ICASE - 1; a cell whose case did not
// run stays zero.
struct DesignCharts {
    std::array<std::array<std::array<float, kChartLengths>, kChartDiameters>, kChartSettlements> load{}; // lb
    std::array<float, kChartDiameters> diameterIn{};
    std::array<float, kChartLengths> lengthIn{};
    std::vector<ShaftWithoutChartLoads> withoutLoads;
};

} // namespace engine
