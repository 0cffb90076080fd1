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
