#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TColumnReader;
class TColumnWriter;
class TGridTable;
class TTextMetrics;

// An object held in a cell of a table column: normally a sub-table.
class TCellObject {
public:
    virtual ~TCellObject() = default;
};

// One column of a TGridTable: one value per row, typed access, and its streamed definition.
// Typed access of a kind the column does not hold raises EInvalidCast "Data of wrong type".
class TColumn {
public:
    explicit TColumn(TGridTable& owner) : fTable(&owner) {}
    virtual ~TColumn() = default;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    TGridTable& Table() const { return *fTable; }
    virtual int Count() const = 0;

    // Rows
    virtual void InsertRows(int position, int count) = 0;
    virtual void DeleteRow(int index) = 0;

    // Headings, top to bottom, as defined and as shown (float columns add their units).
    const std::vector<std::string>& Heading() const { return fHeading; }
    void SetHeading(std::vector<std::string> lines) { fHeading = std::move(lines); }
    virtual int DisplayHeadingCount() const { return static_cast<int>(fHeading.size()); }
    virtual std::string DisplayHeadings(int line) const;

    bool Visible() const { return fVisible; }
    void SetVisible(bool visible) { fVisible = visible; }
    // A store into one row stores into every row of its row group.
    bool SameGroup() const { return fSameGroup; }
    void SetSameGroup(bool sameGroup) { fSameGroup = sameGroup; }
    // The owning table's row group.
    int RowGroup() const;

    // Typed access by row.
    virtual TGridTable* GetDataValue(int row) const;
    virtual long double GetFloatValue(int row) const;
    virtual void SetFloatValue(int row, long double value);
    virtual int32_t GetIntValue(int row) const;
    virtual void SetIntValue(int row, int32_t value);
    virtual TCellObject* GetObjValue(int row) const;
    // The cell as text; empty for kinds without a text.
    virtual std::string GetStringValue(int row) const;
    // Stores an entry; numeric kinds evaluate it as an expression (EAssignError when they cannot).
    virtual void SetStringValue(int row, const std::string& text);

    virtual bool GetChanged() const { return false; }
    virtual void Hide() {}
    virtual void ResetChanged() {}
    // Width of the widest heading line followed by two blanks; each kind has its own minimum.
    virtual int GetMinWidth(const TTextMetrics& metrics) const;
    // Converts the values from the table's units to `units`.
    virtual void SetUnits(int units);
    // The editor lays a control over each cell of the column (a list or a button).
    virtual bool HasControl() const { return false; }

    // The definition: headings, flags and the kind's own settings.
    virtual void Write(TColumnWriter& writer) const;
    virtual void ReadDefinition(TColumnReader& reader);
    // A new column of the same kind and definition for another table (no cell values).
    std::unique_ptr<TColumn> Clone(TGridTable& newOwner) const;

    // Names of an enumeration column; no names and no effect for other kinds.
    virtual int GetEnumCount() const { return 0; }
    virtual std::string GetEnumStr(int) const { return {}; }
    virtual void SetEnumStr(int, const std::string&) {}
    virtual void AddEnumStr(const std::string&) {}
    virtual void DelEnumStr(int) {}
    virtual void ClearEnumStr() {}

protected:
    // Notifies the table that the cell of the row now holds a new value.
    void CellChanged(int row) const;
    // The rows of the row group that holds row, or just row when SameGroup is off.
    std::pair<int, int> StoreRange(int row) const;
    [[noreturn]] static void WrongType();

private:
    TGridTable* fTable;
    std::vector<std::string> fHeading;
    bool fVisible = true;
    bool fSameGroup = false;
};

// Handle of one cell: its column and row.
class TData {
public:
    TData(TColumn& column, int row) : fColumn(&column), fRow(row) {}
    TColumn& BaseCol() const { return *fColumn; }
    int Row() const { return fRow; }

    int32_t Int() const { return fColumn->GetIntValue(fRow); }
    void SetInt(int32_t value) const { fColumn->SetIntValue(fRow, value); }
    long double Float() const { return fColumn->GetFloatValue(fRow); }
    void SetFloat(long double value) const { fColumn->SetFloatValue(fRow, value); }
    std::string Value() const { return fColumn->GetStringValue(fRow); }
    void SetValue(const std::string& text) const { fColumn->SetStringValue(fRow, text); }
    TGridTable* Data() const { return fColumn->GetDataValue(fRow); }

private:
    TColumn* fColumn;
    int fRow;
};

// A column whose cells hold one value of type T each.
template <class T>
class TValueColumn : public TColumn {
public:
    using TColumn::TColumn;
    int Count() const override { return static_cast<int>(fValues.size()); }
    void InsertRows(int position, int count) override
    {
        T value = NewValue(position, count);
        fValues.insert(fValues.begin() + position, static_cast<size_t>(count), value);
    }
    void DeleteRow(int index) override { fValues.erase(fValues.begin() + index); }

protected:
    // Value of the count rows about to be inserted at position.
    virtual T NewValue(int position, int count) const = 0;
    const T& Value(int row) const { return fValues.at(static_cast<size_t>(row)); }
    // Stores into the row (and its group when SameGroup) and notifies each cell.
    void Store(int row, const T& value)
    {
        auto [first, last] = StoreRange(row);
        for (int r = first; r <= last; ++r) {
            fValues.at(static_cast<size_t>(r)) = value;
            CellChanged(r);
        }
    }
    std::vector<T>& Values() { return fValues; }

private:
    std::vector<T> fValues;
};
