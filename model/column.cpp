/*
 * Supplies the base behaviour of a table column: typed accessors that throw for kinds that do not
 * override them, heading width, and the streamed definition. Clone copies a column by writing its
 * definition and reading it back into a fresh column of the same registered kind.
 */
#include "column.h"

#include "column_classes.h"
#include "column_stream.h"
#include "exceptions.h"
#include "grid_table.h"
#include "table_editor.h"

#include <algorithm>

std::string TColumn::DisplayHeadings(int line) const
{
    return fHeading.at(static_cast<size_t>(line));
}

int TColumn::RowGroup() const
{
    return fTable->RowGroup();
}

void TColumn::WrongType()
{
    throw EInvalidCast();
}

TGridTable* TColumn::GetDataValue(int) const
{
    WrongType();
}

long double TColumn::GetFloatValue(int) const
{
    WrongType();
}

void TColumn::SetFloatValue(int, long double)
{
    WrongType();
}

int32_t TColumn::GetIntValue(int) const
{
    WrongType();
}

void TColumn::SetIntValue(int, int32_t)
{
    WrongType();
}

TCellObject* TColumn::GetObjValue(int) const
{
    WrongType();
}

std::string TColumn::GetStringValue(int) const
{
    return {};
}

void TColumn::SetStringValue(int, const std::string&) {}

int TColumn::GetMinWidth(const TTextMetrics& metrics) const
{
    int width = 0;
    for (int line = 0; line < DisplayHeadingCount(); ++line)
        width = std::max(width, metrics.TextWidth(DisplayHeadings(line) + "  "));
    return width;
}

void TColumn::SetUnits(int) {}

void TColumn::Write(TColumnWriter& writer) const
{
    // ReadDefinition reads these back in the same order: heading list, visible, same-group.
    writer.WriteListBegin();
    for (const std::string& line : fHeading)
        writer.WriteString(line);
    writer.WriteListEnd();
    writer.WriteBoolean(fVisible);
    writer.WriteBoolean(fSameGroup);
}

void TColumn::ReadDefinition(TColumnReader& reader)
{
    fHeading.clear();
    reader.ReadListBegin();
    while (!reader.EndOfList())
        fHeading.push_back(reader.ReadString());
    reader.ReadListEnd();
    fVisible = reader.ReadBoolean();
    fSameGroup = reader.ReadBoolean();
}

std::unique_ptr<TColumn> TColumn::Clone(TGridTable& newOwner) const
{
    TColumnWriter writer;
    Write(writer);
    // The new column's class is found through its registered code, so overrides of Write and
    // ReadDefinition carry kind-specific settings across.
    std::unique_ptr<TColumn> copy = ColumnClassByIndex(ColumnClassIndex(*this))(newOwner);
    TColumnReader reader(writer.Bytes());
    copy->ReadDefinition(reader);
    return copy;
}

void TColumn::CellChanged(int row) const
{
    fTable->CellChanged(*this, row);
}

std::pair<int, int> TColumn::StoreRange(int row) const
{
    if (row < 0 || row >= Count())
        throw EListError("Index out of bounds");
    if (!fSameGroup)
        return {row, row};
    int group = RowGroup();
    // e.g. group 4 and row 6 give first 4 and last min(8, Count) - 1, which is 7 unless the table
    // ends sooner.
    int first = row - row % group;
    return {first, std::min(first + group, Count()) - 1};
}
