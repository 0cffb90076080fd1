#pragma once

#include "graph_plot.h"
#include "plot_file_reader.h"

#include <string>
#include <vector>

// The band a soil type code gets in a plot's soil-layer column: its label and fill code.
struct TLayerBand {
    std::string Name;
    int FillCode = 0;
};

// The band of a soil type code; a code outside 1..9 keeps the name "LAYER n" (n from 1) and no fill.
TLayerBand LayerBandOf(int soilType, int layerNumber);

// Gives a plot one soil-layer line per layer, one point each: x the fill code, y the bottom of the
// layer as depth, or as elevation below `elevation` when `useElevation`; the column starts at
// `elevation` (0 for depths). A plot without curves or points gets none.
void AddLayersGraphPlot(TGraphPlot& plot, const std::vector<TPlotLayer>& layers, bool useElevation,
                        long double elevation);
