#pragma once

#include "grid_snap.h"
#include "table_editor.h"

#include <QDialog>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

class QLabel;
class QPushButton;
class TGridTable;
class TGridTableRegistry;

// The grid of the table editor: before the current cell is left by a key or a click, it asks
// whether it may be left (the editor commits the cell then); Enter runs OnEnter.
class TTableGrid : public QTableWidget {
    Q_OBJECT

public:
    using QTableWidget::QTableWidget;
    std::function<bool()> MayLeaveCell;
    std::function<void()> OnEnter;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Cell entries of the grid: Enter ends the entry and runs OnEnter.
class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    std::function<void()> OnEnter;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Writes an open entry into its cell and closes it.
    void CommitOpenEditor();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    mutable QPointer<QWidget> fEditor;
};

// The generic editor window of a TGridTable: one grid column per visible table column under its
// heading lines, one grid row per table row numbered by row group, a list or a button over each
// cell of an enumeration or table column, the buttons "&Add Row", "&Insert Row" and "&Delete Row",
// the table's comments and help picture. A cell's entry is stored into the table (evaluated as an
// expression) when the cell, the grid or the window is left; an entry the column refuses shows its
// message and keeps the cell.
class TTableForm : public QDialog, public TTableEditor {
    Q_OBJECT

public:
    // The window of the table, which it attaches itself to; placed in the table's FormParent when
    // that holds a widget. It frees itself when closed.
    TTableForm(TGridTable& table, bool modal, QWidget* parent);
    ~TTableForm() override;

    TGridTable* Data() const { return fTable; }
    int HeadingRows() const { return fHeadingRows; }
    int RowsVisible() const { return fRowsVisible; }
    int ColumnsVisible() const { return fColumnsVisible; }
    TTableGrid* Grid() const { return fGrid; }
    QPushButton* BtnAdd() const { return fBtnAdd; }
    QPushButton* BtnIns() const { return fBtnIns; }
    QPushButton* BtnDel() const { return fBtnDel; }
    QLabel* Comments() const { return fComments; }
    QLabel* TopLeftCell() const { return fTopLeft; }

    // Stores the current cell's entry; false (after the message) when the column refuses it.
    bool CommitCell();

    // TTableEditor
    void MajorChange() override { Rebuild(); }
    void CellChange(int column, int row) override;
    void CaptionChange() override;
    bool IsModal() const override { return fModal; }
    int EditorWidth() const override { return width(); }
    int EditorHeight() const override { return height(); }
    void Raise() override;
    void CloseEditor() override { close(); }
    void FreeEditor() override;

public slots:
    void done(int result) override;

private slots:
    void BtnAddClick();
    void BtnInsClick();
    void BtnDelClick();

protected:
    void changeEvent(QEvent* event) override;
    // A window whose border was dragged snaps to whole rows and columns of the grid.
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();
    void RewriteCells();
    void ShowCell(int gridColumn, int row);
    void LayOut();
    // Shows that part of the grid: sizes the grid (and a window, the window) to it and scrolls to it.
    void ShowView(const TGridView& view);
    TGridView CurrentView() const;
    TGridMetrics Metrics() const;
    // Enter: one row down; below the last row to the first row of the next column.
    void MoveAfterEnter();
    // Before Insert and Delete: commits the cell, then the current row when it is a data row (the
    // table is marked changed); otherwise -1, after a message when it is not a data row.
    int BeginRowChange();
    // When all rows were shown, the rows shown grow by a row group (at most 10).
    void ShowNewRows();
    void FocusChanged(QWidget* old, QWidget* now);

    TGridTable* fTable;
    bool fModal;
    bool fCommitting = false;
    bool fSnapping = false;
    int fHeadingRows = 0;
    int fRowsVisible = 0;
    int fColumnsVisible = 0;
    TTableGrid* fGrid;
    TCellDelegate* fDelegate;
    QLabel* fTopLeft;
    QPushButton* fBtnAdd;
    QPushButton* fBtnIns;
    QPushButton* fBtnDel;
    QLabel* fComments;
    QLabel* fHelp;
};

// Tables of the registry open their editor in a TTableForm: inside the table's FormParent when
// that holds a QWidget*, else as a window over the editor of the owning table or over mainWindow.
// Cell texts use the user's decimal separator.
void InstallTableEditors(TGridTableRegistry& registry, QWidget* mainWindow);
