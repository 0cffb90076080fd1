/*
 * Holds a table's columns and keeps them in step: every column has the same rows, and rows are
 * inserted and deleted in all columns together. Each structural edit ends with MajorChange, which
 * refreshes an attached editor. A table registers itself with its registry when built and removes
 * itself when destroyed. The registry gives out identifiers and the service that opens an editor.
 * Placing a column fills it with the existing rows and rolls the change back if that fails. The
 * templates of table columns are resized to match the names of an enum first column.
 */
#include "grid_table.h"

#include "checks.h"
#include "column_classes.h"
#include "column_stream.h"
#include "enum_column.h"
#include "exceptions.h"
#include "table_column.h"
#include "table_editor.h"
#include "text_helpers.h"

#include <algorithm>

TGridTable::TGridTable(TGridTableRegistry& registry) : fRegistry(&registry)
{
    // The registry gives a counter value that no live table holds at this time.
    fIdentifier = fRegistry->NextIdentifier();
    fRegistry->Add(this);
}

TGridTable::TGridTable(TGridTable& owner) : TGridTable(owner.Registry())
{
    // Units are copied from the owner so that this table converts from the same system.
    fOwnerTable = &owner;
    fUnits = owner.Units();
}

std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable& owner, const TGridTable& source, int id)
{
    // Columns are cloned onto the copy and SetRowCount then fills MinRows rows of new values. The
    // source's cell values are not copied.
    auto copy = std::make_unique<TGridTable>(owner);
    copy->Caption = source.Caption;
    copy->Comments = source.Comments;
    copy->TopLeft = source.TopLeft;
    copy->fHelpPicture = source.fHelpPicture;
    copy->fMinRows = source.fMinRows;
    copy->MaxRows = source.MaxRows;
    for (const auto& column : source.fColumns)
        copy->PlaceColumn(copy->ColCount(), column->Clone(*copy), false);
    copy->fID = id;
    copy->SetRowCount(copy->fMinRows);
    return copy;
}

TGridTable::~TGridTable()
{
    // The editor is released before the columns it shows are destroyed. Removal from the registry
    // comes last and drops the table from lookups by position and identifier.
    if (fEditor)
        fEditor->FreeEditor();
    fEditor = nullptr;
    fColumns.clear();
    fRegistry->Remove(this);
}

void TGridTable::SetHelpPicture(std::string picture)
{
    fHelpPicture = std::move(picture);
    MajorChange();
}

void TGridTable::SetIdentifier(int identifier)
{
    if (identifier < 0)
        return;
    // The identifiers are swapped, not cleared, so they stay distinct. Example: if table A holds 5
    // and B holds 2, setting B to 5 gives A the value 2.
    if (TGridTable* holder = fRegistry->TableWithIdentifier(identifier); holder && holder != this)
        holder->fIdentifier = fIdentifier;
    fIdentifier = identifier;
}

void TGridTable::SetID(int id)
{
    fID = id;
    if (fEditor)
        fEditor->CaptionChange();
}

std::string TGridTable::IdentityText() const
{
    // Builds the text up the owner chain. A top table with ID 0 gives an empty text, its child
    // with ID 3 gives " 3", and a grandchild with ID 2 gives " 3 2".
    std::string text = fOwnerTable ? fOwnerTable->IdentityText() : std::string();
    if (fID != 0) {
        text += ' ';
        text += std::to_string(fID);
    }
    return text;
}

void TGridTable::SetMinRows(int minRows)
{
    RaiseIf<EAppError>(minRows <= 0, "Value must be greater than 0");
    fMinRows = minRows;
}

int TGridTable::IndexOf(const TColumn& column) const
{
    for (int i = 0; i < ColCount(); ++i)
        if (fColumns[static_cast<size_t>(i)].get() == &column)
            return i;
    return -1;
}

void TGridTable::PlaceColumn(int index, std::unique_ptr<TColumn> column, bool replace)
{
    // An insert may append at ColCount. A replace needs an existing column, so the upper bound is
    // one lower.
    int last = replace ? ColCount() - 1 : ColCount();
    RaiseUnless<EListError>(index >= 0 && index <= last, "Index out of bounds");
    std::unique_ptr<TColumn> replaced;
    if (replace) {
        TColumn& old = Columns(index);
        // The replacement takes over the heading, visibility and grouping of the column it
        // supersedes.
        column->SetHeading(old.Heading());
        column->SetVisible(old.Visible());
        column->SetSameGroup(old.SameGroup());
        // The old column is kept alive so it can be put back if the new column fails to take the
        // rows.
        replaced = std::move(fColumns[static_cast<size_t>(index)]);
        fColumns.erase(fColumns.begin() + index);
    }
    TColumn* placed = column.get();
    fColumns.insert(fColumns.begin() + index, std::move(column));
    try {
        // The new column gets all fRowCount rows from position 0. On failure the previous columns
        // are restored and the exception is rethrown.
        placed->InsertRows(0, fRowCount);
    } catch (...) {
        fColumns.erase(fColumns.begin() + index);
        if (replaced)
            fColumns.insert(fColumns.begin() + index, std::move(replaced));
        throw;
    }
    // Resynced because column 0 may have become, or stopped being, an enum column, or the new
    // column may be a table column.
    SynchronizeTemplates();
    MajorChange();
}

void TGridTable::DeleteColumn(int index)
{
    RaiseUnless<EListError>(index >= 0 && index < ColCount(), "Index out of bounds");
    fColumns.erase(fColumns.begin() + index);
    SynchronizeTemplates();
    MajorChange();
}

void TGridTable::SynchronizeTemplates()
{
    // Without an enum first column, each table column keeps a single template slot.
    auto* names = ColCount() > 0 ? dynamic_cast<TEnumColumn*>(&Columns(0)) : nullptr;
    int count = names ? names->GetEnumCount() : 1;
    for (const auto& column : fColumns)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(column.get()))
            tableColumn->Templates.Resize(count);
}

void TGridTable::SetRowCount(int count)
{
    // Rows change in steps of at most fRowGroup. Example: with a group of 4, going from 3 rows to
    // 10 inserts 4 rows at the end, then 3.
    count = std::max(count, 0);
    while (fRowCount < count) {
        int step = std::min(fRowGroup, count - fRowCount);
        for (const auto& column : fColumns)
            column->InsertRows(fRowCount, step);
        fRowCount += step;
    }
    while (fRowCount > count) {
        int step = std::min(fRowGroup, fRowCount - count);
        // Rows are removed one at a time from the end, and every column loses the same row before
        // the count drops.
        for (int i = 0; i < step; ++i) {
            for (const auto& column : fColumns)
                column->DeleteRow(fRowCount - 1);
            --fRowCount;
        }
    }
    MajorChange();
}

void TGridTable::AddRowGroup()
{
    for (const auto& column : fColumns)
        column->InsertRows(fRowCount, fRowGroup);
    fRowCount += fRowGroup;
    MajorChange();
}

void TGridTable::InsertRowGroup(int row)
{
    // row - row % fRowGroup is the start of the group: with a group of 3, row 7 gives 6. The clamp
    // turns a row past the end into an append.
    int first = std::clamp(row - row % fRowGroup, 0, fRowCount);
    for (const auto& column : fColumns)
        column->InsertRows(first, fRowGroup);
    fRowCount += fRowGroup;
    MajorChange();
}

void TGridTable::DeleteRowGroup(int row)
{
    if (row < 0 || row >= fRowCount)
        throw EListError("Index out of bounds");
    // Example: a group of 3, 8 rows and row 7 give first 6 and count min(3, 2) = 2, so a short
    // last group is removed whole.
    int first = row - row % fRowGroup;
    int count = std::min(fRowGroup, fRowCount - first);
    for (int i = 0; i < count; ++i) {
        // Deleting at first again and again removes consecutive rows.
        for (const auto& column : fColumns)
            column->DeleteRow(first);
        --fRowCount;
    }
    MajorChange();
}

bool TGridTable::CellExists(int column, int row) const
{
    return column >= 0 && column < ColCount() && row >= 0 && row < fRowCount;
}

void TGridTable::SetUnits(int units)
{
    // Columns convert from the table's current fUnits, so fUnits changes only after every column
    // has converted.
    if (units == fUnits)
        return;
    for (const auto& column : fColumns)
        column->SetUnits(units);
    fUnits = units;
    MajorChange();
}

bool TGridTable::Changed() const
{
    return fChanged || std::any_of(fColumns.begin(), fColumns.end(), [](const auto& c) { return c->GetChanged(); });
}

void TGridTable::SetChanged(bool changed)
{
    // Setting true marks only the table itself. Setting false also clears every column's flag.
    if (changed)
        fChanged = true;
    else
        ResetChanged();
}

void TGridTable::ResetChanged()
{
    fChanged = false;
    for (const auto& column : fColumns)
        column->ResetChanged();
}

void TGridTable::WriteColumns(TColumnWriter& writer) const
{
    // Each column is written as its class index and then its own data. ReadColumns reads them back
    // in the same order.
    writer.WriteInteger(ColCount());
    for (const auto& column : fColumns) {
        writer.WriteInteger(ColumnClassIndex(*column));
        column->Write(writer);
    }
}

void TGridTable::ReadColumns(TColumnReader& reader)
{
    int count;
    try {
        count = reader.ReadInteger();
    } catch (const std::exception&) {
        throw EAppError("Error reading column count");
    }
    for (int i = 0; i < count; ++i) {
        try {
            // The stored class index selects the factory. A failure names the column's position,
            // and the columns placed before it stay in the table.
            TColumnFactory factory = ColumnClassByIndex(reader.ReadInteger());
            RaiseUnless<EAppError>(factory != nullptr, "Error Column Class not defined");
            std::unique_ptr<TColumn> column = factory(*this);
            column->ReadDefinition(reader);
            PlaceColumn(ColCount(), std::move(column), false);
        } catch (const std::exception& e) {
            throw EAppError(Format("Error occured when creating column %d: %s", i, e.what()));
        }
    }
    MajorChange();
}

void TGridTable::Show()
{
    ShowEditor(false);
}

void TGridTable::ShowModal()
{
    ShowEditor(true);
}

void TGridTable::ShowEditor(bool modal)
{
    // A table with no visible columns never gets an editor.
    if (VisibleColumnCount() == 0)
        return;
    if (!fEditor && fRegistry->CreateEditor)
        fRegistry->CreateEditor(*this, modal);
    // Checked again because the service attaches the new editor to this table.
    if (fEditor)
        fEditor->Raise();
}

void TGridTable::Hide()
{
    // fEditor is cleared before FreeEditor, so the table no longer refers to the editor while it
    // is being freed.
    if (TTableEditor* editor = fEditor) {
        fEditor = nullptr;
        editor->FreeEditor();
    }
    for (const auto& column : fColumns)
        column->Hide();
}

void TGridTable::Update()
{
    if (!fEditor)
        return;
    // Read before Hide clears fEditor, so the rebuilt editor opens the same way as the old one.
    bool modal = fEditor->IsModal();
    Hide();
    ShowEditor(modal);
}

void TGridTable::Updater()
{
    if (fEditor)
        fEditor->CloseEditor();
}

bool TGridTable::IsModal() const
{
    return fEditor && fEditor->IsModal();
}

int TGridTable::FormWidth() const
{
    return fEditor ? fEditor->EditorWidth() : 0;
}

int TGridTable::FormHeight() const
{
    return fEditor ? fEditor->EditorHeight() : 0;
}

int TGridTable::HeadingRows() const
{
    int rows = 0;
    for (const auto& column : fColumns)
        if (column->Visible())
            rows = std::max(rows, column->DisplayHeadingCount());
    return rows;
}

int TGridTable::VisibleColumnCount() const
{
    return static_cast<int>(std::count_if(fColumns.begin(), fColumns.end(), [](const auto& c) { return c->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int n) const
{
    // n counts down over visible columns only: n = 1 returns the second visible column.
    for (const auto& column : fColumns)
        if (column->Visible() && n-- == 0)
            return *column;
    throw EListError("Index out of bounds");
}

int TGridTable::VisiblePosition(const TColumn& column) const
{
    if (!column.Visible())
        return -1;
    int position = 0;
    for (const auto& c : fColumns) {
        if (c.get() == &column)
            return position;
        if (c->Visible())
            ++position;
    }
    return -1;
}

void TGridTable::CellChanged(const TColumn& column, int row)
{
    // A change in an enum first column refreshes that row's data value, but only in the first
    // table column.
    if (IndexOf(column) == 0 && dynamic_cast<const TEnumColumn*>(&column)) {
        for (const auto& c : fColumns)
            if (auto* tableColumn = dynamic_cast<TTableColumn*>(c.get())) {
                tableColumn->UpdateDataValue(row);
                break;
            }
    }
    // The editor receives the column's index among all columns, not its visible position.
    if (fEditor)
        fEditor->CellChange(IndexOf(column), row);
}

void TGridTable::MajorChange()
{
    if (fEditor)
        fEditor->MajorChange();
}
