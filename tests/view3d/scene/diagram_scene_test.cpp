#include <gtest/gtest.h>

#include "scene_project.h"

namespace {

using Curves = std::vector<std::vector<std::pair<double, double>>>;

// Skin friction, tip resistance and total capacity as (value, depth): largest magnitudes 10, 20, 40.
const Curves kCurves{{{0, 0}, {10, 10}, {5, 20}}, {{0, 0}, {20, 10}, {-20, 20}}, {{0, 0}, {30, 10}, {40, 20}}};

struct DiagramScene : testing::Test {
    DiagramScene()
    {
        project.Data().DSTART = 2;
        project.Data().PD = 20;
        options.ShowUltimateEffects = true;
        TSceneProject::FillPlot(project.plots.pltCombine, 1, kCurves);
    }
    std::vector<TLineStripPrimitive> Strips() { return Only<TLineStripPrimitive>(DrawDiagrams(project.Source(), options)); }

    TSceneProject project;
    TSceneOptions options;
};

} // namespace

// D = 2 and factor 1 give k = 2 * D = 4 for the largest value of the three curves (40): a value x is
// drawn at D + 4 * x / 40 from the axis, each pair of points as a quadrilateral on the base line x = D.
TEST_F(DiagramScene, CurvesScaledByTheirCommonMaximum)
{
    const auto strips = Strips();
    ASSERT_EQ(strips.size(), 6u);
    const TLineStripPrimitive& skinLast = strips[1];
    EXPECT_EQ(skinLast.points, (std::vector<TPoint3>{{2, 0, -20}, {2, 0, -10}, {3, 0, -10}, {2.5, 0, -20}}));
    EXPECT_TRUE(skinLast.closed);
    EXPECT_FALSE(strips[0].closed);
    EXPECT_EQ(strips[0].colour, (TRgba{1, 0, 0, 1}));
    EXPECT_EQ(strips[3].points[3], (TPoint3{0, 0, -20}));  // tip: -20 is drawn towards the shaft
    EXPECT_EQ(strips[3].colour, (TRgba{0, 1, 0, 1}));
    EXPECT_EQ(strips[5].points[3], (TPoint3{6, 0, -20}));
    EXPECT_EQ(strips[5].colour, (TRgba{0, 0, 1, 1}));

    // Switching a curve off does not rescale the others; the size factor does.
    options.ShowTotalCapacity = false;
    options.UltimateEffectsFactor = 2.5L;
    const auto fewer = Strips();
    ASSERT_EQ(fewer.size(), 4u);
    EXPECT_EQ(fewer[1].points[2], (TPoint3{2 + 10 * 10 / 40.0, 0, -10}));
}

TEST_F(DiagramScene, MaximumValueLabels)
{
    options.ShowUltimateEffectsValues = true;
    options.ShowTipResistance = false;
    const auto labels = Only<TLabelPrimitive>(DrawDiagrams(project.Source(), options));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "10.000");
    EXPECT_EQ(labels[0].position, (TPoint3{1.5 * 2 + 4 * 10 / 40.0, 0, -10}));
    EXPECT_EQ(labels[1].text, "40.000");
    EXPECT_EQ(labels[1].position, (TPoint3{7, 0, -20}));
    EXPECT_EQ(labels[1].colour, (TRgba{0, 0, 1, 1}));
}

// The largest values of the three curves all at the tip, as a run's capacities usually are: seen at 3.6
// pixels a foot, where the labels' boxes overlap, the labels stand one text line under the other; a label
// whose box is clear of the others keeps its own line; seen at 1 pixel a foot, labels 10 feet apart
// overlap too and stand apart.
TEST_F(DiagramScene, OverlappingLabelsAreLaidApart)
{
    options.ShowUltimateEffectsValues = true;
    TSceneProject::FillPlot(project.plots.pltCombine, 1,
                            {{{0, 0}, {600, 40}, {1210, 80}}, {{0, 0}, {500, 40}, {700, 80}}, {{0, 0}, {1100, 40}, {1910, 80}}});
    const auto labels = Only<TLabelPrimitive>(DrawDiagrams(project.Source(FrontView(3.6)), options));
    ASSERT_EQ(labels.size(), 3u);
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].position.z, -80);
        EXPECT_EQ(labels[i].line, static_cast<int>(i));
    }

    options.ShowTipResistance = false;
    const auto two = Only<TLabelPrimitive>(DrawDiagrams(project.Source(FrontView(3.6)), options));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].line, 1);

    // Skin friction and tip resistance peak at depth 10, the total at 20.
    options.ShowTipResistance = true;
    TSceneProject::FillPlot(project.plots.pltCombine, 1, kCurves);
    const auto apart = Only<TLabelPrimitive>(DrawDiagrams(project.Source(FrontView(3.6)), options));
    ASSERT_EQ(apart.size(), 3u);
    EXPECT_EQ(apart[0].line, 0);
    EXPECT_EQ(apart[1].line, 1);
    EXPECT_EQ(apart[2].line, 0);
    const auto small = Only<TLabelPrimitive>(DrawDiagrams(project.Source(FrontView(1)), options));
    EXPECT_EQ(small[2].line, 2);
}

// A bottom length without side resistance of 5 lifts the diagrams by 5, never above the ground.
TEST_F(DiagramScene, LowerZoneShiftsTheDepths)
{
    project.Data().BS = 5;
    const auto strips = Strips();
    EXPECT_EQ(strips[0].points, (std::vector<TPoint3>{{2, 0, -5}, {2, 0, 0}, {2, 0, 0}, {3, 0, -5}}));
    EXPECT_EQ(strips[1].points[0].z, -15);
}

// Plots of elevations: depth = 100 - elevation.
TEST_F(DiagramScene, ElevationPlots)
{
    project.Data().UseElevation = 1;
    project.Data().ValElevation = 100;
    TSceneProject::FillPlot(project.plots.pltCombine, 1, {{{0, 100}, {10, 90}, {5, 80}}});
    const auto strips = Strips();
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[1].points[0].z, -20);
    EXPECT_EQ(strips[1].points[1].z, -10);
}

TEST_F(DiagramScene, DesignValuesFromTheSecondPlot)
{
    options.ShowUltimateResults = 1;
    EXPECT_TRUE(Strips().empty());
    TSceneProject::FillPlot(project.plots.pltCombineD, 1, {{{0, 0}, {4, 20}}});
    const auto strips = Strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].points[3], (TPoint3{6, 0, -20}));
}

// No diagram without values to scale by, without two points, with plots of other units than the
// project's, or unless asked for; missing curves are skipped.
TEST_F(DiagramScene, NothingToDraw)
{
    options.ShowUltimateEffectsValues = true;
    const struct Case {
        const char* name;
        Curves curves;
        int units;
        size_t strips;
    } cases[] = {
        {"all zero", {{{0, 0}, {0, 10}}, {{0, 0}, {0, 10}}, {{0, 0}, {0, 10}}}, 1, 0},
        {"one point", {{{5, 0}}, {{5, 0}}, {{5, 0}}}, 1, 0},
        {"no curves", {}, 1, 0},
        {"SI plots", kCurves, 2, 0},
        {"two curves", {{{0, 0}, {10, 10}}, {{0, 0}, {20, 10}}}, 1, 2},
    };
    for (const Case& c : cases) {
        TSceneProject::FillPlot(project.plots.pltCombine, c.units, c.curves);
        const TPrimitives primitives = DrawDiagrams(project.Source(), options);
        EXPECT_EQ(Only<TLineStripPrimitive>(primitives).size(), c.strips) << c.name;
        EXPECT_EQ(Only<TLabelPrimitive>(primitives).size(), c.strips) << c.name;
    }
    TSceneProject::FillPlot(project.plots.pltCombine, 1, kCurves);
    options.ShowUltimateEffects = false;
    EXPECT_TRUE(DrawDiagrams(project.Source(), options).empty());
}
