/*
 * Keeps an integer per cell through TValueColumn, together with a list of names. Every change to
 * the names, whether one at a time or the whole list, goes through NamesChanged, which calls
 * OnNamesChange if it is set. Write and ReadDefinition stream the base column definition first and
 * then the names as a list, in the same order.
 */
#include "enum_column.h"

#include "checks.h"
#include "column_stream.h"
#include "expression.h"
#include "grid_table.h"
#include "table_editor.h"

#include <algorithm>

void TEnumColumn::SetNames(std::vector<std::string> names)
{
    fNames = std::move(names);
    NamesChanged();
}

void TEnumColumn::SetIntValue(int row, int32_t value)
{
    // Checking first means that storing the value a cell already holds does not reach Store.
    if (Value(row) != value)
        Store(row, value);
}

std::string TEnumColumn::GetStringValue(int row) const
{
    return std::to_string(Value(row));
}

void TEnumColumn::SetStringValue(int row, const std::string& text)
{
    long double value = EvaluateExpression(text, Table().Registry().DecimalSeparator);
    // A fractional result such as "7/2" (3.5) is refused before the cast to an integer.
    RaiseUnless<EAssignError>(IsIntegral(value), "Value must be an integer.");
    SetIntValue(row, static_cast<int32_t>(value));
}

int TEnumColumn::GetMinWidth(const TTextMetrics& metrics) const
{
    // The width is at least one and a half inches: at 96 pixels per inch that is 144 pixels.
    return std::max(TColumn::GetMinWidth(metrics), metrics.PixelsPerInch() * 3 / 2);
}

void TEnumColumn::Write(TColumnWriter& writer) const
{
    TColumn::Write(writer);
    writer.WriteListBegin();
    for (const std::string& name : fNames)
        writer.WriteString(name);
    writer.WriteListEnd();
}

void TEnumColumn::ReadDefinition(TColumnReader& reader)
{
    TColumn::ReadDefinition(reader);
    std::vector<std::string> names;
    reader.ReadListBegin();
    // Strings are read until the reader meets the list's closing marker.
    while (!reader.EndOfList())
        names.push_back(reader.ReadString());
    reader.ReadListEnd();
    // Setting the whole list at once calls OnNamesChange only once for the definition.
    SetNames(std::move(names));
}

void TEnumColumn::SetEnumStr(int index, const std::string& name)
{
    // at() raises std::out_of_range for a bad index, not the EListError that DelEnumStr raises.
    fNames.at(static_cast<size_t>(index)) = name;
    NamesChanged();
}

void TEnumColumn::AddEnumStr(const std::string& name)
{
    fNames.push_back(name);
    NamesChanged();
}

void TEnumColumn::DelEnumStr(int index)
{
    RaiseUnless<EListError>(index >= 0 && index < GetEnumCount(), "Index out of bounds");
    fNames.erase(fNames.begin() + index);
    NamesChanged();
}

void TEnumColumn::ClearEnumStr()
{
    fNames.clear();
    NamesChanged();
}

void TEnumColumn::NamesChanged()
{
    if (OnNamesChange)
        OnNamesChange(*this);
}
