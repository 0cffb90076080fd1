/*
 * Tests of TGridTable, a table of typed columns whose cells may hold sub-tables, together with the
 * registry that gives out identifiers and an editor interface. Tables are built against a
 * TGridTableRegistry, and TGridTableList refers to them by pointer, by identifier or by registry
 * position. A table-column cell holds a fresh copy of the template chosen by the integer key in
 * column 0 of the same row. That copy is numbered by its row and follows its owner in units,
 * change flag and renumbering. Editors are attached directly or created through the registry's
 * CreateEditor callback, and they are told about cell and structural changes.
 */
#include <gtest/gtest.h>

#include "enum_column.h"
#include "exceptions.h"
#include "float_column.h"
#include "grid_table.h"
#include "grid_table_list.h"
#include "int_column.h"
#include "recording_editor.h"
#include "string_column.h"
#include "table_column.h"

namespace {

// A keyed table: an enumeration of two names, a sub-table column with the templates A and B,
// and a float column in feet.
struct TKeyedTables {
    // Declared first, so it is built before the tables that use it and destroyed after them, since
    // members are destroyed in reverse order.
    TGridTableRegistry registry;
    TGridTable templateA{registry};
    TGridTable templateB{registry};
    TGridTable table{registry};

    // Template A has two rows and a float default of 5; template B has the default single row and
    // an int default of 7; the keyed tests read these values back from fresh copies.
    TKeyedTables()
    {
        templateA.Caption = "A";
        templateA.SetMinRows(2);
        templateA.AddColumn<TFloatColumn>().Default = 5;
        templateB.Caption = "B";
        templateB.AddColumn<TIntColumn>().Default = 7;
        table.AddColumn<TEnumColumn>().SetNames({"a", "b"});
        auto& sub = table.AddColumn<TTableColumn>();
        // Element 0 serves key 1 and element 1 serves key 2, as
        // ChangingTheKeyReplacesTheSubTableWithAFreshCopy shows.
        sub.Templates.SetElements(0, &templateA);
        sub.Templates.SetElements(1, &templateB);
        table.AddColumn<TFloatColumn>().UnitsString = "L2";
    }
};

} // namespace

TEST(GridTable, RowCountIsNotLimitedByMaxRowsAndNeverNegative)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.AddColumn<TFloatColumn>();
    table.MaxRows = 20;
    // SetRowCount does not enforce MaxRows: 25 rows are made, and every column is resized with the
    // table.
    table.SetRowCount(25);
    EXPECT_EQ(table.RowCount(), 25);
    EXPECT_EQ(table.Columns(0).Count(), 25);
    // A negative count is treated as zero.
    table.SetRowCount(-3);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.Columns(0).Count(), 0);
}

TEST(GridTable, RowGroupsAreAddedInsertedAndDeletedTogether)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    auto& values = table.AddColumn<TIntColumn>();
    // With a group size of 2, each AddRowGroup adds two rows; inserting at row 3 puts two default
    // rows before the group that starts at row 2, so the values 2 and 3 move to rows 4 and 5.
    table.SetRowGroup(2);
    table.AddRowGroup();
    EXPECT_EQ(table.RowCount(), 2);
    table.AddRowGroup();
    EXPECT_EQ(table.RowCount(), 4);
    for (int row = 0; row < 4; ++row)
        values.SetIntValue(row, row);
    table.InsertRowGroup(3);  // before the group of rows 2 and 3
    EXPECT_EQ(table.RowCount(), 6);
    EXPECT_EQ(values.GetIntValue(1), 1);
    EXPECT_EQ(values.GetIntValue(2), 0);
    EXPECT_EQ(values.GetIntValue(4), 2);
    // Any row of a group deletes the whole group: row 1 removes rows 0 and 1 of 0,1,0,0,2,3,
    // leaving 0,0,2,3.
    table.DeleteRowGroup(1);  // the group of rows 0 and 1
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(values.GetIntValue(2), 2);
    // A group size below 1 is stored as 1.
    table.SetRowGroup(0);
    EXPECT_EQ(table.RowGroup(), 1);
}

TEST(GridTable, MinRowsMustBePositive)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    EXPECT_EQ(table.MinRows(), 1);
    try {
        // SetMinRows refuses zero with an EAppError whose message is fixed.
        table.SetMinRows(0);
        FAIL();
    } catch (const EAppError& e) {
        EXPECT_EQ(e.Message(), "Value must be greater than 0");
    }
}

TEST(GridTable, IdentifiersStayUnique)
{
    TGridTableRegistry registry;
    TGridTable a(registry);
    TGridTable b(registry);
    EXPECT_NE(a.Identifier(), b.Identifier());
    // Asking for an identifier that another table holds swaps the two, so a takes b's old number;
    // a negative request is ignored.
    a.SetIdentifier(21);
    int previousOfB = b.Identifier();
    b.SetIdentifier(21);
    EXPECT_EQ(b.Identifier(), 21);
    EXPECT_EQ(a.Identifier(), previousOfB);
    b.SetIdentifier(-4);
    EXPECT_EQ(b.Identifier(), 21);
    // PositionOfIdentifier gives the table's place in the registry (b is second, so 1), or -1 when
    // no table has that identifier.
    EXPECT_EQ(registry.PositionOfIdentifier(21), 1);
    EXPECT_EQ(registry.PositionOfIdentifier(-1), -1);
    // A new table never takes an identifier that a live table holds.
    TGridTable c(registry);
    EXPECT_NE(c.Identifier(), 21);
    EXPECT_NE(c.Identifier(), a.Identifier());
}

TEST(GridTable, UnitsConvertFloatCellsOnlyOnAChange)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    auto& depth = table.AddColumn<TFloatColumn>();
    depth.UnitsString = "L2";
    table.SetRowCount(1);
    depth.SetFloatValue(0, 10);
    // Setting the units already in force converts nothing; switching from 1 to 2 multiplies the L2
    // cells by 1/3.280839895.
    table.SetUnits(1);
    EXPECT_EQ(depth.GetFloatValue(0), 10);
    table.SetUnits(2);
    EXPECT_EQ(depth.GetFloatValue(0), 10 * (1 / 3.280839895L));
    EXPECT_EQ(table.Units(), 2);
    // A table owned by another starts in its owner's units.
    TGridTable owned(table);
    EXPECT_EQ(owned.Units(), 2);
}

TEST(GridTable, ChangingTheKeyReplacesTheSubTableWithAFreshCopy)
{
    TKeyedTables t;
    // Each new row gets its own copy of the keyed template, and the copies' IDs follow the row
    // numbers from 1.
    t.table.SetRowCount(2);
    TGridTable* first = t.table.GetDataValue(1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Caption, "A");
    EXPECT_EQ(first->RowCount(), 2);
    EXPECT_EQ(first->ID(), 1);
    EXPECT_EQ(t.table.GetDataValue(1, 1)->ID(), 2);
    // The 42 is set here to show later whether the copy's values survive a change of key.
    first->SetFloatValue(0, 0, 42);

    t.table.SetIntValue(0, 0, 1);  // the same key keeps the sub-table and its values
    EXPECT_EQ(t.table.GetDataValue(1, 0), first);
    EXPECT_EQ(first->GetFloatValue(0, 0), 42);

    // A different key discards the copy and puts in a fresh one made from template B.
    t.table.SetIntValue(0, 0, 2);
    TGridTable* second = t.table.GetDataValue(1, 0);
    EXPECT_EQ(second->Caption, "B");
    EXPECT_EQ(second->RowCount(), 1);
    EXPECT_EQ(second->GetIntValue(0, 0), 7);

    t.table.SetIntValue(0, 0, 1);
    EXPECT_EQ(t.table.GetDataValue(1, 0)->GetFloatValue(0, 0), 5);  // default, not 42

    t.table.SetIntValue(0, 0, 3);  // no template for the key: an empty cell
    EXPECT_EQ(t.table.GetDataValue(1, 0), nullptr);
}

TEST(GridTable, CopiesHoldDefaultCells)
{
    TKeyedTables t;
    // A copy takes the template's row count, MaxRows and TopLeft, but its cells come from column
    // defaults, so the template's 99 is not carried over.
    t.templateA.SetRowCount(2);
    t.templateA.SetFloatValue(0, 1, 99);
    t.templateA.MaxRows = 4;
    t.templateA.TopLeft = "Row";
    auto copy = TGridTable::CreateCopy(t.table, t.templateA, 3);
    EXPECT_EQ(copy->RowCount(), 2);
    EXPECT_EQ(copy->GetFloatValue(0, 1), 5);
    EXPECT_EQ(copy->MaxRows, 4);
    EXPECT_EQ(copy->TopLeft, "Row");
    EXPECT_EQ(copy->ID(), 3);
    EXPECT_EQ(copy->OwnerTable(), &t.table);
}

TEST(GridTable, SubTableUnitsAndChangesFollowTheOwner)
{
    TKeyedTables t;
    // The template column is made visible and given F/L2^2 units before the row exists, and the
    // copy made for the row picks up both, so a change of units converts its 100.
    t.templateA.Columns(0).SetVisible(true);
    static_cast<TFloatColumn&>(t.templateA.Columns(0)).UnitsString = "F/L2^2";
    t.table.SetRowCount(1);
    TGridTable* sub = t.table.GetDataValue(1, 0);
    sub->SetFloatValue(0, 0, 100);
    t.table.SetUnits(2);
    EXPECT_EQ(sub->Units(), 2);
    EXPECT_NEAR(static_cast<double>(sub->GetFloatValue(0, 0)), 100 / 20.88543, 1e-5);

    // A change in a sub-table marks the owner as changed, and clearing the owner clears the
    // sub-table too.
    EXPECT_FALSE(t.table.Changed());
    sub->SetChanged(true);
    EXPECT_TRUE(t.table.Changed());
    t.table.SetChanged(false);
    EXPECT_FALSE(sub->Changed());
}

TEST(GridTable, RowsAreRenumberedAfterInsertAndDelete)
{
    TKeyedTables t;
    t.table.SetRowCount(3);
    TGridTable* last = t.table.GetDataValue(1, 2);
    // Inserting at row 0 raises the later IDs by one and deleting lowers them again; for ID 3,
    // IdentityText is " 3" and EditorCaption is the caption, a space, and that text.
    t.table.InsertRowGroup(0);
    EXPECT_EQ(last->ID(), 4);
    EXPECT_EQ(t.table.GetDataValue(1, 0)->ID(), 1);
    t.table.DeleteRowGroup(1);
    EXPECT_EQ(last->ID(), 3);
    EXPECT_EQ(last->IdentityText(), " 3");
    EXPECT_EQ(last->EditorCaption(), "A  3");
}

TEST(GridTable, VisibleColumns)
{
    TKeyedTables t;
    // Hidden columns are skipped by VisibleColumn and give -1 from VisiblePosition; HeadingRows
    // follows the three-line heading.
    t.table.Columns(1).SetVisible(false);
    t.table.Columns(0).SetHeading({"one", "two", "three"});
    EXPECT_EQ(t.table.VisibleColumnCount(), 2);
    EXPECT_EQ(&t.table.VisibleColumn(1), &t.table.Columns(2));
    EXPECT_EQ(t.table.VisiblePosition(t.table.Columns(2)), 1);
    EXPECT_EQ(t.table.VisiblePosition(t.table.Columns(1)), -1);
    EXPECT_EQ(t.table.HeadingRows(), 3);
    try {
        t.table.VisibleColumn(2);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "Index out of bounds");
    }
}

TEST(GridTable, EditorIsToldOfChangesAndFreedOnHide)
{
    TKeyedTables t;
    // With no editor the form size reads 0; once one is attached it reads the editor's size.
    EXPECT_EQ(t.table.FormWidth(), 0);
    EXPECT_EQ(t.table.FormHeight(), 0);
    TRecordingEditor editor;
    t.table.AttachEditor(&editor);
    EXPECT_TRUE(t.table.FormVisible());
    EXPECT_EQ(t.table.FormWidth(), 300);
    EXPECT_EQ(t.table.FormHeight(), 200);
    t.table.SetRowCount(1);
    EXPECT_GT(editor.majorChanges, 0);
    // The list is cleared so that only the next SetFloatValue is counted, as a single (column,
    // row) pair.
    editor.cellChanges.clear();
    t.table.SetFloatValue(2, 0, 1.5);
    ASSERT_EQ(editor.cellChanges.size(), 1u);
    EXPECT_EQ(editor.cellChanges[0], std::make_pair(2, 0));
    // Updater is expected to close the editor once, and Hide to free it, after which the form is
    // no longer visible.
    t.table.Updater();
    EXPECT_EQ(editor.closed, 1);
    t.table.Hide();
    EXPECT_EQ(editor.freed, 1);
    EXPECT_FALSE(t.table.FormVisible());
}

TEST(GridTable, ShowCreatesTheEditorThroughTheRegistry)
{
    TKeyedTables t;
    TRecordingEditor editor;
    std::vector<bool> requests;
    // Show and ShowModal call this callback only when no editor is attached, and the callback must
    // attach one itself; the flag tells modal from modeless.
    t.registry.CreateEditor = [&](TGridTable& table, bool modal) {
        requests.push_back(modal);
        editor.modal = modal;
        table.AttachEditor(&editor);
    };
    t.table.ShowModal();
    EXPECT_EQ(requests, std::vector<bool>{true});
    EXPECT_TRUE(t.table.IsModal());
    EXPECT_EQ(editor.raised, 1);
    t.table.Show();  // already there: raised again
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(editor.raised, 2);
    t.table.Hide();

    // With every column hidden, Show does not ask for an editor.
    for (int i = 0; i < t.table.ColCount(); ++i)
        t.table.Columns(i).SetVisible(false);
    t.table.Show();  // no visible column: no editor
    EXPECT_EQ(requests.size(), 1u);
}

TEST(GridTable, ReplaceColumnKeepsHeadingsAndFlags)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    auto& old = table.AddColumn<TIntColumn>();
    old.SetHeading({"Count"});
    old.SetVisible(false);
    old.SetSameGroup(true);
    table.SetRowCount(2);
    // The column is swapped for a new type in place, keeping its heading, visibility, same-group
    // flag and row count.
    auto& text = table.ReplaceColumn<TStringColumn>(0);
    EXPECT_EQ(table.ColCount(), 1);
    EXPECT_EQ(&table.Columns(0), &text);
    EXPECT_EQ(text.Heading(), std::vector<std::string>{"Count"});
    EXPECT_FALSE(text.Visible());
    EXPECT_TRUE(text.SameGroup());
    EXPECT_EQ(text.Count(), 2);
    // Positions past the column list throw EListError and leave the count unchanged.
    EXPECT_THROW(table.InsertColumn<TIntColumn>(2), EListError);
    EXPECT_THROW(table.ReplaceColumn<TIntColumn>(1), EListError);
    EXPECT_EQ(table.ColCount(), 1);
    table.DeleteColumn(0);
    EXPECT_EQ(table.ColCount(), 0);
    EXPECT_THROW(table.DeleteColumn(0), EListError);
}

TEST(GridTable, TableListsResolvePositionsAndIdentifiers)
{
    TGridTableRegistry registry;
    TGridTable first(registry);
    auto second = std::make_unique<TGridTable>(registry);
    second->SetIdentifier(40);
    TGridTableList list(registry);
    // Entries may be pointers, identifiers resolved through the registry, null, or plain registry
    // positions; position 7 has no table, so Elements gives null for it.
    list.Add(second.get());
    list.AddByIdent(40);
    list.Insert(0, &first);
    list.Add(nullptr);
    list.Add(7);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.TableIndices(0), 0);
    EXPECT_EQ(list.Elements(1), second.get());
    EXPECT_EQ(list.TableIndices(2), 1);  // by identifier
    EXPECT_EQ(list.Elements(3), nullptr);
    EXPECT_EQ(list.Elements(4), nullptr);  // past the end of the registry
    // SetElements stores a pointer and clears the by-identifier flag of that entry.
    list.SetElements(4, &first);
    EXPECT_FALSE(list.Item(4).ByIdentifier);
    EXPECT_EQ(list.Elements(4), &first);

    second.reset();  // a reference by identifier names no live table then
    EXPECT_EQ(list.Elements(2), nullptr);
    list.Delete(1);
    EXPECT_EQ(list.Count(), 4);
    // Positions outside the list, negative ones included, throw EListError.
    EXPECT_THROW(list.Delete(4), EListError);
    EXPECT_THROW(list.Insert(6, 0), EListError);
    EXPECT_THROW(list.InsertByIdent(-1, 0), EListError);
}
