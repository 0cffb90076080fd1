#pragma once

#include "column.h"

#include <functional>

// Choices from a list of names; a cell holds the value 1, 2, ... of its name (not checked against
// the number of names). A new row holds 1.
class TEnumColumn : public TValueColumn<int32_t> {
public:
    using TValueColumn::TValueColumn;

    const std::vector<std::string>& Names() const { return fNames; }
    void SetNames(std::vector<std::string> names);
    std::function<void(TEnumColumn&)> OnNamesChange;

    int32_t GetIntValue(int row) const override { return Value(row); }
    // Storing the value the cell already holds does nothing.
    void SetIntValue(int row, int32_t value) override;
    // The value as a decimal number, not its name.
    std::string GetStringValue(int row) const override;
    // Evaluates the entry; it must be a whole number ("Value must be an integer.").
    void SetStringValue(int row, const std::string& text) override;
    int GetMinWidth(const TTextMetrics& metrics) const override;
    bool HasControl() const override { return true; }

    void Write(TColumnWriter& writer) const override;
    void ReadDefinition(TColumnReader& reader) override;

    int GetEnumCount() const override { return static_cast<int>(fNames.size()); }
    std::string GetEnumStr(int index) const override { return fNames.at(static_cast<size_t>(index)); }
    void SetEnumStr(int index, const std::string& name) override;
    void AddEnumStr(const std::string& name) override;
    void DelEnumStr(int index) override;
    void ClearEnumStr() override;

protected:
    int32_t NewValue(int, int) const override { return 1; }

private:
    void NamesChanged();

    std::vector<std::string> fNames;
};
