#pragma once

#include "column.h"

// Extended reals with a units string, converted when the table's units change. A column with
// TopDepth holds the top depths of rows whose bottom depths are in the next column: the two are
// kept linked (a row's top depth is the bottom depth of the row above).
class TFloatColumn : public TValueColumn<long double> {
public:
    using TValueColumn::TValueColumn;

    long double Default = 0;
    bool TopDepth = false;
    std::string UnitsString;

    void DeleteRow(int index) override;
    // The last line is followed by the units in the table's system when there is a units string.
    std::string DisplayHeadings(int line) const override;
    long double GetFloatValue(int row) const override { return Value(row); }
    void SetFloatValue(int row, long double value) override;
    // General format with 8 significant digits and the user's decimal separator.
    std::string GetStringValue(int row) const override;
    // Evaluates the text; a value the project file cannot hold is refused (EAssignError) and not stored.
    void SetStringValue(int row, const std::string& text) override;
    int GetMinWidth(const TTextMetrics& metrics) const override;
    void SetUnits(int units) override;

    void Write(TColumnWriter& writer) const override;
    void ReadDefinition(TColumnReader& reader) override;

protected:
    long double NewValue(int position, int count) const override;

private:
    // The float column after this top-depth column; raises when there is none.
    TFloatColumn& BottomColumn() const;
    // The top-depth column before this one, nullptr when this column holds no bottom depths.
    TFloatColumn* TopColumn() const;
    // Stores into one row without following the links, and notifies the cell.
    void StoreLinked(int row, long double value);
};
