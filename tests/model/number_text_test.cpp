#include <gtest/gtest.h>

#include "comma_locale.h"
#include "integer_conversion.h"
#include "number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <string>

namespace {

struct FormatCase {
    long double value;
    int digits;
    const char* text;
};

// Expected texts use "."; the cases are also run with "," as separator.
const FormatCase kFormatCases[] = {
    {3.0L, 8, "3"},
    {2.5L, 8, "2.5"},
    {-2.5L, 8, "-2.5"},
    {0.0254L, 8, "0.0254"},
    {1.5e-6L, 8, "1.5E-6"},
    {1e20L, 8, "1E20"},
    {-1e-20L, 8, "-1E-20"},
    {0.0L, 8, "0"},
    {-0.0L, 8, "0"},
    {100.0L, 8, "100"},
    {0.00001L, 8, "0.00001"},           // the smallest magnitude in fixed notation
    {0.0000099999L, 8, "9.9999E-6"},
    {0.000009999999999L, 8, "0.00001"},  // rounds up into fixed notation
    {12345678.0L, 8, "12345678"},
    {123456789.0L, 8, "1.2345679E8"},   // more than 8 digits before the point
    {99999999.4L, 8, "99999999"},
    {99999999.5L, 8, "1E8"},            // the carry adds a digit
    {1234567.25L, 8, "1234567.3"},      // an exact tie rounds away from zero
    {-1234567.25L, 8, "-1234567.3"},
    {1.0L / 3.0L, 8, "0.33333333"},
    {2.0L / 3.0L, 8, "0.66666667"},
    {0.1L, 8, "0.1"},
    {1.0L / 39.37007874L, 8, "0.0254"},   // 0.0254000000001016
    {1.0L / 3.280839895L, 8, "0.3048"},   // 0.3048000000012192
    {224.8089237L, 8, "224.80892"},
    {std::numeric_limits<long double>::max(), 8, "1.1897315E4932"},
    {1.0L / 3.0L, 18, "0.333333333333333333"},
    {123456789012345678.0L, 18, "123456789012345678"},
    {1234567890123456789.0L, 18, "1.23456789012345679E18"},
    {0.1L, 18, "0.1"},
    {2.5L, 1, "3"},
};

struct ParseCase {
    const char* text;
    long double value;
};

const ParseCase kParseCases[] = {
    {"3", 3.0L},
    {"-2.5", -2.5L},
    {"+2.5", 2.5L},
    {"0.0254", 0.0254L},
    {"1.5E-6", 1.5e-6L},
    {"1.5e-6", 1.5e-6L},
    {"1E20", 1e20L},
    {"1E+20", 1e20L},
    {".5", 0.5L},
    {"5.", 5.0L},
    {"007", 7.0L},
    {"0.333333333333333333", 0.333333333333333333L},
    {"1.189731E4932", 1.189731e4932L},
    {"1.1897315E4932", std::numeric_limits<long double>::infinity()},  // the largest value, rounded up
    {"1e-5000", 0.0L},
    {"-0.00000e9999", -0.0L},
    {"1e5000", std::numeric_limits<long double>::infinity()},
    {"-1e5000", -std::numeric_limits<long double>::infinity()},
    {"1000e4930", std::numeric_limits<long double>::infinity()},
    {"0.0001e-4950", 0.0L},
};

const char* const kNotNumbers[] = {"", "-", "+", ".", "e5", "1e", "1e+", "1.5.2", " 1", "1 ", "inf", "nan",
                                   "0x10", "1d5", "--1", "+-1", "1e5x", "1;5", "$FF", "1e-", "1 000"};

std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

void CheckNumberTexts(char separator)
{
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(FormatGeneral(c.value, c.digits, separator), WithSeparator(c.text, separator))
            << c.text << " with " << c.digits << " digits";
    for (const ParseCase& c : kParseCases) {
        auto value = ParseNumber(WithSeparator(c.text, separator), separator);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << c.text;
    }
    for (const char* text : kNotNumbers)
        EXPECT_FALSE(ParseNumber(WithSeparator(text, separator), separator).has_value()) << "'" << text << "'";
}

// A decimal comma for C++ streams, whatever locales the machine has.
struct CommaPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(NumberText, FormatsAndParsesTheTableOfCases)
{
    CheckNumberTexts('.');
}

TEST(NumberText, UserSeparatorComma)
{
    CheckNumberTexts(',');
    EXPECT_FALSE(ParseNumber("2.5", ',').has_value());
    EXPECT_FALSE(ParseNumber("2,5", '.').has_value());
    EXPECT_EQ(FormatGeneral(1.5e-6L, 8, ','), "1,5E-6");
}

TEST(NumberText, FileFormatIgnoresTheProcessLocale)
{
    CommaLocale german;
    ASSERT_TRUE(german.Active()) << "a locale with a decimal comma could not be made (is 'locales' installed?)";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    EXPECT_STREQ(printed, "2,5");  // the process locale really writes a comma
    CheckNumberTexts('.');
    EXPECT_EQ(FormatFileFloat(0.0254L), "0.0254");
}

TEST(NumberText, GlobalStreamLocaleWithDecimalComma)
{
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
    CheckNumberTexts('.');
    EXPECT_EQ(FormatFileFloat(1234567.25L), "1234567.3");
    std::locale::global(previous);
}

TEST(NumberText, FileFormatReadsBackToTheSameText)
{
    for (long double value : {1.0L / 3.0L, 2.0L / 7.0L * 1e-7L, 6.02214076e23L, -9.87654321e-3L, 0.3048000000012192L,
                              20.88543423L, 1e-5L, 9.99999999e-6L}) {
        std::string text = FormatFileFloat(value);
        auto read = ParseNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(FormatFileFloat(*read), text);
        EXPECT_NEAR(double(*read / value), 1.0, 5e-8) << text;
    }
}

TEST(NumberText, CaptionsShowTheDigitsTheirValuesCarry)
{
    struct Case {
        long double value;
        std::string (*format)(long double, char);
        const char* text;
    };
    const Case cases[] = {
        {0.25L * 0.0254000000001016L, FormatProjectValue, "0.00635"},  // 0.0063500000000254 after a conversion
        {3.0L * 0.3048000000012192L, FormatProjectValue, "0.9144"},
        {1.0L / 3.0L, FormatProjectValue, "0.3333333333"},
        {-12.5L, FormatProjectValue, "-12.5"},
        {static_cast<long double>(0.00635f), FormatSingleValue, "0.00635"},  // 0.006349999923...
        {static_cast<long double>(1.2192148f), FormatSingleValue, "1.219215"},
        {static_cast<long double>(0.9143907f), FormatSingleValue, "0.9143907"},
        {static_cast<long double>(12.19f), FormatSingleValue, "12.19"},
        {static_cast<long double>(3.0f), FormatSingleValue, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.format(c.value, '.'), c.text);
        EXPECT_EQ(c.format(c.value, ','), WithSeparator(c.text, ','));
    }
}

TEST(NumberText, DecimalsRoundHalfAwayFromZeroWithoutTrailingZeros)
{
    struct Case {
        long double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {static_cast<long double>(1.2048019f), 3, "1.205"},
        {3.0L, 3, "3"},
        {3.5L, 3, "3.5"},
        {0.9996L, 3, "1"},           // the carry reaches the first place
        {99.9996L, 3, "100"},
        {2.0625L, 3, "2.063"},       // an exact tie rounds away from zero
        {-2.0625L, 3, "-2.063"},
        {0.00051L, 3, "0.001"},
        {0.0004L, 3, "0"},
        {-0.0004L, 3, "0"},
        {0.00004L, 3, "0"},
        {0.0L, 3, "0"},
        {1234.5L, 0, "1235"},
        {static_cast<long double>(0.9143907f), 3, "0.914"},
        {static_cast<long double>(0.9143907f), 2, "0.91"},
        {1e25L, 3, "10000000000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text) << double(c.value) << " to " << c.decimals;
        EXPECT_EQ(FormatDecimals(c.value, c.decimals, ','), WithSeparator(c.text, ','));
    }
}

TEST(IntegerConversion, RoundsHalfToEvenAndRefusesValuesOutOfRange)
{
    struct Case {
        long double value;
        std::optional<int64_t> int32;
        std::optional<int64_t> int64;
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const Case cases[] = {
        {2.5L, 2, 2},
        {3.5L, 4, 4},
        {-2.5L, -2, -2},
        {-3.5L, -4, -4},
        {2.4999L, 2, 2},
        {-0.5L, 0, 0},
        {2147483647.4L, 2147483647, 2147483647},
        {2147483647.5L, std::nullopt, 2147483648LL},
        {-2147483648.5L, -2147483648LL, -2147483648LL},
        {-2147483649.0L, std::nullopt, -2147483649LL},
        {9223372036854775807.0L, std::nullopt, 9223372036854775807LL},
        {9223372036854775808.0L, std::nullopt, std::nullopt},
        {-9223372036854775808.0L, std::nullopt, std::numeric_limits<int64_t>::min()},
        {1e30L, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        auto int32 = RoundToInt32(c.value);
        EXPECT_EQ(int32.has_value(), c.int32.has_value()) << double(c.value);
        if (int32 && c.int32) {
            EXPECT_EQ(*int32, *c.int32) << double(c.value);
        }
        EXPECT_EQ(RoundToInt64(c.value), c.int64) << double(c.value);
    }
    EXPECT_EQ(TruncToInt64(-7.9L), -7);
    EXPECT_EQ(TruncToInt64(7.9L), 7);
    EXPECT_EQ(TruncToInt64(-1e19L), std::nullopt);
    EXPECT_EQ(WholeToInt32(-2147483648.0L), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(WholeToInt32(2147483648.0L), std::nullopt);
}

TEST(NumberText, FileRealRefusalsInTheWordsOfTheEntryLimits)
{
    EXPECT_EQ(FileRealRefusal(1E400L), "Entry must be less than or equal to 3.4028234E38");
    EXPECT_EQ(FileRealRefusal(-3.4028235E38L), "Entry must be greater than or equal to -3.4028234E38");
    EXPECT_EQ(FileRealRefusal(1E-50L, ','), "Entry must be 0 or at least 1,1754944E-38 in magnitude");
    for (long double held : {0.0L, kFileRealMax, -kFileRealMax, kFileRealMin, -kFileRealMin, 12.5L})
        EXPECT_EQ(FileRealRefusal(held), "");
}
