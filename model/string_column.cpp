/*
 * Sizes and streams text columns. MinWidth is in inches and is turned into pixels, and Default and
 * MinWidth follow the base column's fields in the stream.
 */
#include "string_column.h"

#include "column_stream.h"
#include "table_editor.h"

#include <algorithm>
#include <cmath>

int TStringColumn::GetMinWidth(const TTextMetrics& metrics) const
{
    return std::max(TColumn::GetMinWidth(metrics), static_cast<int>(std::lround(metrics.PixelsPerInch() * MinWidth)));
}

void TStringColumn::Write(TColumnWriter& writer) const
{
    TColumn::Write(writer);
    writer.WriteString(Default);
    writer.WriteFloat(MinWidth);
}

// Must read in the order that Write writes: the base fields, then Default, then MinWidth.
void TStringColumn::ReadDefinition(TColumnReader& reader)
{
    TColumn::ReadDefinition(reader);
    Default = reader.ReadString();
    MinWidth = reader.ReadFloat();
}
