#pragma once

#include "program_data.h"
#include "project_tables.h"
#include "project_window.h"

#include <string>
#include <vector>

// A main window that owns the project's tables and records what the project record asks of it.
class TFakeProjectWindow : public IProjectWindow {
public:
    TProjectTables& Tables() override { return tables; }
    void HideAll() override { ++hideAllCalls; }
    void SetDataChanged(bool changed) override
    {
        dataChanged = changed;
        if (!changed)
            tables.ResetChanged();
    }
    void RefreshPropertyDialogs() override { ++refreshCalls; }
    void ShowInformation(const std::string& message) override { messages.push_back(message); }

    TProjectTables tables;
    int hideAllCalls = 0;
    int refreshCalls = 0;
    bool dataChanged = true;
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
