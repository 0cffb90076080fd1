/*
 * Records the translucent part of the scene: the water-table plane with a five-by-five grid of
 * pyramid markers, and one box per soil layer with optional depth and name labels. The project
 * gives depths positive downwards while model z points up, so each depth is negated before use.
 * Each shape is pushed twice, as an opaque outline and as a fill with lower alpha, so its edges
 * stay visible through the blended face. DrawSoilLayers records each of the two parts only when
 * its own option is set.
 */
#include "scene_builder.h"

#include "program_data.h"
#include "project_tables.h"
#include "soil_types.h"
#include "value_label.h"

#include <array>
#include <cmath>

namespace {

constexpr TRgba kBlack{0, 0, 0, 1};
constexpr TRgba kWaterLine{0, 0, 1, 1};
constexpr TRgba kWaterPlane{0, 0, 1, 0.75f};
constexpr TRgba kWaterSymbol{0, 0, 1, 0.5f};

void DrawWaterTable(const TSceneSource& source, TPrimitives& out)
{
    const TSceneExtents& e = source.extents;
    // WTD is a depth, so the plane lies at its negative z.
    const double z = -static_cast<double>(source.data.WTD);
    const TPoint3 centre{(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, z};
    out.push_back(TRectanglePrimitive{centre, e.Span.x, e.Span.y, kWaterLine, false});
    out.push_back(TRectanglePrimitive{centre, e.Span.x, e.Span.y, kWaterPlane, true});

    // s is half the stem diameter. Markers sit s in from each edge, and the rest of the span is
    // cut into four steps so that five markers reach both sides. With span 100 and s 5 the step is
    // 22.5, giving markers at XMin+5 up to XMin+95.
    const double s = static_cast<double>(source.data.DSTART) / 2;
    const double stepX = (e.Span.x - 2 * s) / 4;
    const double stepY = (e.Span.y - 2 * s) / 4;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const TPoint3 apex{e.XMin + s + i * stepX, e.YMin + s + j * stepY, z};
            // The base lies s above the apex on the plane, so each marker points down at the
            // water.
            out.push_back(TPyramidPrimitive{apex, s, s, s, kWaterLine, false});
            out.push_back(TPyramidPrimitive{apex, s, s, s, kWaterSymbol, true});
        }
    }
}

void DrawLayerBoxes(const TSceneSource& source, const TSceneOptions& options, TPrimitives& out)
{
    const TSceneExtents& e = source.extents;
    const TGridTable& layers = source.tables.D;
    for (int row = 0; row < layers.RowCount(); ++row) {
        // The table holds only bottom depths: a layer's top is the previous row's bottom, or the
        // ground for row 0.
        const double top =
            row == 0 ? 0.0 : -static_cast<double>(layers.GetFloatValue(LayerColumn::kBottomDepth, row - 1));
        const double bottom = -static_cast<double>(layers.GetFloatValue(LayerColumn::kBottomDepth, row));
        const TPoint3 centre{(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, (top + bottom) / 2};
        const TPoint3 size{e.Span.x, e.Span.y, std::fabs(bottom - top)};
        out.push_back(TBoxPrimitive{centre, size, LayerColour(row, 1), false});
        out.push_back(TBoxPrimitive{centre, size, LayerColour(row, 0.5f), true});

        if (options.ShowSoilLayerDepthLabels) {
            const char separator = source.decimalSeparator;
            // Each layer labels its top at the XMin, YMin corner, and only the last also labels
            // its bottom, so shared boundaries get one label. Negating turns z back into a
            // positive depth.
            out.push_back(TLabelPrimitive{GetValueLabel(-top, separator), {e.XMin, e.YMin, top}, kBlack});
            if (row == layers.RowCount() - 1)
                out.push_back(TLabelPrimitive{GetValueLabel(-bottom, separator), {e.XMin, e.YMin, bottom}, kBlack});
        }
        if (options.ShowSoilLayerLabels) {
            const int soilType = layers.GetIntValue(LayerColumn::kSoilType, row);
            // Names go to the opposite corner at mid-layer height, away from the depth labels.
            out.push_back(TLabelPrimitive{LayerName(soilType, row), {e.XMax, e.YMax, (top + bottom) / 2}, kBlack});
        }
    }
}

} // namespace

std::string LayerName(int soilType, int row)
{
    static const std::array<const char*, 9> names{"Sand",      "Clay",        "Shale",
                                                  "Strong Rock(FHWA)", "Decomposed Rock", "Weak Rock",
                                                  "Strong Rock", "Gravelly Sand", "Gravel"};
    // A code that IsSoilType accepts indexes the names counted from kFirstSoilType; any other code
    // gives a one-based "Layer n".
    if (IsSoilType(soilType))
        return names[static_cast<size_t>(soilType - kFirstSoilType)];
    return "Layer " + std::to_string(row + 1);
}

TRgba LayerColour(int row, float alpha)
{
    static const std::array<TRgba, 10> colours{{{0.8f, 0.55f, 0, 1},
                                                {0.55f, 0.4f, 0.2f, 1},
                                                {0.4f, 0.4f, 0.2f, 1},
                                                {0.4f, 0.4f, 0.55f, 1},
                                                {0, 0.5f, 0.5f, 1},
                                                {0.2f, 0.2f, 0.55f, 1},
                                                {0.8f, 0, 0.8f, 1},
                                                {0.4f, 0.4f, 0.55f, 1},
                                                {0.15f, 0.15f, 0.45f, 1},
                                                {0.65f, 0.4f, 0.2f, 1}}};
    // Rows past the table's end reuse its colours in turn; only the alpha comes from the caller.
    TRgba colour = colours[static_cast<size_t>(row % 10)];
    colour.a = alpha;
    return colour;
}

TPrimitives DrawSoilLayers(const TSceneSource& source, const TSceneOptions& options)
{
    TPrimitives out;
    if (options.ShowWaterLevel)
        DrawWaterTable(source, out);
    if (options.ShowSoilLayers)
        DrawLayerBoxes(source, options, out);
    return out;
}
