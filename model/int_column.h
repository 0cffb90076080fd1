#pragma once

#include "column.h"

#include <limits>

// Whole numbers with a default and a range; the range is checked only for entries typed while the
// table's editor is shown.
class TIntColumn : public TValueColumn<int32_t> {
public:
    using TValueColumn::TValueColumn;

    int32_t Default = 0;
    int32_t Minimum = std::numeric_limits<int32_t>::min();
    int32_t Maximum = std::numeric_limits<int32_t>::max();

    int32_t GetIntValue(int row) const override { return Value(row); }
    // Stores without range checks.
    void SetIntValue(int row, int32_t value) override { Store(row, value); }
    std::string GetStringValue(int row) const override;
    // Evaluates the entry and stores it rounded; with the editor shown it must be whole ("Entry must
    // be an integer.") and within the range ("Entry must be between %d and %d.").
    void SetStringValue(int row, const std::string& text) override;
    int GetMinWidth(const TTextMetrics& metrics) const override;

    void Write(TColumnWriter& writer) const override;
    void ReadDefinition(TColumnReader& reader) override;

protected:
    int32_t NewValue(int, int) const override { return Default; }
};
