// Every output file of every sample and test project, byte for byte: a digest of each file (the report's run
// date and folder lines set aside) against the digests recorded in tests/data/output_digests.txt. A change that
// moves any byte of any output fails here; when the change is meant, BORVIK_WRITE_DIGESTS=1 rewrites the record.
#include "engine_run_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kDigestsFile = BORVIK_TEST_DATA "/output_digests.txt";

// The projects: the samples, the test projects but the largest (timed by the engine benchmark), the echo projects.
std::vector<std::filesystem::path> Projects()
{
    std::vector<std::filesystem::path> projects;
    for (const char* folder : {BORVIK_EXAMPLES, BORVIK_TEST_DATA, BORVIK_TEST_DATA "/echo"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".kq8d" && entry.path().stem() != "largest_design_chart")
                projects.push_back(entry.path());
    std::sort(projects.begin(), projects.end());
    return projects;
}

std::string ProjectName(const std::filesystem::path& project)
{
    return project.parent_path().filename().string() + "/" + project.stem().string();
}

// The file with the lines that name the run's time and folder set aside.
std::string Steady(const std::string& bytes)
{
    std::string steady;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Date:") != std::string::npos && line.find("Time:") != std::string::npos)
            line = "DATE AND TIME";
        else if (line.find("Path to file locations") != std::string::npos)
            line = "FOLDER";
        steady += line + "\n";
    }
    return steady;
}

// FNV-1a, 64 bits, in hexadecimal.
std::string Digest(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

// "project file" -> digest, for every output file a run of each project leaves.
std::map<std::string, std::string> DigestsOfRuns()
{
    std::map<std::string, std::string> digests;
    for (const std::filesystem::path& project : Projects()) {
        TestFolder folder;
        WriteBytes(folder / "Pile.kq8d", ReadBytes(project.string()));
        WriteBytes(folder / engine::kNamesFile, JoinCrLf(NamesLines(folder)));
        {
            InFolder inFolder(folder);
            IBORVIK(engine::kRunMode);
        }
        for (const char* file : {"Pile.kq8d", "Pile.kq8o", "Pile.kq8p", "Pile.kq8r", "Pile.kq8z", "TZDATA.DAT", "CHART.DAT",
                                 "ROCKMSG.DAT"})
            if (std::filesystem::exists(folder / file))
                digests[ProjectName(project) + " " + file] = Digest(Steady(ReadBytes(folder / file)));
    }
    return digests;
}

std::map<std::string, std::string> RecordedDigests()
{
    std::map<std::string, std::string> digests;
    std::ifstream in(kDigestsFile);
    for (std::string project, file, digest; in >> project >> file >> digest;)
        digests[project + " " + file] = digest;
    return digests;
}

TEST(OutputDigests, EveryOutputOfEverySampleAndTestProjectIsAsRecorded)
{
    const std::map<std::string, std::string> digests = DigestsOfRuns();
    if (std::getenv("BORVIK_WRITE_DIGESTS") != nullptr) {
        std::ofstream out(kDigestsFile);
        for (const auto& [name, digest] : digests)
            out << name << " " << digest << "\n";
        GTEST_SKIP() << "digests written to " << kDigestsFile;
    }
    const std::map<std::string, std::string> recorded = RecordedDigests();
    ASSERT_FALSE(recorded.empty()) << kDigestsFile;
    for (const auto& [name, digest] : recorded) {
        const auto found = digests.find(name);
        ASSERT_NE(found, digests.end()) << name << " is no longer written";
        EXPECT_EQ(found->second, digest) << name;
    }
    EXPECT_EQ(digests.size(), recorded.size()) << "outputs written that are not recorded";
}

} // namespace
