/*
 * Turns the combined capacity-vs-depth plot into 3-D outlines beside the shaft. Up to three curves
 * are read as (value, depth) pairs and scaled by the largest magnitude among them. Each segment is
 * drawn as one quad outline running from the wall at x = d out to the curve, with optional value
 * labels at each curve's extreme. DrawDiagrams returns nothing when the effects are off, the plot
 * has fewer than two points, its units differ from the project's, or every value is zero.
 */
#include "scene_builder.h"

#include "graph_plot.h"
#include "plot_depths.h"
#include "program_data.h"
#include "result_plots.h"
#include "value_label.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kDiagramCurves = 3;  // skin friction, tip resistance, total capacity
// Colour c belongs to curve c, in the order of the comment above: red, green, blue.
constexpr std::array<TRgba, kDiagramCurves> kCurveColours{{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};

// One curve of a diagram as (value, depth below the drawing's top) pairs.
struct TDiagramCurve {
    std::vector<std::pair<double, double>> points;
    double maxValue = 0;  // signed value of the first point of largest magnitude
    double maxDepth = 0;
};

// Depth of a plot point: from its elevation when the plots show elevations; shifted up by the bottom
// length without side resistance when there is one, and then never above the ground.
double DiagramDepth(const TProgramData& data, long double y)
{
    const double depth = PlotDepth(data, y);
    const double lower = GetBotLength(data);
    // With a bottom length of 2, depth 10 gives 8 while depth 1 gives 0.
    return lower > 0 ? std::max(depth - lower, 0.0) : depth;
}

TDiagramCurve ReadCurve(const TProgramData& data, const TLine& line, int count)
{
    TDiagramCurve curve;
    // No more points are read than the line holds, even when count is larger.
    const int n = std::min(count, line.Count());
    for (int j = 0; j < n; ++j) {
        const TFloatPoint& p = line.Point(j);
        const double value = static_cast<double>(p.x);
        const double depth = DiagramDepth(data, p.y);
        curve.points.emplace_back(value, depth);
        // The first point seeds the extreme, and the strict > keeps the first of several equal
        // magnitudes.
        if (j == 0 || std::fabs(value) > std::fabs(curve.maxValue)) {
            curve.maxValue = value;
            curve.maxDepth = depth;
        }
    }
    return curve;
}

} // namespace

bool DiagramsMatchProjectUnits(const TGraphPlot& combined, const TProgramData& data)
{
    return combined.Units() == data.Units();
}

TPrimitives DrawDiagrams(const TSceneSource& source, const TSceneOptions& options)
{
    if (!options.ShowUltimateEffects)
        return {};
    // ShowUltimateResults 1 selects the ASD/LRFD combination; any other value selects the ultimate
    // one.
    const TGraphPlot& plot = options.ShowUltimateResults == 1 ? source.plots.pltCombineD : source.plots.pltCombine;
    const int count = plot.Count();
    if (count < 2 || !DiagramsMatchProjectUnits(plot, source.data))
        return {};

    std::vector<TDiagramCurve> curves;
    // A plot with fewer lines yields fewer curves, and shown is then indexed only that far.
    for (int c = 0; c < std::min(kDiagramCurves, plot.LineCount()); ++c)
        curves.push_back(ReadCurve(source.data, plot.Lines(c), count));
    double largest = 0;
    for (const TDiagramCurve& curve : curves)
        largest = std::max(largest, std::fabs(curve.maxValue));
    // Every length below divides by largest, so an all-zero plot draws nothing.
    if (largest == 0)
        return {};

    const std::array<bool, kDiagramCurves> shown{options.ShowSkinFriction, options.ShowTipResistance,
                                                 options.ShowTotalCapacity};
    const double d = GetWallWidth(source.data);
    // Full scale is 2·d·factor: with d = 0.5 and factor 1, the largest value reaches x = 1.5 and
    // half of it reaches x = 1.0.
    const double k = 2 * d * static_cast<double>(options.UltimateEffectsFactor);
    TPrimitives out;
    for (size_t c = 0; c < curves.size(); ++c) {
        if (!shown[c])
            continue;
        const auto& points = curves[c].points;
        for (size_t j = 0; j + 1 < points.size(); ++j) {
            const auto [x1, d1] = points[j];
            const auto [x2, d2] = points[j + 1];
            TLineStripPrimitive strip;
            // Depths become negative z, so deeper points lie lower; the four corners run down the
            // wall and back up along the curve.
            strip.points = {{d, 0, -d2}, {d, 0, -d1}, {d + k * x1 / largest, 0, -d1}, {d + k * x2 / largest, 0, -d2}};
            strip.colour = kCurveColours[c];
            // The next strip's wall-to-curve edge lies on this strip's last edge, so each strip
            // leaves that edge open; only the final strip closes, which draws the bottom edge.
            strip.closed = j + 2 == points.size();
            out.push_back(std::move(strip));
        }
    }
    if (options.ShowUltimateEffectsValues) {
        std::vector<TLabelPrimitive> labels;
        for (size_t c = 0; c < curves.size(); ++c) {
            if (!shown[c])
                continue;
            const TDiagramCurve& curve = curves[c];
            // Each label sits half a wall width beyond its curve's extreme, at that depth, and
            // shows the signed value.
            labels.push_back(TLabelPrimitive{GetValueLabel(curve.maxValue, source.decimalSeparator),
                                             {1.5 * d + k * curve.maxValue / largest, 0, -curve.maxDepth},
                                             kCurveColours[c]});
        }
        // Overlapping labels are spread apart using the source's label view before they join the
        // output.
        SeparateLabels(labels, source.labelView);
        out.insert(out.end(), labels.begin(), labels.end());
    }
    return out;
}
