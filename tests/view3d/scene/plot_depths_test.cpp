/*
 * Checks how the designed shaft length is read from a design-load run's combined plot and how plot
 * values become depths below ground. Each case fills the first case's combined plot, then sets the
 * method, whether the plot holds elevations and the project's units after the run.
 */
#include <gtest/gtest.h>

#include "plot_depths.h"
#include "scene_project.h"

// A design-load run's combined plot of the first case ends at the length the run found, 80 ft.
TEST(PlotDepths, DesignedLength)
{
    struct Case {
        const char* name;
        int method;
        int useElevation;
        int projectUnits;  // after the run
        std::vector<std::pair<double, double>> points;
        std::optional<double> length;
    };
    // With elevations from 100 ft the last point 20 gives 100 - 20 = 80 ft; switched to SI it is
    // 80 / 3.280839895 metres; a given length or an empty plot gives no length.
    const Case cases[] = {
        {"depths", 1, 0, 1, {{0, 0}, {900, 40}, {1210, 80}}, 80.0},
        {"elevations from 100 ft", 1, 1, 1, {{0, 100}, {900, 60}, {1210, 20}}, 80.0},
        {"switched to SI since", 1, 0, 2, {{0, 0}, {1210, 80}}, 80 / 3.280839895},
        {"elevations, switched to SI", 1, 1, 2, {{0, 100}, {1210, 20}}, 80 / 3.280839895},
        {"length given", 2, 0, 1, {{0, 0}, {1210, 80}}, std::nullopt},
        {"no points", 1, 0, 1, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        TSceneProject project;
        project.Data().METHOD = c.method;
        project.Data().UseElevation = c.useElevation;
        project.Data().ValElevation = 100;
        TSceneProject::FillPlot(project.plots.pltCombine, 1, {c.points});
        // Units change only after the plot is filled, as after a run.
        project.document->SetUnits(c.projectUnits);
        const std::optional<double> length = DesignedLength(project.plots, project.Data());
        ASSERT_EQ(length.has_value(), c.length.has_value()) << c.name;
        if (length)
            EXPECT_NEAR(*length, *c.length, 1e-9) << c.name;
    }
    // A plot never filled also gives no length.
    TSceneProject empty;
    empty.Data().METHOD = 1;
    EXPECT_EQ(DesignedLength(empty.plots, empty.Data()), std::nullopt);
}

// Plot points of depths as they are; of elevations, below the project's elevation.
TEST(PlotDepths, PlotDepth)
{
    TSceneProject project;
    EXPECT_EQ(PlotDepth(project.Data(), 30), 30);
    project.Data().UseElevation = 1;
    project.Data().ValElevation = 100;
    // 30 below an elevation of 100 is a depth of 70; with 0.5 the expected depth is 85, that is
    // 100 - 30 * 0.5.
    EXPECT_EQ(PlotDepth(project.Data(), 30), 70);
    EXPECT_EQ(PlotDepth(project.Data(), 30, 0.5), 85);
}
