#pragma once

#include "column.h"
#include "grid_table.h"
#include "grid_table_list.h"

#include <functional>

// Sub-tables: each row holds a copy of a template table, chosen by the row's value in the table's
// first (enumeration) column. Without a template the owning table's OnInitRow may supply another
// object; the table's other object events serve such objects.
class TTableColumn : public TColumn {
public:
    explicit TTableColumn(TGridTable& owner);

    // One reference per name of the table's first column.
    TGridTableList Templates;

    int Count() const override { return static_cast<int>(fCells.size()); }
    void InsertRows(int position, int count) override;
    void DeleteRow(int index) override;

    // The sub-table of the row; nullptr for an empty cell, EInvalidCast for another object.
    TGridTable* GetDataValue(int row) const override;
    TCellObject* GetObjValue(int row) const override { return fCells.at(static_cast<size_t>(row)).get(); }
    bool GetChanged() const override;
    void Hide() override;
    void ResetChanged() override;
    int GetMinWidth(const TTextMetrics& metrics) const override;
    void SetUnits(int units) override;
    bool HasControl() const override { return true; }

    void Write(TColumnWriter& writer) const override;
    void ReadDefinition(TColumnReader& reader) override;

    // Gives the row a fresh copy of the template of its key (or an object from OnInitRow, or
    // nothing).
    void UpdateDataValue(int row);
    // Caption of the row's button in the editor: "<row from 1>: <sub-table caption>".
    std::string ButtonCaption(int row) const;
    // What the row's button does: shows the sub-table (modally when the owning table's editor is
    // modal), or runs the owning table's OnButtonClick for another object.
    void ButtonClick(int row);

private:
    int Index() const;
    // From row `from` on: onTable for each sub-table, onObject (when set) for each other object.
    void ForEachCell(int from, const std::function<void(TGridTable&, int)>& onTable,
                     const TGridTable::TObjectEvent& onObject) const;
    void Renumber(int from);

    std::vector<std::unique_ptr<TCellObject>> fCells;
};
