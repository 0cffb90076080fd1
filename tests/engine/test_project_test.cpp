#include "engine_run_support.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::vector<std::string> AllWords(const std::vector<std::string>& lines)
{
    std::vector<std::string> words;
    for (const std::string& line : lines)
        for (std::string& word : Words(line))
            words.push_back(word);
    return words;
}

// The lines of a text file ending in CR LF or LF.
std::vector<std::string> TextLines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    return lines;
}

// Every sample and test project, read into named fields and written back, gives the engine the same items; its
// layers are found by their types.
TEST(TestProject, EveryProjectReadsBackItemForItem)
{
    for (const char* folder : {BORVIK_EXAMPLES, BORVIK_TEST_DATA}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".kq8d")
                continue;
            const std::vector<std::string> lines = TextLines(entry.path());
            const TestProject project = TestProject::Parse(lines);
            EXPECT_EQ(project.layers.size(), static_cast<size_t>(std::stoi(project.load.layerCount))) << entry.path();
            EXPECT_EQ(project.title, lines[0]) << entry.path();
            EXPECT_EQ(AllWords(project.Lines()), AllWords(lines)) << entry.path();
        }
    }
}

} // namespace
