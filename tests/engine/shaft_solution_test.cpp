#include "shaft_solution.h"
#include "tz_case.h"
#include "tz_points.h"
#include "tz_run.h"
#include "tz_stage.h"
#include "tz_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One t-z point whose curve transfers 10 psi at every movement.
engine::TzPoints ConstantTransfer()
{
    engine::TzPoints points;
    points.count = 1;
    for (std::size_t k = 0; k < engine::kCurvePoints; ++k)
        points.points[0].curve[k] = {0.01f * static_cast<float>(k), 10.0f};
    return points;
}

struct SegmentCase {
    std::string name;
    float ignoredTop;
    float bellTop;
    float baseStiffness;
    float headLoad;
    float headMovement;
    float headMiddleLoad;
};

class ShaftSegments : public testing::TestWithParam<SegmentCase> {};

TEST_P(ShaftSegments, SideTransferBelowTheIgnoredTopAndStiffnessOfTheBellZone)
{
    // D = 12 in, L = 24 in, N = 2 (s = 12 in, middles at 18 and 6 in), E x As = 1.0E6 lb, tip 1000 lb at 0.1 in.
    // A segment with side transfer: S = 3.1416 x 12 x 12 x 10 = 4523.904 lb.
    // Segment 2: Pt = 5523.904, Pm = 3261.952, c = 12 x Pm / EA(18).
    // Segment 3: with transfer Pt = 10047.808, Pm = 7785.856, c = 0.093430272; within the ignored top (its middle
    // shallower than it) S = 0, Pt = Pm = 5523.904, c = 0.066286848.
    // NoIgnoredTop:        c2 = 0.039143424, head movement 0.1 + 0.039143424 + 0.093430272.
    // HeadInTheIgnoredTop: ignored top 12 in, head movement 0.1 + 0.039143424 + 0.066286848.
    // MiddleAtTheIgnoredTop: ignored top 6 in is not deeper than the middle: as NoIgnoredTop.
    // Bell: bell zone 12 in, E x Ab = 4.0E6 lb: EA(18) = 1.0E6 + 6 x 3.0E6 / 12 = 2.5E6, c2 = 0.0156573696;
    //       the head segment (middle 6 in, above the bell zone) keeps E x As: 0.1 + 0.0156573696 + 0.093430272.
    const SegmentCase& c = GetParam();
    const engine::TzPoints points = ConstantTransfer();
    engine::ShaftModel shaft;
    shaft.points = &points;
    shaft.diameter = 12.0f;
    shaft.length = 24.0f;
    shaft.segments = 2;
    shaft.segment = 12.0f;
    shaft.bellTop = c.bellTop;
    shaft.stemStiffness = 1.0e6f;
    shaft.baseStiffness = c.baseStiffness;
    shaft.ignoredTop = c.ignoredTop;
    std::vector<engine::SegmentRecord> listing;
    const engine::ShaftHead head = engine::SolveShaft(shaft, 1000.0f, 0.1f, &listing);
    EXPECT_NEAR(head.load, c.headLoad, 1e-3f);
    EXPECT_NEAR(head.movement, c.headMovement, 1e-7f);
    EXPECT_NEAR(head.middleLoad, c.headMiddleLoad, 1e-3f);
    EXPECT_FLOAT_EQ(head.middleDepth, 6.0f);
    EXPECT_NEAR(head.depth, 0.0f, 1e-5f);
    ASSERT_EQ(listing.size(), 2u);
    EXPECT_FLOAT_EQ(listing[0].bottomDepth, 24.0f);
    EXPECT_FLOAT_EQ(listing[1].bottomDepth, 12.0f);
    EXPECT_FLOAT_EQ(listing[1].middleDepth, 6.0f);
    // The last middle movement of the head segment: wb + ((Pb + Pt) / 2 + Pb) x (s / 4) / EA.
    const float Pb = listing[1].bottomLoad;
    const float EA = engine::AxialStiffnessAt(shaft, 6.0f);
    EXPECT_NEAR(head.middleMovement, listing[1].bottomMovement + ((Pb + head.load) / 2.0f + Pb) * 3.0f / EA, 1e-7f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShaftSegments,
    testing::Values(SegmentCase{"NoIgnoredTop", 0.0f, 24.0f, 1.0e6f, 10047.808f, 0.232573696f, 7785.856f},
                    SegmentCase{"HeadInTheIgnoredTop", 12.0f, 24.0f, 1.0e6f, 5523.904f, 0.205430272f, 5523.904f},
                    SegmentCase{"MiddleAtTheIgnoredTop", 6.0f, 24.0f, 1.0e6f, 10047.808f, 0.232573696f, 7785.856f},
                    SegmentCase{"Bell", 0.0f, 12.0f, 4.0e6f, 10047.808f, 0.2090876416f, 7785.856f}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

TEST(ShaftSolver, SolutionsSideBySideEqualSolutionsAloneToTheLastBit)
{
    // Clay over sand, a belled 2-ft shaft with its tip at 30 ft and an ignored top: transfer between points,
    // below the last one, beyond the curves and none at all, stem and bell stiffness. Twenty tips: more than are
    // solved side by side at once, from the smallest prescribed movement to well beyond every curve.
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 12.0f, 0.4f, 0.9f);
    run.AddLayer(engine::kSand, 12.0f, 30.0f, 0.5f, 1.6f);
    run.SetCase(2.0f, 30.0f, 60.0f);
    run->cases.DBASE = 4.0f;
    run->tzHandOver.bellZone = 3.0f;
    run->tzHandOver.ignoredTopIn = 30.0f;
    engine::TzCase tzCase;
    engine::SetUpTzCase(*run, tzCase);
    ASSERT_TRUE(engine::BuildTzPoints(*run, tzCase.profile, tzCase.table, tzCase.diameter, 1, tzCase.points));

    std::vector<engine::TipCondition> tips;
    for (float w : engine::TipMovements(tzCase.diameter))
        tips.push_back({2.0e5f * w + 150.0f, w});
    for (float w : {3.0f, 7.5f, 12.0f, 40.0f, 0.0f})
        tips.push_back({1.0e5f, w});
    std::vector<engine::ShaftHead> heads(tips.size());
    const engine::ShaftSolver solver(tzCase.shaft);
    solver.Solve(tips, heads);

    for (std::size_t k = 0; k < tips.size(); ++k) {
        std::vector<engine::SegmentRecord> listing;
        const engine::ShaftHead alone = engine::SolveShaft(tzCase.shaft, tips[k].load, tips[k].movement, &listing);
        ASSERT_EQ(listing.size(), 30u);
        EXPECT_EQ(heads[k].load, alone.load) << k;
        EXPECT_EQ(heads[k].movement, alone.movement) << k;
        EXPECT_EQ(heads[k].middleLoad, alone.middleLoad) << k;
        EXPECT_EQ(heads[k].middleMovement, alone.middleMovement) << k;
        EXPECT_EQ(heads[k].depth, alone.depth) << k;
        EXPECT_GT(alone.load, tips[k].load) << k;
    }
    // The head segment lies within the ignored top: it transfers nothing.
    std::vector<engine::SegmentRecord> listing;
    engine::SolveShaft(tzCase.shaft, tips[7].load, tips[7].movement, &listing);
    EXPECT_EQ(listing.back().unitTransfer, 0.0f);
    EXPECT_GT(listing.front().unitTransfer, 0.0f);
}

TEST(ShaftSolver, AnotherBoundLinesCurvesSolveAsAFreshSolverDoes)
{
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 12.0f, 0.4f, 0.9f);
    run.AddLayer(engine::kSand, 12.0f, 30.0f, 0.5f, 1.6f);
    run.SetCase(2.0f, 30.0f, 60.0f);
    engine::TzCase tzCase;
    engine::SetUpTzCase(*run, tzCase);
    ASSERT_TRUE(engine::BuildTzPoints(*run, tzCase.profile, tzCase.table, tzCase.diameter, 1, tzCase.points));
    engine::ShaftSolver solver(tzCase.shaft);
    engine::CurveTzPoints(tzCase.diameter, 3, tzCase.points);
    solver.ReadCurves(tzCase.points);
    const engine::ShaftSolver fresh(tzCase.shaft);
    const std::vector<engine::TipCondition> tips = {{500.0f, 0.0001f}, {5000.0f, 0.05f}, {20000.0f, 1.0f}};
    std::vector<engine::ShaftHead> read(tips.size()), made(tips.size());
    solver.Solve(tips, read);
    fresh.Solve(tips, made);
    for (std::size_t k = 0; k < tips.size(); ++k) {
        EXPECT_EQ(read[k].load, made[k].load) << k;
        EXPECT_EQ(read[k].movement, made[k].movement) << k;
    }
    // Curves that move otherwise (another diameter) belong to another solver.
    engine::CurveTzPoints(tzCase.diameter * 2.0f, 3, tzCase.points);
    EXPECT_THROW(solver.ReadCurves(tzCase.points), std::logic_error);
}

TEST(ShaftSolver, AShaftWithoutPointsIsRefused)
{
    engine::ShaftModel shaft;
    shaft.segments = 2;
    EXPECT_THROW(engine::ShaftSolver{shaft}, std::invalid_argument);
}

TEST(TzCase, ABellGivesTheBaseStiffnessTipAreaAndQwDiameter)
{
    // Stem 3 ft (36 in), base 6 ft (72 in), tip at 30 ft (360 in), bell zone 2.848 ft, ignored top 2 ft, E 4.0E6 psi:
    // bell top 360 - 34.176 = 325.824 in; E x As = 4.0E6 x 0.7854 x 1296 = 4.0715136E9 lb; E x Ab = 4.0E6 x
    // 0.7854 x 5184 = 1.62860544E10 lb; tip area 0.7854 x 5184 = 4071.5136 sq in.
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 40.0f, 0.5f, 1.0f);
    run.SetCase(3.0f, 30.0f, 100.0f);
    run->cases.DBASE = 6.0f;
    run->tzHandOver.bellZone = 2.848f;
    run->tzHandOver.ignoredTopIn = 24.0f;
    run->tzHandOver.resultRowCount = 25;
    engine::TzCase tzCase;
    engine::SetUpTzCase(*run, tzCase);
    EXPECT_FLOAT_EQ(tzCase.shaft.bellTop, 325.824f);
    EXPECT_FLOAT_EQ(tzCase.shaft.stemStiffness, 4.0715136e9f);
    EXPECT_FLOAT_EQ(tzCase.shaft.baseStiffness, 1.62860544e10f);
    EXPECT_FLOAT_EQ(tzCase.tipArea, 4071.5136f);
    EXPECT_FLOAT_EQ(tzCase.shaft.segment, 360.0f / 25.0f);
    EXPECT_FLOAT_EQ(tzCase.shaft.ignoredTop, 24.0f);
    EXPECT_FLOAT_EQ(tzCase.tipLoadLimit, 200000.0f);
    // Half way down the bell zone: the mean of the two stiffnesses.
    EXPECT_NEAR(engine::AxialStiffnessAt(tzCase.shaft, 360.0f - 17.088f), (4.0715136e9f + 1.62860544e10f) / 2.0f,
                1e4f);
    EXPECT_FLOAT_EQ(engine::AxialStiffnessAt(tzCase.shaft, 325.824f), 4.0715136e9f);

    // The q-w curve's movements are fractions of the base: the clay curve ends at 0.1 x 72 in.
    engine::RunTzLoadSettlement(*run);
    ASSERT_EQ(run->status, 0);
    const std::vector<std::string> qwPlot = TzRun::Records(run->files.qwPlot);
    ASSERT_EQ(qwPlot.size(), 11u);
    EXPECT_EQ(qwPlot[0], "    1      3.00   10");
    EXPECT_NEAR(std::stof(qwPlot[10].substr(0, 15)), 0.991f * 100.0f, 1e-4f);
    EXPECT_NEAR(std::stof(qwPlot[10].substr(15)), 7.2f, 1e-6f);
}

TEST(TzCase, AnSIModulusIsInKilopascals)
{
    TzRun run;
    run.AddLayer(engine::kClay, 0.0f, 40.0f, 0.5f, 1.0f);
    run.SetCase(3.0f, 30.0f, 100.0f);
    run.UseSI();
    run->input.EPILEIN = 27576.0f; // kPa: 27576 / 6.894 = 4000 psi
    engine::TzCase tzCase;
    engine::SetUpTzCase(*run, tzCase);
    EXPECT_FLOAT_EQ(tzCase.modulus, 4000.0f);
}

} // namespace
