#include "qw_curves.h"
#include "shaft_solution.h"
#include "tz_curves.h"
#include "tz_points.h"
#include "tz_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace {

using engine::Curve;

// A chosen point of a normalised curve: point k (1..10) of a bound line, as ratios of the table.
struct CurvePointCase {
    std::string name;
    Curve (*build)(float, float, int32_t);
    int32_t boundLine;
    int point;
    float movementRatio;
    float valueRatio;
};

class NormalisedCurvePoints : public testing::TestWithParam<CurvePointCase> {};

TEST_P(NormalisedCurvePoints, ScaleByTheDiameterAndTheLimit)
{
    const CurvePointCase& c = GetParam();
    const float diameter = 36.0f;
    const float limit = 250.0f;
    const Curve curve = c.build(diameter, limit, c.boundLine);
    const engine::CurvePoint& point = curve[static_cast<std::size_t>(c.point - 1)];
    EXPECT_FLOAT_EQ(point.movement, c.movementRatio * diameter);
    EXPECT_FLOAT_EQ(point.value, c.valueRatio * limit);
    EXPECT_EQ(curve[0].movement, 0.0f);
    EXPECT_EQ(curve[0].value, 0.0f);
}

Curve SandQw(float d, float q, int32_t line) { return engine::BuildSandQwCurve(d, q, line); }

INSTANTIATE_TEST_SUITE_P(
    Tables, NormalisedCurvePoints,
    testing::Values(CurvePointCase{"ClayTrendFirstStep", engine::BuildClayTzCurve, 1, 2, 0.001f, 0.51f},
                    CurvePointCase{"ClayTrendPeak", engine::BuildClayTzCurve, 1, 7, 0.008f, 0.955f},
                    CurvePointCase{"ClayUpperAboveTheLimit", engine::BuildClayTzCurve, 2, 6, 0.006f, 1.02f},
                    CurvePointCase{"ClayLowerLast", engine::BuildClayTzCurve, 3, 10, 0.02f, 0.75f},
                    CurvePointCase{"SandTrendLastJumpsToATenth", engine::BuildSandTzCurve, 1, 10, 0.1f, 0.95f},
                    CurvePointCase{"SandUpperFourth", engine::BuildSandTzCurve, 2, 4, 0.003f, 0.9f},
                    CurvePointCase{"SandLowerEighth", engine::BuildSandTzCurve, 3, 8, 0.012f, 0.93f},
                    CurvePointCase{"SandTipTrendBeyondQmax", SandQw, 1, 10, 0.1f, 1.46f},
                    CurvePointCase{"SandTipUpperNinth", SandQw, 2, 9, 0.07f, 1.28f},
                    CurvePointCase{"SandTipLowerFifth", SandQw, 3, 5, 0.025f, 0.52f}),
    [](const testing::TestParamInfo<CurvePointCase>& info) { return info.param.name; });

TEST(SideTzCurves, MovementsAreDiameterFractionsAndTheFamilyFollowsTheSoilType)
{
    const Curve clay = engine::BuildClayTzCurve(36.0f, 10.0f, 1);
    const Curve sand = engine::BuildSandTzCurve(36.0f, 10.0f, 1);
    EXPECT_FLOAT_EQ(clay.back().movement, 0.72f);
    EXPECT_FLOAT_EQ(sand.back().movement, 3.6f);
    for (int32_t type : {2, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(engine::BuildSideTzCurve(type, 36.0f, 10.0f, 1)[6].value, clay[6].value) << "type " << type;
    EXPECT_EQ(engine::BuildSideTzCurve(1, 36.0f, 10.0f, 1)[6].value, sand[6].value);

    // The last point of a profile may have no side resistance: the curve is flat at zero.
    const Curve flat = engine::BuildClayTzCurve(36.0f, 0.0f, 2);
    for (const engine::CurvePoint& point : flat)
        EXPECT_EQ(point.value, 0.0f);
    EXPECT_FLOAT_EQ(flat[4].movement, 0.18f);
}

TEST(SideTzCurves, ReadingAtAMovementInterpolatesAndHoldsItsEnds)
{
    // Clay trend, D = 12 in, tmax = 100 psi: points (0.012, 51), (0.024, 72), ..., (0.24, 83.5).
    const Curve curve = engine::BuildClayTzCurve(12.0f, 100.0f, 1);
    const engine::CurveTable table(curve);
    EXPECT_FLOAT_EQ(table.ValueAt(0.024f), curve[2].value);        // on a point
    EXPECT_NEAR(table.ValueAt(0.018f), 61.5f, 1e-4f);              // 51 + 0.5 x (72 - 51)
    EXPECT_NEAR(table.ValueAt(0.006f), 25.5f, 1e-4f);              // first segment
    EXPECT_FLOAT_EQ(table.ValueAt(5.0f), curve[9].value);          // beyond the last point
    EXPECT_FLOAT_EQ(table.ValueAt(-0.001f), 0.0f);                 // never before the first
    EXPECT_EQ(table.ValueAt(std::nanf("")), curve[9].value);       // no point is at or beyond NaN

    // Two points at one movement: on it the first of them is read, just past it the span from the second.
    Curve step = curve;
    step[3].movement = step[2].movement;
    const engine::CurveTable stepTable(step);
    EXPECT_EQ(stepTable.ValueAt(step[2].movement), step[2].value);
    EXPECT_GT(stepTable.ValueAt(step[2].movement + 0.001f), step[3].value);

    // A point out of order: the span is the first point at or beyond the movement, not the count of points below.
    Curve falling = curve;
    falling[1].movement = 0.1f;
    const engine::CurveTable fallingTable(falling);
    EXPECT_NEAR(fallingTable.ValueAt(0.05f), 0.5f * falling[1].value, 1e-4f);
    EXPECT_EQ(fallingTable.ValueAt(std::nanf("")), curve[9].value);
}

TEST(SideTzCurves, EveryLaneReadsItsOwnMovement)
{
    // Sixteen movements at once, on a point, between points, before and beyond the curves, read as one at a time;
    // between a clay and a sand point (their spans found apart) and between two clay points (one span for both).
    const engine::CurveTable clay(engine::BuildClayTzCurve(12.0f, 100.0f, 1));
    const engine::CurveTable clayBelow(engine::BuildClayTzCurve(12.0f, 140.0f, 1));
    const engine::CurveTable sand(engine::BuildSandTzCurve(12.0f, 60.0f, 2));
    engine::LaneGroups<engine::kMostGroups> movement;
    for (std::size_t lane = 0; lane < engine::kMostGroups * engine::kLanes; ++lane)
        movement[lane / engine::kLanes][lane % engine::kLanes] = -0.01f + 0.0173f * static_cast<float>(lane * lane);
    movement[0][3] = 0.024f;
    for (const engine::DepthTransfer& between : {engine::DepthTransfer(sand, clay, 4.0f, 12.0f),
                                                 engine::DepthTransfer(clayBelow, clay, 4.0f, 12.0f),
                                                 engine::DepthTransfer(clay)}) {
        engine::LaneGroups<engine::kMostGroups> transfer;
        between.At(movement, transfer);
        for (std::size_t lane = 0; lane < engine::kMostGroups * engine::kLanes; ++lane) {
            const float m = movement[lane / engine::kLanes][lane % engine::kLanes];
            EXPECT_EQ(transfer[lane / engine::kLanes][lane % engine::kLanes], between.At(m)) << lane;
        }
    }
    EXPECT_EQ(engine::DepthTransfer(clay).At(0.024f), 72.0f);
}

TEST(SideTzCurves, BeyondItsCurvesADepthsTransferIsTheTransferReadAtTheirEnds)
{
    // Between a clay point (ends at 0.24 in) and a sand point (ends at 1.2 in), a third of the way down.
    const engine::CurveTable clay(engine::BuildClayTzCurve(12.0f, 100.0f, 1));
    const engine::CurveTable sand(engine::BuildSandTzCurve(12.0f, 60.0f, 1));
    const engine::DepthTransfer transfer(sand, clay, 4.0f, 12.0f);
    const float ends = 83.5f + 4.0f * (57.0f - 83.5f) / 12.0f;
    EXPECT_NEAR(transfer.At(1.2f), ends, 1e-4f);
    EXPECT_EQ(transfer.At(1.2001f), transfer.At(1.2f));
    EXPECT_EQ(transfer.At(1.0e9f), transfer.At(1.2f));
    EXPECT_NEAR(transfer.At(0.24f), 83.5f + 4.0f * (sand.ValueAt(0.24f) - 83.5f) / 12.0f, 1e-4f);
}

TEST(TipQwCurves, TipLoadInterpolatesAndGrowsInProportionBeyondTheCurve)
{
    // An 8-in shaft without a bell, Qmax = 1000 lb, sand trend: the curve ends at (0.8 in, 1460 lb).
    const Curve curve = engine::BuildSandQwCurve(8.0f, 1000.0f, 1);
    EXPECT_FLOAT_EQ(curve.back().movement, 0.8f);
    EXPECT_FLOAT_EQ(engine::TipLoadAt(curve, 0.04f), 175.0f);                    // on point 2
    EXPECT_NEAR(engine::TipLoadAt(curve, 0.06f), 260.0f, 1e-3f);                 // 175 + 0.5 x (345 - 175)
    const std::array<float, engine::kTipMovementSteps> steps = engine::TipMovements(8.0f);
    EXPECT_FLOAT_EQ(steps[14], 0.9765625f);
    EXPECT_FLOAT_EQ(engine::TipLoadAt(curve, steps[14]), 1460.0f * 0.9765625f / 0.8f);

    // A 60-in base under a 36-in stem: the caller passes the larger, movements run to 6 in.
    EXPECT_FLOAT_EQ(engine::BuildSandQwCurve(60.0f, 1.0f, 3).back().movement, 6.0f);
}

struct TipMovementCase {
    float diameter;
    float w13, w14, w15;
};

TEST(TipMovements, TheLastThreeFollowTheDiameter)
{
    for (const TipMovementCase& c : {TipMovementCase{36.0f, 0.625f, 0.9f, 1.8f},
                                     TipMovementCase{72.0f, 0.72f, 1.8f, 3.6f},
                                     TipMovementCase{8.0f, 0.625f, 0.78125f, 0.9765625f}}) {
        const std::array<float, engine::kTipMovementSteps> w = engine::TipMovements(c.diameter);
        EXPECT_FLOAT_EQ(w[12], c.w13) << c.diameter;
        EXPECT_FLOAT_EQ(w[13], c.w14) << c.diameter;
        EXPECT_FLOAT_EQ(w[14], c.w15) << c.diameter;
        EXPECT_FLOAT_EQ(w[3], 0.005f);
        EXPECT_FLOAT_EQ(w[11], 0.5f);
    }
}

TEST(TzUnitLabels, EnglishAndSI)
{
    engine::TzUnitLabels labels;
    engine::SetUnitLabels(labels, true);
    EXPECT_EQ(labels.length, " M.");
    EXPECT_EQ(labels.movement, " M.");
    EXPECT_EQ(labels.force, "KN.");
    EXPECT_EQ(labels.pressure, "KPA");
    engine::SetUnitLabels(labels, false);
    EXPECT_EQ(labels.length, "IN.");
    EXPECT_EQ(labels.force, "TON");
    EXPECT_EQ(labels.pressure, "PSI");
}

} // namespace
