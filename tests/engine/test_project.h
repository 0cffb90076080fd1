#pragma once

#include "layer_state.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

// A project file for engine tests, built and changed through named fields. Items keep their text as written, so
// a project read with Parse and written with Lines gives the engine the same items.

struct ProjectOptions {         // line 3
    std::string method;         // 1 design load given, 2 shaft length given
    std::string loading;        // 1 compression, 2 uplift
    std::string upliftFactor;
    std::string outputIncrement;
    std::string computation;
    std::string lrfd;           // 1 LRFD, otherwise ASD
    std::string lengthVariation;
    std::string designCharts;
    std::string useElevation;
    std::string elevation;
    std::string printTzCurves;
};

struct ProjectShaft {           // line 4
    std::string smallestDiameter;
    std::string largestDiameter;
    std::string baseRatio;
    std::string bellAngle;
    std::string ignoredTop;
    std::string ignoredBottom;
    std::string modulus;
};

struct ProjectLoad {            // line 5
    std::string layerCount;
    std::string waterTable;
    std::string loadOrLength;   // the design load (method 1) or the shaft length (method 2)
    std::string sideSafety;
    std::string baseSafety;
};

struct ProjectLayer {
    std::string type;           // 1 to 9
    std::string bottom;
    std::vector<std::string> values; // the lines after the layer's head line: top and bottom values and so on
};

struct TestProject {
    std::string title;
    std::string units;          // 2 SI, otherwise English
    ProjectOptions options;
    ProjectShaft shaft;
    ProjectLoad load;
    std::vector<std::string> optionalLines; // length variation and design-chart lines
    std::vector<ProjectLayer> layers;
    std::vector<std::string> tzLines;       // the t-z depth count and the depths

    static TestProject Parse(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
};

namespace test_project_detail {

inline constexpr std::array kOptionItems = {
    &ProjectOptions::method,          &ProjectOptions::loading,      &ProjectOptions::upliftFactor,
    &ProjectOptions::outputIncrement, &ProjectOptions::computation,  &ProjectOptions::lrfd,
    &ProjectOptions::lengthVariation, &ProjectOptions::designCharts, &ProjectOptions::useElevation,
    &ProjectOptions::elevation,       &ProjectOptions::printTzCurves};
inline constexpr std::array kShaftItems = {&ProjectShaft::smallestDiameter, &ProjectShaft::largestDiameter,
                                           &ProjectShaft::baseRatio,        &ProjectShaft::bellAngle,
                                           &ProjectShaft::ignoredTop,       &ProjectShaft::ignoredBottom,
                                           &ProjectShaft::modulus};
inline constexpr std::array kLoadItems = {&ProjectLoad::layerCount, &ProjectLoad::waterTable,
                                          &ProjectLoad::loadOrLength, &ProjectLoad::sideSafety,
                                          &ProjectLoad::baseSafety};

template <typename Line, size_t N>
void SplitInto(const std::string& text, Line& line, const std::array<std::string Line::*, N>& items)
{
    std::istringstream words(text);
    for (std::string Line::*item : items)
        words >> line.*item;
}

template <typename Line, size_t N>
std::string Join(const Line& line, const std::array<std::string Line::*, N>& items)
{
    std::string text;
    for (std::string Line::*item : items)
        text += (text.empty() ? "" : " ") + line.*item;
    return text;
}

// Lines after a layer's head line, by its type: sand has a method line too, clay and shale a coefficient line.
inline size_t LayerValueLines(int type)
{
    if (type == engine::kSand)
        return 4;
    return type == engine::kClay || type == engine::kShale ? 3 : 2;
}

inline int OptionalLineCount(const ProjectOptions& options)
{
    return (std::stoi(options.lengthVariation) > 0 ? 1 : 0) + (std::stoi(options.designCharts) > 0 ? 2 : 0);
}

} // namespace test_project_detail

inline TestProject TestProject::Parse(const std::vector<std::string>& lines)
{
    using namespace test_project_detail;
    TestProject project;
    project.title = lines.at(0);
    project.units = lines.at(1);
    SplitInto(lines.at(2), project.options, kOptionItems);
    SplitInto(lines.at(3), project.shaft, kShaftItems);
    SplitInto(lines.at(4), project.load, kLoadItems);
    size_t next = 5;
    for (int k = 0; k < OptionalLineCount(project.options); ++k)
        project.optionalLines.push_back(lines.at(next++));
    for (int k = 0; k < std::stoi(project.load.layerCount); ++k) {
        ProjectLayer layer;
        std::istringstream head(lines.at(next++));
        head >> layer.type >> layer.bottom;
        const size_t count = LayerValueLines(std::stoi(layer.type));
        layer.values.assign(lines.begin() + static_cast<long>(next), lines.begin() + static_cast<long>(next + count));
        next += count;
        project.layers.push_back(layer);
    }
    project.tzLines.assign(lines.begin() + static_cast<long>(next), lines.end());
    return project;
}

inline std::vector<std::string> TestProject::Lines() const
{
    using namespace test_project_detail;
    std::vector<std::string> lines = {title, units, Join(options, kOptionItems), Join(shaft, kShaftItems),
                                      Join(load, kLoadItems)};
    lines.insert(lines.end(), optionalLines.begin(), optionalLines.end());
    for (const ProjectLayer& layer : layers) {
        lines.push_back(layer.type + " " + layer.bottom);
        lines.insert(lines.end(), layer.values.begin(), layer.values.end());
    }
    lines.insert(lines.end(), tzLines.begin(), tzLines.end());
    return lines;
}
