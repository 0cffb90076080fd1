#pragma once

#include "borvik_engine.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// A small English project: one sand layer 70 ft deep, shafts of 3 to 4 ft, 50 ft long.
inline std::vector<std::string> SandProject()
{
    return {"Test shaft in sand",
            "1 ",
            "2 1 1 1 1 2 0 0 0 0 0",
            "3 4 0 0 5 0 3600000",
            "1 10 50 2 2.5",
            "1 70 ",
            "0.0 115 32 0 12 0 0 1 1 ",
            "0.0 118 33 0 16 0 0 1 1 ",
            "2 ",
            "0 0 "};
}

inline std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// names.dat lines for a project "Pile.kq8d" in `folder`: version, reserved integer, the eight file names.
inline std::vector<std::string> NamesLines(const TestFolder& folder, const std::string& version = "2017.8.3")
{
    std::vector<std::string> lines = {version, "0"};
    for (const engine::NamesFileLine& line : engine::kNamesFileLines)
        lines.push_back(folder / ("Pile" + std::string(*line.extension ? line.extension : ".kq8d")));
    return lines;
}

// Makes the folder the current directory for a scope.
class InFolder {
public:
    explicit InFolder(const TestFolder& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder.Path());
    }
    ~InFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// Writes the project and names.dat into the folder and runs the engine there.
inline int32_t RunProject(const TestFolder& folder, const std::vector<std::string>& project,
                          const std::vector<std::string>& names)
{
    WriteBytes(folder / "Pile.kq8d", JoinCrLf(project));
    WriteBytes(folder / engine::kNamesFile, JoinCrLf(names));
    InFolder inFolder(folder);
    return IBORVIK(engine::kRunMode);
}

inline int32_t RunProject(const TestFolder& folder, const std::vector<std::string>& project)
{
    return RunProject(folder, project, NamesLines(folder));
}

// A file of the run as records, without their CR LF.
inline std::vector<std::string> Records(const std::string& path)
{
    std::vector<std::string> records;
    std::string text = ReadBytes(path);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        records.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return records;
}

// The records of a file of the run with the lines that name the run's time and folder set aside.
inline std::vector<std::string> SteadyRecords(const std::string& path)
{
    std::vector<std::string> steady = Records(path);
    std::erase_if(steady, [](const std::string& record) {
        return record.find("Time:") != std::string::npos || record.find("Path to file locations") != std::string::npos;
    });
    return steady;
}

// Index of the first place where `sequence` stands in `records`, or records.size() when it stands nowhere.
inline size_t FindRecords(const std::vector<std::string>& records, const std::vector<std::string>& sequence)
{
    return static_cast<size_t>(std::search(records.begin(), records.end(), sequence.begin(), sequence.end()) -
                               records.begin());
}

// The report of a project run in a fresh folder.
inline std::vector<std::string> ReportOf(const std::vector<std::string>& project)
{
    TestFolder folder;
    RunProject(folder, project);
    return Records(folder / "Pile.kq8o");
}

// The blank-separated words of a text.
inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A number of a record; fails the test when the word is not one.
inline float ParseReal(const std::string& word)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    EXPECT_TRUE(error == std::errc() && end == word.data() + word.size()) << "not a number: " << word;
    return value;
}

