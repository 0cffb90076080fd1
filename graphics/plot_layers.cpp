/*
 * Maps soil type codes to the label and fill code of a plot's soil-layer column, and fills that
 * column from the layer table. AddLayersGraphPlot calls LayerBandOf once per layer to name that
 * layer's line and place its single point.
 */
#include "plot_layers.h"

#include "soil_types.h"

#include <array>

namespace {

// Label and fill code of each soil type code, in code order.
const std::array<TLayerBand, 9> kBands{{
    {" SAND ", 7},
    {" CLAY ", 1},
    {" SHALE ", 8},
    {" ROCK ", 9},
    {" GW ", 12},
    {" WEAK ROCK ", 10},
    {" ROCK ", 9},
    {" GW ", 11},
    {" GRAVEL ", 12},
}};

} // namespace

TLayerBand LayerBandOf(int soilType, int layerNumber)
{
    if (!IsSoilType(soilType))
        return {"LAYER " + std::to_string(layerNumber), 0};
    // The table is in code order, so code kFirstSoilType takes entry 0 and each later code the
    // next entry.
    return kBands[static_cast<size_t>(soilType - kFirstSoilType)];
}

void AddLayersGraphPlot(TGraphPlot& plot, const std::vector<TPlotLayer>& layers, bool useElevation,
                        long double elevation)
{
    // The column is sized from the layer table only after the plot is known to have curves and
    // points.
    if (plot.LineCount() < 1 || plot.Count() <= 0)
        return;
    plot.SetLayerLineCount(static_cast<int>(layers.size()));
    plot.SetLayerCount(1);
    for (int i = 0; i < plot.LayerLineCount(); ++i) {
        const TPlotLayer& layer = layers[static_cast<size_t>(i)];
        const TLayerBand band = LayerBandOf(layer.SoilType, i + 1);
        TLine& line = plot.LayerLines(i);
        line.SetLineName(band.Name);
        // With elevation 100 and a bottom 15 deep, y is 85 when useElevation is set, else 15.
        line.Point(0) = {static_cast<long double>(band.FillCode), useElevation ? elevation - layer.Bottom : layer.Bottom};
    }
    plot.LayersTop = elevation;
}
