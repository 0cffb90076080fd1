/*
 * Builds a grid of labelled number entries from a list of specs, each bound to one long double
 * member of the project through a pointer-to-member. Entries and notes are kept in spec order, so
 * index i of fSpecs, fEntries and fNotes names the same field. Loading sets each entry's units and
 * value, then calls AfterLoad. Storing reads every entry first and writes the project only when
 * all of them accept their text.
 */
#include "fields_window.h"

#include "bound_entry.h"
#include "data_edit.h"
#include "program_data.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>


// The label goes in `column` and the edit in `column + 1`. The label is tied to the edit, and the
// edit takes only values allowed in the file, up to maxVal.
TBoundEntry& AddEntry(QGridLayout& grid, int row, int column, const QString& caption, const QString& units,
                      long double maxVal)
{
    auto* label = new QLabel;
    auto* edit = new TDataEdit;
    edit->SetCaption(caption);
    edit->SetUnitsString(units);
    edit->SetEditLabel(label);
    edit->SetFileReal(true);
    edit->SetMaxVal(maxVal);
    grid.addWidget(label, row, column);
    grid.addWidget(edit, row, column + 1);
    return *new TBoundEntry(*edit);
}

// Stops at the first refusal, so later entries are not read. The values come back in the same
// order as the entries.
std::optional<std::vector<long double>> ReadEntries(const std::vector<TBoundEntry*>& entries)
{
    std::vector<long double> values;
    for (TBoundEntry* entry : entries) {
        std::optional<long double> value = entry->Read();
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

TFieldsWindow::TFieldsWindow(TMainForm& main, const QString& title, const std::vector<TFieldSpec>& specs)
    : TInputWindow(main), fSpecs(specs), fGrid(new QGridLayout)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fGrid->setHorizontalSpacing(12);
    layout->addLayout(fGrid);
    for (size_t i = 0; i < fSpecs.size(); ++i) {
        const TFieldSpec& spec = fSpecs[i];
        TBoundEntry& entry = AddEntry(*fGrid, static_cast<int>(i), 0, spec.caption, spec.units, spec.maxVal);
        entry.Edit().setToolTip(spec.hint);
        // Every keystroke marks the project changed, before anything is stored.
        connect(&entry.Edit(), &QLineEdit::textEdited, this, [this] { MarkChanged(); });
        fEntries.push_back(&entry);
        auto* note = new QLabel(spec.note);
        fGrid->addWidget(note, static_cast<int>(i), 2);
        fNotes.push_back(note);
    }
}

TDataEdit& TFieldsWindow::Entry(size_t index) const
{
    return fEntries.at(index)->Edit();
}

void TFieldsWindow::LoadFromProject()
{
    const TProgramData& project = Project();
    for (size_t i = 0; i < fSpecs.size(); ++i) {
        fEntries[i]->Edit().SetUnits(project.Units());
        // Loads the project member that the spec points to.
        fEntries[i]->Load(project.*fSpecs[i].field);
    }
    // Runs after every entry is loaded, so a subclass sees the loaded values.
    AfterLoad();
}

bool TFieldsWindow::StoreToProject()
{
    // Every entry is read before anything is written, so one refused entry leaves the project
    // untouched.
    const std::optional<std::vector<long double>> values = ReadEntries(fEntries);
    if (!values)
        return false;
    TProgramData& project = Project();
    for (size_t i = 0; i < fSpecs.size(); ++i)
        project.*fSpecs[i].field = (*values)[i];
    return true;
}
