/*
 * Lists, for each soil type, which values one type line of the project file carries and in what
 * order, so that the writer and the readers walk the same table. Each item names its source, a
 * column and whether it is written as an integer. The source is the layer's sub-table, the layer
 * table D, a slot written as a placeholder, or a slot read and discarded. Several soil types share
 * one list, and every list carries kMaxSide and kMaxEnd from the layer table.
 */
#include "layer_file_layout.h"

#include "soil_types.h"

namespace {

using enum TLayerItemSource;

TLayerItem SubFloat(int column)
{
    return {Sub, column, false};
}

TLayerItem SubInteger(int column)
{
    return {Sub, column, true};
}

TLayerItem LayerFloat(int column)
{
    return {Layer, column, false};
}

// Every type's list shares these two items, and both come from the layer table D rather than the
// sub-table.
const TLayerItem kMaxSide = LayerFloat(LayerColumn::kMaxSideFriction);
const TLayerItem kMaxEnd = LayerFloat(LayerColumn::kMaxEndBearing);

} // namespace

// The vectors are function-local statics, built once on the first call, so the returned references
// stay valid for the rest of the run.
const std::vector<TLayerItem>& TypeLineItems(int soilType, bool olderLayout)
{
    using namespace SandColumn;
    static const std::vector<TLayerItem> sand{{Placeholder},          SubFloat(kUnitWeight), SubFloat(kFrictionAngle),
                                              SubFloat(kInterfaceAngle), SubInteger(kBlowCounts), kMaxSide, kMaxEnd};
    // The older sand line keeps its fourth slot, where the current layout puts the interface
    // angle, but the value read there is discarded.
    static const std::vector<TLayerItem> olderSand{{Placeholder},          SubFloat(kUnitWeight), SubFloat(kFrictionAngle),
                                                   {Dropped},              SubInteger(kBlowCounts), kMaxSide, kMaxEnd};
    static const std::vector<TLayerItem> clay{SubFloat(ClayColumn::kNc),       SubFloat(ClayColumn::kUnitWeight),
                                              {Placeholder},                   SubFloat(ClayColumn::kCohesion),
                                              SubInteger(ClayColumn::kBlowCounts), kMaxSide, kMaxEnd};
    static const std::vector<TLayerItem> strongRock{
        SubFloat(StrongRockColumn::kRockStrength), SubFloat(StrongRockColumn::kConcreteStrength),
        SubFloat(StrongRockColumn::kSpacing),      SubFloat(StrongRockColumn::kThickness),
        SubFloat(StrongRockColumn::kSocketDiameter), kMaxSide,
        SubFloat(StrongRockColumn::kModulus),      SubFloat(StrongRockColumn::kRQD), kMaxEnd};
    static const std::vector<TLayerItem> decomposedRock{
        SubFloat(DecomposedRockColumn::kUnitWeight),   SubInteger(DecomposedRockColumn::kBlowCounts),
        SubFloat(DecomposedRockColumn::kPoissonRatio), SubFloat(DecomposedRockColumn::kYoungModulus),
        SubFloat(DecomposedRockColumn::kSocketDiameter), kMaxSide, kMaxEnd};
    static const std::vector<TLayerItem> weakRock{
        SubFloat(WeakRockColumn::kRockStrength),   SubInteger(WeakRockColumn::kInterfaceCondition),
        SubFloat(WeakRockColumn::kSlump),          SubFloat(WeakRockColumn::kFrictionAngle),
        SubFloat(WeakRockColumn::kSocketDiameter), kMaxSide,
        SubFloat(WeakRockColumn::kModulus),        SubFloat(WeakRockColumn::kRQD), kMaxEnd};
    static const std::vector<TLayerItem> gravel{SubFloat(GravelColumn::kUnitWeight), SubInteger(GravelColumn::kBlowCounts),
                                                SubFloat(GravelColumn::kBeta), kMaxSide, kMaxEnd};

    // Shale uses the clay items and the new strong rock uses the strong rock items. Any other
    // number, including one out of range, gets the gravel items. olderLayout matters only for
    // sand.
    switch (soilType) {
    case kSand: return olderLayout ? olderSand : sand;
    case kClay:
    case kShale: return clay;
    case kStrongRock:
    case kNewStrongRock: return strongRock;
    case kDecomposedRock: return decomposedRock;
    case kWeakRock: return weakRock;
    default: return gravel;
    }
}
