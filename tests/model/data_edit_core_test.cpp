/*
 * Tests of TDataEditCore, a numeric entry that holds a text, evaluates it as an expression, checks
 * it against minimum, maximum, integer and file-real limits, and writes back a clamped or
 * formatted text. Each test builds a fresh entry, sets options through setters, then sets a text
 * or number and reads Validate, Text, Number or the limits. Order matters: a range setter clamps
 * the current number when it is called, except while Loading is on or when the text cannot be
 * evaluated. FormatEditNumber, a free function, produces the plain or hex text.
 */
#include <gtest/gtest.h>

#include "data_edit_core.h"
#include "exceptions.h"

#include <optional>
#include <string>

// A default entry holds the text "0", units 1, no integer or hex restriction, and limits of equal
// size on both sides of zero.
TEST(DataEditCore, NewEntryHoldsZero)
{
    TDataEditCore entry;
    EXPECT_EQ(entry.Text(), "0");
    EXPECT_EQ(entry.Number(), 0);
    EXPECT_EQ(entry.MaxVal(), 1.1897314953572317E100L);
    EXPECT_EQ(entry.MinVal(), -1.1897314953572317E100L);
    EXPECT_EQ(entry.Units(), 1);
    EXPECT_FALSE(entry.IntegerOnly());
    EXPECT_FALSE(entry.Hex());
}

TEST(DataEditCore, ValidationMessagesAndTexts)
{
    // One validation scenario: the entry text, its options, the message Validate should give, and
    // the text the entry should hold afterwards.
    struct Case {
        const char* text;
        bool integerOnly;
        std::optional<long double> minVal;
        std::optional<long double> maxVal;
        const char* message;  // empty when accepted
        const char* textAfter;
        // Given to the constructor; it governs both how the text is read and how the result is
        // written, as the ',' rows show.
        char separator = '.';
    };
    // An accepted expression is replaced by its formatted result (1/3 becomes 0.33333333), a text
    // that fails to evaluate is kept as typed, and an out-of-range value is replaced by the limit
    // it broke, e.g. -5 with minimum 0 becomes 0. A fraction under IntegerOnly keeps its text 2.5,
    // and a blank integer entry gets the integer message rather than the evaluator's.
    const Case cases[] = {
        {"1/3", false, {}, {}, "", "0.33333333"},
        {"2*3", true, {}, {}, "", "6"},
        {"1e-7", false, {}, {}, "", "1E-7"},
        {"1/3", false, {}, {}, "", "0,33333333", ','},
        {"", false, {}, {}, "Entry could not be evaluated:\rentry cannot be blank", ""},
        {"", true, {}, {}, "Entry must be a valid integer.", ""},
        {"2+", true, {}, {}, "Entry must be a valid integer.", "2+"},
        {"2+", false, {}, {}, "Entry could not be evaluated:\rinvalid expression", "2+"},
        {"1/0", false, {}, {}, "Entry could not be evaluated:\rresult is not a finite number", "1/0"},
        {"-5", false, 0, {}, "Entry must be greater than or equal to 0", "0"},
        {"2.5", true, {}, 10, "Entry must be an integer.", "2.5"},
        {"12", true, {}, 10, "Entry must be less than or equal to 10", "10"},
        {"0,25", false, 0.5L, 1.5L, "Entry must be greater than or equal to 0,5", "0,5", ','},
        {"1e200", false, {}, {}, "Entry must be less than or equal to 1.1897315E100", "1.1897315E100"},
        {"10", false, {}, 10, "", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        TDataEditCore entry(c.separator);
        entry.SetIntegerOnly(c.integerOnly);
        if (c.maxVal)
            entry.SetMaxVal(*c.maxVal);
        if (c.minVal)
            entry.SetMinVal(*c.minVal);
        // All options are set before the text, so Validate judges it under the final limits.
        entry.SetText(c.text);
        EXPECT_EQ(entry.Validate(), c.message);
        EXPECT_EQ(entry.Text(), c.textAfter);
        // OK is true exactly when Validate's message is empty.
        EXPECT_EQ(entry.OK(), std::string(c.message).empty());
    }
}

// An entry of a real of the project file refuses what the file cannot hold, in the words of its limits.
TEST(DataEditCore, FileRealEntriesKeepWithinTheFile)
{
    struct Case {
        const char* text;
        const char* message;  // empty when accepted
        const char* textAfter;
    };
    // With SetFileReal the limits become plus and minus 3.4028234E38, and a nonzero magnitude
    // below 1.1754944E-38 is refused; a value past a limit is replaced by that limit, but a value
    // that is too small keeps its text, as 1e-50 does.
    const Case cases[] = {
        {"1E400", "Entry must be less than or equal to 3.4028234E38", "3.4028234E38"},
        {"-1e39", "Entry must be greater than or equal to -3.4028234E38", "-3.4028234E38"},
        {"1e-50", "Entry must be 0 or at least 1.1754944E-38 in magnitude", "1e-50"},
        {"-1e-400", "Entry must be 0 or at least 1.1754944E-38 in magnitude", "-1e-400"},
        {"3.4028234E38", "", "3.4028234E38"},
        {"-1.1754944E-38", "", "-1.1754944E-38"},
        {"0", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        TDataEditCore entry;
        entry.SetFileReal(true);
        entry.SetText(c.text);
        EXPECT_EQ(entry.Validate(), c.message);
        EXPECT_EQ(entry.Text(), c.textAfter);
    }
    // SetFileReal keeps a maximum that is already tighter (30) and replaces only the wider default
    // minimum; a later SetMinVal wider than the file range (-1E300) is pulled back to the file's
    // limit.
    TDataEditCore limited;
    limited.SetMaxVal(30);
    limited.SetFileReal(true);
    EXPECT_EQ(limited.MaxVal(), 30);
    EXPECT_EQ(limited.MinVal(), -3.4028234E38L);
    limited.SetMinVal(-1E300L);
    EXPECT_EQ(limited.MinVal(), -3.4028234E38L);
}

TEST(DataEditCore, RangeSettersKeepTheNumberInside)
{
    TDataEditCore entry;
    entry.SetNumber(8);
    // A maximum below the current number (5 < 8) rewrites the text to the maximum.
    entry.SetMaxVal(5);
    EXPECT_EQ(entry.Text(), "5");
    entry.SetMinVal(7);  // above the maximum: becomes the maximum
    EXPECT_EQ(entry.MinVal(), 5);
    entry.SetMaxVal(2);  // below the minimum: becomes the minimum
    EXPECT_EQ(entry.MaxVal(), 5);
    entry.SetMaxVal(100);
    entry.SetMinVal(-100);
    // With limits in place, SetNumber clamps as well: 1000 becomes 100 and -1000 becomes -100.
    entry.SetNumber(1000);
    EXPECT_EQ(entry.Text(), "100");
    entry.SetNumber(-1000);
    EXPECT_EQ(entry.Text(), "-100");

    // A text that cannot be evaluated is left alone by the range setters.
    entry.SetText("x");
    entry.SetMaxVal(50);
    entry.SetMinVal(-50);
    EXPECT_EQ(entry.Text(), "x");
}

TEST(DataEditCore, IntegerOnlyClampsTheLimitsTo32Bits)
{
    TDataEditCore entry;
    // IntegerOnly narrows the default limits to the 32-bit signed range, and a wider maximum set
    // later (1e12) is clamped to that range.
    entry.SetIntegerOnly(true);
    EXPECT_EQ(entry.MaxVal(), 2147483647.0L);
    EXPECT_EQ(entry.MinVal(), -2147483648.0L);
    entry.SetMaxVal(1e12L);
    EXPECT_EQ(entry.MaxVal(), 2147483647.0L);
}

TEST(DataEditCore, LoadingOnlyStoresValues)
{
    TDataEditCore entry;
    // While Loading is on, setters only store: the minimum 20 stays above the maximum 10, and 50
    // is written unclamped.
    entry.SetLoading(true);
    entry.SetMaxVal(10);
    entry.SetMinVal(20);
    entry.SetNumber(50);
    EXPECT_EQ(entry.MinVal(), 20);
    EXPECT_EQ(entry.Text(), "50");
    // Once Loading is off, the same SetNumber is clamped to the stored maximum 10.
    entry.SetLoading(false);
    entry.SetNumber(50);
    EXPECT_EQ(entry.Text(), "10");
}

TEST(DataEditCore, HexDisplay)
{
    // Hex output is $ followed by at least four uppercase digits; 2.5 is truncated to 2 and -1 is
    // written as its 32-bit pattern, while 1e10, which has no such pattern, falls back to decimal.
    EXPECT_EQ(FormatEditNumber(true, 255, '.'), "$00FF");
    EXPECT_EQ(FormatEditNumber(true, 65536, '.'), "$10000");
    EXPECT_EQ(FormatEditNumber(true, 2.5L, '.'), "$0002");
    EXPECT_EQ(FormatEditNumber(true, -1, '.'), "$FFFFFFFF");
    EXPECT_EQ(FormatEditNumber(true, 1e10L, '.'), "1E10");  // no 32-bit pattern
    EXPECT_EQ(FormatEditNumber(false, 255, '.'), "255");
    TDataEditCore entry;
    // A hex entry validates its own $ text and reads back the same number.
    entry.SetHex(true);
    entry.SetNumber(255);
    EXPECT_EQ(entry.Text(), "$00FF");
    EXPECT_EQ(entry.Validate(), "");
    EXPECT_EQ(entry.Number(), 255);
}

TEST(DataEditCore, LabelCaptionWithUnits)
{
    // Once a units string is set, the caption shows the units in parentheses; F and L2 are
    // rewritten per system (1 gives lbs and ft, 2 gives kN and m), and system 3 shows the raw
    // string.
    TDataEditCore entry;
    entry.SetCaption("Total Unit Weight");
    EXPECT_EQ(entry.LabelCaption(), "Total Unit Weight");
    entry.SetUnitsString("F/L2^3");
    EXPECT_EQ(entry.LabelCaption(), "Total Unit Weight (lbs/ft^3)");
    entry.SetUnits(2);
    EXPECT_EQ(entry.LabelCaption(), "Total Unit Weight (kN/m^3)");
    // Units outside 1..3 are clamped, so 7 is stored as 3 and 0 as 1.
    entry.SetUnits(7);
    EXPECT_EQ(entry.Units(), 3);
    EXPECT_EQ(entry.LabelCaption(), "Total Unit Weight (F/L2^3)");
    entry.SetUnits(0);
    EXPECT_EQ(entry.Units(), 1);
    // A units string with none of those tokens, such as deg, is shown unchanged.
    entry.SetUnitsString("deg");
    EXPECT_EQ(entry.LabelCaption(), "Total Unit Weight (deg)");
}
