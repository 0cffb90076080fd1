/*
 * Tests of small helpers used across the model: string access and search counted from 1,
 * ReplaceAll, a printf-like Format, check functions that throw, range tests, and the fixed
 * messages of the exception classes. Positions outside the text give NUL, an empty string or 0
 * rather than an error.
 */
#include <gtest/gtest.h>

#include "checks.h"
#include "exceptions.h"
#include "text_helpers.h"

#include <limits>

TEST(TextHelpers, CharAtGivesNulOutsideTheText)
{
    EXPECT_EQ(CharAt("F/L2", 1), 'F');
    EXPECT_EQ(CharAt("F/L2", 4), '2');
    EXPECT_EQ(CharAt("F/L2", 0), '\0');
    EXPECT_EQ(CharAt("F/L2", 5), '\0');
    EXPECT_EQ(CharAt("", 1), '\0');
}

TEST(TextHelpers, CopyFromAndPosFromCountFromOne)
{
    EXPECT_EQ(CopyFrom("F/L2^2", 3), "L2^2");
    // A start past the end gives an empty string, and a start of 0 copies the whole text.
    EXPECT_EQ(CopyFrom("F/L2^2", 7), "");
    EXPECT_EQ(CopyFrom("F/L2^2", 0), "F/L2^2");

    EXPECT_EQ(PosFrom("L", "F/L2^2", 1), 3);
    // The result counts from the start position, so the L at 3 counted from position 1 is at 1
    // counted from position 3; an empty needle gives 0.
    EXPECT_EQ(PosFrom("L", "F/L2^2", 3), 1);  // counted from the start position
    EXPECT_EQ(PosFrom("L", "F/L2^2", 4), 0);
    EXPECT_EQ(PosFrom("", "abc", 1), 0);
    EXPECT_EQ(PosFrom("c", "abc", 9), 0);
}

TEST(TextHelpers, ReplaceAllDoesNotRescanInsertedText)
{
    // Matches are replaced left to right, and inserted text is not scanned again: ---4 loses one
    // -- and keeps -4, and an empty pattern changes nothing.
    EXPECT_EQ(ReplaceAll("F/F", "F", "lbs"), "lbs/lbs");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("----4", "--", ""), "4");
    EXPECT_EQ(ReplaceAll("---4", "--", ""), "-4");
    EXPECT_EQ(ReplaceAll("deg", "F", "lbs"), "deg");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(TextHelpers, FormatFillsIntegersAndTexts)
{
    EXPECT_EQ(Format("Entry must be between %d and %d.", 0, 100), "Entry must be between 0 and 100.");
    EXPECT_EQ(Format("Error occured when creating column %d: %s", 2, "Error Column Class not defined"),
              "Error occured when creating column 2: Error Column Class not defined");
    // %% writes a percent sign and %d handles the most negative 32-bit value; a mismatch between
    // arguments and placeholders, in either direction, throws EAssertionFailed.
    EXPECT_EQ(Format("%d%%", -2147483647 - 1), "-2147483648%");
    EXPECT_THROW(Format("ATopRow %d"), EAssertionFailed);
    EXPECT_THROW(Format("ATopRow", 3), EAssertionFailed);
}

TEST(Checks, RaiseIfAndRaiseUnless)
{
    EXPECT_NO_THROW(RaiseUnless(true, "never"));
    EXPECT_NO_THROW(RaiseIf(false, "never"));
    try {
        RaiseIf(true, "Value must be greater than 0");
        FAIL() << "no exception";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "Value must be greater than 0");
    }
    try {
        // The template argument chooses the type thrown, here EListError, which is caught through
        // its base EAppError.
        RaiseUnless<EListError>(false, "Index out of bounds");
        FAIL() << "no exception";
    } catch (const EAppError& e) {
        EXPECT_NE(dynamic_cast<const EListError*>(&e), nullptr);
        EXPECT_EQ(e.Message(), "Index out of bounds");
    }
}

TEST(Checks, IsIntegralCoversThe32BitRangeOnly)
{
    // Only whole values within the 32-bit signed range count as integral; NaN and infinity do not.
    // InRange includes both of its ends.
    EXPECT_TRUE(IsIntegral(3.0L));
    EXPECT_TRUE(IsIntegral(-2147483648.0L));
    EXPECT_TRUE(IsIntegral(2147483647.0L));
    EXPECT_FALSE(IsIntegral(2147483648.0L));
    EXPECT_FALSE(IsIntegral(-2147483649.0L));
    EXPECT_FALSE(IsIntegral(2.5L));
    EXPECT_FALSE(IsIntegral(std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_FALSE(IsIntegral(std::numeric_limits<long double>::infinity()));
    EXPECT_TRUE(InRange(5, 0, 5));
    EXPECT_FALSE(InRange(6, 0, 5));
}

TEST(Exceptions, FixedMessagesAndCommonBase)
{
    auto messageOf = [](const EAppError& e) { return e.Message(); };
    // The binder and cast errors carry fixed messages and need no arguments; EInOutError can be
    // caught as a std::runtime_error.
    EXPECT_EQ(messageOf(EInitError()), "Library failed to properly initialize");
    EXPECT_EQ(messageOf(EFileNotFoundError()), "Library could not be located");
    EXPECT_EQ(messageOf(EDLLNotOpenError()), "Library is not open");
    EXPECT_EQ(messageOf(EInvalidCast()), "Data of wrong type");
    // Callers catch EDLLError for all three binder errors.
    EXPECT_THROW(throw EFileNotFoundError(), EDLLError);
    EXPECT_THROW(throw EInOutError("x"), std::runtime_error);
}
