#pragma once

#include "program_data.h"
#include "project_tables.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// The one open project: the record and the tables it owns, and the unsaved-changes flag. It knows no
// window: the caller closes child windows before it replaces a document and shows the messages.
class TProjectDocument {
public:
    // A new project with its defaults.
    TProjectDocument();
    // A project read from a file with a file type of the Open dialog (kFilter...). ReadError() tells
    // whether the whole file was read.
    static std::unique_ptr<TProjectDocument> Open(const std::string& fileName, int filter);
    TProjectDocument(const TProjectDocument&) = delete;
    TProjectDocument& operator=(const TProjectDocument&) = delete;

    TProgramData& Project() { return *fProject; }
    const TProgramData& Project() const { return *fProject; }
    TProjectTables& Tables() { return *fTables; }
    const TProjectTables& Tables() const { return *fTables; }

    // The reader's message when the file could not be read whole; empty otherwise.
    const std::string& ReadError() const { return fReadError; }

    // True after an edit of the record (the document's own flag) or of any table.
    bool DataChanged() const;
    // False clears the own flag and every table's; true sets the own flag only.
    void SetDataChanged(bool changed);

    // Writes the project file in the current layout and clears DataChanged; EInOutError when it cannot.
    void Save();
    // Writes the project under another file name, which becomes the project's when the file is written; a save
    // that fails (EInOutError) leaves the project's file name and DataChanged as they were.
    void SaveAs(const std::string& fileName);
    // True when the project file was written by someone else since it was read or saved here.
    bool ChangedOnDisk() const;
    // Switches the unit system; a real change converts the record and the tables and sets DataChanged.
    // Returns whether the system changed.
    bool SetUnits(int units);
    // Sets NLRFD (1 LRFD, 2 ASD) and shapes the layer table to it; a real change sets DataChanged.
    bool SetDesignMethod(int nlrfd);
    // Shows the layer table's LRFD factor columns and its note as NLRFD asks.
    void ApplyDesignMethodToTables();

private:
    struct TUnread {};
    explicit TProjectDocument(TUnread);

    std::unique_ptr<TProjectTables> fTables;
    std::unique_ptr<TProgramData> fProject;
    std::string fReadError;
    // When the project file was last written, as read or saved here.
    std::optional<std::filesystem::file_time_type> fFileTime;
    void RememberFileTime();
    bool fChanged = false;
};

// A design method other than LRFD (1) counts as ASD.
inline bool IsLrfd(const TProgramData& project)
{
    return project.NLRFD == 1;
}
