/*
 * Checks the two helpers that prepare a soil layer's name for its band: trimming the blanks around
 * the name, and choosing the largest font between a maximum and a minimum at which the whole text
 * fits centred in the band's visible rectangle, or giving no label at all.
 */
#include "layer_labels.h"
#include "text_measure.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(LayerLabelText, DropsTheBlanksAroundTheName)
{
    EXPECT_EQ(LayerLabelText(" WEAK ROCK "), "WEAK ROCK");
    EXPECT_EQ(LayerLabelText("SAND"), "SAND");
    EXPECT_EQ(LayerLabelText("   "), "");
    EXPECT_EQ(LayerLabelText(""), "");
}

TEST(PlaceLayerLabel, FitsWholeAndCentredOrNotAtAll)
{
    struct TCase {
        QRect Visible;
        std::optional<int> Font;
    };
    // Nine characters, a 14-pixel font at most and 7 pixels at least.
    const std::vector<TCase> cases{
        {QRect(0, 0, 120, 200), 14},         {QRect(5, 40, 60, 200), 11},         {QRect(0, 0, 120, 10), 9},
        {QRect(0, 0, 120, 7), std::nullopt}, {QRect(0, 0, 30, 200), std::nullopt}, {QRect(), std::nullopt},
        {QRect(0, -500, 120, 40), 14},
    };
    for (const TCase& c : cases) {
        // With Characters(9), 14 pixels measure 73 by 16 and fit; the 60-pixel width allows 11 (57
        // wide, while 12 would be 63); a 10-pixel height allows 9, whose line is 10 high; a
        // 7-pixel height fails even at 7, whose line is 8; the rect lying mostly above zero is
        // still centred in.
        const auto label = PlaceLayerLabel(c.Visible, 14, 7, Characters(9));
        ASSERT_EQ(label.has_value(), c.Font.has_value()) << c.Visible.height();
        if (!label)
            continue;
        EXPECT_EQ(label->FontPixels, *c.Font);
        EXPECT_TRUE(c.Visible.contains(label->Box));
        EXPECT_EQ(label->Box.size(), Characters(9)(*c.Font));
        EXPECT_LE(std::abs(label->Box.center().x() - c.Visible.center().x()), 1);
        EXPECT_LE(std::abs(label->Box.center().y() - c.Visible.center().y()), 1);
    }
}
