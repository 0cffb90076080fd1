#pragma once

#include <string>
#include <vector>

class TGridTable;

// The soil-layer editor's working copy of one layer: its soil type, the depth of its bottom, the
// limits of side friction and end bearing and the two LRFD resistance factors. The layer's
// parameter sub-table stays in the soil-layer table D.
struct TLayerRow {
    int soilType = 1;
    long double bottomDepth = 0;
    long double maxSideFriction = 0;
    long double maxEndBearing = 0;
    long double lrfdSideFactor = 1;
    long double lrfdEndFactor = 1;

    bool operator==(const TLayerRow&) const = default;
};

// The profile holds at most this many layers (the largest row count of D).
inline constexpr int kMaxLayers = 20;

std::vector<TLayerRow> ReadLayerRows(const TGridTable& layers);
// Sets D's row count to the rows' and stores every row's type, depth and limits, and under LRFD its factors.
void WriteLayerRows(TGridTable& layers, const std::vector<TLayerRow>& rows, bool lrfd);

// A row of D made a fresh layer: sand (its sub-table kept when it is sand already), depth and limits 0,
// and under LRFD both factors 1.
void InitSoilLayerValues(TGridTable& layers, int row, bool lrfd);
// Row `target` of D takes row `source`: type, depth, every parameter of the top and bottom sub-rows,
// limits and factors.
void CopySoilLayerValues(TGridTable& layers, int target, int source);

// Layer operations on the working copy and D together; each returns the row of the current layer after it.
int AddLayer(TGridTable& layers, std::vector<TLayerRow>& rows, bool lrfd);
// A fresh sand layer at `row`; the layers from there move down with all their parameters.
int InsertLayer(TGridTable& layers, std::vector<TLayerRow>& rows, int row, bool lrfd);
// Removes layer `row`; later layers move up.
int DeleteLayer(TGridTable& layers, std::vector<TLayerRow>& rows, int row);

// Which layer commands are offered for a number of layers.
struct TLayerCommands {
    bool add;
    bool insert;
    bool remove;
    bool operator==(const TLayerCommands&) const = default;
};
TLayerCommands LayerCommands(int layerCount);

// The grid's columns: the layer button, the soil type, depth, the two limits and, under LRFD, the two factors.
struct TLayerGridColumn {
    std::string heading1;
    std::string heading2;
    int width;
};
std::vector<TLayerGridColumn> LayerGridColumns(int unitSystem, bool lrfd);

// Items of the soil-type lists, in code order.
const std::vector<std::string>& SoilTypeListItems();

// The question asked before deleting layer `layerNumber` (from 1).
std::string DeleteLayerQuestion(int layerNumber);
