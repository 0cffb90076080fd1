#include <gtest/gtest.h>

#include "size_factor.h"
#include "window_place.h"

#include <cmath>

TEST(SizeFactor, UpDownSteps)
{
    struct Case {
        long double from;
        int direction;
        long double to;
    };
    for (const Case c : {Case{8, 1, 9}, Case{9, 1, 10}, Case{10, 1, 20}, Case{20, 1, 30}, Case{2, -1, 1},
                         Case{1, -1, 0.9L}, Case{0.9L, -1, 0.8L}, Case{0.1L, -1, 0.09L}, Case{0.1L, 1, 0.2L},
                         Case{1000, 1, 2000}, Case{1000, -1, 900}, Case{2.5L, 1, 3}, Case{2.5L, -1, 1},
                         Case{0, 1, 1}, Case{-3, -1, 1}}) {
        EXPECT_NEAR(static_cast<double>(StepSizeFactor(c.from, c.direction)), static_cast<double>(c.to),
                    1e-12 * static_cast<double>(c.to))
            << static_cast<double>(c.from) << " " << c.direction;
    }
}

// Main window at (100, 50), 1000 x 700; the window 293 x 390 centred at (850, 400), halves to even;
// moved back inside the main window's edges when it would stick out.
TEST(SizeFactor, CombinedPlotsPlace)
{
    EXPECT_EQ(PlaceCombinedPlots(100, 50, 1000, 700, 293, 390), (TWindowPlace{100 + 750 - 146, 50 + 350 - 195}));
    EXPECT_EQ(PlaceCombinedPlots(100, 50, 1000, 700, 295, 391), (TWindowPlace{100 + 750 - 148, 50 + 350 - 196}));
    EXPECT_EQ(PlaceCombinedPlots(0, 0, 400, 300, 293, 390), (TWindowPlace{400 - 293, 300 - 390}));
}

// Main window 975 x 660 at the origin, where the rule above puts the 293 x 390 window at (585, 135):
// kept there when that leaves the scene's content free, else 8 pixels beside the content at that
// height, right or else left, inside the main window or else inside the screen.
TEST(SizeFactor, CombinedPlotsBesideTheScene)
{
    const TWindowRect main{0, 0, 975, 660};
    const TWindowRect screen{0, 0, 1600, 1000};
    struct Case {
        const char* name;
        TWindowRect content;
        TWindowRect screen;
        TWindowPlace place;
    };
    const Case cases[] = {
        {"content left free", {0, 100, 200, 300}, screen, {585, 135}},
        {"no content", {}, screen, {585, 135}},
        {"right of it", {300, 168, 307, 269}, screen, {615, 135}},
        {"left of it", {500, 168, 300, 269}, screen, {199, 135}},
        {"right of it on the screen", {277, 168, 452, 269}, screen, {737, 135}},
        {"no room anywhere", {100, 100, 850, 400}, {0, 0, 1000, 800}, {585, 135}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBesideScene(main, c.screen, c.content, 293, 390), c.place) << c.name;
}
