#pragma once

#include "label_layout.h"
#include "scene_extents.h"
#include "scene_options.h"
#include "scene_primitives.h"

#include <optional>
#include <string>

class TGraphPlot;
class TProgramData;
class TProjectTables;
struct TResultPlots;

// Everything a scene is built from. The plots are those of the main window; the diagrams come from
// pltCombine or pltCombineD. `designedLength` is the length of a design-load run whose results are
// loaded; `labelView` the view the maximum-value labels are laid apart for.
struct TSceneSource {
    const TProgramData& data;
    const TProjectTables& tables;
    const TResultPlots& plots;
    TSceneExtents extents;
    char decimalSeparator = '.';
    std::optional<double> designedLength = std::nullopt;
    TLabelView labelView = {};
};

// The two parts of the scene the view compiles once and replays every frame.
struct TScene {
    TPrimitives layers;  // water table and soil layers, translucent
    TPrimitives shaft;   // shaft and capacity diagrams, opaque
};

TScene BuildScene(const TSceneSource& source, const TSceneOptions& options);

// Water table and soil layers.
TPrimitives DrawSoilLayers(const TSceneSource& source, const TSceneOptions& options);
// The shaft with its exclusion zones and bell, as long as GetWallLength says.
TPrimitives DrawShaft(const TProgramData& data, const TProjectTables& tables,
                      std::optional<double> designed = std::nullopt);
// The capacity diagrams of the combined plot the options choose, beside the shaft.
TPrimitives DrawDiagrams(const TSceneSource& source, const TSceneOptions& options);
// Three axes from the origin, each 80 pixels long at `pixelsPerUnit`.
TPrimitives DrawAxes(double pixelsPerUnit);

// The name of a layer by its soil type code; row is the layer's index from 0.
std::string LayerName(int soilType, int row);
// Colour of layer `row` (by row mod 10) with the given alpha.
TRgba LayerColour(int row, float alpha);
// The diagrams are drawn only while the combined plots hold values in the project's unit system.
bool DiagramsMatchProjectUnits(const TGraphPlot& combined, const TProgramData& data);
