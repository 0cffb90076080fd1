/*
 * Checks the chart lookups used for rock: a general curve reader, then the strong-rock and
 * weak-rock charts indexed by one or two quantities. Each test asks for values on chart points,
 * between points and past the ends. It expects the values to be read straight off the points,
 * interpolated linearly between them, and held at the end value outside the chart. Exact equality
 * is used where a value should come from a point unchanged, and float tolerance where arithmetic
 * is involved.
 */
#include "rock_lookup.h"
#include "strong_rock_charts.h"
#include "weak_rock_charts.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

TEST(RockLookup, CurvesHoldTheirEndValuesAndHitTheirPointsExactly)
{
    // The x points need not be evenly spaced; the y values rise and then fall, so one curve covers
    // both slopes of interpolation.
    constexpr std::array<float, 3> x{1.0f, 2.0f, 4.0f};
    constexpr std::array<float, 3> y{10.0f, 20.0f, 0.0f};
    // -5 lies before the first point, so the first y (10) is held.
    EXPECT_EQ(engine::ReadCurve(x, y, -5.0f), 10.0f);
    EXPECT_EQ(engine::ReadCurve(x, y, 2.0f), 20.0f);
    // 3 is halfway from 2 to 4, so the result is 20 + 0.5 x (0 - 20) = 10.
    EXPECT_EQ(engine::ReadCurve(x, y, 3.0f), 10.0f);
    EXPECT_EQ(engine::ReadCurve(x, y, 4.0f), 0.0f);
    // Infinity lies past the last point and takes its y (0). A NaN input is expected to give the
    // first y.
    EXPECT_EQ(engine::ReadCurve(x, y, std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(engine::ReadCurve(x, y, std::numeric_limits<float>::quiet_NaN()), 10.0f);
}

TEST(StrongRockCharts, ModulusFactorByRqd)
{
    // 100, 80, 95 and 0 are RQD values expected to return chart points exactly.
    EXPECT_EQ(engine::RockMassModulusFactor(100.0f), 1.0f);
    EXPECT_EQ(engine::RockMassModulusFactor(80.0f), 0.47f);
    EXPECT_EQ(engine::RockMassModulusFactor(95.0f), 0.85f);
    EXPECT_EQ(engine::RockMassModulusFactor(0.0f), 0.1f);
    EXPECT_FLOAT_EQ(engine::RockMassModulusFactor(92.5f), 0.79f); // 0.73 + 0.5 x 0.12
    // RQD outside 0 to 100 is held at the end values 0.1 and 1.0.
    EXPECT_EQ(engine::RockMassModulusFactor(-10.0f), 0.1f);
    EXPECT_EQ(engine::RockMassModulusFactor(120.0f), 1.0f);
}

TEST(StrongRockCharts, InfluenceFactorBySlendernessAndModulusRatio)
{
    // L/D of 20 or more: the values at 20.
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(35.0f, 10.0f), 0.365f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(20.0f, 50.0f), 0.2f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(25.0f, 100.0f), 0.155f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(20.0f, 9000.0f), 0.085f);
    // Ec/Em on a curve falls into the range that begins there; below 10 the first curve.
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(4.0f, 50.0f), 0.28f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(4.0f, 3.0f), 0.395f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(4.0f, 10.0f), 0.395f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(4.0f, 100.0f), 0.255f);
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(4.0f, 5000.0f), 0.23f);
    // Ec/Em 2550 (half way from 100 to 5000) at L/D 5: (0.235 + 0.21) / 2.
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(5.0f, 2550.0f), 0.2225f);
    // L/D 3, Ec/Em 30: I10 = 0.4175, I50 = 0.315; 0.4175 - 20 x 0.1025 / 40 = 0.36625.
    EXPECT_FLOAT_EQ(engine::SettlementInfluenceFactor(3.0f, 30.0f), 0.36625f);
}

TEST(StrongRockCharts, SideCurvesKeepTheirLastValueBeyondTheChart)
{
    using engine::SidePass;
    using engine::SideSoil;
    // Each pass and soil pair selects its own curve; inputs past the curve's end return its last
    // value.
    EXPECT_FLOAT_EQ(engine::ReadSideCurve(SidePass::First, SideSoil::Sand, 0.0005f), 0.11f);
    EXPECT_FLOAT_EQ(engine::ReadSideCurve(SidePass::First, SideSoil::Clay, 0.05f), 0.75f);
    EXPECT_FLOAT_EQ(engine::ReadSideCurve(SidePass::Second, SideSoil::Sand, 0.0065f), 1.0f);
    EXPECT_FLOAT_EQ(engine::ReadSideCurve(SidePass::Second, SideSoil::Clay, 0.0035f), 0.985f);
}

TEST(WeakRockCharts, NormalStressFactor)
{
    // A zc of 0 is expected to give a factor of exactly 1.
    EXPECT_EQ(engine::LookupNormalStressFactor(4.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::LookupNormalStressFactor(5.0f, 13.12f), 0.52f);
    EXPECT_FLOAT_EQ(engine::LookupNormalStressFactor(10.0f, 50.0f), 0.9f);   // beyond both ends: the last
    // Slump 6.89, zc 20: 0.96 + 6.88 x (0.75 - 0.96) / 13.13.
    EXPECT_FLOAT_EQ(engine::LookupNormalStressFactor(6.89f, 20.0f), 0.96f - 6.88f * 0.21f / 13.13f);
}

TEST(WeakRockCharts, AlphaFactorRowsAtOrBeyondTheEnds)
{
    EXPECT_FLOAT_EQ(engine::LookupAlphaFactor(0.5f, 10415.0f), 0.2f);   // sigma_n/pa below 1: the first row
    EXPECT_FLOAT_EQ(engine::LookupAlphaFactor(9.0f, 20830.0f), 0.47f);  // above 7: the last row
    // Row 2.5 between 2 and 3 at qu 31,245 (middle of 20,830 and 41,660): (0.1975 + 0.254) / 2.
    EXPECT_FLOAT_EQ(engine::LookupAlphaFactor(2.5f, 31245.0f), 0.22575f);
}

TEST(WeakRockCharts, SofteningChartHoldsItsLastRowAbove3000)
{
    // Em/sigma_n 3500 and 1e6 read the 3000 row. For 800, halfway from 600 to 1000: (0.36 + 0.275)
    // / 2 = 0.3175.
    EXPECT_FLOAT_EQ(engine::LookupWeakRockChart(3000.0f, 14.0f), 0.24f);
    EXPECT_FLOAT_EQ(engine::LookupWeakRockChart(3500.0f, 14.0f), 0.24f);
    EXPECT_FLOAT_EQ(engine::LookupWeakRockChart(1.0e6f, 5.0f), 0.4f);
    EXPECT_FLOAT_EQ(engine::LookupWeakRockChart(100.0f, 48.0f), 0.4f);
    // Em/sigma_n 800 (between 600 and 1000), qu/pa 26 (between 24 and 28): 600 row 0.36, 1000 row 0.275.
    EXPECT_FLOAT_EQ(engine::LookupWeakRockChart(800.0f, 26.0f), 0.3175f);
}

TEST(WeakRockCharts, ModulusRatioAndReductionFactor)
{
    // The flag selects between two curves. At 120 they end at 1.0 and 0.6, and below the chart
    // both hold 0.05.
    EXPECT_FLOAT_EQ(engine::WeakRockModulusRatio(20.0f, true), 0.05f);
    EXPECT_FLOAT_EQ(engine::WeakRockModulusRatio(5.0f, false), 0.05f);
    EXPECT_FLOAT_EQ(engine::WeakRockModulusRatio(120.0f, true), 1.0f);
    EXPECT_FLOAT_EQ(engine::WeakRockModulusRatio(120.0f, false), 0.6f);
    EXPECT_FLOAT_EQ(engine::WeakRockModulusRatio(60.0f, true), 0.425f);
    // 0.01 and 1.5 fall at or past the ends, giving 0.3 and 1.0; 0.2 falls on the rising part
    // between them.
    EXPECT_FLOAT_EQ(engine::JointReductionFactor(0.01f), 0.3f);
    EXPECT_FLOAT_EQ(engine::JointReductionFactor(0.2f), 0.625f);
    EXPECT_FLOAT_EQ(engine::JointReductionFactor(1.5f), 1.0f);
}

} // namespace
