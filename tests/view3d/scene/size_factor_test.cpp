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
// height, right or else left, inside the main window; where neither side has room, where the rule puts
// it.
TEST(SizeFactor, CombinedPlotsBesideTheScene)
{
    const TWindowRect main{0, 0, 975, 660};
    struct Case {
        const char* name;
        TWindowRect content;
        TWindowPlace place;
    };
    const Case cases[] = {
        {"content left free", {0, 100, 200, 300}, {585, 135}},
        {"no content", {}, {585, 135}},
        {"right of it", {300, 168, 307, 269}, {615, 135}},
        {"left of it", {500, 168, 300, 269}, {199, 135}},
        {"no room beside it", {277, 168, 452, 269}, {585, 135}},
        {"no room anywhere", {100, 100, 850, 400}, {585, 135}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBesideScene(main, c.content, {}, 293, 390), c.place) << c.name;
}

// A main window of 700 x 450 whose tool buttons fill the row from 22 to 50: the rule puts the window at
// (379, 30), over the buttons; it moves down below them, beside the content where there is room, and
// stays over the buttons only where the main window is too low to hold it below them.
TEST(SizeFactor, CombinedPlotsClearOfTheToolButtons)
{
    const TWindowRect buttons{2, 22, 693, 28};
    struct Case {
        const char* name;
        TWindowRect main;
        TWindowRect content;
        TWindowPlace place;
    };
    const Case cases[] = {
        {"content left free", {0, 0, 700, 450}, {20, 160, 150, 150}, {379, 50}},
        {"right of the content", {0, 0, 700, 450}, {290, 160, 100, 150}, {398, 50}},
        {"no room beside the content", {0, 0, 700, 450}, {228, 160, 290, 150}, {379, 50}},
        {"too low for room below the buttons", {0, 0, 700, 420}, {228, 160, 290, 150}, {379, 15}},
        {"buttons far above", {0, 0, 975, 660}, {}, {585, 135}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBesideScene(c.main, c.content, buttons, 293, 390), c.place) << c.name;
}
