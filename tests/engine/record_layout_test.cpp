#include "record_format.h"
#include "record_layout.h"
#include "record_sink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using engine::FormatValue;
using Records = std::vector<std::string>;

namespace {

// One sink formats layout after layout in the same buffer: every record set comes out whole, whatever came before.
TEST(RecordLayout, ASinkReusesItsLayoutsAndBuffer)
{
    struct Write {
        const char* format;
        std::vector<FormatValue> values;
        Records expected;
    };
    const std::vector<Write> writes{
        {"( 3( 1X F6.2 ) )", {1.0, 2.5, -3.25, 4.0, 5.125}, {"   1.00   2.50  -3.25", "   4.00   5.13"}},
        {"( 1X I3 'A' )", {7}, {"   7A"}},
        {"( 5X 'X' / / 2X A )", {"TEXT"}, {"     X", "", "  TEXT"}},
        {"( 1X E10.3 )", {2345.6}, {"  0.235E+04"}},
    };
    engine::RecordList sink;
    Records expected;
    for (int round = 0; round < 2; ++round)
        for (const Write& write : writes) {
            engine::WriteFormatted(sink, write.format, write.values);
            expected.insert(expected.end(), write.expected.begin(), write.expected.end());
        }
    EXPECT_EQ(sink.records, expected);
}

// Values left over with no field where passes resume are refused rather than starting records for ever.
TEST(RecordLayout, ValuesLeftWithNoFieldToResumeAtAreRefused)
{
    const std::vector<FormatValue> three{1, 2, 3};
    for (const char* format : {"( 5X 'A' )", "( I5 ( 1X 'A' ) )", "( 2( I5 ) 'A' ( 1X ) )"})
        EXPECT_THROW(engine::FormatRecords(format, three), std::invalid_argument) << format;
    EXPECT_EQ(engine::FormatRecords("( 'A' I2 ( 1X ) I2 )", three), (Records{"A 1  2", "  3"}));
}

TEST(RecordLayout, CacheFindsALayoutByItsTextAndKeepsNoMalformedOne)
{
    engine::LayoutCache cache;
    const std::string first = "( 1X F8.2 )";
    const std::string second = first;
    EXPECT_EQ(&cache.Get(first), &cache.Get(second));
    EXPECT_NE(&cache.Get(first), &cache.Get("( 1X F8.3 )"));
    EXPECT_THROW(cache.Get("( F8 )"), std::invalid_argument);
    EXPECT_THROW(cache.Get("( F8 )"), std::invalid_argument);
}

// A record set that fails part way writes nothing, and the next one is written whole.
TEST(RecordLayout, AFailedFormattingWritesNothing)
{
    engine::RecordList first;
    engine::RecordList second;
    EXPECT_THROW(engine::WriteFormatted({&first, &second}, "( F6.1 / F6.1 )", {1.5, std::nan("")}),
                 engine::NonFiniteValue);
    EXPECT_THROW(engine::WriteFormatted(first, "( F6.1 / I6 )", {1.5, 2.5}), std::invalid_argument);
    EXPECT_TRUE(first.records.empty());
    EXPECT_TRUE(second.records.empty());
    engine::WriteFormatted({&first, &second}, "( F6.1 )", {2.5});
    EXPECT_EQ(first.records, Records{"   2.5"});
    EXPECT_EQ(second.records, Records{"   2.5"});
}

} // namespace
