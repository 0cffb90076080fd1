/*
 * Holds the fixed charts of the strong-rock socket and reads them: the rock-mass modulus factor by
 * RQD, the influence factor by slenderness and modulus ratio, and four side load-transfer curves.
 * Each function hands its tables to ReadCurve or ReadChart, so each value table must keep as many
 * entries as its axes give.
 */
#include "strong_rock_charts.h"

#include "rock_lookup.h"

#include <array>

namespace engine {

namespace {

// The 12 RQD points pair one to one with the 12 factors below: RQD 90 reads 0.73, and any RQD
// above 100 holds 1.0.
constexpr std::array<float, 12> kRqds{0.0f, 10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f, 90.0f, 95.0f, 100.0f};
constexpr std::array<float, 12> kMassFactors{0.1f,  0.105f, 0.11f, 0.12f, 0.13f, 0.14f,
                                             0.17f, 0.2f,   0.47f, 0.73f, 0.85f, 1.0f};

constexpr std::array<float, 4> kModulusRatios{10.0f, 50.0f, 100.0f, 5000.0f};
constexpr std::array<float, 10> kSlendernesses{0.0f, 1.0f, 2.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 12.0f, 20.0f};
// The 40 factors are 4 rows of 10, one row per modulus ratio and one column per slenderness; Ec/Em
// 100 with L/D 4 reads 0.255.
constexpr std::array<float, 40> kInfluenceFactors{
    1.1f, 0.5f,  0.44f, 0.395f, 0.385f, 0.375f, 0.373f, 0.37f,  0.367f, 0.365f,
    1.1f, 0.45f, 0.35f, 0.28f,  0.26f,  0.24f,  0.23f,  0.215f, 0.205f, 0.2f,
    1.1f, 0.43f, 0.34f, 0.255f, 0.235f, 0.21f,  0.19f,  0.18f,  0.16f,  0.155f,
    1.1f, 0.4f,  0.33f, 0.23f,  0.21f,  0.19f,  0.16f,  0.13f,  0.11f,  0.085f,
};

// All four side curves share these 21 settlement ratios, so each curve must keep exactly 21
// values.
constexpr std::array<float, 21> kSideRatios{0.0f,   0.001f, 0.002f, 0.003f, 0.004f, 0.005f, 0.006f,
                                            0.007f, 0.008f, 0.009f, 0.01f,  0.011f, 0.012f, 0.013f,
                                            0.014f, 0.015f, 0.016f, 0.017f, 0.018f, 0.019f, 0.02f};
constexpr std::array<float, 21> kFirstPassSand{0.0f,  0.22f, 0.4f,  0.54f, 0.67f, 0.74f, 0.82f,
                                               0.87f, 0.9f,  0.92f, 0.93f, 0.93f, 0.93f, 0.93f,
                                               0.92f, 0.92f, 0.92f, 0.91f, 0.91f, 0.9f,  0.9f};
constexpr std::array<float, 21> kFirstPassClay{0.0f,  0.29f, 0.52f, 0.7f,  0.78f, 0.84f, 0.87f,
                                               0.89f, 0.89f, 0.88f, 0.87f, 0.86f, 0.85f, 0.84f,
                                               0.83f, 0.82f, 0.8f,  0.78f, 0.77f, 0.76f, 0.75f};
constexpr std::array<float, 21> kSecondPassSand{0.0f, 0.45f, 0.76f, 0.9f, 0.95f, 0.98f, 1.0f,
                                                1.0f, 1.0f,  1.0f,  1.0f, 1.0f,  1.0f,  1.0f,
                                                1.0f, 1.0f,  1.0f,  1.0f, 1.0f,  1.0f,  1.0f};
constexpr std::array<float, 21> kSecondPassClay{0.0f,  0.74f, 0.92f, 0.97f, 1.0f,  1.01f, 1.02f,
                                                1.02f, 1.02f, 1.01f, 1.01f, 1.0f,  1.0f,  0.99f,
                                                0.98f, 0.97f, 0.96f, 0.95f, 0.94f, 0.93f, 0.92f};

} // namespace

float RockMassModulusFactor(float rqd)
{
    return ReadCurve(kRqds, kMassFactors, rqd);
}

float SettlementInfluenceFactor(float lengthOverDiameter, float modulusRatio)
{
    // The modulus ratio goes first because it picks the row of the table.
    return ReadChart({kModulusRatios, kSlendernesses, kInfluenceFactors}, modulusRatio, lengthOverDiameter);
}

float ReadSideCurve(SidePass pass, SideSoil soil, float settlementRatio)
{
    const bool first = pass == SidePass::First;
    const bool sand = soil == SideSoil::Sand;
    // Picks one of the four curves by pass and soil; the second pass in clay at a ratio of 0.005
    // reads 1.01.
    const auto& values = first ? (sand ? kFirstPassSand : kFirstPassClay) : (sand ? kSecondPassSand : kSecondPassClay);
    return ReadCurve(kSideRatios, values, settlementRatio);
}

} // namespace engine
