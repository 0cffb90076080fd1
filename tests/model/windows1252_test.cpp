/*
 * Converting every byte value from 1 to 255 into UTF-8 and back must give the original bytes. When
 * UTF-8 is converted to the code page, each character or broken sequence the code page cannot hold
 * becomes one "?".
 */
#include <gtest/gtest.h>

#include "windows1252.h"

TEST(Windows1252, EveryByteConvertsBackUnchanged)
{
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    std::string text = Windows1252ToUtf8(bytes);
    EXPECT_EQ(Utf8ToWindows1252(text), bytes);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x93\xE9"), "\xE2\x82\xAC\xE2\x80\x9C\xC3\xA9");
}

TEST(Windows1252, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    // The three-byte sequence turns into a single "?" between "a" and "b", not three.
    EXPECT_EQ(Utf8ToWindows1252("a\xE4\xB8\xAD" "b"), "a?b");          // a CJK character
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80"), "?");              // beyond the basic plane
    EXPECT_EQ(Utf8ToWindows1252("x\xC3"), "x?");                        // cut short
    EXPECT_EQ(Utf8ToWindows1252("\xFF" "y"), "?y");                     // not UTF-8
}
