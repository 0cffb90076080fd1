#include "record_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using engine::FormatRecords;
using engine::FormatValue;
using Records = std::vector<std::string>;

namespace {

struct FormatCase {
    const char* name;
    const char* format;
    std::vector<FormatValue> values;
    Records expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class RecordFormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(RecordFormatTable, WritesTheRecords)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatRecords(c.format, c.values), c.expected) << c.format;
}

// A value that is not a finite number is never hidden behind asterisks: writing it fails, naming the record so far.
TEST(RecordFormat, ARealThatIsNotFiniteIsNotWritten)
{
    const double notFinite[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (double value : notFinite)
        for (const char* format : {"( 5X 'QU =' F8.2 )", "( 5X 'QU =' E10.3 )", "( 5X 'QU =' G15.7 )"}) {
            try {
                FormatRecords(format, std::vector<FormatValue>{value});
                ADD_FAILURE() << format << " wrote " << value;
            } catch (const engine::NonFiniteValue& error) {
                EXPECT_STREQ(error.what(), "a value that is not a finite number was about to be written after \"QU =\"");
            }
        }
    EXPECT_THROW(FormatRecords("( F8.2 )", std::vector<FormatValue>{std::nan("")}), engine::NonFiniteValue);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RecordFormatTable,
    testing::Values(
        FormatCase{"TextAndSlash", "( 5X 'COMPUTATION RESULTS' / 5X '-------------------' )", {},
                   {"     COMPUTATION RESULTS", "     -------------------"}},
        FormatCase{"LeadingSlashes", "( / / / / 5X 'X' )", {}, {"", "", "", "", "     X"}},
        FormatCase{"TrailingSlash", "( 5X 'A' / )", {}, {"     A", ""}},
        FormatCase{"OnlySlash", "( / )", {}, {"", ""}},
        FormatCase{"QuoteInText", "( 'IT''S' 1X \"Q\" )", {}, {"IT'S Q"}},
        FormatCase{"CommasAndLowerCase", "(1x,f5.1,',',i3)", {2.5, 7}, {"   2.5,  7"}},
        // EN result row of the capacity table: 45 ft, 12.346 cu yd, -2.5 and 0.004 tons.
        FormatCase{"ResultRow", "( 1X F8.1 1X F8.2 2F9.2 )", {45.0f, 12.346, -2.5, 0.004},
                   {"     45.0    12.35    -2.50     0.00"}},
        FormatCase{"NegativeRoundingToZeroHasNoSign", "( F6.2 F6.0 )", {-0.004, -0.4}, {"  0.00    0."}},
        // 0.125 and 2.5 are exact binary ties: away from zero. 1.005 is 1.00499999999999989 in binary,
        // 2.675f is 2.67499995: both round down.
        FormatCase{"Ties", "( F5.2 F6.2 F4.0 F4.0 F6.2 F5.2 )", {0.125, -0.125, 2.5, 0.5, 1.005, 2.675f},
                   {" 0.13 -0.13  3.  1.  1.00 2.67"}},
        FormatCase{"LeadingZeroDroppedWhenTight", "( F4.2 1X F3.2 1X F4.2 1X F3.2 )", {0.5, 0.5, -0.5, -0.5},
                   {"0.50 .50 -.50 -.5"}},
        // A value too wide for its field gives up decimals; asterisks only when none is left to give up.
        FormatCase{"FixedGivesUpDecimalsBeforeAsterisks", "( F5.1 1X F9.2 1X F9.2 1X F5.2 1X F3.0 )",
                   {123456.6, 1234567.0, 123456.7, 99.996, -99.5},
                   {"***** 1234567.0 123456.70 100.0 ***"}},
        // Right after a number (a digit, its point or asterisks) a fixed field keeps one blank before its text:
        // a value that would fill the field gives up decimals; a text that leaves a blank anyway is as it was.
        FormatCase{"FieldAfterANumberKeepsABlank", "( F8.1 F9.2 F9.2 F9.2 I3 F4.1 'X' F3.1 )",
                   {40.0, 123456.7, 1234567.0, 55.5, 7, 2.5, 2.5},
                   {"    40.0 123456.7 1234567.    55.50  7 2.5X2.5"}},
        FormatCase{"FieldAfterAsterisksOrAPoint", "( F3.1 F5.1 F3.0 F4.1 F4.1 )", {1234.0, 99.0, 5.0, 12345.0, -1.25},
                   {"*** 99.0 5. *** -1."}},
        FormatCase{"Exponent", "( E10.3 E10.3 E10.3 E10.3 )", {2116.8, 1.0E10f, 25.0, 0.0},
                   {" 0.212E+04 0.100E+11 0.250E+02 0.000E+00"}},
        FormatCase{"ExponentRoundingAndSign", "( E10.3 E10.3 E9.3 E8.3 )", {-0.00123, 9999.6, -2116.8, -2116.8},
                   {"-0.123E-02 0.100E+05-.212E+04********"}},
        FormatCase{"ExponentBeyond99", "( E10.3 E10.3 )", {1.0e-120, 2.5e200}, {" 0.100-119 0.250+201"}},
        FormatCase{"WideExponent", "( 13X 2( E17.4 ) )", {1.5, -0.000125f},
                   {"                    0.1500E+01      -0.1250E-03"}},
        FormatCase{"Integers", "( I5 I5 I5 I2 I1 )", {3, -42, 123456, 10, -1}, {"    3  -42*****10*"}},
        FormatCase{"Texts", "( 5X A '|' A3 '|' A5 '|' A 1X A )", {"TITLE  ", "FTXYZ", "FT", "March", "05"},
                   {"     TITLE  |FTX|   FT|March 05"}},
        FormatCase{"General", "( G15.7 G15.7 G15.7 )", {25.0, 12345678.0, 0.0},
                   {"   25.00000      0.1234568E+08  0.0000000E+00"}},
        // Values left at the end: a new record, resuming at the last top-level group.
        FormatCase{"ReversionToGroup", "( 5( 1X E10.3 ) )", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0},
                   {"  0.100E+01  0.200E+01  0.300E+01  0.400E+01  0.500E+01", "  0.600E+01  0.700E+01"}},
        FormatCase{"ReversionSkipsWhatPrecedesTheGroup", "( 13X 2( E17.4 ) )", {1.0, 2.0, 3.0},
                   {"                    0.1000E+01       0.2000E+01", "       0.3000E+01"}},
        FormatCase{"ReversionToLastOfTwoGroups", "( 'H' 2( I2 ) 3( I1 ) )", {1, 2, 3, 4, 5, 6, 7},
                   {"H 1 2345", "67"}},
        FormatCase{"ReversionToStart", "( 'N=' I3 )", {1, 2}, {"N=  1", "N=  2"}},
        FormatCase{"RepeatedDescriptors", "( 7F9.2 )", {1.0, 2.0, 3.0}, {"     1.00     2.00     3.00"}},
        // Output stops at the first data field without a value; text before it is written, skips are not.
        FormatCase{"StopKeepsTextBefore", "( 5X 'TOTAL LOAD =' F10.1 ' TONS' )", {}, {"     TOTAL LOAD ="}},
        FormatCase{"SkipAtRecordEndWritesNothing", "( 'A' 5X F5.1 / 5X )", {}, {"A"}},
        FormatCase{"StopAfterSlash", "( I5 / I5 )", {1}, {"    1", ""}},
        FormatCase{"SkipBeforeValue", "( 7X I5 5X F9.4 )", {3, 0.5f}, {"           3        0.5000"}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(RecordFormat, RefusesMalformedFormatsAndMismatchedValues)
{
    std::vector<FormatValue> none;
    std::vector<FormatValue> one = {1};
    std::vector<FormatValue> real = {1.5};
    EXPECT_THROW(FormatRecords("5X 'A'", none), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( F8 )", real), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( 'A )", none), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( Q5 )", none), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( I5 ) X", one), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( I5 )", real), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( F5.1 )", one), std::invalid_argument);
    EXPECT_THROW(FormatRecords("( 'A' )", one), std::invalid_argument);
}

} // namespace
