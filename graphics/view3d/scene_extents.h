#pragma once

#include "scene_primitives.h"

#include <optional>

class TProgramData;
class TProjectTables;

// The shaft as the 3-D view reads it from the project, in the project's length unit.
double GetTopLength(const TProgramData& data);   // upper length without side resistance (TOPLENG)
double GetBotLength(const TProgramData& data);   // bottom length without side resistance (BS)
double GetWallWidth(const TProgramData& data);   // stem diameter (DSTART)
// The shaft length shown: PD; with the design load given (METHOD 1) the length the run found while
// its results are loaded (`designed`), else the bottom of the last layer.
double GetWallLength(const TProgramData& data, const TProjectTables& tables,
                     std::optional<double> designed = std::nullopt);
// Height of the bell, with pi taken as 3.14.
double GetBellLength(const TProgramData& data);
// Depth of the bottom of the last soil layer, 0 without layers.
double LastLayerBottom(const TProjectTables& tables);

// The box the scene is fitted into, symmetric about the shaft axis and the ground surface.
struct TSceneExtents {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
    TPoint3 Span;             // XMax - XMin, YMax - YMin, ZMax - ZMin
    double MaxDim = 0;        // the largest of the vertical span and the magnitudes of the bounds
    double MinSpanXY = 0;     // the smaller horizontal span
    TPoint3 Centre;           // (0, 0, ZMin / 2), the point the view centres
};

TSceneExtents GetMaxDims(const TProgramData& data, const TProjectTables& tables,
                         std::optional<double> designed = std::nullopt);

// Pixels per model unit that fit the scene into a client area with a margin of 25 pixels on each
// side; never below what a client of 51 pixels gives, so tiny windows keep a positive scale.
double FitScale(double clientWidth, double clientHeight, const TSceneExtents& extents);

// Half the depth of the pixel-unit orthographic projection of a width x height window.
double OrthoDepth(double width, double height, const TSceneExtents& extents);
