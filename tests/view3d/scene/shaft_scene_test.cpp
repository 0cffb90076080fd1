#include <gtest/gtest.h>

#include "plot_depths.h"
#include "scene_project.h"

#include <string>

namespace {

constexpr TRgba kRing{1, 0.5f, 0, 1};
constexpr TRgba kBody{0.25f, 0.25f, 0.25f, 1};
constexpr TRgba kBelledZone{0.25f, 0.25f, 0, 1};
constexpr TRgba kStraightZone{0.5f, 0.5f, 0, 1};

// One recorded shaft primitive as text, so that a whole shaft compares as one list.
std::string Describe(const TPrimitive& p)
{
    const auto colour = [](const TRgba& c) {
        if (c == kRing)
            return std::string("orange");
        if (c == kBody)
            return std::string("grey");
        if (c == kBelledZone || c == kStraightZone)
            return std::string("olive");
        return std::string("other");
    };
    const auto number = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", v + 0.0);
        return std::string(text);
    };
    if (const auto* ring = std::get_if<TRingPrimitive>(&p))
        return colour(ring->colour) + " ring " + number(ring->diameter) + " at " + number(ring->z);
    if (const auto* disc = std::get_if<TDiscPrimitive>(&p))
        return colour(disc->colour) + " disc " + number(disc->diameter) + " at " + number(disc->z) +
               (disc->facesUp ? " up" : " down");
    if (const auto* side = std::get_if<TFrustumPrimitive>(&p))
        return colour(side->colour) + " side " + number(side->diameterTop) + ">" + number(side->diameterBottom) +
               " from " + number(side->zTop) + " to " + number(side->zBottom);
    return "unexpected";
}

std::vector<std::string> DescribeShaft(TSceneProject& project)
{
    std::vector<std::string> lines;
    for (const TPrimitive& p : DrawShaft(project.Data(), project.Tables()))
        lines.push_back(Describe(p));
    return lines;
}

TRgba ZoneColour(TSceneProject& project)
{
    for (const auto& side : Only<TFrustumPrimitive>(DrawShaft(project.Data(), project.Tables())))
        if (side.colour != kBody)
            return side.colour;
    return kBody;
}

} // namespace

// Belled shaft: D = 3, ratio 2 (Db = 6), bell angle 30, L = 40, upper zone 5, lower zone 4.
// Bell height Hb = |3 * 2 - 3| / 2 / tan(30 * 3.14 / 180) = 1.5 / tan(0.523333) = 1.5 / 0.576996 = 2.59967.
// Stem below the upper zone: Lm = 40 - 5 - 4 - 2.59967 = 28.40033, so it ends at depth 33.40033;
// the lower zone runs from 33.40033 to 40 - 2.59967 = 37.40033, the bell from there to 40.
TEST(ShaftScene, BelledShaftWithExclusionZones)
{
    TSceneProject project;
    TProgramData& data = project.Data();
    data.DSTART = 3;
    data.RATIO = 2;
    data.BELANGL = 30;
    data.PD = 40;
    data.TOPLENG = 5;
    data.BS = 4;
    EXPECT_NEAR(GetBellLength(data), 2.59967, 1e-5);

    const std::vector<std::string> expected{
        "orange ring 3.0000 at 0.0000",
        "grey disc 3.0000 at 0.0000 up",
        "orange ring 3.0000 at -5.0000",
        "olive side 3.0000>3.0000 from 0.0000 to -5.0000",
        "grey side 3.0000>3.0000 from -5.0000 to -33.4003",
        "orange ring 3.0000 at -33.4003",
        "olive side 3.0000>3.0000 from -33.4003 to -37.4003",
        "grey side 3.0000>6.0000 from -37.4003 to -40.0000",
        "grey disc 6.0000 at -40.0000 down",
        "orange ring 6.0000 at -40.0000",
        "orange ring 3.0000 at -37.4003",
    };
    EXPECT_EQ(DescribeShaft(project), expected);
    EXPECT_EQ(ZoneColour(project), kBelledZone);
}

// Without exclusion zones a straight shaft is one grey cylinder with a ring at both ends.
TEST(ShaftScene, StraightShaftWithoutZones)
{
    TSceneProject project;
    project.Data().DSTART = 2.5L;
    project.Data().PD = 30;
    const std::vector<std::string> expected{
        "orange ring 2.5000 at 0.0000",
        "grey disc 2.5000 at 0.0000 up",
        "grey side 2.5000>2.5000 from 0.0000 to -30.0000",
        "grey disc 2.5000 at -30.0000 down",
        "orange ring 2.5000 at -30.0000",
    };
    EXPECT_EQ(DescribeShaft(project), expected);
}

// A bell ratio of 0 or a bell angle of 0 gives a straight shaft, whose zones are the lighter olive.
TEST(ShaftScene, StraightUnlessBothBellValuesArePositive)
{
    struct Case {
        long double ratio;
        long double angle;
    };
    for (const Case c : {Case{0, 30}, Case{2, 0}, Case{0, 0}}) {
        TSceneProject project;
        project.Data().DSTART = 3;
        project.Data().PD = 40;
        project.Data().BS = 4;
        project.Data().RATIO = c.ratio;
        project.Data().BELANGL = c.angle;
        const auto sides = Only<TFrustumPrimitive>(DrawShaft(project.Data(), project.Tables()));
        ASSERT_EQ(sides.size(), 2u);
        EXPECT_EQ(sides[1].zTop, -36);
        EXPECT_EQ(sides[1].zBottom, -40);
        EXPECT_EQ(sides[1].diameterBottom, 3);
        EXPECT_EQ(ZoneColour(project), kStraightZone);
    }
}

// Zones and a bell longer than the shaft stay between the ground and the tip: here the upper zone
// and the bell each cover the whole 10 ft shaft, and the stem and the lower zone have no length left.
TEST(ShaftScene, SegmentsStayWithinTheShaft)
{
    TSceneProject project;
    TProgramData& data = project.Data();
    data.DSTART = 3;
    data.RATIO = 3;
    data.BELANGL = 10;  // bell height 3 / tan(10 * 3.14 / 180) = 17.02
    data.PD = 10;
    data.TOPLENG = 12;
    data.BS = 4;
    for (const TPrimitive& p : DrawShaft(data, project.Tables())) {
        std::visit(
            [](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, TFrustumPrimitive>) {
                    EXPECT_LT(item.zBottom, item.zTop);
                    EXPECT_LE(item.zTop, 0);
                    EXPECT_GE(item.zBottom, -10);
                } else if constexpr (std::is_same_v<T, TRingPrimitive> || std::is_same_v<T, TDiscPrimitive>) {
                    EXPECT_LE(item.z, 0);
                    EXPECT_GE(item.z, -10);
                }
            },
            p);
    }
    const auto sides = Only<TFrustumPrimitive>(DrawShaft(data, project.Tables()));
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_EQ(sides[0].colour, kBelledZone);
    EXPECT_EQ(sides[1].diameterBottom, 9);
}

// With the design load given the shaft reaches the bottom of the last layer.
TEST(ShaftScene, DesignLoadShaftReachesTheLastLayer)
{
    TSceneProject project;
    project.Data().DSTART = 3;
    project.Data().PD = 20;
    project.Data().METHOD = 1;
    project.SetLayers({{kSand, 15}, {kClay, 55}});
    const auto discs = Only<TDiscPrimitive>(DrawShaft(project.Data(), project.Tables()));
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[1].z, -55);
    project.Tables().D.SetRowCount(0);
    EXPECT_EQ(GetWallLength(project.Data(), project.Tables()), 0);
}

// While a design-load run's results are loaded the shaft is as long as the run found it (80 ft), not
// down to the last layer's bottom (90 ft), which still bounds the scene; without results the shaft
// reaches the last layer; a shaft of given length is PD either way.
TEST(ShaftScene, DesignLoadShaftAsTheRunFoundIt)
{
    TSceneProject project;
    TProgramData& data = project.Data();
    data.DSTART = 2;
    data.PD = 20;
    data.METHOD = 1;
    project.SetLayers({{kSand, 25}, {kClay, 90}});
    TSceneProject::FillPlot(project.plots.pltCombine, 1, {{{0, 0}, {600, 40}, {1210, 80}}});
    const std::optional<double> designed = DesignedLength(project.plots, data);
    ASSERT_EQ(designed, 80.0);

    EXPECT_EQ(GetWallLength(data, project.Tables(), designed), 80);
    const auto discs = Only<TDiscPrimitive>(DrawShaft(data, project.Tables(), designed));
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[1].z, -80);
    TSceneSource source = project.Source();
    source.designedLength = designed;
    EXPECT_EQ(Only<TDiscPrimitive>(BuildScene(source, TSceneOptions{}).shaft)[1].z, -80);
    EXPECT_EQ(GetMaxDims(data, project.Tables(), designed).ZMin, -90);

    EXPECT_EQ(Only<TDiscPrimitive>(DrawShaft(data, project.Tables()))[1].z, -90);
    data.METHOD = 2;
    EXPECT_EQ(GetWallLength(data, project.Tables(), designed), 20);
}
