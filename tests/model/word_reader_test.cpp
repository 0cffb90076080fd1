/*
 * Tests TWordReader, which reads a text file as words separated by blanks or tabs, as integers,
 * floats or whole lines. Read calls move past empty and blank-only lines to the next word. A bad
 * number raises EInOutError naming the line and item, and reading past the end raises it with
 * kIncomplete. NumberLines, WordCount and CurrentLineWordCount report on the file's lines.
 * FileWith gives each test its own file under the test temporary folder, and ExpectReadError
 * checks the exact error message.
 */
#include <gtest/gtest.h>

#include "exceptions.h"
#include "word_reader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

const std::string kIncomplete = "This file either invalid or incomplete.";

// Writes the content into a fresh file of the test's temporary folder and returns its name.
std::string FileWith(const std::string& content)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the test so that tests do not share input.txt. Within one test,
    // each reader is built from the file before the next FileWith call rewrites it.
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "word_reader" / test->name();
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "input.txt";
    // Binary mode writes "\r\n" and "\n" exactly as given, so both line end styles really reach
    // the reader.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

// Runs the read and expects an EInOutError with the message.
void ExpectReadError(const std::function<void()>& read, const std::string& message)
{
    try {
        read();
        // This line is reached only if the read returns normally. Exceptions of any other type
        // escape the catch and fail the test.
        FAIL() << "no error, expected: " << message;
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

} // namespace

TEST(WordReader, BlanksAndTabsSeparateWordsAndTheLineIsKept)
{
    // Leading, trailing and doubled blanks and a tab still leave three words. ReadLine returns the
    // line with those blanks but without its CR LF.
    const std::string line = "  12\t 3.5   x ";
    TWordReader reader(FileWith(line + "\r\n"));
    EXPECT_EQ(reader.NumberLines(), 1);
    EXPECT_EQ(reader.WordCount(0), 3);
    EXPECT_EQ(reader.ReadWord(), "12");
    EXPECT_EQ(reader.ReadFloat(), 3.5L);
    EXPECT_EQ(reader.ReadWord(), "x");
    TWordReader again(FileWith(line + "\r\n"));
    EXPECT_EQ(again.ReadLine(), line);
    EXPECT_TRUE(again.Eof());
}

TEST(WordReader, LfAndCrLfFilesReadAlike)
{
    for (const std::string& end : {std::string("\n"), std::string("\r\n")}) {
        TWordReader reader(FileWith("New Pile" + end + "1 " + end + "2 1 1" + end));
        EXPECT_EQ(reader.NumberLines(), 3) << "line end " << end.size();
        EXPECT_EQ(reader.ReadLine(), "New Pile");
        EXPECT_EQ(reader.ReadLine(), "1 ");
        // After two ReadLine calls, ReadInteger starts the third line, which has three words.
        EXPECT_EQ(reader.ReadInteger(), 2);
        EXPECT_EQ(reader.CurrentLineWordCount(), 3);
    }
    // A last line without line end counts; a line end does not start another line.
    EXPECT_EQ(TWordReader(FileWith("a\nb")).NumberLines(), 2);
    EXPECT_EQ(TWordReader(FileWith("a\nb\n")).NumberLines(), 2);
    // A line end followed by another line end does add a line, so the empty last line makes three.
    EXPECT_EQ(TWordReader(FileWith("a\nb\n\n")).NumberLines(), 3);
}

TEST(WordReader, StaysOnALineUntilTheNextRead)
{
    TWordReader reader(FileWith("1 2 3\n4 5\n"));
    reader.ReadInteger();
    reader.ReadInteger();
    reader.ReadInteger();
    EXPECT_EQ(reader.CurrentLine(), 0);
    EXPECT_EQ(reader.CurrentLineWordCount(), 3);
    EXPECT_FALSE(reader.AtStartOfLine());
    EXPECT_EQ(reader.ReadInteger(), 4);
    EXPECT_EQ(reader.CurrentLine(), 1);
    EXPECT_EQ(reader.CurrentLineWordCount(), 2);
    // ReadLine gives the whole current line, whatever has been read of it.
    EXPECT_EQ(reader.ReadLine(), "4 5");
    EXPECT_TRUE(reader.AtStartOfLine());
    EXPECT_TRUE(reader.Eof());
}

TEST(WordReader, TrailingItemsAreSeenThroughTheWordCount)
{
    // An optional item at the end of the first line: read three words, then look at the count.
    TWordReader reader(FileWith("1 2 3 4\n5 6 7\n"));
    for (int i = 0; i < 3; ++i)
        reader.ReadInteger();
    EXPECT_EQ(reader.CurrentLineWordCount(), 4);
    EXPECT_EQ(reader.ReadInteger(), 4);
    EXPECT_EQ(reader.CountWordsLine(), 4);  // the line just read, then on to the next
    EXPECT_EQ(reader.CountWordsLine(), 3);
    EXPECT_TRUE(reader.Eof());
    EXPECT_EQ(reader.GetWordCount(1), 3);
}

TEST(WordReader, IntegersMayBeWrittenAsWholeReals)
{
    TWordReader reader(FileWith("3.0 3 3E0 -2147483648 2147483647\n3.5 5E9 x\n"));
    // The minimum is written as -2147483647 - 1 because 2147483648 does not fit in int, and a
    // wider value would be a narrowing error in the braced list.
    for (int32_t expected : {3, 3, 3, -2147483647 - 1, 2147483647})
        EXPECT_EQ(reader.ReadInteger(), expected);
    // "3.5" is not whole, "5E9" is beyond the int32 range and "x" is no number. Each failed read
    // still moves on, so the items are numbered 1, 2 and 3, and the message parts are joined by
    // "\r".
    for (int item = 1; item <= 3; ++item)
        ExpectReadError([&] { reader.ReadInteger(); },
                        "Error on Line 2 Item " + std::to_string(item) + "\rAn integer was expected but not found.");
}

TEST(WordReader, FloatErrorNamesLineAndItem)
{
    TWordReader reader(FileWith("t\n1\n2\n4.5 1e3 abc\n"));
    reader.ReadLine();
    reader.ReadFloat();
    reader.ReadFloat();
    EXPECT_EQ(reader.ReadFloat(), 4.5L);
    EXPECT_EQ(reader.ReadFloat(), 1000.0L);
    ExpectReadError([&] { reader.ReadFloat(); },
                    "Error on Line 4 Item 3\rA floating point number was expected but not found.");
    // Numbers always use ".", and must be finite.
    TWordReader others(FileWith("2,5 1e5000\n"));
    ExpectReadError([&] { others.ReadFloat(); },
                    "Error on Line 1 Item 1\rA floating point number was expected but not found.");
    ExpectReadError([&] { others.ReadFloat(); },
                    "Error on Line 1 Item 2\rA floating point number was expected but not found.");
}

TEST(WordReader, ReadWordsStopsBeforeTheFirstNumber)
{
    TWordReader reader(FileWith("Depth (ft) 12.5\n-3 x\n"));
    // ReadWords joins words up to the first number. On "-3" it returns an empty string because the
    // number comes first. With only "x" left before the end, it fails with kIncomplete.
    EXPECT_EQ(reader.ReadWords(), "Depth (ft)");
    EXPECT_EQ(reader.ReadFloat(), 12.5L);
    EXPECT_EQ(reader.ReadWords(), "");
    EXPECT_EQ(reader.ReadInteger(), -3);
    ExpectReadError([&] { reader.ReadWords(); }, kIncomplete);
}

TEST(WordReader, EmptyFileHasOneLineWithoutWords)
{
    TWordReader reader(FileWith(""));
    // An empty file still has one line, with no words, so Eof is false until a read runs past it.
    EXPECT_EQ(reader.NumberLines(), 1);
    EXPECT_FALSE(reader.Eof());
    EXPECT_EQ(reader.CurrentLineWordCount(), 0);
    ExpectReadError([&] { reader.ReadWord(); }, kIncomplete);
}

TEST(WordReader, EmptyLinesAreSkippedAndTheEndIsAnError)
{
    TWordReader reader(FileWith("1\n\n  \t\n2\n\n"));
    EXPECT_EQ(reader.NumberLines(), 5);
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.CurrentLine(), 3);
    reader.ReadLine();
    EXPECT_FALSE(reader.Eof());  // the empty last line is still to come
    ExpectReadError([&] { reader.ReadWord(); }, kIncomplete);
    // After the failed read, Eof is true and every kind of read, ReadLine and CountWordsLine all
    // raise kIncomplete.
    EXPECT_TRUE(reader.Eof());
    ExpectReadError([&] { reader.ReadLine(); }, kIncomplete);
    ExpectReadError([&] { reader.CountWordsLine(); }, kIncomplete);
    ExpectReadError([&] { reader.ReadFloat(); }, kIncomplete);
}

TEST(WordReader, UnreadableFilesRaiseInOutErrors)
{
    // Adding a suffix to a fresh file's name gives a path that does not exist. The message quotes
    // that path and then the system's error text.
    std::string missing = FileWith("") + ".missing";
    try {
        TWordReader reader(missing);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + missing + "\": No such file or directory");
    }
    // Opening a folder instead of a file also raises EInOutError.
    EXPECT_THROW(TWordReader{::testing::TempDir()}, EInOutError);
}
