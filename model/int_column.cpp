/*
 * Stores 32-bit integer cells entered as expressions. Each column has a default, a minimum and a
 * maximum, and these are written to the column stream.
 */
#include "int_column.h"

#include "column_stream.h"
#include "exceptions.h"
#include "expression.h"
#include "expression_messages.h"
#include "grid_table.h"
#include "integer_conversion.h"
#include "table_editor.h"
#include "text_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// An entry this close to a whole number, on either side, counts as that number.
constexpr long double kWholeTolerance = 1E-10L;

} // namespace

std::string TIntColumn::GetStringValue(int row) const
{
    return std::to_string(Value(row));
}

void TIntColumn::SetStringValue(int row, const std::string& text)
{
    long double value = EvaluateExpression(text, Table().Registry().DecimalSeparator);
    // The whole-number and range checks run only while the editor is open. Otherwise any value
    // that rounds into int32 range is stored. Example: 3.00000000001 passes as 3, while 2.5 is
    // refused.
    if (Table().FormVisible()) {
        long double whole = std::round(value);
        if (std::fabs(value - whole) > kWholeTolerance)
            throw EAssignError("Entry must be an integer.");
        if (!(whole >= Minimum && whole <= Maximum))
            throw EAssignError(Format("Entry must be between %d and %d.", Minimum, Maximum));
    }
    // A value outside the int32 range is refused with the out-of-range message.
    std::optional<int32_t> rounded = RoundToInt32(value);
    if (!rounded)
        throw EAssignError(ExpressionMessage::kOutOfIntegerRange);
    Store(row, *rounded);
}

int TIntColumn::GetMinWidth(const TTextMetrics& metrics) const
{
    return std::max(TColumn::GetMinWidth(metrics), metrics.PixelsPerInch() / 2);
}

void TIntColumn::Write(TColumnWriter& writer) const
{
    TColumn::Write(writer);
    // Written in the same order that ReadDefinition reads them: default, minimum, maximum.
    writer.WriteInteger(Default);
    writer.WriteInteger(Minimum);
    writer.WriteInteger(Maximum);
}

void TIntColumn::ReadDefinition(TColumnReader& reader)
{
    TColumn::ReadDefinition(reader);
    Default = reader.ReadInteger();
    Minimum = reader.ReadInteger();
    Maximum = reader.ReadInteger();
}
