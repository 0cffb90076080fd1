/*
 * Tests list-directed writing and reading. ListDirectedRecord writes integers right-aligned in
 * twelve columns, reals as G15.7 and text as it stands, and throws NonFiniteValue for a value that
 * is not finite. ListDirectedReader reads items separated by blanks, tabs or commas across lines.
 * Once a read is done, the rest of its last line is dropped. Any refused item throws
 * InputReadError, whose message names the file, the line and the item. Reader builds a reader over
 * lines held in memory under a fixed file name.
 */
#include "list_directed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::FormatValue;
using engine::InputReadError;
using engine::ListDirectedReader;
using engine::ListDirectedRecord;

namespace {

TEST(ListDirectedRecord, IntegersTakeTwelveColumnsRealsAreG15_7)
{
    struct Case {
        FormatValue value;
        std::string expected;
    };
    // Fixed form is kept only when the value rounded to 7 digits lies in [0.1, 10^7). So 1234567
    // prints with no decimals, while 12345678, 0.05 and zero take the exponent form.
    std::vector<Case> cases = {
        {3, "           3"},
        {-45, "         -45"},
        {25.0f, "   25.00000    "},
        {0.1f, "  0.1000000    "},
        {-3.5, "  -3.500000    "},
        {1234567.0, "   1234567.    "},
        {12345678.0, "  0.1234568E+08"},
        {9999999.6, "  0.1000000E+08"}, // rounds to 1.000000E7: exponent form
        {0.099999999, "  0.1000000    "}, // rounds to 0.1: fixed form
        {0.05, "  0.5000000E-01"},
        {-0.00012345678, " -0.1234568E-03"},
        {0.0, "  0.0000000E+00"},
        {"TEXT", "TEXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListDirectedRecord(std::vector<FormatValue>{c.value}), c.expected) << c.expected;

    // Fields are joined with no separator: 12 + 15 + 12 columns. The four trailing blanks of the
    // real therefore run into the integer's padding.
    EXPECT_EQ(ListDirectedRecord(std::vector<FormatValue>{5, 1.5f, 130}),
              "           5   1.500000             130");
    EXPECT_THROW(ListDirectedRecord(std::vector<FormatValue>{5, std::nanf("")}), engine::NonFiniteValue);
}

ListDirectedReader Reader(std::vector<std::string> lines) { return ListDirectedReader("pile.kq8d", std::move(lines)); }

TEST(ListDirectedReader, ReadsItemsAcrossLinesAndIgnoresTheRestOfALine)
{
    // ReadLine returns the whole line, inner and trailing blanks kept.
    ListDirectedReader reader = Reader({"Title  with  blanks ", "1 2", "3 4 ignored", "", "\t7,8 , 9", "5"});
    EXPECT_EQ(reader.ReadLine(), "Title  with  blanks ");
    int32_t a = 0, b = 0;
    float c = 0;
    reader.Read({&a, &b, &c});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3.0f);
    EXPECT_EQ(reader.LineNumber(), 3);
    // The empty line holds no item: the read goes on to the next line.
    float x = 0, y = 0, z = 0, w = 0;
    reader.Read({&x, &y, &z, &w});
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 8.0f);
    EXPECT_EQ(z, 9.0f);
    EXPECT_EQ(w, 5.0f);
}

TEST(ListDirectedReader, AcceptsTheRealForms)
{
    // A D exponent is read like E. 1E-60 underflows to zero, whereas 1e50 below is refused.
    std::vector<std::pair<std::string, float>> cases = {
        {"12", 12.0f},    {"-1.5", -1.5f},      {".5", 0.5f},      {"3.", 3.0f},   {"+2", 2.0f},
        {"1.5E-6", 1.5e-6f}, {"1.5D-6", 1.5e-6f}, {"1e10", 1e10f}, {"2.5e+3", 2500.0f}, {"1E-60", 0.0f},
        {"0.0254", 0.0254f},
    };
    for (const auto& [text, expected] : cases) {
        ListDirectedReader reader = Reader({text});
        float value = -99.0f;
        reader.Read({&value});
        EXPECT_EQ(value, expected) << text;
    }
    ListDirectedReader reader = Reader({"-7 +8"});
    int32_t i = 0, j = 0;
    reader.Read({&i, &j});
    EXPECT_EQ(i, -7);
    EXPECT_EQ(j, 8);
}

TEST(ListDirectedReader, RefusalsNameFileLineAndItem)
{
    struct Case {
        std::vector<std::string> lines;
        bool integer;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"1 2.5"}, true, "\"pile.kq8d\", line 1, item 2: \"2.5\" is not an integer"},
        {{"1", "x"}, false, "\"pile.kq8d\", line 2, item 1: \"x\" is not a number"},
        {{"1 2"}, false, "\"pile.kq8d\", line 2, item 1: missing (the file ends)"},
        {{"1 1.2.3"}, false, "\"pile.kq8d\", line 1, item 2: \"1.2.3\" is not a number"},
        {{"1 nan"}, false, "\"pile.kq8d\", line 1, item 2: \"nan\" is not a number"},
        {{"1 inf"}, false, "\"pile.kq8d\", line 1, item 2: \"inf\" is not a number"},
        {{"1 1e"}, false, "\"pile.kq8d\", line 1, item 2: \"1e\" is not a number"},
        {{"1 1e50"}, false, "\"pile.kq8d\", line 1, item 2: \"1e50\" is not a number"},
        {{"1 99999999999"}, true, "\"pile.kq8d\", line 1, item 2: \"99999999999\" is not an integer"},
        {{"1 +-5"}, true, "\"pile.kq8d\", line 1, item 2: \"+-5\" is not an integer"},
        {{"1 -+5"}, true, "\"pile.kq8d\", line 1, item 2: \"-+5\" is not an integer"},
    };
    for (const Case& c : cases) {
        ListDirectedReader reader = Reader(c.lines);
        int32_t i1 = 0, i2 = 0, i3 = 0;
        float f1 = 0, f2 = 0, f3 = 0;
        try {
            if (c.integer)
                reader.Read({&i1, &i2, &i3});
            else
                reader.Read({&f1, &f2, &f3});
            // This is reached only when the read throws nothing.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const InputReadError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // A reader with no lines throws on its first ReadLine.
    ListDirectedReader empty = Reader({});
    EXPECT_THROW(empty.ReadLine(), InputReadError);
}

} // namespace
