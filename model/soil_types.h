#pragma once

#include <array>
#include <string>

// Soil type codes: the values of column 0 of the soil-layer table D.
enum TSoilType : int {
    kSand = 1,
    kClay = 2,
    kShale = 3,
    kStrongRock = 4,          // side friction or end bearing
    kDecomposedRock = 5,      // decomposed rock / gravel
    kWeakRock = 6,
    kNewStrongRock = 7,       // side friction and end bearing
    kGravellySand = 8,
    kGravel = 9,
};
constexpr int kFirstSoilType = kSand;
constexpr int kLastSoilType = kGravel;

constexpr bool IsSoilType(int code)
{
    return code >= kFirstSoilType && code <= kLastSoilType;
}

// Rock layers (types 4 to 7).
constexpr bool IsRockType(int code)
{
    return code >= kStrongRock && code <= kNewStrongRock;
}

// Names of the soil types, in code order (the names of D's enumeration column).
extern const std::array<std::string, 9> kSoilTypeNames;
// Identifier of the template table of each soil type, in code order.
constexpr std::array<int, 9> kSoilTemplateIdentifiers{1, 2, 3, 4, 5, 6, 7, 31, 32};

// Column positions of the soil-layer table D (one row per layer, from the ground surface down).
namespace LayerColumn {
constexpr int kSoilType = 0;
constexpr int kBottomDepth = 1;
constexpr int kLayerData = 2;  // the layer's parameter sub-table: row 0 top, row 1 bottom
constexpr int kMaxSideFriction = 3;
constexpr int kMaxEndBearing = 4;
constexpr int kLrfdSideFactor = 5;
constexpr int kLrfdEndFactor = 6;
} // namespace LayerColumn

// Rows of a layer's parameter sub-table.
constexpr int kLayerTopRow = 0;
constexpr int kLayerBottomRow = 1;

// Column positions of the parameter sub-tables, by soil type.
namespace SandColumn {
constexpr int kUnitWeight = 0;
constexpr int kFrictionAngle = 1;
constexpr int kBlowCounts = 2;
constexpr int kKo = 3;
constexpr int kBeta = 4;
constexpr int kMethod = 5;  // side-friction method: 1 Ko, 2 Beta, 3 Chen and Kulhawy (OCR column)
constexpr int kInterfaceAngle = 6;
constexpr int kOCR = 7;
} // namespace SandColumn

namespace ClayColumn {  // clay and shale
constexpr int kUnitWeight = 0;
constexpr int kCohesion = 1;
constexpr int kBlowCounts = 2;
constexpr int kAlpha = 3;
constexpr int kNc = 4;
} // namespace ClayColumn

namespace StrongRockColumn {  // types 4 and 7
constexpr int kRockStrength = 0;
constexpr int kConcreteStrength = 1;
constexpr int kSpacing = 2;
constexpr int kThickness = 3;
constexpr int kSocketDiameter = 4;
constexpr int kModulus = 5;
constexpr int kRQD = 6;
} // namespace StrongRockColumn

namespace DecomposedRockColumn {
constexpr int kUnitWeight = 0;
constexpr int kBlowCounts = 1;
constexpr int kPoissonRatio = 2;
constexpr int kYoungModulus = 3;
constexpr int kSocketDiameter = 4;
} // namespace DecomposedRockColumn

namespace WeakRockColumn {
constexpr int kRockStrength = 0;
constexpr int kInterfaceCondition = 1;  // 1 to 4
constexpr int kSlump = 2;
constexpr int kFrictionAngle = 3;
constexpr int kSocketDiameter = 4;
constexpr int kModulus = 5;
constexpr int kRQD = 6;
} // namespace WeakRockColumn

namespace GravelColumn {  // gravelly sand and gravel
constexpr int kUnitWeight = 0;
constexpr int kBlowCounts = 1;
constexpr int kBeta = 2;
} // namespace GravelColumn
