/*
 * Declares a column of text cells whose values are stored and shown as typed; new rows start with
 * Default, and the editor keeps the column at least MinWidth inches wide.
 */
#pragma once

#include "column.h"

// Text cells.
class TStringColumn : public TValueColumn<std::string> {
public:
    using TValueColumn::TValueColumn;

    std::string Default;
    // Least width in the editor, inches.
    long double MinWidth = 1.0L;

    std::string GetStringValue(int row) const override { return Value(row); }
    void SetStringValue(int row, const std::string& text) override { Store(row, text); }
    int GetMinWidth(const TTextMetrics& metrics) const override;

    void Write(TColumnWriter& writer) const override;
    void ReadDefinition(TColumnReader& reader) override;

protected:
    // Each new row starts with Default; both arguments are ignored.
    std::string NewValue(int, int) const override { return Default; }
};
