#include <gtest/gtest.h>

#include "scene_project.h"

// DSTART 3 gives a half-width of 12.5 * 3 = 37.5; a deeper water table widens x; the half-height is
// the larger of the shaft length and the last layer bottom.
TEST(SceneExtents, BoxFromShaftWaterAndLayers)
{
    struct Case {
        long double wtd;
        int method;
        double x;
        double z;
    };
    for (const Case c : {Case{50, 2, 50, 60}, Case{10, 2, 37.5, 60}, Case{50, 1, 50, 60}, Case{0, 2, 37.5, 60}}) {
        TSceneProject project;
        project.Data().DSTART = 3;
        project.Data().PD = 40;
        project.Data().WTD = c.wtd;
        project.Data().METHOD = c.method;
        project.SetLayers({{kSand, 20}, {kClay, 60}});
        const TSceneExtents e = GetMaxDims(project.Data(), project.Tables());
        EXPECT_EQ(e.XMax, c.x);
        EXPECT_EQ(e.XMin, -c.x);
        EXPECT_EQ(e.YMax, 37.5);
        EXPECT_EQ(e.ZMin, -c.z);
        EXPECT_EQ(e.Span.x, 2 * c.x);
        EXPECT_EQ(e.Span.z, 2 * c.z);
        EXPECT_EQ(e.MaxDim, 120);
        EXPECT_EQ(e.MinSpanXY, 75);
        EXPECT_EQ(e.Centre.z, -30);
    }
}

TEST(SceneExtents, LongShaftBelowTheLayers)
{
    TSceneProject project;
    project.Data().DSTART = 3;
    project.Data().PD = 80;
    project.SetLayers({{kSand, 60}});
    const TSceneExtents e = GetMaxDims(project.Data(), project.Tables());
    EXPECT_EQ(e.ZMin, -80);
    EXPECT_EQ(e.MaxDim, 160);
}

// Span x 75, largest dimension 120: the fit keeps 25 pixels on each side; windows of 50 pixels or
// less keep a positive scale.
TEST(SceneExtents, FitScale)
{
    TSceneExtents e;
    e.Span = {75, 75, 120};
    e.MaxDim = 120;
    struct Case {
        double width;
        double height;
        double scale;
    };
    for (const Case c : {Case{891, 542, (542 - 50) / 120.0}, Case{200, 1000, 150 / 75.0}, Case{50, 542, 1 / 75.0},
                         Case{10, 10, 1 / 120.0}, Case{0, 0, 1 / 120.0}}) {
        EXPECT_DOUBLE_EQ(FitScale(c.width, c.height, e), c.scale) << c.width << " x " << c.height;
    }
    const TSceneExtents empty;
    EXPECT_EQ(FitScale(891, 542, empty), 1);
}

TEST(SceneExtents, NewProjectIsAnEmptyScene)
{
    TSceneProject project;
    const TSceneExtents e = GetMaxDims(project.Data(), project.Tables());
    EXPECT_EQ(e.MaxDim, 0);
    EXPECT_EQ(FitScale(891, 542, e), 1);
    EXPECT_EQ(OrthoDepth(891, 542, e), 891 / 2.0);
}
