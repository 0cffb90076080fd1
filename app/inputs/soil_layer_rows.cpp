/*
 * Keeps the layer table and the editor's working rows in step. ReadLayerRows and WriteLayerRows
 * copy soil type and numbers between them. AddLayer, InsertLayer and DeleteLayer change both and
 * return the row to make current. Insert and delete shift table rows by copying values one row at
 * a time, including each layer's nested data. The rest give the editor its button states, column
 * headings and widths, soil-type names and deletion question.
 */
#include "soil_layer_rows.h"

#include "float_column.h"
#include "grid_table.h"
#include "soil_types.h"

#include <algorithm>

std::vector<TLayerRow> ReadLayerRows(const TGridTable& layers)
{
    std::vector<TLayerRow> rows;
    for (int row = 0; row < layers.RowCount(); ++row)
        rows.push_back({layers.GetIntValue(LayerColumn::kSoilType, row),
                        layers.GetFloatValue(LayerColumn::kBottomDepth, row),
                        layers.GetFloatValue(LayerColumn::kMaxSideFriction, row),
                        layers.GetFloatValue(LayerColumn::kMaxEndBearing, row),
                        layers.GetFloatValue(LayerColumn::kLrfdSideFactor, row),
                        layers.GetFloatValue(LayerColumn::kLrfdEndFactor, row)});
    return rows;
}

void WriteLayerRows(TGridTable& layers, const std::vector<TLayerRow>& rows, bool lrfd)
{
    // The row count is set first so every write lands on an existing row; without LRFD the factor
    // columns keep what the table held.
    layers.SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const TLayerRow& layer = rows[static_cast<size_t>(row)];
        layers.SetIntValue(LayerColumn::kSoilType, row, layer.soilType);
        layers.SetFloatValue(LayerColumn::kBottomDepth, row, layer.bottomDepth);
        layers.SetFloatValue(LayerColumn::kMaxSideFriction, row, layer.maxSideFriction);
        layers.SetFloatValue(LayerColumn::kMaxEndBearing, row, layer.maxEndBearing);
        if (lrfd) {
            layers.SetFloatValue(LayerColumn::kLrfdSideFactor, row, layer.lrfdSideFactor);
            layers.SetFloatValue(LayerColumn::kLrfdEndFactor, row, layer.lrfdEndFactor);
        }
    }
}

void InitSoilLayerValues(TGridTable& layers, int row, bool lrfd)
{
    // A fresh layer is sand with zero depth and zero limits, which the notes treat as no limit;
    // under LRFD both factors start at 1.
    layers.SetIntValue(LayerColumn::kSoilType, row, kSand);
    for (int column : {LayerColumn::kBottomDepth, LayerColumn::kMaxSideFriction, LayerColumn::kMaxEndBearing})
        layers.SetFloatValue(column, row, 0);
    if (lrfd)
        for (int column : {LayerColumn::kLrfdSideFactor, LayerColumn::kLrfdEndFactor})
            layers.SetFloatValue(column, row, 1);
}

void CopySoilLayerValues(TGridTable& layers, int target, int source)
{
    layers.SetIntValue(LayerColumn::kSoilType, target, layers.GetIntValue(LayerColumn::kSoilType, source));
    const TGridTable* from = layers.GetDataValue(LayerColumn::kLayerData, source);
    TGridTable* to = layers.GetDataValue(LayerColumn::kLayerData, target);
    // Nested layer data is copied only when both rows have it, and only its top and bottom
    // sub-rows; each column's type decides between a float and an int copy.
    if (from && to)
        for (int column = 0; column < from->ColCount(); ++column)
            for (int subRow : {kLayerTopRow, kLayerBottomRow}) {
                if (dynamic_cast<const TFloatColumn*>(&from->Columns(column)))
                    to->SetFloatValue(column, subRow, from->GetFloatValue(column, subRow));
                else
                    to->SetIntValue(column, subRow, from->GetIntValue(column, subRow));
            }
    // The factors are copied whatever the method, so a shifted row keeps them.
    for (int column : {LayerColumn::kBottomDepth, LayerColumn::kMaxSideFriction, LayerColumn::kMaxEndBearing,
                       LayerColumn::kLrfdSideFactor, LayerColumn::kLrfdEndFactor})
        layers.SetFloatValue(column, target, layers.GetFloatValue(column, source));
}

int AddLayer(TGridTable& layers, std::vector<TLayerRow>& rows, bool lrfd)
{
    rows.push_back(TLayerRow{});
    const int row = static_cast<int>(rows.size()) - 1;
    layers.SetRowCount(row + 1);
    InitSoilLayerValues(layers, row, lrfd);
    return row;
}

int InsertLayer(TGridTable& layers, std::vector<TLayerRow>& rows, int row, bool lrfd)
{
    // The index is clamped to 0..size, so asking for row 7 with 3 layers inserts at the end (row
    // 3).
    row = std::clamp(row, 0, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + row, TLayerRow{});
    const int last = static_cast<int>(rows.size()) - 1;
    layers.SetRowCount(last + 1);
    // Copying runs from the bottom up so each source is read before it is overwritten. With rows
    // 0..2 and an insert at 1, the table grows to 4, then 3 takes 2 and 2 takes 1, and row 1 is
    // re-initialised.
    for (int target = last; target > row; --target)
        CopySoilLayerValues(layers, target, target - 1);
    InitSoilLayerValues(layers, row, lrfd);
    return row;
}

int DeleteLayer(TGridTable& layers, std::vector<TLayerRow>& rows, int row)
{
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return std::max(0, std::min(row, static_cast<int>(rows.size()) - 1));
    rows.erase(rows.begin() + row);
    const int count = static_cast<int>(rows.size());
    // Rows below move up before the table shrinks, so the duplicate last row is the one dropped.
    // Deleting 1 of 4 copies 2 to 1 and 3 to 2, leaving 3 rows.
    for (int target = row; target < count; ++target)
        CopySoilLayerValues(layers, target, target + 1);
    layers.SetRowCount(count);
    // Deleting the last of 4 returns 2; deleting the only layer returns 0.
    return std::max(0, std::min(row, count - 1));
}

TLayerCommands LayerCommands(int layerCount)
{
    const bool room = layerCount < kMaxLayers;
    return {room, room && layerCount > 0, layerCount > 0};
}

std::vector<TLayerGridColumn> LayerGridColumns(int unitSystem, bool lrfd)
{
    // Unit system 2 gets metre and kN/m^2 headings; any other value gets feet and lb/ft^2.
    const bool si = unitSystem == 2;
    const std::string limitUnits = si ? "       (kN/m^2)    " : "       (lb/ft^2)    ";
    // These widths are the base sizes; LayOutColumns widens any column whose heading or soil list
    // needs more room.
    std::vector<TLayerGridColumn> columns{
        {"  Layer ", "        ", 90},
        {" Soil Type ", "           ", 207},
        {"Depth at Bottom * ", si ? " of each layer (m) " : " of each layer (ft) ", 94},
        {"Max. Side Friction ** ", limitUnits, 106},
        {"Max. End Bearing ** ", limitUnits, 106},
    };
    if (lrfd) {
        columns.push_back({"LRFD Res. Factor", " (Side Friction) ", 100});
        columns.push_back({"LRFD Res. Factor", " (End Bearing) ", 100});
    }
    return columns;
}

const std::vector<std::string>& SoilTypeListItems()
{
    // The position in this list gives the soil type number: item i is type i + 1, matching the
    // list index FillRow selects.
    static const std::vector<std::string> items{
        "sand (FHWA Spec.)",
        "clay (FHWA Spec.)",
        "shale (Reese &Aurora)",
        "strong rock (FHWA-side frict. or end bear.)",
        "decomposed rock/gravel (FHWA Spec.)",
        "weak rock (FHWA Spec.)",
        "strong rock (side friction + end bearing)",
        "gravelly sand (Rollins et al)",
        "gravel (Rollins et al)",
    };
    return items;
}

std::string DeleteLayerQuestion(int layerNumber)
{
    return "Do you want to delete soil layer in row " + std::to_string(layerNumber);
}
