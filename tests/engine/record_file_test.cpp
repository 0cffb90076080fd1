/*
 * Tests of the engine's record output and input. RecordFile empties an earlier file on opening,
 * ends each record with CR LF, and ignores a second Close and any write after closing. Opening
 * where the file cannot be created throws RunFileError. ReadRecords accepts every kind of line
 * end, and Console keeps the order of many records.
 */
#include "record_file.h"
#include "record_format.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::ReadRecords;
using engine::RecordFile;
using engine::RunFileError;

namespace {

TEST(RecordFile, OpeningEmptiesAnEarlierRunsContentAndRecordsEndWithCrLf)
{
    TestFolder folder;
    std::string path = folder / "Pile.kq8o";
    WriteBytes(path, "old content of an earlier run, much longer than the new one\r\n");
    {
        RecordFile file;
        file.Open(path);
        EXPECT_TRUE(file.IsOpen());
        file.WriteRecord("ONE");
        // An empty record still gives its own bare CR LF line.
        file.WriteRecord("");
        // 5X puts five blanks before the quoted text, which gives "     TWO".
        engine::WriteFormatted(file, "( 5X 'TWO' )");
        file.Close();
        file.Close();
        EXPECT_FALSE(file.IsOpen());
        file.WriteRecord("ignored once closed");
    }
    EXPECT_EQ(ReadBytes(path), "ONE\r\n\r\n     TWO\r\n");

    // A file opened and left without records is empty too.
    RecordFile again;
    again.Open(path);
    again.Close();
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(RecordFile, FailsWhenTheFileCannotBeCreated)
{
    TestFolder folder;
    RecordFile file;
    EXPECT_THROW(file.Open(folder / "missing-folder/Pile.kq8o"), RunFileError);
    EXPECT_FALSE(file.IsOpen());
}

TEST(ReadRecords, SplitsOnEveryLineEnd)
{
    TestFolder folder;
    std::string path = folder / "in.txt";
    // "\n\r\n" ends b and then an empty record, a lone CR splits c from d, and d is a record
    // without any line end.
    WriteBytes(path, "a\r\nb\n\r\nc\rd");
    EXPECT_EQ(ReadRecords(path), (std::vector<std::string>{"a", "b", "", "c", "d"}));
    EXPECT_THROW(ReadRecords(folder / "none.txt"), RunFileError);
}

} // namespace

TEST(Console, GathersRecordsAndWritesThemAllInOrder)
{
    TestFolder folder;
    const std::string path = folder / "console.txt";
    // The stream is opened in binary mode, so Console's "\n" line ends reach the file untranslated
    // and match expected.
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    std::string expected;
    {
        engine::Console console(stream);
        for (int k = 0; k < 20000; ++k) {
            const std::string record = "record " + std::to_string(k);
            console.WriteRecord(record);
            expected += record + "\n";
        }
        // Assigning a new Console first writes the pending records to the old stream, and
        // "dropped" never reaches the file.
        console = engine::Console(nullptr); // taking another stream first writes what is pending
        console.WriteRecord("dropped");
    }
    std::fclose(stream);
    EXPECT_EQ(ReadBytes(path), expected);
}
