#pragma once

#include <cstdint>

namespace engine {

// Fixed charts of the strong-rock socket. Every reading holds the end value beyond a chart.

// Rock-mass to intact modulus ratio Em/Er by RQD (percent).
float RockMassModulusFactor(float rqd);

// Settlement influence factor I of a socket by its length over diameter and by Ec/Em.
float SettlementInfluenceFactor(float lengthOverDiameter, float modulusRatio);

// Normalized side load-transfer curves of the soil above the rock, by settlement over stem diameter.
enum class SidePass { First, Second };
enum class SideSoil { Sand, Clay };
float ReadSideCurve(SidePass pass, SideSoil soil, float settlementRatio);

} // namespace engine
