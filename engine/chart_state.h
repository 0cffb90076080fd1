#pragma once

#include <array>

namespace engine {

inline constexpr int kChartSettlements = 10;
inline constexpr int kChartDiameters = 20;
inline constexpr int kChartLengths = 100;

// Design-chart tables, indexed from 0 by settlement - 1, IDIAM - 1 and ICASE - 1; a cell whose case did not
// run stays zero.
struct DesignCharts {
    std::array<std::array<std::array<float, kChartLengths>, kChartDiameters>, kChartSettlements> load{}; // lb
    std::array<float, kChartDiameters> diameterIn{};
    std::array<float, kChartLengths> lengthIn{};
};

} // namespace engine
