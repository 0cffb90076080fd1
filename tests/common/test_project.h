#pragma once

#include "program_data.h"
#include "project_tables.h"

#include <memory>
#include <string>
#include <vector>

// The tables a project record works on, with the read errors its reads reported.
struct TTestProject {
    std::unique_ptr<TProgramData> Read(const std::string& fileName, int filter)
    {
        std::string error;
        auto project = TProgramData::CreateFromFile(tables, fileName, filter, error);
        if (!error.empty())
            messages.push_back(error);
        return project;
    }

    TProjectTables tables;
    std::vector<std::string> messages;
};

// Lines joined with CR LF, each one ended by it.
inline std::string FileLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
