#include "soil_type_change.h"

#include "grid_table.h"
#include "soil_types.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// One quantity: the sub-table column that holds it in each soil type that has it.
struct TCarriedQuantity {
    std::vector<std::pair<int, int>> typeColumns;  // (soil type, column)
    bool whole = false;
};

const std::vector<TCarriedQuantity>& CarriedQuantities()
{
    static const std::vector<TCarriedQuantity> quantities{
        {{{1, 0}, {2, 0}, {3, 0}, {5, 0}, {8, 0}, {9, 0}}},                // total unit weight
        {{{1, 2}, {2, 2}, {3, 2}, {5, 1}, {8, 1}, {9, 1}}, true},          // blow count
        {{{1, 1}}},                                                        // friction angle
        {{{1, 3}}},                                                        // Ko
        {{{1, 4}, {8, 2}, {9, 2}}},                                        // Beta
        {{{1, 5}}, true},                                                  // side-friction method
        {{{1, 6}, {6, 3}}},                                                // interface angle
        {{{2, 1}, {3, 1}}},                                                // cohesion
        {{{2, 3}, {3, 3}}},                                                // alpha factor
        {{{2, 4}, {3, 4}}},                                                // bearing capacity coefficient Nc
        {{{4, 0}, {6, 0}, {7, 0}}},                                        // rock compressive strength
        {{{4, 1}, {7, 1}}},                                                // concrete compressive strength
        {{{4, 2}, {7, 2}}},                                                // discontinuity spacing
        {{{4, 3}, {7, 3}}},                                                // discontinuity thickness
        {{{4, 4}, {5, 4}, {6, 4}, {7, 4}}},                                // socket diameter
        {{{4, 5}, {5, 3}, {6, 5}, {7, 5}}},                                // elastic modulus
        {{{4, 6}, {6, 6}, {7, 6}}},                                        // RQD
        {{{5, 2}}},                                                        // Poisson's ratio
        {{{6, 1}}, true},                                                  // interface condition
        {{{6, 2}}},                                                        // concrete slump
    };
    return quantities;
}

std::optional<int> ColumnOfType(const TCarriedQuantity& quantity, int soilType)
{
    for (auto [type, column] : quantity.typeColumns)
        if (type == soilType)
            return column;
    return std::nullopt;
}

// A quantity's value in one row of a sub-table; whole numbers are read as integers.
struct TCarriedValue {
    const TCarriedQuantity* quantity;
    int row;
    long double value;
};

} // namespace

void ChangeSoilType(TGridTable& layers, int row, int newType)
{
    const int oldType = layers.GetIntValue(LayerColumn::kSoilType, row);
    if (oldType == newType)
        return;
    std::vector<TCarriedValue> carried;
    if (const TGridTable* old = layers.GetDataValue(LayerColumn::kLayerData, row))
        for (const TCarriedQuantity& quantity : CarriedQuantities())
            if (std::optional<int> column = ColumnOfType(quantity, oldType))
                for (int subRow : {kLayerTopRow, kLayerBottomRow})
                    carried.push_back({&quantity, subRow,
                                       quantity.whole ? old->GetIntValue(*column, subRow)
                                                      : old->GetFloatValue(*column, subRow)});
    layers.SetIntValue(LayerColumn::kSoilType, row, newType);
    TGridTable* fresh = layers.GetDataValue(LayerColumn::kLayerData, row);
    if (!fresh)
        return;
    for (const TCarriedValue& value : carried)
        if (std::optional<int> column = ColumnOfType(*value.quantity, newType)) {
            if (value.quantity->whole)
                fresh->SetIntValue(*column, value.row, static_cast<int32_t>(value.value));
            else
                fresh->SetFloatValue(*column, value.row, value.value);
        }
}
