#pragma once

#include <string>

class TProjectTables;

// What the project record asks of the main window. The application implements it; tests fake it.
class IProjectWindow {
public:
    virtual ~IProjectWindow() = default;
    // The project's tables, which the main window owns.
    virtual TProjectTables& Tables() = 0;
    // Closes every child window through its normal close handling, so dialogs store their values.
    virtual void HideAll() = 0;
    // The unsaved-changes flag (the window's own flag and the tables'); writing false clears both.
    virtual void SetDataChanged(bool changed) = 0;
    // The open project-property dialogs reload their entries and units from the record.
    virtual void RefreshPropertyDialogs() = 0;
    // An information box with an OK button.
    virtual void ShowInformation(const std::string& message) = 0;
};
