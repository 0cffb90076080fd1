/*
 * Qt tests of TTableForm, the editor window that a TGridTable shows. init builds the project
 * tables, fills them to their minimum rows and installs editors in the registry, so Show and
 * ShowModal create a form that table.Editor() returns. Tests open a cell entry, type, move on or
 * close, then read the value stored in the table, its Changed flag and any messages. Other tests
 * resize the form and check that it snaps to whole cells. cleanup destroys the tables and delivers
 * pending deferred deletes, so no form outlives its test.
 */
#include "exceptions.h"
#include "expression_messages.h"
#include "float_column.h"
#include "grid_table.h"
#include "message_box_closer.h"
#include "project_tables.h"
#include "soil_types.h"
#include "table_form.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The open entry of the grid (closed ones are hidden until they are deleted).
QLineEdit* OpenEntryOf(TTableForm& form)
{
    // Only the visible QLineEdit is the open entry; nullptr means no cell is being edited.
    for (QLineEdit* entry : form.Grid()->findChildren<QLineEdit*>())
        if (entry->isVisible())
            return entry;
    return nullptr;
}

// The entry of the cell, opened with its text selected.
QLineEdit* OpenEntry(TTableForm& form, int row, int column)
{
    // Making the cell current may already open its entry; if it does not, editItem opens it.
    // selectAll makes typed keys replace the old text.
    form.Grid()->setCurrentCell(row, column);
    QLineEdit* entry = OpenEntryOf(form);
    if (!entry) {
        form.Grid()->editItem(form.Grid()->item(row, column));
        entry = OpenEntryOf(form);
    }
    if (entry)
        entry->selectAll();
    return entry;
}

TTableForm* FormOf(const TGridTable& table)
{
    // dynamic_cast yields nullptr when the editor is not a TTableForm, which the tests check with
    // QVERIFY.
    return dynamic_cast<TTableForm*>(table.Editor());
}

QString ExpressionText(const std::string& message)
{
    // The message constants use '\r' for line breaks, while the text recorded from the box uses
    // '\n'.
    return QString::fromStdString(message).replace('\r', '\n');
}

} // namespace

class TestTableForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void depthListButtons();
    void entriesAreCommittedToTheTable();
    void anUnchangedEntryKeepsTheFullValue();
    void closingRefusesAnEntryThatCannotBeStored();
    void modalEditorCommitsWhenClosed();
    void layerTableShowsListsAndSubTableButtons();
    void longTablesShowTenRowsAtOnce();
    void draggedBorderSnapsToWholeRowsAndColumns();
    void depthEditorShowsTheRowsItsBorderIsDraggedTo();

private:
    std::unique_ptr<TProjectTables> fTables;
};

void TestTableForm::init()
{
    QLocale::setDefault(QLocale::c());
    fTables = std::make_unique<TProjectTables>();
    fTables->FillToMinRows();
    InstallTableEditors(fTables->Registry, nullptr);
}

void TestTableForm::cleanup()
{
    fTables.reset();
    // Forms deleted with deleteLater would otherwise survive into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTableForm::depthListButtons()
{
    TGridTable& depths = fTables->TblTZDepth;
    depths.Show();
    TTableForm* form = FormOf(depths);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowTitle(), QString("Generated t-z curves "));
    QCOMPARE(depths.FormWidth(), form->width());
    QVERIFY(depths.FormHeight() > form->Grid()->height());
    QCOMPARE(form->Grid()->horizontalHeaderItem(0)->text(), QString("Depth (ft)  "));
    QCOMPARE(form->HeadingRows(), 1);
    QVERIFY(form->BtnAdd()->isVisible() && form->BtnIns()->isVisible() && form->BtnDel()->isVisible());
    QVERIFY(form->BtnAdd()->isEnabled());
    // With the single row the table starts with, Del is disabled; adding a second row enables it.
    QVERIFY(!form->BtnDel()->isEnabled());

    QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
    QCOMPARE(depths.RowCount(), 2);
    QCOMPARE(form->Grid()->rowCount(), 2);
    QVERIFY(depths.Changed());
    QVERIFY(form->BtnDel()->isEnabled());

    form->Grid()->setCurrentCell(0, 0);
    QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
    QCOMPARE(depths.RowCount(), 1);

    // Twenty rows is where Add and Ins become disabled, and only 10 rows are visible at once.
    while (depths.RowCount() < 20)
        QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
    QVERIFY(!form->BtnAdd()->isEnabled());
    QVERIFY(!form->BtnIns()->isEnabled());
    QCOMPARE(form->RowsVisible(), 10);

    // With no current cell, Del shows a message and removes nothing.
    form->Grid()->setCurrentCell(-1, -1);
    TMessageBoxCloser closer;
    QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
    QCOMPARE(closer.Texts(), QStringList{"Grid.Row not in valid range"});
    QCOMPARE(depths.RowCount(), 20);
}

void TestTableForm::entriesAreCommittedToTheTable()
{
    TGridTable& depths = fTables->TblTZDepth;
    depths.SetRowCount(2);
    depths.Show();
    TTableForm* form = FormOf(depths);
    QVERIFY(QTest::qWaitForWindowActive(form));

    QLineEdit* entry = OpenEntry(*form, 0, 0);
    QVERIFY(entry);
    QTest::keyClicks(entry, "2*3");
    // Down commits the entry: "2*3" is stored as 6 and the cell shows "6". GetFloatValue takes the
    // column first, then the row.
    QTest::keyClick(entry, Qt::Key_Down);
    QCOMPARE(double(depths.GetFloatValue(0, 0)), 6.0);
    QCOMPARE(form->Grid()->item(0, 0)->text(), QString("6"));
    QCOMPARE(form->Grid()->currentRow(), 1);
    QVERIFY(depths.Changed());

    TMessageBoxCloser closer;
    entry = OpenEntry(*form, 1, 0);
    QTest::keyClicks(entry, "abc");
    // "abc" is refused with a message; the cell stays current, its stored value stays 0 and its
    // entry stays open with the typed text.
    QTest::keyClick(entry, Qt::Key_Up);
    QCOMPARE(closer.Texts(), QStringList{ExpressionText(ExpressionMessage::kInvalidCharacters)});
    QCOMPARE(form->Grid()->currentRow(), 1);  // the cell is kept
    QCOMPARE(double(depths.GetFloatValue(0, 1)), 0.0);
    entry = OpenEntryOf(*form);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QString("abc"));

    entry->selectAll();
    QTest::keyClicks(entry, "10/4");
    QTest::keyClick(entry, Qt::Key_Return);  // stores, then moves on: past the last row to the first
    QCOMPARE(double(depths.GetFloatValue(0, 1)), 2.5);
    QCOMPARE(form->Grid()->currentRow(), 0);

    entry = OpenEntry(*form, 0, 0);
    QTest::keyClicks(entry, "7.5");
    QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);  // leaving the grid stores the entry
    QCOMPARE(double(depths.GetFloatValue(0, 0)), 7.5);
    QCOMPARE(depths.RowCount(), 3);

    form->close();
    // QTRY because the table learns of the closed form through the event loop.
    QTRY_VERIFY(!depths.FormVisible());
}

void TestTableForm::anUnchangedEntryKeepsTheFullValue()
{
    TGridTable& depths = fTables->TblTZDepth;
    depths.SetRowCount(2);
    depths.SetFloatValue(0, 0, 1.0L / 3);
    depths.ResetChanged();
    depths.Show();
    TTableForm* form = FormOf(depths);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QLineEdit* entry = OpenEntry(*form, 0, 0);
    QVERIFY(entry);
    // The cell shows 1/3 with eight decimals, but leaving it unchanged stores nothing: the exact
    // value remains and Changed stays false.
    QCOMPARE(entry->text(), QString("0.33333333"));
    QTest::keyClick(entry, Qt::Key_Down);  // leaves the cell without a change: nothing is stored
    QCOMPARE(form->Grid()->currentRow(), 1);
    QVERIFY(depths.GetFloatValue(0, 0) == 1.0L / 3);
    QVERIFY(!depths.Changed());
    form->close();
    QTRY_VERIFY(!depths.FormVisible());
}

void TestTableForm::closingRefusesAnEntryThatCannotBeStored()
{
    TGridTable& depths = fTables->TblTZDepth;
    depths.Show();
    TTableForm* form = FormOf(depths);
    QVERIFY(QTest::qWaitForWindowActive(form));
    TMessageBoxCloser closer;
    QLineEdit* entry = OpenEntry(*form, 0, 0);
    QTest::keyClicks(entry, "(1");
    // "(1" cannot be evaluated, so close returns false, shows one message and keeps the form open.
    // After "12", closing commits it.
    QVERIFY(!form->close());
    QCOMPARE(closer.Texts().size(), 1);
    QVERIFY(depths.FormVisible());
    QVERIFY(form->isVisible());

    entry = OpenEntryOf(*form);
    QVERIFY(entry);
    entry->setText("12");
    QVERIFY(form->close());
    QCOMPARE(double(depths.GetFloatValue(0, 0)), 12.0);
    QTRY_VERIFY(!depths.FormVisible());
}

void TestTableForm::modalEditorCommitsWhenClosed()
{
    TGridTable& depths = fTables->TblTZDepth;
    bool wasModal = false;
    // ShowModal runs its own event loop, so this zero-delay timer fires inside it. It records
    // whether the form is modal, types into a cell and closes the form, which lets ShowModal
    // return.
    QTimer::singleShot(0, [&] {
        TTableForm* form = FormOf(depths);
        if (!form)
            return;
        wasModal = depths.IsModal() && form->isModal();
        OpenEntry(*form, 0, 0)->setText("40");
        form->close();
    });
    depths.ShowModal();
    QVERIFY(wasModal);
    QCOMPARE(double(depths.GetFloatValue(0, 0)), 40.0);
    QVERIFY(!depths.FormVisible());
}

void TestTableForm::layerTableShowsListsAndSubTableButtons()
{
    TGridTable& layers = fTables->D;
    layers.Show();
    TTableForm* form = FormOf(layers);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->TopLeftCell()->text(), QString("Layer"));
    QCOMPARE(form->HeadingRows(), 2);
    auto* list = qobject_cast<QComboBox*>(form->Grid()->cellWidget(0, LayerColumn::kSoilType));
    QVERIFY(list);
    // The soil-type column holds a nine-item list per row, and the data button's text is the row
    // number and the soil name.
    QCOMPARE(list->count(), 9);
    QCOMPARE(list->currentIndex(), 0);
    auto* button = qobject_cast<QPushButton*>(form->Grid()->cellWidget(0, LayerColumn::kLayerData));
    QVERIFY(button);
    QCOMPARE(button->text(), QString("1: Sand Layer Data"));

    list->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to stand for the user's
    // choice. The table then stores Clay and the button's text follows.
    emit list->activated(1);
    QCOMPARE(layers.GetIntValue(LayerColumn::kSoilType, 0), int(kClay));
    QCOMPARE(button->text(), QString("1: Clay Layer Data"));
    QVERIFY(layers.Changed());

    // A layer's parameters open in an editor of their own, without row buttons (two fixed rows).
    QTest::mouseClick(button, Qt::LeftButton);
    // Each row's data column holds a sub-table with its own editor.
    TGridTable* clay = layers.GetDataValue(LayerColumn::kLayerData, 0);
    TTableForm* sub = FormOf(*clay);
    QVERIFY(sub);
    QVERIFY(QTest::qWaitForWindowExposed(sub));
    QCOMPARE(sub->windowTitle(), QString("Clay Layer Data  1"));
    QVERIFY(!sub->BtnAdd()->isVisible());
    QCOMPARE(sub->Grid()->rowCount(), 2);
    QCOMPARE(sub->Grid()->horizontalHeaderItem(1)->text(), QString("Cohesion\n  (lbs/ft^2)  "));

    // Hiding the layer table's editor hides the sub-tables' editors too.
    layers.Hide();
    QTRY_VERIFY(!clay->FormVisible());
    QVERIFY(!layers.FormVisible());
}

void TestTableForm::longTablesShowTenRowsAtOnce()
{
    TGridTableRegistry registry;
    InstallTableEditors(registry, nullptr);
    // A table on its own registry with one float column and 25 rows: 10 rows are shown, with a
    // vertical bar, and the row headings count from 1.
    TGridTable table(registry);
    table.Caption = "Long";
    table.AddColumn<TFloatColumn>().SetHeading({"Value"});
    table.SetRowCount(25);
    table.Show();
    TTableForm* form = FormOf(table);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->RowsVisible(), 10);
    QTRY_VERIFY(form->Grid()->verticalScrollBar()->isVisible());
    QCOMPARE(form->Grid()->verticalHeaderItem(24)->text(), QString("25"));
    table.Hide();
}

namespace {

// Adds the widths (columns) or heights (rows) of count cells starting at first. Callers pass the
// scroll bar value as the first visible index.
int Sum(const TTableGrid& grid, bool columns, int first, int count)
{
    int sum = 0;
    for (int i = first; i < first + count; ++i)
        sum += columns ? grid.columnWidth(i) : grid.rowHeight(i);
    return sum;
}

// The grid shows whole columns and rows: its viewport is exactly as large as the cells it shows.
void VerifyWholeCells(TTableForm& form)
{
    const TTableGrid& grid = *form.Grid();
    QCOMPARE(grid.viewport()->width(),
             Sum(grid, true, grid.horizontalScrollBar()->value(), form.ColumnsVisible()));
    QCOMPARE(grid.viewport()->height(), Sum(grid, false, grid.verticalScrollBar()->value(), form.RowsVisible()));
}

void Drag(TTableForm& form, QSize size)
{
    form.resize(size);
    // Lets the resize event run, since that is where the form snaps.
    QCoreApplication::processEvents();
}

} // namespace

// The window can be resized; wherever its border is dragged, it snaps to whole rows and columns.
void TestTableForm::draggedBorderSnapsToWholeRowsAndColumns()
{
    TGridTableRegistry registry;
    InstallTableEditors(registry, nullptr);
    TGridTable table(registry);
    table.Caption = "Wide";
    for (const char* heading : {"One", "Two", "Three", "Four", "Five", "Six"})
        table.AddColumn<TFloatColumn>().SetHeading({heading});
    table.SetRowCount(25);
    table.Show();
    TTableForm* form = FormOf(table);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Different minimum and maximum sizes mean the window can be resized.
    QVERIFY(form->minimumSize() != form->maximumSize());
    QCOMPARE(form->ColumnsVisible(), 6);
    QCOMPARE(form->RowsVisible(), 10);
    VerifyWholeCells(*form);
    const QSize full = form->size();
    const int column = form->Grid()->columnWidth(0);
    const int row = form->Grid()->rowHeight(0);

    // Shrinking by 1.5 columns and 2.5 rows must snap down to whole cells. The width may lose less
    // than one more column; the height may lose up to two rows, since the horizontal bar that
    // appears takes room.
    const QSize smaller(full.width() - column * 3 / 2, full.height() - row * 5 / 2);
    Drag(*form, smaller);
    QVERIFY(form->ColumnsVisible() < 6 && form->RowsVisible() < 10);
    QVERIFY(form->width() <= smaller.width() && form->width() > smaller.width() - column);
    QVERIFY(form->height() <= smaller.height() && form->height() > smaller.height() - 2 * row);
    VerifyWholeCells(*form);
    QVERIFY(form->Grid()->horizontalScrollBar()->isVisible());

    // Widening by half a column adds nothing, since all 6 columns are already shown, so the width
    // returns to full. 3.5 more rows give 13 rows and exactly 3 rows of extra height.
    Drag(*form, full + QSize(column / 2, 3 * row + row / 2));
    QCOMPARE(form->ColumnsVisible(), 6);
    QCOMPARE(form->RowsVisible(), 13);
    QCOMPARE(form->size(), full + QSize(0, 3 * row));
    VerifyWholeCells(*form);
    QVERIFY(!form->Grid()->horizontalScrollBar()->isVisible());
    table.Hide();
}

// The editor of the t-z curve depths ("Edit Depths"): twenty depths, ten shown, three more rows dragged open.
void TestTableForm::depthEditorShowsTheRowsItsBorderIsDraggedTo()
{
    TGridTable& depths = fTables->TblTZDepth;
    depths.SetRowCount(20);
    depths.Show();
    TTableForm* form = FormOf(depths);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->RowsVisible(), 10);
    const QSize shown = form->size();
    const int row = form->Grid()->rowHeight(0);
    // The third of a row beyond three is dropped, so exactly three rows are added.
    Drag(*form, shown + QSize(0, 3 * row + row / 3));
    QCOMPARE(form->RowsVisible(), 13);
    QCOMPARE(form->size(), shown + QSize(0, 3 * row));
    VerifyWholeCells(*form);
    depths.Hide();
}

QTEST_MAIN(TestTableForm)
#include "table_form_test.moc"
