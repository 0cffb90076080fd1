#include "engine_run_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

namespace {

// Every file a run leaves in its folder, by name, with the run's clock time blanked.
std::map<std::string, std::string> FolderFiles(const TestFolder& folder)
{
    static const std::regex kClock("Time:  [0-9:]{8}");
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files[entry.path().filename().string()] = std::regex_replace(ReadBytes(entry.path()), kClock, "Time:");
    return files;
}

std::map<std::string, std::string> RunSample(const TestFolder& folder, const std::string& name)
{
    EXPECT_EQ(RunProject(folder, Records(std::string(BORVIK_EXAMPLES) + "/" + name + ".kq8d")),
              engine::kStatusNormal) << name;
    return FolderFiles(folder);
}

// One process runs project A, then B, then A again through IBORVIK: nothing of a run is left for the next,
// so both runs of A leave the same files. A and B differ in units, soil and rock methods and run kind.
TEST(RepeatedRuns, ARunAfterAnotherProjectGivesTheSameFiles)
{
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"mixed_rock", "si_sand_clay"}, {"weak_rock_range", "design_chart"}, {"clay", "length_variation"}};
    for (const auto& [a, b] : pairs) {
        TestFolder folderA;
        TestFolder folderB;
        const std::map<std::string, std::string> first = RunSample(folderA, a);
        RunSample(folderB, b);
        const std::map<std::string, std::string> second = RunSample(folderA, a);
        ASSERT_EQ(first.size(), second.size()) << a << " after " << b;
        for (const auto& [name, bytes] : first)
            EXPECT_TRUE(second.count(name) && second.at(name) == bytes) << name << " of " << a << " after " << b;
    }
}

} // namespace
