/*
 * Builds and reads a table of vertical effective stress at each whole foot of every layer. The
 * table is cached in run.slice.stress together with copies of the layer inputs it was built from.
 * UpdateEffectiveStressTable compares those copies with the current layers and rebuilds only when
 * something differs, so it must run after any layer change and before EffectiveStressFromTable.
 * Reads interpolate linearly between the two entries around the depth. The lookup uses a binary
 * search when depths strictly increase and a scan otherwise.
 */
#include "effective_stress.h"

#include "last_guard.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kWaterUnitWeight = 62.4f;

bool TableIsCurrent(const StressTable& table, const InputState& input, const LayerState& layers)
{
    // A change in the layer count, the water table, or any layer's bounds or unit weights forces a
    // rebuild; values are compared exactly against the stored copies.
    if (!table.built || table.NLAYER != input.NLAYER || table.WTD != input.WTD)
        return false;
    for (int j = 2; j <= input.NLAYER; ++j) {
        if (table.ZTOP[j] != layers.ZTOP[j] || table.ZBOT[j] != layers.ZBOT[j] ||
            table.GAMMA[j].top != layers.GAMMA[j].top || table.GAMMA[j].bot != layers.GAMMA[j].bot)
            return false;
    }
    return true;
}

void BuildTable(StressTable& table, const InputState& input, const LayerState& layers)
{
    table.depth.clear();
    table.stress.clear();
    float sum = 0.0f;
    for (int j = 2; j <= input.NLAYER; ++j) {
        const int n = CountFrom(layers.ZBOT[j] - layers.ZTOP[j], "number of one-foot steps of a layer");
        for (int m = 1; m <= n; ++m) {
            const float z = layers.ZTOP[j] + static_cast<float>(m);
            // Unit weight steps linearly over the layer and reaches the bottom value at the last
            // step; e.g. 110 to 120 pcf over 5 steps gives 112, 114, 116, 118, 120.
            const float g = layers.GAMMA[j].top +
                            static_cast<float>(m) * (layers.GAMMA[j].bot - layers.GAMMA[j].top) / static_cast<float>(n);
            // Below the water table each foot adds only the buoyant weight g - 62.4; e.g. 120 pcf
            // adds 57.6 psf.
            sum = z > input.WTD ? sum + g - kWaterUnitWeight : sum + g;
            table.depth.push_back(z);
            table.stress.push_back(sum);
            if (m == n)
                table.lastStepGamma[j] = g;
        }
    }
    // Depths can repeat or fall back when layers overlap, so UpperEntry binary-searches only when
    // each depth exceeds the one before.
    table.increasing = std::adjacent_find(table.depth.begin(), table.depth.end(),
                                          [](float a, float b) { return b <= a; }) == table.depth.end();
    table.built = true;
    table.NLAYER = input.NLAYER;
    table.WTD = input.WTD;
    table.ZTOP = layers.ZTOP;
    table.ZBOT = layers.ZBOT;
    table.GAMMA = layers.GAMMA;
}

// Index k >= 1 of the first entry from the second on whose depth exceeds z; the last index when none does.
std::size_t UpperEntry(const StressTable& table, float z)
{
    // Reached only with at least two entries, so last is at least 1 and entry k - 1 exists.
    const std::size_t last = table.depth.size() - 1;
    if (table.increasing) {
        auto it = std::upper_bound(table.depth.begin() + 1, table.depth.end(), z);
        return it == table.depth.end() ? last : static_cast<std::size_t>(it - table.depth.begin());
    }
    for (std::size_t k = 1; k <= last; ++k) {
        if (table.depth[k] > z)
            return k;
    }
    return last;
}

} // namespace

void UpdateEffectiveStressTable(RunState& run)
{
    StressTable& table = run.slice.stress;
    if (!TableIsCurrent(table, run.input, run.layers))
        BuildTable(table, run.input, run.layers);
}

float EffectiveStressFromTable(const RunState& run, float depth)
{
    const StressTable& table = run.slice.stress;
    // An empty table, or a depth below the deepest layer bottom, gives 0.
    if (table.depth.empty() || depth > run.layers.ZBOT[run.input.NLAYER])
        return 0.0f;
    if (table.depth.size() == 1) {
        // One entry only: the stress grows linearly from the ground surface to it.
        return table.depth[0] > 0.0f ? table.stress[0] * depth / table.depth[0] : table.stress[0];
    }
    const std::size_t k = UpperEntry(table, depth);
    const float z0 = table.depth[k - 1];
    const float z1 = table.depth[k];
    const float s0 = table.stress[k - 1];
    const float s1 = table.stress[k];
    // Equal neighbouring depths would divide by zero, so their stresses are averaged instead.
    if (z1 <= z0)
        return (s0 + s1) / 2.0f;
    // For example, entries (10, 1100) and (11, 1157.6) read at 10.5 ft give 1100 + 0.5 x 57.6 =
    // 1128.8 psf.
    return s0 + (depth - z0) * (s1 - s0) / (z1 - z0);
}

float ComputeEffectiveStress(RunState& run, float depth)
{
    UpdateEffectiveStressTable(run);
    return EffectiveStressFromTable(run, depth);
}

} // namespace engine
