#include "depth_table.h"
#include "tz_points.h"
#include "tz_profile.h"
#include "tz_run.h"

#include <gtest/gtest.h>

namespace {

TEST(TzProfile, LayersReachFromTheirFirstToTheirLastSlice)
{
    // One layer from the surface to 20 ft, no ignored top: slices at 1..20 ft.
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 20.0f, 0.5f, 1.0f);
    run.SetCase(3.0f, 15.0f, 50.0f);
    const engine::TzProfile profile = engine::BuildTzProfile(*run);
    ASSERT_EQ(profile.count, 1);
    EXPECT_FLOAT_EQ(profile.layers[0].top, 12.0f);
    EXPECT_FLOAT_EQ(profile.layers[0].bottom, 240.0f);
    EXPECT_FLOAT_EQ(profile.layers[0].topPsi, 0.5f * 2000.0f / 144.0f);
    EXPECT_FLOAT_EQ(profile.layers[0].bottomPsi, 1.0f * 2000.0f / 144.0f);

    const engine::TzPoints points = engine::PlaceTzPoints(profile);
    ASSERT_EQ(points.count, 5);
    const float expected[] = {12.0f, 69.0f, 126.0f, 182.995f, 239.99f};
    for (int j = 0; j < 5; ++j)
        EXPECT_FLOAT_EQ(points.points[static_cast<std::size_t>(j)].depth, expected[j]) << "point " << j + 1;
}

TEST(TzProfile, LaterLayersStartAtTheBottomAboveAndTheirFirstPoint12_01InBelowIt)
{
    TzRun run;
    run.AddLayer(engine::kSand, 0.0f, 10.0f, 0.2f, 0.4f);
    run.AddLayer(engine::kClay, 10.0f, 30.0f, 0.6f, 0.8f);
    run.SetCase(3.0f, 20.0f, 50.0f);
    const engine::TzProfile profile = engine::BuildTzProfile(*run);
    ASSERT_EQ(profile.count, 2);
    EXPECT_FLOAT_EQ(profile.layers[1].top, 120.0f); // the bottom of the sand, not its own first slice at 132 in
    EXPECT_FLOAT_EQ(profile.layers[1].bottom, 360.0f);
    const engine::TzPoints points = engine::PlaceTzPoints(profile);
    EXPECT_FLOAT_EQ(points.points[5].depth, 132.01f);
    EXPECT_FLOAT_EQ(points.points[7].depth, 240.0f);
    EXPECT_EQ(points.points[4].type, engine::kSand);
    EXPECT_EQ(points.points[5].type, engine::kClay);
}

TEST(TzProfile, ZeroThicknessSlicelessAndIgnoredTopLayers)
{
    TzRun run;
    engine::RunState& state = *run;
    state.input.TOPLENG = 3.0f;
    // Layer 1 lies wholly above the ignored top: no slice, it keeps its input depths and no side resistance.
    state.input.NLAYER = 2;
    state.layers.ITYPE[2] = engine::kSand;
    state.layers.ZTOP[2] = 0.0f;
    state.layers.ZBOT[2] = 2.0f;
    run.AddLayer(engine::kClay, 3.0f, 10.0f, 0.5f, 0.5f);
    // Layer 3: its bottom rounded onto the one above, no slice of its own: merged into the layer above.
    state.input.NLAYER = 4;
    state.layers.ITYPE[4] = engine::kSand;
    state.layers.ZTOP[4] = 10.0f;
    state.layers.ZBOT[4] = 10.0f;
    run.AddLayer(engine::kClay, 10.0f, 11.0f, 0.7f, 0.7f); // one slice: first and last at 11 ft
    state.layers.ITYPE[6] = engine::kClay;
    run.SetCase(3.0f, 8.0f, 50.0f);

    const engine::TzProfile profile = engine::BuildTzProfile(state);
    ASSERT_EQ(profile.count, 3);
    EXPECT_FLOAT_EQ(profile.layers[0].top, 0.0f);
    EXPECT_FLOAT_EQ(profile.layers[0].bottom, 24.0f);
    EXPECT_EQ(profile.layers[0].topPsi, 0.0f);
    EXPECT_EQ(profile.layers[0].type, engine::kSand);
    EXPECT_FLOAT_EQ(profile.layers[1].top, 24.0f);
    EXPECT_FLOAT_EQ(profile.layers[1].bottom, 120.0f);
    // The single-slice layer has zero thickness: 0.1 in, then its top follows the bottom above.
    EXPECT_FLOAT_EQ(profile.layers[2].top, 120.0f);
    EXPECT_FLOAT_EQ(profile.layers[2].bottom, 132.1f);
    EXPECT_FLOAT_EQ(profile.LastDepth(), 132.1f);
}

TEST(StrengthCurve, InterpolatesWithinTheLayersAndExtrapolatesJustBelowThem)
{
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 20.0f, 1.44f, 2.88f); // 20 psi at 12 in, 40 psi at 240 in
    run.SetCase(3.0f, 15.0f, 50.0f);
    const engine::TzProfile profile = engine::BuildTzProfile(*run);
    EXPECT_NEAR(engine::InterpolateStrengthCurve(*run, profile, 126.0f), 30.0f, 1e-4f);
    // 0.05 in below the bottom: extrapolated on the last two points, no warning.
    EXPECT_NEAR(engine::InterpolateStrengthCurve(*run, profile, 240.05f), 40.0f + 0.05f * 20.0f / 228.0f, 1e-4f);
    EXPECT_EQ(run->status, 0);
    EXPECT_TRUE(TzRun::Records(run->files.report).empty());
}

TEST(StrengthCurve, ADepth0_1InBelowTheDeepestLayerSetsStatus2WithItsWarning)
{
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 20.0f, 1.44f, 2.88f);
    run.SetCase(3.0f, 15.0f, 50.0f);
    const engine::TzProfile profile = engine::BuildTzProfile(*run);
    EXPECT_EQ(engine::InterpolateStrengthCurve(*run, profile, 240.1f), 0.0f);
    EXPECT_EQ(run->status, 2);
    const std::vector<std::string> report = TzRun::Records(run->files.report);
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0], "");
    EXPECT_EQ(report[1], std::string(29, ' ') + "**** WARNING ****");
    EXPECT_EQ(report[2], "     THE VALUE OF X = 0.240E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
}

TEST(DepthTable, RowsByRowNumberWithTheIgnoredTopEmpty)
{
    TzRun run;
    engine::RunState& state = *run;
    state.input.TOPLENG = 2.0f;
    for (std::size_t r = 0; r < 10; ++r)
        state.rows.FSROW[r] = 0.072f * static_cast<float>(r); // 1 psi per row; rows 0..2 stale from a case before
    state.tzHandOver.resultRowCount = 5;                        // rows 3..7
    const engine::DepthTable table = engine::BuildDepthTable(state);
    EXPECT_EQ(table.lastRow, 7);
    EXPECT_EQ(table.psi[2], 0.0f);
    EXPECT_FLOAT_EQ(table.psi[3], 3.0f);
    EXPECT_EQ(table.psi[8], 0.0f);
    EXPECT_NEAR(engine::InterpolateUnitSideResistance(table, 18.0f), 0.0f, 1e-6f);      // in the ignored top
    EXPECT_NEAR(engine::InterpolateUnitSideResistance(table, 33.0f), 2.25f, 1e-5f);     // 0 at row 2, 3 at row 3
    EXPECT_NEAR(engine::InterpolateUnitSideResistance(table, 66.0f), 5.5f, 1e-5f);
    EXPECT_FLOAT_EQ(engine::InterpolateUnitSideResistance(table, 48.0f), 4.0f);         // on a row
    EXPECT_FLOAT_EQ(engine::InterpolateUnitSideResistance(table, 83.99f), 6.0f + 11.99f / 12.0f);
    EXPECT_EQ(engine::InterpolateUnitSideResistance(table, -12.0f), 0.0f);              // above row 0
    EXPECT_FLOAT_EQ(engine::InterpolateUnitSideResistance(table, 84.0f), 7.0f);         // on the last row
    EXPECT_FLOAT_EQ(engine::InterpolateUnitSideResistance(table, 500.0f), 7.0f);        // below it
}

// The trend-line t-z points of one layer from the surface to 20 ft, 1.44 tsf (20 psi) at its first slice and
// 2.88 tsf (40 psi) at its last, for a shaft of the given diameter with its tip at 20 ft.
engine::TzPoints PointsOfOneLayer(TzRun& run, int32_t type, float diameterFt)
{
    run.AddLayer(type, 0.0f, 20.0f, 1.44f, 2.88f);
    run.SetCase(diameterFt, 20.0f, 50.0f);
    const engine::TzProfile profile = engine::BuildTzProfile(*run);
    const engine::DepthTable table = engine::BuildDepthTable(*run);
    engine::TzPoints points;
    EXPECT_TRUE(engine::BuildTzPoints(*run, profile, table, 12.0f * diameterFt, 1, points));
    return points;
}

TEST(TzPoints, TmaxFromTheDepthTableAndTheLastPointFromTheStrengthCurve)
{
    TzRun run;
    const engine::TzPoints points = PointsOfOneLayer(run, engine::kSand, 3.0f);
    // Rows: 1.44 + (r - 1) x 1.44 / 19 tsf; at 69 in (row 5.75) 20 + 4.75 x 20 / 19 = 25 psi.
    EXPECT_NEAR(points.points[1].tmax, 25.0f, 1e-4f);
    // The fifth point: the strength curve at 239.99 in, 20 + 227.99 x 20 / 228 psi.
    EXPECT_NEAR(points.points[4].tmax, 20.0f + 227.99f * 20.0f / 228.0f, 1e-4f);
    EXPECT_FLOAT_EQ(points.points[1].curve[9].movement, 3.6f); // sand curve
    EXPECT_FLOAT_EQ(points.points[1].curve[9].value, 0.95f * points.points[1].tmax);
}

TEST(TzPoints, SideTransferBetweenPointsAndBeyondThem)
{
    TzRun run;
    const engine::TzPoints points = PointsOfOneLayer(run, engine::kClay, 1.0f);
    const float w = 0.5f; // beyond every clay curve: 0.835 tmax
    const float t1 = 0.835f * points.points[0].tmax;
    const float t2 = 0.835f * points.points[1].tmax;
    EXPECT_FLOAT_EQ(engine::UnitLoadTransferAt(points, 6.0f, w), t1);                  // above the first point
    EXPECT_FLOAT_EQ(engine::UnitLoadTransferAt(points, 12.0f, w), t1);                 // on it
    EXPECT_NEAR(engine::UnitLoadTransferAt(points, 40.5f, w), (t1 + t2) / 2.0f, 1e-4f);  // half way to the second
    EXPECT_FLOAT_EQ(engine::UnitLoadTransferAt(points, 300.0f, w), 0.835f * points.points[4].tmax); // below the last
}

} // namespace

TEST(TzPoints, PlacesFoundByTheFinderAreTheFirstPointAtOrBelowTheDepth)
{
    // A thin layer puts a point below the next one (12.01 in under a top less than a foot above the bottom):
    // depths 0, 10, 20, 31.01 (out of order), 25, 40. The place is the first point at or below a depth in list
    // order, read alone on it or above the first point, else between it and the point before.
    engine::TzPoints points;
    for (float depth : {0.0f, 10.0f, 20.0f, 31.01f, 25.0f, 40.0f}) {
        engine::TzPoint& point = points.points[static_cast<std::size_t>(points.count++)];
        point.depth = depth;
        point.curve.fill({1.0f, depth});
    }
    const engine::TzPointFinder finder(points);
    for (float depth = -5.0f; depth <= 45.0f; depth += 0.25f) {
        int32_t first = points.count - 1;
        for (int32_t i = 0; i < points.count; ++i)
            if (points.points[static_cast<std::size_t>(i)].depth >= depth) {
                first = i;
                break;
            }
        const engine::TzPointPlace place = finder.Place(depth);
        const float found = points.points[static_cast<std::size_t>(first)].depth;
        EXPECT_EQ(place.index, first) << depth;
        EXPECT_EQ(place.between, first > 0 && found > depth) << depth;
    }
    // Between 20 and 31.01 (the list's next point at or below 26 in): 20 + 6 / 11.01 x 11.01.
    EXPECT_NEAR(engine::UnitLoadTransferAt(points, 26.0f, 0.5f), 26.0f, 1e-4f);
    EXPECT_FLOAT_EQ(engine::UnitLoadTransferAt(points, 45.0f, 0.5f), 40.0f);
}
