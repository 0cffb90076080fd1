#pragma once

#include "column.h"
#include "grid_table_registry.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TColumnReader;
class TColumnWriter;
class TTableEditor;

// A table of typed columns: one cell per row in every column, rows added and removed in groups, a
// unit system that converts float cells, change tracking and an optional editor window.
class TGridTable : public TCellObject {
public:
    // A top-level table of the registry, in English units.
    explicit TGridTable(TGridTableRegistry& registry);
    // A table owned by another table: same registry, the owner's units.
    explicit TGridTable(TGridTable& owner);
    // A table with Source's caption, texts, picture, row limits and column definitions, holding
    // MinRows fresh rows of default values, with the row number id.
    static std::unique_ptr<TGridTable> CreateCopy(TGridTable& owner, const TGridTable& source, int id);
    ~TGridTable() override;
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    TGridTableRegistry& Registry() const { return *fRegistry; }
    // The table that owns this one, nullptr for a top-level table.
    TGridTable* OwnerTable() const { return fOwnerTable; }

    // Texts of the table and its editor.
    std::string Caption;
    std::string Comments;
    std::string TopLeft;
    // Encoded image shown in the editor (empty: none).
    const std::string& HelpPicture() const { return fHelpPicture; }
    void SetHelpPicture(std::string picture);
    // How an older column stream maps templates.
    bool HardwiredButton = false;
    // The widget the editor is placed in instead of a window of its own (set by the GUI).
    std::any FormParent;

    int Identifier() const { return fIdentifier; }
    // A negative value is ignored; a table that already has the value takes this table's current one.
    void SetIdentifier(int identifier);
    // Row number of this table in its owning table's column (from 1), 0 for a top-level table.
    int ID() const { return fID; }
    void SetID(int id);
    // Caption + " " + the identity text: the owning table's identity followed by " " and ID.
    std::string IdentityText() const;
    std::string EditorCaption() const { return Caption + " " + IdentityText(); }

    int MinRows() const { return fMinRows; }
    // A value of 0 or less raises "Value must be greater than 0".
    void SetMinRows(int minRows);
    // Largest row count the editor offers (0: no limit); the data operations do not enforce it.
    int MaxRows = 0;
    int RowGroup() const { return fRowGroup; }
    void SetRowGroup(int rowGroup) { fRowGroup = rowGroup < 1 ? 1 : rowGroup; }

    // Columns
    int ColCount() const { return static_cast<int>(fColumns.size()); }
    TColumn& Columns(int index) const { return *fColumns.at(static_cast<size_t>(index)); }
    int IndexOf(const TColumn& column) const;
    template <class C>
    C& AddColumn() { return InsertColumn<C>(ColCount()); }
    template <class C>
    C& InsertColumn(int index)
    {
        auto column = std::make_unique<C>(*this);
        C& placed = *column;
        PlaceColumn(index, std::move(column), false);
        return placed;
    }
    // A column of another kind in place of column index, with its headings and flags.
    template <class C>
    C& ReplaceColumn(int index)
    {
        auto column = std::make_unique<C>(*this);
        C& placed = *column;
        PlaceColumn(index, std::move(column), true);
        return placed;
    }
    void DeleteColumn(int index);

    // Rows
    int RowCount() const { return fRowCount; }
    // A negative count gives 0; rows are added at and removed from the end.
    void SetRowCount(int count);
    void AddRowGroup();
    // Inserts RowGroup rows at the start of the group that holds row.
    void InsertRowGroup(int row);
    // Deletes the group that holds row.
    void DeleteRowGroup(int row);
    bool CellExists(int column, int row) const;

    // Cells
    TData Data(int column, int row) const { return TData(Columns(column), row); }
    long double GetFloatValue(int column, int row) const { return Columns(column).GetFloatValue(row); }
    void SetFloatValue(int column, int row, long double value) { Columns(column).SetFloatValue(row, value); }
    int32_t GetIntValue(int column, int row) const { return Columns(column).GetIntValue(row); }
    void SetIntValue(int column, int row, int32_t value) { Columns(column).SetIntValue(row, value); }
    TGridTable* GetDataValue(int column, int row) const { return Columns(column).GetDataValue(row); }
    std::string GetStringValue(int column, int row) const { return Columns(column).GetStringValue(row); }
    void SetStringValue(int column, int row, const std::string& text) { Columns(column).SetStringValue(row, text); }

    // Unit system of the float cells: 1 English, 2 SI, 3 symbolic. A change converts every cell.
    int Units() const { return fUnits; }
    void SetUnits(int units);

    // Unsaved edits: the table's own flag or any column's (sub-tables included). Writing false
    // clears them all.
    bool Changed() const;
    void SetChanged(bool changed);
    void ResetChanged();

    // Column definitions in the streamed "Col" layout.
    void WriteColumns(TColumnWriter& writer) const;
    // Appends the columns of the stream.
    void ReadColumns(TColumnReader& reader);

    // Editor window
    void Show();
    // The same, as a modal window unless placed in FormParent.
    void ShowModal();
    // Frees the editor and hides the sub-tables' editors.
    void Hide();
    // Rebuilds an open editor (Hide, then Show).
    void Update();
    // Closes an open editor by its normal close handling.
    void Updater();
    bool IsModal() const;
    bool FormVisible() const { return fEditor != nullptr; }
    // Size of the editor window, 0 when there is none.
    int FormWidth() const;
    int FormHeight() const;
    TTableEditor* Editor() const { return fEditor; }
    void AttachEditor(TTableEditor* editor) { fEditor = editor; }
    void DetachEditor() { fEditor = nullptr; }
    // The largest number of heading lines among visible columns.
    int HeadingRows() const;
    int VisibleColumnCount() const;
    // The n-th visible column; EListError "Index out of bounds" when there is none.
    TColumn& VisibleColumn(int n) const;
    // Position of the column among the visible ones, -1 when hidden.
    int VisiblePosition(const TColumn& column) const;

    // Events for cells of table columns that hold objects other than tables.
    using TObjectEvent = std::function<void(TGridTable& table, int column, int row, TCellObject* object)>;
    std::function<void(TGridTable& table)> OnResize;
    TObjectEvent OnButtonClick;
    std::function<std::string(TGridTable& table, int column, int row, TCellObject* object)> OnGetButtonCaption;
    std::function<bool(TGridTable& table, int column, int row, TCellObject* object)> OnGetChanged;
    TObjectEvent OnHide;
    std::function<std::unique_ptr<TCellObject>(TGridTable& table, int column, int row, int key)> OnInitRow;
    TObjectEvent OnResetChanged;
    TObjectEvent OnSetRow;
    std::function<void(TGridTable& table, int column, int row, TCellObject* object, int units)> OnSetUnits;

    // Raised by a column that stored a value into a cell.
    void CellChanged(const TColumn& column, int row);

private:
    void ShowEditor(bool modal);
    void PlaceColumn(int index, std::unique_ptr<TColumn> column, bool replace);
    // Every table column gets one template reference per name of the first column.
    void SynchronizeTemplates();
    void MajorChange();

    TGridTableRegistry* fRegistry;
    TGridTable* fOwnerTable = nullptr;
    std::vector<std::unique_ptr<TColumn>> fColumns;
    std::string fHelpPicture;
    int fIdentifier = 0;
    int fID = 0;
    int fMinRows = 1;
    int fRowGroup = 1;
    int fRowCount = 0;
    int fUnits = 1;
    bool fChanged = false;
    TTableEditor* fEditor = nullptr;
};
