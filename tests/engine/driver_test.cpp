/*
 * Drives the engine through IBORVIK and checks what it leaves on disk. Most tests write a project
 * and names.dat into a fresh TestFolder, make that folder current and compare the returned status
 * and the records of the output files. The names.dat checks must refuse a bad file list before the
 * report exists and must leave the input untouched. Later failures are written to both the report
 * and the run notes. Every output is emptied on opening, two runs in one process give the same
 * records, and AppendAsFixedRecords pads or cuts each record to 80 columns.
 */
#include "engine_run_support.h"
#include "run_driver.h"
#include "record_file.h"
#include "run_timestamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>

namespace {

// Both rules are 78 characters wide: a 5-space indent followed by 73 rule characters.
const std::string kBoxRule = std::string(5, ' ') + std::string(73, '=');
const std::string kTimeRule = std::string(5, ' ') + std::string(73, '-');
// Only the shape of the date line is matched, because it shows the actual run time. It expects a
// full month name, a two-digit day, a year from 1000 to 2999 and a 24-hour time.
const std::regex kDateLine("               Date:  (January|February|March|April|May|June|July|August|September|"
                           "October|November|December) [0-3][0-9], [12][0-9]{3}     Time:  [0-2][0-9]:[0-5][0-9]:"
                           "[0-5][0-9]");

// The nine records that open both the report and the t-z report. The version is passed in already
// cut to the length the report shows.
std::vector<std::string> HeaderBox(const std::string& version)
{
    return {kBoxRule, "", std::string(20, ' ') + "  BORVIK for Windows, Version " + version, "",
            std::string(20, ' ') + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS", "", kBoxRule, "", ""};
}

// Checks the six-record time block starting at `at`. The date record is matched by the regex
// because its value changes with every run.
void ExpectTimestampBlock(const std::vector<std::string>& records, size_t at)
{
    ASSERT_GE(records.size(), at + 6);
    EXPECT_EQ(records[at], kTimeRule);
    EXPECT_EQ(records[at + 1], std::string(26, ' ') + "Time and Date of Analysis");
    EXPECT_EQ(records[at + 2], kTimeRule);
    EXPECT_EQ(records[at + 3], "");
    EXPECT_TRUE(std::regex_match(records[at + 4], kDateLine)) << records[at + 4];
    EXPECT_EQ(records[at + 5], "");
}

TEST(Driver, ReportStartsWithHeaderBoxPathLinesAndTimestamp)
{
    TestFolder folder;
    // A version of more than 12 characters is cut to 12.
    ASSERT_EQ(RunProject(folder, SandProject(), NamesLines(folder, "2017.8.3-beta-release")), 0);

    std::vector<std::string> report = Records(folder / "Pile.kq8o");
    // "2017.8.3-beta-release" has 21 characters, and its first 12 are "2017.8.3-bet".
    std::vector<std::string> box = HeaderBox("2017.8.3-bet");
    // Nine box records plus seven covers indices up to 15; ExpectTimestampBlock checks the length
    // it needs beyond that.
    ASSERT_GE(report.size(), box.size() + 7);
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 9), box);
    // The expected path is the canonical form of the temporary folder with a trailing slash, so a
    // symlinked temp directory still compares equal.
    std::string folderText = std::filesystem::canonical(folder.Path()).string() + "/";
    EXPECT_EQ(report[9], "     Path to file locations      : " + folderText);
    EXPECT_EQ(report[10], "     Name of input data file     : Pile.kq8d");
    EXPECT_EQ(report[11], "     Name of output file         : Pile.kq8o");
    EXPECT_EQ(report[12], "     Name of plot output file    : Pile.kq8p");
    EXPECT_EQ(report[13], "     Name of runtime file        : Pile.kq8r");
    EXPECT_EQ(report[14], "");
    EXPECT_EQ(report[15], "");
    ExpectTimestampBlock(report, 16);

    // The t-z report: the same box and the same block, no path lines.
    std::vector<std::string> tzReport = Records(folder / "Pile.kq8z");
    ASSERT_GE(tzReport.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(tzReport.begin(), tzReport.begin() + 9), box);
    ExpectTimestampBlock(tzReport, 9);
}

TEST(Driver, TimestampLayout)
{
    TestFolder folder;
    auto state = std::make_unique<engine::RunState>();
    engine::RunState& run = *state;
    run.files.report.Open(folder / "report.txt");
    run.files.tzReport.Open(folder / "tz.txt");
    // std::tm counts months from 0 and years from 1900, so tm_mon 2 is March and 2018 - 1900 gives
    // 2018. The expected line shows the day, hour and minute zero-padded to two digits.
    std::tm morning{};
    morning.tm_year = 2018 - 1900;
    morning.tm_mon = 2;
    morning.tm_mday = 5;
    morning.tm_hour = 9;
    morning.tm_min = 7;
    morning.tm_sec = 30;
    engine::WriteRunTimestamp(run, morning);
    run.files.report.Close();
    std::vector<std::string> records = Records(folder / "report.txt");
    // Six records means the report holds nothing but the time block.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[4], "               Date:  March 05, 2018     Time:  09:07:30");
}

TEST(Driver, ModesOtherThanThreeTouchNoFile)
{
    TestFolder folder;
    // Only names.dat and the input are written, so the folder starts with exactly two entries and
    // must still hold two after the refused modes.
    WriteBytes(folder / engine::kNamesFile, JoinCrLf(NamesLines(folder)));
    WriteBytes(folder / "Pile.kq8d", JoinCrLf(SandProject()));
    InFolder inFolder(folder);
    for (int32_t mode : {0, 1, 4})
        EXPECT_EQ(IBORVIK(mode), engine::kStatusNotRun);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 2u);
}

TEST(Driver, FileListFailuresStopBeforeTheReportIsOpened)
{
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const TestFolder&)> names;
    };
    // After the version and the reserved integer, these cases use n[2] as the input, n[3] as the
    // report, n[4] as the plot file, n[5] as the run notes, n[6] as the t-z report and n[8] and
    // n[9] as scratch files.
    std::vector<Case> cases = {
        {"nine lines", [](const TestFolder& f) { auto n = NamesLines(f); n.pop_back(); return n; }},
        {"reserved line not an integer", [](const TestFolder& f) { auto n = NamesLines(f); n[1] = "x"; return n; }},
        {"name longer than 255", [](const TestFolder& f) { auto n = NamesLines(f); n[3] = f / std::string(260, 'r'); return n; }},
        {"empty name", [](const TestFolder& f) { auto n = NamesLines(f); n[5] = "   "; return n; }},
        {"report over the input", [](const TestFolder& f) { auto n = NamesLines(f); n[3] = n[2]; return n; }},
        {"scratch file over the input", [](const TestFolder& f) { auto n = NamesLines(f); n[9] = n[2]; return n; }},
        // Two outputs in one file would write over each other.
        {"run notes over the report", [](const TestFolder& f) { auto n = NamesLines(f); n[5] = n[3]; return n; }},
        {"scratch file over the plot file", [](const TestFolder& f) { auto n = NamesLines(f); n[8] = n[4]; return n; }},
        {"t-z report over a working file", [](const TestFolder& f) { auto n = NamesLines(f); n[6] = f / "TZDATA.DAT"; return n; }},
        // Other names of one file: a hard link, names.dat itself.
        {"report over a hard link to the input", [](const TestFolder& f) {
             auto n = NamesLines(f);
             WriteBytes(n[2], JoinCrLf(SandProject()));
             // The hard link gives one file two different names, so the run must still be refused
             // even though the text of the two names differs.
             std::filesystem::create_hard_link(n[2], f / "Other.kq8o");
             n[3] = f / "Other.kq8o";
             return n;
         }},
        {"run notes over a hard link to the plot file", [](const TestFolder& f) {
             auto n = NamesLines(f);
             WriteBytes(n[4], "");
             std::filesystem::create_hard_link(n[4], f / "Other.kq8r");
             n[5] = f / "Other.kq8r";
             return n;
         }},
        {"run notes over names.dat", [](const TestFolder& f) { auto n = NamesLines(f); n[5] = f / "names.dat"; return n; }},
        {"scratch file over names.dat", [](const TestFolder& f) { auto n = NamesLines(f); n[9] = "names.dat"; return n; }},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        // For each case the run must return kStatusFileList, create no report and leave the input
        // byte for byte as written.
        EXPECT_EQ(RunProject(folder, SandProject(), c.names(folder)), engine::kStatusFileList) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder / "Pile.kq8o")) << c.name;
        EXPECT_EQ(ReadBytes(folder / "Pile.kq8d"), JoinCrLf(SandProject())) << c.name;
    }

    // With no names.dat at all the status is still kStatusFileList, and the folder must stay
    // empty.
    TestFolder empty;
    InFolder inFolder(empty);
    EXPECT_EQ(IBORVIK(engine::kRunMode), engine::kStatusFileList);
    EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
}

TEST(Driver, MissingInputIsReportedInTheReportAndRunNotes)
{
    TestFolder folder;
    WriteBytes(folder / engine::kNamesFile, JoinCrLf(NamesLines(folder)));
    InFolder inFolder(folder);
    // names.dat lists Pile.kq8d, but the input was never written.
    EXPECT_EQ(IBORVIK(engine::kRunMode), engine::kStatusInputMissing);
    for (const char* file : {"Pile.kq8o", "Pile.kq8r"}) {
        std::vector<std::string> records = Records(folder / file);
        ASSERT_EQ(records.size(), 2u) << file;
        // The message is the second record in both the report and the run notes.
        EXPECT_TRUE(records[1].starts_with("*** RUN STOPPED: the input data file cannot be read: cannot open \"" +
                                           (folder / "Pile.kq8d") + "\""))
            << records[1];
    }
}

TEST(Driver, BadItemNamesFileLineAndItem)
{
    TestFolder folder;
    std::vector<std::string> project = SandProject();
    project[3] = "3 4 0 x 5 0 3600000";
    EXPECT_EQ(RunProject(folder, project), engine::kStatusInputRead);
    std::string expected = "*** RUN STOPPED: the input cannot be read: \"" + (folder / "Pile.kq8d") +
                           "\", line 4, item 4: \"x\" is not a number";
    for (const char* file : {"Pile.kq8o", "Pile.kq8r"}) {
        std::vector<std::string> records = Records(folder / file);
        ASSERT_FALSE(records.empty()) << file;
        EXPECT_EQ(records.back(), expected) << file;
    }
    // The head of the report written before the failure stays.
    EXPECT_EQ(Records(folder / "Pile.kq8o")[0], kBoxRule);
}

TEST(Driver, OutputFileThatCannotBeCreated)
{
    TestFolder folder;
    std::vector<std::string> names = NamesLines(folder);
    // The plot file lies in a folder that does not exist. Because the report is already open, its
    // last record names the path that could not be created.
    names[4] = folder / "no-such-folder/Pile.kq8p";
    EXPECT_EQ(RunProject(folder, SandProject(), names), 13);
    std::vector<std::string> report = Records(folder / "Pile.kq8o");
    ASSERT_FALSE(report.empty());
    EXPECT_TRUE(report.back().starts_with("*** RUN STOPPED: cannot create \"" + names[4] + "\"")) << report.back();
}

TEST(Driver, EveryFileOfTheRunIsEmptiedWhenOpened)
{
    TestFolder folder;
    const std::string stale = "STALE RECORD OF AN EARLIER RUN\r\n";
    // Each output is seeded with a stale record, so a file the run opens but leaves empty still
    // proves it was truncated.
    for (const char* file : {"Pile.kq8o", "Pile.kq8p", "Pile.kq8r", "Pile.kq8z", "Pile.kq8w", "Pile.kq8t",
                             "Pile.kq8q", "CHART.DAT", "TZDIAM.DAT"})
        WriteBytes(folder / file, stale);
    ASSERT_EQ(RunProject(folder, SandProject()), 0);
    for (const char* file : {"Pile.kq8o", "Pile.kq8p", "Pile.kq8r", "Pile.kq8z", "Pile.kq8w", "Pile.kq8t",
                             "Pile.kq8q", "CHART.DAT", "TZDIAM.DAT"})
        EXPECT_EQ(ReadBytes(folder / file).find("STALE"), std::string::npos) << file;
}

TEST(Driver, TwoRunsInOneProcessWriteTheSameFiles)
{
    TestFolder folder;
    std::vector<std::string> project = SandProject();
    // The changed line makes the run notes non-empty, so the comparison at the end also covers a
    // file with content.
    project[4] = "1 10 80 2 2.5"; // shaft below the profile: the depth warning goes to the run notes
    // Date lines are replaced before comparing, because the two runs happen at different times.
    auto runOnce = [&] {
        EXPECT_EQ(RunProject(folder, project), 0);
        std::vector<std::vector<std::string>> files;
        for (const char* file : {"Pile.kq8o", "Pile.kq8p", "Pile.kq8r", "Pile.kq8z"}) {
            std::vector<std::string> records = Records(folder / file);
            for (std::string& record : records)
                if (std::regex_match(record, kDateLine))
                    record = "(date line)";
            files.push_back(records);
        }
        return files;
    };
    auto first = runOnce();
    auto second = runOnce();
    // Equal records show that nothing left over from the first run changes the second.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first[2].empty());
}

TEST(Driver, ScratchRecordsAreAppendedAsEightyColumns)
{
    TestFolder folder;
    // The scratch file holds a short record, a 90-character record and an empty record. They come
    // back as "short" padded to 80, the first 80 L's and 80 blanks.
    WriteBytes(folder / "scratch", "short\r\n" + std::string(90, 'L') + "\r\n\r\n");
    engine::RecordFile target;
    target.Open(folder / "target");
    engine::AppendAsFixedRecords(folder / "scratch", target);
    // A missing source file adds no records to the target.
    engine::AppendAsFixedRecords(folder / "missing", target);
    target.Close();
    std::vector<std::string> expected = {"short" + std::string(75, ' '), std::string(80, 'L'), std::string(80, ' ')};
    EXPECT_EQ(Records(folder / "target"), expected);
}

} // namespace
