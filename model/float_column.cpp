/*
 * Stores extended-precision reals and keeps a top-depth column linked with the float column right
 * after it, so that each row's top depth equals the bottom depth of the row above. BottomColumn
 * and TopColumn find the partner column by its position in the table. NewValue, DeleteRow and
 * SetFloatValue use them to copy values across the link. Cell texts are evaluated as expressions
 * and checked against what the file can hold before they are stored. The stream carries a layout
 * marker so that the older layout, which holds only a units string, can still be read.
 */
#include "float_column.h"

#include "column_stream.h"
#include "exceptions.h"
#include "expression.h"
#include "grid_table.h"
#include "number_text.h"
#include "table_editor.h"
#include "text_helpers.h"
#include "units.h"

#include <algorithm>

namespace {

// Written right after TopDepth. A reader that finds any other string there takes that string as
// the units string of the older layout.
const char* const kCurrentLayout = "FLOATCOLUMN2";

} // namespace

TFloatColumn& TFloatColumn::BottomColumn() const
{
    // The partner must sit at the very next index and be a float column; otherwise the link cannot
    // be kept and an error is raised.
    int next = Table().IndexOf(*this) + 1;
    auto* bottom = next < Table().ColCount() ? dynamic_cast<TFloatColumn*>(&Table().Columns(next)) : nullptr;
    if (!bottom)
        throw EAppError("If column if a topdepth then the next column must be a float column");
    return *bottom;
}

TFloatColumn* TFloatColumn::TopColumn() const
{
    int previous = Table().IndexOf(*this) - 1;
    auto* top = previous >= 0 ? dynamic_cast<TFloatColumn*>(&Table().Columns(previous)) : nullptr;
    // Only a previous column that has TopDepth set counts as the partner. A plain float column
    // before this one gives nullptr.
    return top && top->TopDepth ? top : nullptr;
}

long double TFloatColumn::NewValue(int position, int count) const
{
    // Example: inserting at position 3 into a top-depth column takes the bottom depth of row 2, so
    // the new row starts where the row above ends.
    if (TopDepth) {
        TFloatColumn& bottom = BottomColumn();
        if (position > 0 && position - 1 < bottom.Count())
            return bottom.Value(position - 1);
    } else if (TFloatColumn* top = TopColumn()) {
        // The top-depth column already holds the new rows.
        if (position + count < top->Count())
            return top->Value(position + count);
    }
    // Reached when there is no partner value, for example at position 0 or past the end of the
    // partner's rows.
    return Default;
}

void TFloatColumn::DeleteRow(int index)
{
    TValueColumn::DeleteRow(index);
    // After the base removal, row index holds the row that followed the deleted one. Its top depth
    // is reset from the bottom depth of the row now above it.
    if (TopDepth && index > 0 && index < Count()) {
        TFloatColumn& bottom = BottomColumn();
        if (index - 1 < bottom.Count())
            Values()[static_cast<size_t>(index)] = bottom.Value(index - 1);
    }
}

std::string TFloatColumn::DisplayHeadings(int line) const
{
    std::string text = TColumn::DisplayHeadings(line);
    if (UnitsString.empty() || line != DisplayHeadingCount() - 1)
        return text;
    return Format("%s (%s)  ", text, UnitsDisplayText(UnitsString, Table().Units()));
}

void TFloatColumn::StoreLinked(int row, long double value)
{
    // at() throws on a row out of range. No link is followed here, which keeps SetFloatValue from
    // bouncing between the two partners.
    Values().at(static_cast<size_t>(row)) = value;
    CellChanged(row);
}

void TFloatColumn::SetFloatValue(int row, long double value)
{
    // StoreRange gives the rows one entry reaches. A top depth stored in row r also becomes the
    // bottom depth of row r-1, and a bottom depth in row r becomes the top depth of row r+1.
    auto [first, last] = StoreRange(row);
    for (int r = first; r <= last; ++r) {
        StoreLinked(r, value);
        if (TopDepth && r > 0)
            BottomColumn().StoreLinked(r - 1, value);
        if (TFloatColumn* top = TopColumn(); top && r + 1 < top->Count())
            top->StoreLinked(r + 1, value);
    }
}

std::string TFloatColumn::GetStringValue(int row) const
{
    return FormatGeneral(Value(row), kFileDigits, Table().Registry().DecimalSeparator);
}

void TFloatColumn::SetStringValue(int row, const std::string& text)
{
    const char separator = Table().Registry().DecimalSeparator;
    // Evaluation throws on a bad expression. A value the file format cannot hold is refused before
    // anything is stored.
    const long double value = EvaluateExpression(text, separator);
    if (const std::string refusal = FileRealRefusal(value, separator); !refusal.empty())
        throw EAssignError(refusal);
    SetFloatValue(row, value);
}

int TFloatColumn::GetMinWidth(const TTextMetrics& metrics) const
{
    // At least half an inch wide, even when the heading needs less.
    return std::max(TColumn::GetMinWidth(metrics), metrics.PixelsPerInch() / 2);
}

void TFloatColumn::SetUnits(int units)
{
    // One factor converts from the table's current system to the new one. StoreLinked is used
    // because the partner column converts its own rows when the table calls it.
    long double factor = UnitConversionFactor(Table().Units(), units, UnitsString);
    for (int row = 0; row < Count(); ++row)
        StoreLinked(row, Value(row) * factor);
}

void TFloatColumn::Write(TColumnWriter& writer) const
{
    TColumn::Write(writer);
    writer.WriteBoolean(TopDepth);
    writer.WriteString(kCurrentLayout);
    writer.WriteString(UnitsString);
    writer.WriteFloat(Default);
}

void TFloatColumn::ReadDefinition(TColumnReader& reader)
{
    TColumn::ReadDefinition(reader);
    TopDepth = reader.ReadBoolean();
    std::string marker = reader.ReadString();
    // Without the marker, the string just read is the units string itself and the default is 0.
    if (marker == kCurrentLayout) {
        UnitsString = reader.ReadString();
        Default = reader.ReadFloat();
    } else {
        UnitsString = marker;
        Default = 0;
    }
}
