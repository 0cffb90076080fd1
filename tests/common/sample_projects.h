#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The names (without extension) of the sample projects in examples/, sorted.
inline std::vector<std::string> SampleNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BORVIK_EXAMPLES))
        if (entry.path().extension() == ".kq8d")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}
