#include <gtest/gtest.h>

#include "scene_project.h"

namespace {

TSceneOptions LabelsShown()
{
    TSceneOptions options;
    options.ShowSoilLayerLabels = true;
    options.ShowSoilLayerDepthLabels = true;
    return options;
}

std::vector<std::string> LabelTexts(const TPrimitives& primitives)
{
    std::vector<std::string> texts;
    for (const auto& label : Only<TLabelPrimitive>(primitives))
        texts.push_back(label.text);
    return texts;
}

struct LayerScene : testing::Test {
    LayerScene()
    {
        project.Data().DSTART = 2;  // the scene is 50 x 50 wide
        project.Data().WTD = 8;
        project.SetLayers({{kSand, 10}, {kStrongRock, 25.5}, {kGravel, 40}});
    }
    TSceneProject project;
};

} // namespace

// Each layer is a box of the scene's width from its top to its bottom: edges at alpha 1, then faces
// at alpha 0.5 in the layer's colour.
TEST_F(LayerScene, BoxesFromTheGroundDown)
{
    TSceneOptions options;
    options.ShowWaterLevel = false;
    const auto boxes = Only<TBoxPrimitive>(DrawSoilLayers(project.Source(), options));
    ASSERT_EQ(boxes.size(), 6u);
    const double tops[] = {0, -10, -25.5};
    const double bottoms[] = {-10, -25.5, -40};
    for (int row = 0; row < 3; ++row) {
        const TBoxPrimitive& edges = boxes[static_cast<size_t>(2 * row)];
        const TBoxPrimitive& faces = boxes[static_cast<size_t>(2 * row + 1)];
        EXPECT_FALSE(edges.solid);
        EXPECT_TRUE(faces.solid);
        EXPECT_EQ(edges.colour, LayerColour(row, 1));
        EXPECT_EQ(faces.colour, LayerColour(row, 0.5f));
        EXPECT_EQ(faces.centre, (TPoint3{0, 0, (tops[row] + bottoms[row]) / 2}));
        EXPECT_EQ(faces.size, (TPoint3{50, 50, tops[row] - bottoms[row]}));
    }
    EXPECT_EQ(LayerColour(0, 1), (TRgba{0.8f, 0.55f, 0, 1}));
    EXPECT_EQ(LayerColour(13, 0.5f), (TRgba{0.4f, 0.4f, 0.55f, 0.5f}));
}

// Depth labels at the front left corner of every layer top and the last bottom; names at the back
// right corner of every layer's middle.
TEST_F(LayerScene, NamesAndDepthLabels)
{
    TSceneOptions options = LabelsShown();
    options.ShowWaterLevel = false;
    const TPrimitives primitives = DrawSoilLayers(project.Source(), options);
    const std::vector<std::string> expected{"0.000E+00", "Sand",    "10.000", "Strong Rock(FHWA)",
                                            "25.500",    "40.000", "Gravel"};
    EXPECT_EQ(LabelTexts(primitives), expected);
    const auto labels = Only<TLabelPrimitive>(primitives);
    EXPECT_EQ(labels[0].position, (TPoint3{-25, -25, 0}));
    EXPECT_EQ(labels[1].position, (TPoint3{25, 25, -5}));
    EXPECT_EQ(labels[5].position, (TPoint3{-25, -25, -40}));
    EXPECT_EQ(labels[5].colour, (TRgba{0, 0, 0, 1}));

    options.ShowSoilLayers = false;
    EXPECT_TRUE(DrawSoilLayers(project.Source(), options).empty());
}

TEST(LayerNames, BySoilTypeCode)
{
    const std::vector<std::string> names{"Sand",        "Clay",          "Shale",  "Strong Rock(FHWA)",
                                         "Decomposed Rock", "Weak Rock", "Strong Rock", "Gravelly Sand",
                                         "Gravel"};
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(LayerName(code, 0), names[static_cast<size_t>(code - 1)]);
    EXPECT_EQ(LayerName(0, 3), "Layer 4");
    EXPECT_EQ(LayerName(12, 0), "Layer 1");
}

// The water table: a 50 x 50 plane at its depth, outlined then filled, and 5 x 5 inverted pyramids
// of side DSTART / 2 = 1 from x = -25 + 1 to 25 - 1 in steps of (50 - 2) / 4 = 12.
TEST_F(LayerScene, WaterTable)
{
    TSceneOptions options;
    options.ShowSoilLayers = false;
    const TPrimitives primitives = DrawSoilLayers(project.Source(), options);
    const auto planes = Only<TRectanglePrimitive>(primitives);
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[0].centre, (TPoint3{0, 0, -8}));
    EXPECT_EQ(planes[1].sizeX, 50);
    EXPECT_EQ(planes[0].colour, (TRgba{0, 0, 1, 1}));
    EXPECT_EQ(planes[1].colour, (TRgba{0, 0, 1, 0.75f}));
    const auto pyramids = Only<TPyramidPrimitive>(primitives);
    ASSERT_EQ(pyramids.size(), 50u);
    EXPECT_EQ(pyramids[0].apex, (TPoint3{-24, -24, -8}));
    EXPECT_EQ(pyramids[1].colour, (TRgba{0, 0, 1, 0.5f}));
    EXPECT_EQ(pyramids[49].apex, (TPoint3{24, 24, -8}));
    EXPECT_EQ(pyramids[49].height, 1);

    // A water table below the profile is still drawn at its depth.
    project.Data().WTD = 70;
    EXPECT_EQ(Only<TRectanglePrimitive>(DrawSoilLayers(project.Source(), options))[0].centre.z, -70);
}

// The scene: hiding the shaft hides the diagrams; the axes scale with the view.
TEST_F(LayerScene, SceneParts)
{
    project.Data().PD = 30;
    TSceneOptions options;
    options.ShowUltimateEffects = true;
    TSceneProject::FillPlot(project.plots.pltCombine, 1,
                            {{{0, 0}, {10, 30}}, {{0, 0}, {5, 30}}, {{0, 0}, {15, 30}}});
    const TScene shown = BuildScene(project.Source(), options);
    EXPECT_EQ(Only<TLineStripPrimitive>(shown.shaft).size(), 3u);
    EXPECT_FALSE(Only<TFrustumPrimitive>(shown.shaft).empty());
    options.ShowShaft = false;
    EXPECT_TRUE(BuildScene(project.Source(), options).shaft.empty());

    const TPrimitives axes = DrawAxes(4);
    const auto lines = Only<TLineStripPrimitive>(axes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[1], (TPoint3{20, 0, 0}));
    EXPECT_EQ(lines[2].points[1], (TPoint3{0, 0, -20}));
    EXPECT_EQ(LabelTexts(axes), (std::vector<std::string>{"X", "Y", "D"}));
}
