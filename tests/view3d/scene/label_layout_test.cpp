#include <gtest/gtest.h>

#include "label_layout.h"
#include "scene_project.h"

// Label boxes (anchor x, anchor y downwards, width), each one text line of 17 pixels high above its anchor.
TEST(LabelLayout, OverlappingBoxesStandApart)
{
    struct Case {
        const char* name;
        std::vector<TLabelBox> boxes;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"apart side by side at one height", {{0, 100, 50}, {60, 100, 50}}, {0, 0}},
        {"edges touching", {{0, 100, 50}, {50, 100, 50}}, {0, 0}},
        {"a line apart", {{0, 100, 50}, {0, 117, 50}}, {0, 0}},
        {"three at one point, in their order", {{0, 100, 50}, {10, 100, 50}, {20, 100, 50}}, {0, 1, 2}},
        {"the lower of two 5 pixels apart goes under the upper", {{20, 105, 50}, {40, 100, 56}}, {1, 0}},
        {"under the lowest it overlaps", {{0, 100, 50}, {0, 100, 50}, {0, 120, 50}}, {0, 1, 1}},
        {"no width", {{0, 100, 0}, {0, 100, 0}}, {0, 0}},
        {"none", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelLines(c.boxes), c.lines) << c.name;
}

// The largest skin friction "328.000" at 35 ft and tip resistance "1400.000" at 34 ft, as in the mixed-rock
// sample: at 5 pixels a foot their boxes overlap and the deeper one stands a line lower; at 30 pixels a foot
// they are apart on their own lines.
TEST(LabelLayout, LabelsSeenInTheView)
{
    const std::vector<TLabelPrimitive> labels{{"328.000", {4.8, 0, -35}, {1, 0, 0, 1}},
                                              {"1400.000", {7.7, 0, -34}, {0, 1, 0, 1}}};
    for (const auto& [pixelsPerFoot, lines] : {std::pair{5.0, std::vector<int>{1, 0}}, std::pair{30.0, std::vector<int>{0, 0}}}) {
        std::vector<TLabelPrimitive> seen = labels;
        SeparateLabels(seen, FrontView(pixelsPerFoot));
        EXPECT_EQ((std::vector<int>{seen[0].line, seen[1].line}), lines) << pixelsPerFoot;
    }
}
