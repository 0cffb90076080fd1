/*
 * Reads the shaft's measures from the project data and derives the box the scene is fitted into.
 * GetMaxDims sizes the horizontal extent from the stem diameter and the water depth, and the
 * vertical extent from the longer of the shaft and the layers. FitScale and OrthoDepth read only
 * those extents, to get the pixel scale and the depth of the projection.
 */
#include "scene_extents.h"

#include "program_data.h"
#include "project_tables.h"
#include "soil_types.h"

#include <algorithm>
#include <cmath>

double GetTopLength(const TProgramData& data)
{
    return static_cast<double>(data.TOPLENG);
}

double GetBotLength(const TProgramData& data)
{
    return static_cast<double>(data.BS);
}

double GetWallWidth(const TProgramData& data)
{
    return static_cast<double>(data.DSTART);
}

double LastLayerBottom(const TProjectTables& tables)
{
    const int rows = tables.D.RowCount();
    return rows > 0 ? static_cast<double>(tables.D.GetFloatValue(LayerColumn::kBottomDepth, rows - 1)) : 0.0;
}

double GetWallLength(const TProgramData& data, const TProjectTables& tables, std::optional<double> designed)
{
    if (data.METHOD != 1)
        return static_cast<double>(data.PD);
    // A design-load project without a run's length shows the shaft down to the last layer.
    return designed ? *designed : LastLayerBottom(tables);
}

double GetBellLength(const TProgramData& data)
{
    const double diameter = GetWallWidth(data);
    const double ratio = static_cast<double>(data.RATIO);
    const double angle = static_cast<double>(data.BELANGL);
    // Half the growth in diameter over the tangent of the bell angle gives its height: diameter 1,
    // ratio 3 and angle 45 give about 1.
    return std::fabs(diameter * ratio - diameter) / 2 / std::tan(angle * 3.14 / 180);
}

TSceneExtents GetMaxDims(const TProgramData& data, const TProjectTables& tables, std::optional<double> designed)
{
    // The half-width is 12.5 diameters, so diameter 2 gives 25; a positive water depth of 30
    // widens x to 30, while y stays 25.
    const double halfWidth = GetWallWidth(data) * 5 * 2.5;
    const double waterDepth = static_cast<double>(data.WTD);
    const double x = waterDepth > 0 && halfWidth < waterDepth ? waterDepth : halfWidth;
    const double y = halfWidth;
    // The box reaches the deeper of the shaft tip and the last layer bottom, both above and below
    // the ground.
    const double z = std::max(GetWallLength(data, tables, designed), LastLayerBottom(tables));

    TSceneExtents e;
    e.XMin = -x;
    e.XMax = x;
    e.YMin = -y;
    e.YMax = y;
    e.ZMin = -z;
    e.ZMax = z;
    e.Span = {2 * x, 2 * y, 2 * z};
    e.MaxDim = std::max({std::fabs(2 * z), std::fabs(e.XMin), std::fabs(e.XMax), std::fabs(e.YMin),
                         std::fabs(e.YMax), std::fabs(e.ZMin), std::fabs(e.ZMax)});
    e.MinSpanXY = std::min(2 * x, 2 * y);
    // Centre lies at half the lower bound, midway down the shaft and layers.
    e.Centre = {(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, e.ZMin / 2};
    return e;
}

double FitScale(double clientWidth, double clientHeight, const TSceneExtents& extents)
{
    // Subtracting 50 leaves a 25-pixel margin on each side; the floor of 1 keeps both sides
    // positive.
    const double width = std::max(clientWidth - 50, 1.0);
    const double height = std::max(clientHeight - 50, 1.0);
    const double sx = extents.Span.x != 0 ? width / extents.Span.x : 1.0;
    const double sz = extents.MaxDim != 0 ? height / extents.MaxDim : 1.0;
    // The smaller factor fits both the width and the largest extent into the client.
    return std::min(sx, sz);
}

double OrthoDepth(double width, double height, const TSceneExtents& extents)
{
    // With no horizontal span, half the larger window side is used instead.
    const double depth = extents.MinSpanXY != 0
        ? 640 * extents.MaxDim / extents.MinSpanXY * std::min(width, height) / 2
        : std::max(width, height) / 2;
    return std::max(depth, 1.0);
}
