#include "engine_run.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

TEST(RunFileList, ExtensionsAreReplacedInTheFileNamePartOnly)
{
    std::vector<std::pair<std::string, std::string>> cases = {
        {"/work/Site A/Pile.kq8d", "/work/Site A/Pile.kq8o"},
        {"/work/Pile", "/work/Pile.kq8o"},
        {"/work/v1.2/Pile", "/work/v1.2/Pile.kq8o"},
        {"/work/Pile.old.kq8d", "/work/Pile.old.kq8o"},
        {"Pile.kq8d", "Pile.kq8o"},
    };
    for (const auto& [project, report] : cases)
        EXPECT_EQ(ReplaceExtension(project, ".kq8o"), report) << project;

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
    ASSERT_TRUE(WriteNamesFile(folder / "names.dat", DeriveRunFiles("/w/Site A/Pile")));
    EXPECT_EQ(ReadBytes(folder / "names.dat"),
              "2017.8.3\r\n0\r\n/w/Site A/Pile\r\n/w/Site A/Pile.kq8o\r\n/w/Site A/Pile.kq8p\r\n/w/Site A/Pile.kq8r\r\n"
              "/w/Site A/Pile.kq8z\r\n/w/Site A/Pile.kq8w\r\n/w/Site A/Pile.kq8t\r\n/w/Site A/Pile.kq8q\r\n");
    EXPECT_FALSE(WriteNamesFile(folder / "missing/names.dat", DeriveRunFiles("/w/Pile")));
}

struct ProcessResult {
    std::string output;
    int exitCode = -1;
};

ProcessResult RunCommand(const std::string& command)
{
    ProcessResult result;
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(BorvikRun, RunsASampleAndCleansUp)
{
    TestFolder folder;
    std::filesystem::path project = folder.Path() / "Site A" / "sand.kq8d";
    std::filesystem::create_directory(project.parent_path());
    std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/sand.kq8d", project);

    ProcessResult run = RunCommand(std::string("'") + BORVIK_BIN_DIR + "/borvik-run' '" + project.string() + "'");
    EXPECT_EQ(run.output, "status: 0\n");
    EXPECT_EQ(run.exitCode, 0);

    std::filesystem::path at = project.parent_path();
    for (const char* kept : {"sand.kq8d", "sand.kq8o", "sand.kq8p", "sand.kq8r", "sand.kq8z"})
        EXPECT_TRUE(std::filesystem::exists(at / kept)) << kept;
    for (const char* deleted : {"names.dat", "TZDIAM.DAT", "sand.kq8w", "sand.kq8t", "sand.kq8q"})
        EXPECT_FALSE(std::filesystem::exists(at / deleted)) << deleted;
    EXPECT_TRUE(ReadBytes((at / "sand.kq8o").string()).starts_with(std::string(5, ' ') + std::string(73, '=') + "\r\n"));
}

TEST(BorvikRun, ExitsWithTheEngineStatus)
{
    TestFolder folder;
    WriteBytes(folder / "empty.kq8d", "No layers\r\n1 \r\n2 1 1 1 1 2 0 0 0 0 0\r\n3 4 0 0 5 0 3600000\r\n0 10 50 2 2.5\r\n");
    ProcessResult run = RunCommand(std::string("'") + BORVIK_BIN_DIR + "/borvik-run' '" + (folder / "empty.kq8d") + "'");
    EXPECT_EQ(run.output, "status: 14\n");
    EXPECT_EQ(run.exitCode, 14);
}

TEST(BorvikRun, RefusesAProjectFileThatDoesNotExist)
{
    TestFolder folder;
    ProcessResult run = RunCommand("cd '" + folder.Path().string() + "' && '" + BORVIK_BIN_DIR + "/borvik-run' --help");
    EXPECT_EQ(run.exitCode, 66);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "no file of a run may be made for a missing project";
}

TEST(EngineRun, ALibraryThatCannotBeBoundIsNotCalled)
{
    TestFolder folder;
    std::filesystem::path before = std::filesystem::current_path();
    TEngineRunResult result = RunEngineOnProject(folder / "Pile.kq8d", folder / "no-engine.so");
    EXPECT_FALSE(result.called);
    EXPECT_EQ(result.message, "Attempt to initialize DLL failed");
    // Nothing is deleted: names.dat stays in the project folder. The working directory is restored.
    EXPECT_TRUE(std::filesystem::exists(folder / "names.dat"));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

} // namespace
