/*
 * Keeps one owned object per row of a sub-table column, usually a copy of the template chosen by
 * the row's key in the owning table's first column. InsertRows and DeleteRow keep the cells in
 * step with the rows and renumber the sub-tables below. ForEachCell is the shared walk by which
 * change tracking, hiding, units and renumbering reach sub-tables directly and reach other objects
 * through the owning table's events. Write and ReadDefinition stream the template references.
 */
#include "table_column.h"

#include "column_stream.h"
#include "enum_column.h"
#include "exceptions.h"
#include "grid_table.h"
#include "table_editor.h"
#include "text_helpers.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// Marker written before the template list; ReadDefinition treats any other text as the older
// layout.
const char* const kCurrentLayout = "FLEXCOLUMN2";

} // namespace

TTableColumn::TTableColumn(TGridTable& owner) : TColumn(owner), Templates(owner.Registry()) {}

int TTableColumn::Index() const
{
    return Table().IndexOf(*this);
}

// New slots start empty, and UpdateDataValue then fills each one from the key column; it falls
// back to key 1 when that column has no such row yet.
void TTableColumn::InsertRows(int position, int count)
{
    std::vector<std::unique_ptr<TCellObject>> empty(static_cast<size_t>(count));
    fCells.insert(fCells.begin() + position, std::make_move_iterator(empty.begin()), std::make_move_iterator(empty.end()));
    for (int row = position; row < position + count; ++row)
        UpdateDataValue(row);
    // Inserted rows received their numbers when they were filled, so only the rows below them are
    // renumbered.
    Renumber(position + count);
}

void TTableColumn::DeleteRow(int index)
{
    fCells.erase(fCells.begin() + index);
    Renumber(index);
}

void TTableColumn::ForEachCell(int from, const std::function<void(TGridTable&, int)>& onTable,
                               const TGridTable::TObjectEvent& onObject) const
{
    // Empty cells are skipped; other objects reach onObject with the owning table and this
    // column's index.
    for (int row = from; row < Count(); ++row) {
        TCellObject* object = GetObjValue(row);
        if (auto* table = dynamic_cast<TGridTable*>(object))
            onTable(*table, row);
        else if (object && onObject)
            onObject(Table(), Index(), row, object);
    }
}

void TTableColumn::Renumber(int from)
{
    ForEachCell(from, [](TGridTable& table, int row) { table.SetID(row + 1); }, Table().OnSetRow);
}

void TTableColumn::UpdateDataValue(int row)
{
    TGridTable& owner = Table();
    auto* keyColumn = owner.ColCount() > 0 ? dynamic_cast<TEnumColumn*>(&owner.Columns(0)) : nullptr;
    // Without an enumeration first column, or past its rows, the key is 1. Key k selects template
    // k-1: with three templates, key 3 uses Elements(2) and key 4 uses none.
    int key = keyColumn && row < keyColumn->Count() ? keyColumn->GetIntValue(row) : 1;
    TGridTable* source = key >= 1 && key <= Templates.Count() ? Templates.Elements(key - 1) : nullptr;

    std::unique_ptr<TCellObject>& cell = fCells.at(static_cast<size_t>(row));
    if (source) {
        cell = TGridTable::CreateCopy(owner, *source, row + 1);
    } else if (owner.OnInitRow) {
        cell.reset();
        // An object that cannot be told its row is freed, not stored.
        std::unique_ptr<TCellObject> object = owner.OnInitRow(owner, Index(), row, key);
        if (object && owner.OnSetRow)
            owner.OnSetRow(owner, Index(), row, object.get());
        cell = std::move(object);
    } else {
        cell.reset();
    }
    // The owning table is notified whatever the outcome, including an empty cell.
    owner.CellChanged(*this, row);
}

TGridTable* TTableColumn::GetDataValue(int row) const
{
    TCellObject* object = GetObjValue(row);
    if (!object)
        return nullptr;
    auto* table = dynamic_cast<TGridTable*>(object);
    if (!table)
        WrongType();
    return table;
}

bool TTableColumn::GetChanged() const
{
    bool changed = false;
    TGridTable::TObjectEvent askObject;
    // Without OnGetChanged, other objects count as unchanged. Once changed is true, the || skips
    // all further checks, though the walk still visits every cell.
    if (Table().OnGetChanged)
        askObject = [&](TGridTable& owner, int column, int row, TCellObject* object) {
            changed = changed || owner.OnGetChanged(owner, column, row, object);
        };
    ForEachCell(0, [&](TGridTable& table, int) { changed = changed || table.Changed(); }, askObject);
    return changed;
}

void TTableColumn::Hide()
{
    ForEachCell(0, [](TGridTable& table, int) { table.Hide(); }, Table().OnHide);
}

void TTableColumn::ResetChanged()
{
    ForEachCell(0, [](TGridTable& table, int) { table.ResetChanged(); }, Table().OnResetChanged);
}

void TTableColumn::SetUnits(int units)
{
    TGridTable::TObjectEvent setObject;
    if (Table().OnSetUnits)
        setObject = [units](TGridTable& owner, int column, int row, TCellObject* object) {
            owner.OnSetUnits(owner, column, row, object, units);
        };
    ForEachCell(0, [units](TGridTable& table, int) { table.SetUnits(units); }, setObject);
}

int TTableColumn::GetMinWidth(const TTextMetrics& metrics) const
{
    // At least two inches wide on the editor's screen.
    return std::max(TColumn::GetMinWidth(metrics), metrics.PixelsPerInch() * 2);
}

std::string TTableColumn::ButtonCaption(int row) const
{
    TCellObject* object = GetObjValue(row);
    std::string caption;
    // An empty cell also goes to the event, with a null object. Without the event the caption is
    // empty, so row 0 shows just "1: ".
    if (auto* table = dynamic_cast<TGridTable*>(object))
        caption = table->Caption;
    else if (Table().OnGetButtonCaption)
        caption = Table().OnGetButtonCaption(Table(), Index(), row, object);
    return Format("%d: %s", row + 1, caption);
}

void TTableColumn::ButtonClick(int row)
{
    TCellObject* object = GetObjValue(row);
    if (auto* table = dynamic_cast<TGridTable*>(object)) {
        if (Table().IsModal())
            table->ShowModal();
        else
            table->Show();
    } else if (Table().OnButtonClick) {
        Table().OnButtonClick(Table(), Index(), row, object);
    }
}

void TTableColumn::Write(TColumnWriter& writer) const
{
    TColumn::Write(writer);
    writer.WriteString(kCurrentLayout);
    writer.WriteListBegin();
    for (int i = 0; i < Templates.Count(); ++i) {
        const TIntWrapper& reference = Templates.Item(i);
        TGridTable* source = Templates.Elements(i);
        // Each template is saved as an identifier. A reference by identifier saves its stored
        // value, any other saves the resolved table's identifier, and one that resolves to nothing
        // saves -1.
        writer.WriteInteger(reference.ByIdentifier ? reference.Value : source ? source->Identifier() : -1);
    }
    writer.WriteListEnd();
}

void TTableColumn::ReadDefinition(TColumnReader& reader)
{
    TColumn::ReadDefinition(reader);
    Templates.Resize(0);
    if (reader.ReadString() == kCurrentLayout) {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            Templates.AddByIdent(reader.ReadInteger());
        reader.ReadListEnd();
        return;
    }
    // Older layout: one base position or identifier series for all names.
    int base = reader.ReadInteger();
    TGridTable& owner = Table();
    auto* names = owner.ColCount() > 0 ? dynamic_cast<TEnumColumn*>(&owner.Columns(0)) : nullptr;
    // Without an enumeration first column, a single reference is built from base.
    if (!names) {
        Templates.Add(base);
        return;
    }
    // One reference per name. With three names and base 10, a hardwired button gives Add(10),
    // Add(11) and Add(12); otherwise the identifiers are 1, 2 and 3.
    for (int i = 0; i < names->GetEnumCount(); ++i) {
        if (owner.HardwiredButton)
            Templates.Add(base + i);
        else
            Templates.AddByIdent(i + 1);
    }
}
