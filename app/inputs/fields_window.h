#pragma once

#include "input_window.h"
#include "number_text.h"

#include <QString>

#include <optional>

#include <vector>

class QGridLayout;
class QLabel;
class TBoundEntry;
class TDataEdit;

// A numeric entry of a project window and the number of the record it edits.
struct TFieldSpec {
    const char* caption;
    const char* units;     // units string; empty for none
    long double maxVal;    // the entry's upper limit; kFileRealMax for none but the file's
    long double TProgramData::*field;
    const char* hint = "";
    const char* note = "";  // shown beside the entry
};

// A child window whose numeric entries each edit one number of the project record. Every edit marks the
// project changed at once; storing writes every entry, or nothing when one of them refuses its text.
class TFieldsWindow : public TInputWindow {
    Q_OBJECT

public:
    TFieldsWindow(TMainForm& main, const QString& title, const std::vector<TFieldSpec>& specs);

    void LoadFromProject() override;
    bool StoreToProject() override;

    TDataEdit& Entry(size_t index) const;
    QLabel& Note(size_t index) const { return *fNotes.at(index); }

protected:
    // The grid of labels, entries and notes, for windows that add more.
    QGridLayout& Grid() const { return *fGrid; }
    // Runs after the entries were loaded.
    virtual void AfterLoad() {}

private:
    std::vector<TFieldSpec> fSpecs;
    std::vector<TBoundEntry*> fEntries;
    std::vector<QLabel*> fNotes;
    QGridLayout* fGrid;
};

// The number entries of a window read at once: every value, or nothing when one entry refuses its text
// (that entry has shown its message and has the focus).
std::optional<std::vector<long double>> ReadEntries(const std::vector<TBoundEntry*>& entries);
// A labelled entry in a grid row, without a lower limit: the label in `column`, the entry beside it.
TBoundEntry& AddEntry(QGridLayout& grid, int row, int column, const QString& caption, const QString& units,
                      long double maxVal);
