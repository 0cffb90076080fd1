/*
 * Tests the unit texts in axis captions and the number formats of tick labels and of the cursor
 * read-out.
 */
#include "plot_texts.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SubstituteUnitSymbols, ReplacesTheMostSpecificTokenOfEachFamily)
{
    struct TCase {
        const char* units;
        int system;
        const char* expected;
    };
    // Systems 1 and 2 replace each unit token, a numbered token before the bare letter, so F/L2^2
    // becomes lbs/ft^2 and F/L^2 becomes lbs/in^2; system 3 leaves the text as written.
    const std::vector<TCase> cases{
        {"F2", 1, "tons"},        {"F2", 2, "kN"},         {"L2", 1, "ft"},       {"L2", 2, "m"},
        {"L", 1, "in"},           {"L", 2, "m"},           {"F/L^2", 1, "lbs/in^2"}, {"F/L^2", 2, "kN/m^2"},
        {"F/L2^2", 1, "lbs/ft^2"}, {"L1", 2, "mm"},         {"F1", 1, "kips"},     {"F2", 3, "F2"},
        {"F/L^2", 3, "F/L^2"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SubstituteUnitSymbols(c.units, c.system), c.expected) << c.units << " in " << c.system;
}

TEST(AxisCaption, AddsUnitNamesInParentheses)
{
    // The unit goes in parentheses after one added space, so a caption that ends in a space shows
    // two; empty units add nothing.
    EXPECT_EQ(AxisCaption("Ultimate Skin Friction ", "F2", 1), "Ultimate Skin Friction  (tons)");
    EXPECT_EQ(AxisCaption("Ultimate Skin Friction ", "F2", 3), "Ultimate Skin Friction  (F2)");
    EXPECT_EQ(AxisCaption("Unit Load Transfer, t", "F/L^2", 2), "Unit Load Transfer, t (kN/m^2)");
    EXPECT_EQ(AxisCaption("Depth", "", 1), "Depth");
}

TEST(PlotNumbers, TicksHaveFourDigitsAndTheReadOutFive)
{
    // Ticks keep four significant digits and use the decimal separator passed in; the read-out
    // keeps five, so 0.123456 becomes 0.12346 and 1234.567 becomes 1234.6.
    EXPECT_EQ(TickLabel(0.6000000000000001L, '.'), "0.6");
    EXPECT_EQ(TickLabel(12.5L, ','), "12,5");
    EXPECT_EQ(TickLabel(20000, '.'), "2E4");
    EXPECT_EQ(ReadoutTitle("Q-w curves (averaged)", 0.123456L, 1234.567L, '.'),
              "Q-w curves (averaged) X: 0.12346 Y: 1234.6");
}
