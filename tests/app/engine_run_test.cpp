/*
 * Checks how a run's files are named and listed, how the borvik-run program runs a project and
 * reports its outcome, and how projects that clash with the run's own files are refused.
 * ReplaceExtension, DeriveRunFiles, WriteNamesFile, RunStopReason and RunFileClash are called
 * directly. borvik-run is started through a shell with popen and judged by its exit code, by its
 * output or error stream, and by the files left in a fresh TestFolder. One test calls
 * RunEngineOnProject with a library that cannot be bound.
 */
#include "engine_run.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

TEST(RunFileList, ExtensionsAreReplacedInTheFileNamePartOnly)
{
    // Only the last path part counts: a dot in a folder name (v1.2) adds the extension instead of
    // cutting, and of "Pile.old.kq8d" only ".kq8d" is replaced.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"/work/Site A/Pile.kq8d", "/work/Site A/Pile.kq8o"},
        {"/work/Pile", "/work/Pile.kq8o"},
        {"/work/v1.2/Pile", "/work/v1.2/Pile.kq8o"},
        {"/work/Pile.old.kq8d", "/work/Pile.old.kq8o"},
        {"Pile.kq8d", "Pile.kq8o"},
    };
    for (const auto& [project, report] : cases)
        EXPECT_EQ(ReplaceExtension(project, ".kq8o"), report) << project;

    // Each derived file keeps the project's folder and stem and takes its own extension.
    TRunFileList files = DeriveRunFiles("/work/Pile.kq8d");
    EXPECT_EQ(files.input, "/work/Pile.kq8d");
    EXPECT_EQ(files.plot, "/work/Pile.kq8p");
    EXPECT_EQ(files.notes, "/work/Pile.kq8r");
    EXPECT_EQ(files.tzReport, "/work/Pile.kq8z");
    EXPECT_EQ(files.qwList, "/work/Pile.kq8w");
    EXPECT_EQ(files.tzPlot, "/work/Pile.kq8t");
    EXPECT_EQ(files.qwPlot, "/work/Pile.kq8q");
}

TEST(RunFileList, NamesFileHasTenCrLfLines)
{
    TestFolder folder;
    // The input line keeps the path as given, without an extension and blanks included; the next
    // lines are output, plot, notes, t-z report, q-w list, t-z plot and q-w plot.
    ASSERT_TRUE(WriteNamesFile(folder / "names.dat", DeriveRunFiles("/w/Site A/Pile")));
    EXPECT_EQ(ReadBytes(folder / "names.dat"),
              "2017.8.3\r\n0\r\n/w/Site A/Pile\r\n/w/Site A/Pile.kq8o\r\n/w/Site A/Pile.kq8p\r\n/w/Site A/Pile.kq8r\r\n"
              "/w/Site A/Pile.kq8z\r\n/w/Site A/Pile.kq8w\r\n/w/Site A/Pile.kq8t\r\n/w/Site A/Pile.kq8q\r\n");
    // A folder that does not exist makes the write report false.
    EXPECT_FALSE(WriteNamesFile(folder / "missing/names.dat", DeriveRunFiles("/w/Pile")));
}

struct ProcessResult {
    std::string output;
    // Stays -1 when the command ended other than by exiting.
    int exitCode = -1;
};

// The command's standard output, or with `errors` its error stream alone.
ProcessResult RunCommand(const std::string& command, bool errors = false)
{
    ProcessResult result;
    // Redirections apply left to right: 2>&1 points the error stream at the pipe before >/dev/null
    // drops standard output, so only errors are read; without `errors` the error stream goes to
    // /dev/null.
    std::FILE* pipe = popen((command + (errors ? " 2>&1 >/dev/null" : " 2>/dev/null")).c_str(), "r");
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    int status = pclose(pipe);
    // pclose gives the shell's wait status; the macros take its exit code.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(BorvikRun, RunsASampleAndCleansUp)
{
    TestFolder folder;
    // The blank in the folder name checks that the paths given to the program are quoted.
    std::filesystem::path project = folder.Path() / "Site A" / "sand.kq8d";
    std::filesystem::create_directory(project.parent_path());
    std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/sand.kq8d", project);

    ProcessResult run = RunCommand(std::string("'") + BORVIK_BIN_DIR + "/borvik-run' '" + project.string() + "'");
    EXPECT_EQ(run.output, "status: 0\n");
    EXPECT_EQ(run.exitCode, 0);

    std::filesystem::path at = project.parent_path();
    // The reports stay beside the project; the names file, the working file and the q-w and t-z
    // files are gone after the run.
    for (const char* kept : {"sand.kq8d", "sand.kq8o", "sand.kq8p", "sand.kq8r", "sand.kq8z"})
        EXPECT_TRUE(std::filesystem::exists(at / kept)) << kept;
    for (const char* deleted : {"names.dat", "TZDIAM.DAT", "sand.kq8w", "sand.kq8t", "sand.kq8q"})
        EXPECT_FALSE(std::filesystem::exists(at / deleted)) << deleted;
    // The report begins with a rule of 5 blanks, 73 '=' and CR LF.
    EXPECT_TRUE(ReadBytes((at / "sand.kq8o").string()).starts_with(std::string(5, ' ') + std::string(73, '=') + "\r\n"));
}

TEST(BorvikRun, ExitsWithTheEngineStatus)
{
    TestFolder folder;
    // A project the engine refuses: borvik-run prints the engine's status on standard output and
    // exits with it.
    WriteBytes(folder / "empty.kq8d", "No layers\r\n1 \r\n2 1 1 1 1 2 0 0 0 0 0\r\n3 4 0 0 5 0 3600000\r\n0 10 50 2 2.5\r\n");
    ProcessResult run = RunCommand(std::string("'") + BORVIK_BIN_DIR + "/borvik-run' '" + (folder / "empty.kq8d") + "'");
    EXPECT_EQ(run.output, "status: 14\n");
    EXPECT_EQ(run.exitCode, 14);
}

std::string BorvikRunCommand(const std::filesystem::path& project)
{
    return std::string("'") + BORVIK_BIN_DIR + "/borvik-run' '" + project.string() + "'";
}

TEST(BorvikRun, PrintsTheReasonARunStoppedOnItsErrorStream)
{
    TestFolder folder;
    const std::string sample = ReadBytes(std::string(BORVIK_EXAMPLES) + "/sand.kq8d");
    // Three finds pass three LFs, and +1 steps to the fourth line's first byte: for "t\na\nb\n4 5"
    // that is index 6; the text up to the first blank of that line is then cut away.
    const size_t line4 = sample.find('\n', sample.find('\n', sample.find('\n') + 1) + 1) + 1;
    // The smallest shaft diameter, the first item of line 4, becomes -2.
    WriteBytes(folder / "bad.kq8d", sample.substr(0, line4) + "-2 " + sample.substr(sample.find(' ', line4) + 1));
    ProcessResult run = RunCommand(BorvikRunCommand(folder / "bad.kq8d"), true);
    EXPECT_EQ(run.exitCode, 14);
    // The engine's console goes to the same stream; borvik-run's own line ends it.
    const std::string marker = "borvik-run: RUN STOPPED: ";
    const size_t own = run.output.find(marker);
    ASSERT_NE(own, std::string::npos) << run.output;
    // 12 is the length of "borvik-run: ", so the reason starts at "RUN STOPPED: " and runs to the
    // end of that line.
    const std::string reason = run.output.substr(own + 12, run.output.find('\n', own) - own - 12);
    EXPECT_NE(reason.find("diameter (-2)"), std::string::npos) << reason;
    // The same reason stands in the run notes file after "*** ".
    EXPECT_NE(ReadBytes(folder / "bad.kq8r").find("*** " + reason), std::string::npos);
}

TEST(RunStopReason, TheStopLineOrTheStatusAndTheRunNotesFile)
{
    TestFolder folder;
    const std::string notes = folder / "p.kq8r";
    // Notes the run did not write (none, or an earlier run's) are not named.
    EXPECT_EQ(RunStopReason(10, notes, std::nullopt),
              "The run stopped with status 10: the file list names.dat is missing or bad, or names one file for two "
              "uses.");
    WriteBytes(notes, " WARNING\r\n\r\n*** RUN STOPPED: layer 2, line 9: too deep \r\n");
    // The text after "*** " comes back with its trailing blank and CR LF cut off.
    EXPECT_EQ(RunStopReason(14, notes, std::nullopt), "RUN STOPPED: layer 2, line 9: too deep");
    // Given the notes' own write time as the time before the run, the file counts as not
    // rewritten, so even its stop line is ignored.
    EXPECT_EQ(RunStopReason(13, notes, WriteTime(notes)),
              "The run stopped with status 13: an output or working file cannot be created or written.");
    WriteBytes(notes, " WARNING\r\n");
    // Notes this run wrote with no stop line are named on a second line after the status's
    // meaning.
    EXPECT_EQ(RunStopReason(4, notes, std::nullopt),
              "The run stopped with status 4: the shaft tip lies below the bottom of the deepest soil layer.\n"
              "See the run notes: " + notes);
}

// A design load the profile cannot carry stops the run with status 7 and no stop line: borvik-run gives the
// status's meaning and the run notes file on its error stream.
TEST(BorvikRun, GivesTheMeaningOfAStatusWithoutAStopLine)
{
    TestFolder folder;
    std::filesystem::copy_file(std::string(BORVIK_TEST_DATA) + "/run_status/profile_too_short.kq8d",
                               folder / "short.kq8d");
    ProcessResult run = RunCommand(BorvikRunCommand(folder / "short.kq8d"), true);
    EXPECT_EQ(run.exitCode, 7);
    const std::string own = "borvik-run: The run stopped with status 7: the soil profile ends before the shaft "
                            "carries the design load (\"NEED ANOTHER SOIL LAYER\").\nborvik-run: See the run notes: "
                            + folder / "short.kq8r" + "\n";
    // borvik-run's two lines, each with its "borvik-run: " prefix, close the error stream.
    EXPECT_TRUE(run.output.ends_with(own)) << run.output;
}

TEST(RunFileClash, AProjectNamedAsAFileTheRunWritesOrDeletes)
{
    const std::vector<std::pair<std::string, std::string>> clashes = {
        {"/w/X.kq8w", "the run's q-w listing file, which the run writes and then deletes"},
        {"/w/X.kq8t", "the run's t-z plot file, which the run writes and then deletes"},
        {"/w/X.KQ8Q", "the run's q-w plot file, which the run writes and then deletes"},
        {"/w/X.kq8o", "the run's output file, which the run overwrites"},
        {"/w/X.kq8r", "the run's runtime file, which the run overwrites"},
        {"/w/TZDIAM.DAT", "a working file, which the run writes and then deletes"},
        {"/w/names.dat", "the run's file list, which the run writes and then deletes"},
        {"/w/Names.dat", "the run's file list, which the run writes and then deletes"},
        {"/w/CHART.DAT", "a working file, which the run overwrites"},
    };
    // Matching goes by file name alone and ignores case: "X.KQ8Q" and "Names.dat" clash.
    for (const auto& [project, use] : clashes) {
        const std::string name = std::filesystem::path(project).filename().string();
        EXPECT_EQ(RunFileClash(project), "The project file \"" + name + "\" cannot be run under its name: it is " + use
                                             + ".\nPlease save the project under another name.");
    }
    // Free names: names.dat with a further extension or as a folder, "kq8w" with no dot, and
    // ".kq8" without its last letter.
    for (const char* free : {"/w/Pile.kq8d", "/w/Pile", "/w/names.dat.kq8d", "/names.dat/P.kq8d", "/w/kq8w", "/w/X.kq8"})
        EXPECT_EQ(RunFileClash(free), "") << free;
}

TEST(BorvikRun, RefusesAProjectNamedAsAFileOfTheRunAndTouchesNothing)
{
    for (const char* name : {"X.kq8w", "X.kq8t", "X.kq8q", "TZDIAM.DAT", "names.dat", "Names.dat"}) {
        TestFolder folder;
        const std::string sample = ReadBytes(std::string(BORVIK_EXAMPLES) + "/sand.kq8d");
        WriteBytes(folder / name, sample);
        ProcessResult run = RunCommand(BorvikRunCommand(folder / name), true);
        // 65 is the refusal; the project keeps its bytes and stays the folder's only entry, so no
        // run file was made.
        EXPECT_EQ(run.exitCode, 65) << name;
        EXPECT_TRUE(run.output.starts_with(std::string("borvik-run: The project file \"") + name + "\" cannot be run"))
            << run.output;
        EXPECT_EQ(ReadBytes(folder / name), sample) << name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << name;
    }
}

// The project "P.kq8d" under another name (a symbolic link either way, a hard link) among the files a run writes
// or deletes: borvik-run refuses it, and every file of the folder keeps its name and its bytes.
TEST(BorvikRun, RefusesAProjectThatIsAFileOfTheRunUnderAnotherName)
{
    namespace fs = std::filesystem;
    struct LinkCase {
        const char* file; // holds the project's bytes
        const char* link; // another name for it
        bool symbolic;
    };
    const std::vector<LinkCase> cases = {
        {"TZDIAM.DAT", "P.kq8d", true}, {"P.kq8d", "TZDIAM.DAT", true}, {"P.kq8d", "names.dat", true},
        {"P.kq8w", "P.kq8d", true},     {"P.kq8d", "P.kq8q", false},    {"P.kq8d", "P.kq8o", false},
    };
    const std::string sample = ReadBytes(std::string(BORVIK_EXAMPLES) + "/sand.kq8d");
    auto names = [](const fs::path& folder) {
        std::vector<std::string> list;
        for (const auto& entry : fs::directory_iterator(folder))
            list.push_back(entry.path().filename().string());
        std::ranges::sort(list);
        return list;
    };
    for (const LinkCase& c : cases) {
        TestFolder folder;
        WriteBytes(folder / c.file, sample);
        if (c.symbolic)
            fs::create_symlink(c.file, folder.Path() / c.link);
        else
            fs::create_hard_link(folder.Path() / c.file, folder.Path() / c.link);
        const std::vector<std::string> before = names(folder.Path());
        // The message names whichever of the two names is not the project's own.
        const std::string clash = std::string(c.file) == "P.kq8d" ? c.link : c.file;

        ProcessResult run = RunCommand(BorvikRunCommand(folder / "P.kq8d"), true);
        const std::string what = std::string(c.link) + " -> " + c.file;
        EXPECT_EQ(run.exitCode, 65) << what;
        EXPECT_TRUE(run.output.starts_with("borvik-run: The project file \"P.kq8d\" cannot be run under its name: it "
                                           "is the same file as \"" + clash + "\", "))
            << run.output;
        // Both listings are sorted, so equal vectors mean the same names; each name must still
        // read as the sample.
        EXPECT_EQ(names(folder.Path()), before) << what;
        for (const std::string& name : before)
            EXPECT_EQ(ReadBytes(folder / name), sample) << what << ": " << name;
    }
}

// A link to a file of another folder that only bears the name of a file of the run is free.
TEST(RunFileClash, ALinkToAnotherFolderIsFree)
{
    TestFolder folder;
    std::filesystem::create_directory(folder.Path() / "elsewhere");
    WriteBytes(folder / "elsewhere/TZDIAM.DAT", "x");
    std::filesystem::create_symlink("elsewhere/TZDIAM.DAT", folder.Path() / "P.kq8d");
    // The target is named TZDIAM.DAT but lies in another folder, so the run touches no file of
    // that name.
    EXPECT_EQ(RunFileClash(folder / "P.kq8d"), "");
}

TEST(BorvikRun, RefusesAProjectFileThatDoesNotExist)
{
    TestFolder folder;
    // The working folder is empty and "--help" is taken as the project's name, which names no file
    // there; the program exits with 66 and makes nothing.
    ProcessResult run = RunCommand("cd '" + folder.Path().string() + "' && '" + BORVIK_BIN_DIR + "/borvik-run' --help");
    EXPECT_EQ(run.exitCode, 66);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "no file of a run may be made for a missing project";
}

TEST(EngineRun, ALibraryThatCannotBeBoundIsNotCalled)
{
    TestFolder folder;
    std::filesystem::path before = std::filesystem::current_path();
    // The library path names no file, so binding fails before the engine is entered.
    TEngineRunResult result = RunEngineOnProject(folder / "Pile.kq8d", folder / "no-engine.so");
    EXPECT_FALSE(result.called);
    EXPECT_EQ(result.message, "Attempt to initialize DLL failed");
    // Nothing is deleted: names.dat stays in the project folder. The working directory is restored.
    EXPECT_TRUE(std::filesystem::exists(folder / "names.dat"));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

} // namespace
