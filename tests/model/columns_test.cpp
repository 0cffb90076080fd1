/*
 * GoogleTest tests of the column classes a TGridTable holds: enumeration, integer, float, string
 * and table. They cover refusal of typed access to the wrong kind, the checks applied only while
 * an editor is attached, unit conversion and decimal separators, single-precision limits,
 * same-group rows, linked top and bottom depths, table columns served through the table's event
 * callbacks, minimum widths, and the class-code registry. TOneRowTable supplies a fresh registry
 * and table for each test.
 */
#include <gtest/gtest.h>

#include "number_text.h"

#include "column_classes.h"
#include "enum_column.h"
#include "exceptions.h"
#include "expression_messages.h"
#include "float_column.h"
#include "grid_table.h"
#include "int_column.h"
#include "number_text.h"
#include "recording_editor.h"
#include "string_column.h"
#include "table_column.h"

#include <functional>

namespace {

// Runs the store and requires an EAssignError with exactly this message; returning normally fails
// the test, and other exception types propagate.
void ExpectAssignError(const std::function<void()>& store, const std::string& message)
{
    try {
        store();
        FAIL() << "no error, expected: " << message;
    } catch (const EAssignError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

// The registry is declared before the table, so it is built first and outlives the table that is
// constructed from it.
struct TOneRowTable {
    TGridTableRegistry registry;
    TGridTable table{registry};
};

} // namespace

TEST(Columns, TypedAccessOfAnotherKindIsRefused)
{
    TOneRowTable t;
    auto& floats = t.table.AddColumn<TFloatColumn>();
    auto& texts = t.table.AddColumn<TStringColumn>();
    t.table.SetRowCount(1);
    // Each access uses the wrong kind for its column: integer or object access on the float
    // column, float access on the string column, object access on strings. Each must throw
    // EInvalidCast with "Data of wrong type".
    for (auto access : std::vector<std::function<void()>>{
             [&] { t.table.Data(0, 0).Int(); },
             [&] { t.table.Data(0, 0).SetInt(1); },
             [&] { t.table.Data(0, 0).Data(); },
             [&] { t.table.Data(1, 0).Float(); },
             [&] { texts.GetObjValue(0); },
         }) {
        try {
            access();
            ADD_FAILURE() << "no error";
        } catch (const EInvalidCast& e) {
            EXPECT_EQ(e.Message(), "Data of wrong type");
        }
    }
    EXPECT_EQ(floats.GetEnumCount(), 0);
}

// A new enumeration cell starts at 1. Writing 3 twice records one cell change, so equal values are
// not stored again. Any whole number is accepted, even 12 with only nine names, but 2.5 and
// letters are refused. Deleting one name and adding "j" leaves nine names with "j" last, and index
// 9 is out of range.
TEST(Columns, EnumerationStoresOnlyNewValuesAndAcceptsAnyWholeNumber)
{
    TOneRowTable t;
    auto& kinds = t.table.AddColumn<TEnumColumn>();
    kinds.SetNames({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    t.table.SetRowCount(1);
    EXPECT_EQ(kinds.GetIntValue(0), 1);
    TRecordingEditor editor;
    t.table.AttachEditor(&editor);
    kinds.SetIntValue(0, 3);
    kinds.SetIntValue(0, 3);
    EXPECT_EQ(editor.cellChanges.size(), 1u);
    kinds.SetStringValue(0, "12");
    EXPECT_EQ(kinds.GetStringValue(0), "12");
    ExpectAssignError([&] { kinds.SetStringValue(0, "2.5"); }, "Value must be an integer.");
    ExpectAssignError([&] { kinds.SetStringValue(0, "abc"); }, ExpressionMessage::kInvalidCharacters);
    t.table.DetachEditor();

    kinds.DelEnumStr(0);
    kinds.AddEnumStr("j");
    EXPECT_EQ(kinds.GetEnumCount(), 9);
    EXPECT_EQ(kinds.GetEnumStr(8), "j");
    EXPECT_THROW(kinds.DelEnumStr(9), EListError);
}

// While an editor is attached, entries must be whole numbers within 0 to 100, and 1E12 reports the
// range, not the integer-range error. Values within rounding error of a whole number are accepted,
// and expressions are evaluated: "2*5" stores 10. Detached, 101 is stored unchecked, 2.5 rounds
// half to even to 2, and only 1E12 fails.
TEST(Columns, IntegerEntriesAreCheckedOnlyWhileTheEditorIsShown)
{
    TOneRowTable t;
    auto& counts = t.table.AddColumn<TIntColumn>();
    counts.Minimum = 0;
    counts.Maximum = 100;
    t.table.SetRowCount(1);
    TRecordingEditor editor;
    t.table.AttachEditor(&editor);
    ExpectAssignError([&] { counts.SetStringValue(0, "101"); }, "Entry must be between 0 and 100.");
    ExpectAssignError([&] { counts.SetStringValue(0, "2.5"); }, "Entry must be an integer.");
    ExpectAssignError([&] { counts.SetStringValue(0, "-2.5"); }, "Entry must be an integer.");
    ExpectAssignError([&] { counts.SetStringValue(0, "1E12"); }, "Entry must be between 0 and 100.");
    ExpectAssignError([&] { counts.SetStringValue(0, "-1"); }, "Entry must be between 0 and 100.");
    counts.SetStringValue(0, "3.00000000001");
    EXPECT_EQ(counts.GetIntValue(0), 3);
    counts.SetStringValue(0, "4.99999999999");  // rounding error below a whole number is forgiven too
    EXPECT_EQ(counts.GetIntValue(0), 5);
    counts.SetStringValue(0, "2*5");
    EXPECT_EQ(counts.GetStringValue(0), "10");
    t.table.DetachEditor();

    counts.SetIntValue(0, 101);
    EXPECT_EQ(counts.GetIntValue(0), 101);
    counts.SetStringValue(0, "2.5");  // without the editor: rounded, half to even
    EXPECT_EQ(counts.GetIntValue(0), 2);
    ExpectAssignError([&] { counts.SetStringValue(0, "1E12"); }, ExpressionMessage::kOutOfIntegerRange);
}

// After SetUnits(2), the stored 100 reads back divided by 20.88543. Units go at the end of the
// last heading line, followed by two blanks, and change with the units setting. Text shows eight
// decimals at most, and once the registry's separator is a comma, it is used for both parsing and
// display.
TEST(Columns, FloatCellsConvertAndShowTheirUnits)
{
    TOneRowTable t;
    auto& limit = t.table.AddColumn<TFloatColumn>();
    limit.UnitsString = "F/L2^2";
    auto& depth = t.table.AddColumn<TFloatColumn>();
    depth.UnitsString = "L2";
    depth.SetHeading({"Depth at Bottom ", "of each Layer"});
    t.table.SetRowCount(1);
    limit.SetFloatValue(0, 100);
    EXPECT_EQ(depth.DisplayHeadings(0), "Depth at Bottom ");
    EXPECT_EQ(depth.DisplayHeadings(1), "of each Layer (ft)  ");
    t.table.SetUnits(2);
    EXPECT_NEAR(static_cast<double>(limit.GetFloatValue(0)), 100 / 20.88543, 1e-6);
    EXPECT_EQ(depth.DisplayHeadings(1), "of each Layer (m)  ");

    depth.SetStringValue(0, "1/3");
    EXPECT_EQ(depth.GetStringValue(0), "0.33333333");
    t.registry.DecimalSeparator = ',';
    depth.SetStringValue(0, "2,5*2");
    EXPECT_EQ(depth.GetStringValue(0), "5");
    depth.SetFloatValue(0, 0.25L);
    EXPECT_EQ(depth.GetStringValue(0), "0,25");
}

// Entries must fit single-precision range: magnitudes above 3.4028234E38, and nonzero magnitudes
// below 1.1754944E-38, are refused. A refused entry leaves the earlier 12.5 in place, and the
// exact limit -3.4028234E38 is accepted as -kFileRealMax.
TEST(Columns, FloatCellsRefuseWhatTheProjectFileCannotHold)
{
    TOneRowTable t;
    auto& depth = t.table.AddColumn<TFloatColumn>();
    t.table.SetRowCount(1);
    depth.SetStringValue(0, "12.5");
    ExpectAssignError([&] { depth.SetStringValue(0, "1E400"); }, "Entry must be less than or equal to 3.4028234E38");
    ExpectAssignError([&] { depth.SetStringValue(0, "-4E38"); },
                      "Entry must be greater than or equal to -3.4028234E38");
    ExpectAssignError([&] { depth.SetStringValue(0, "1E-300"); },
                      "Entry must be 0 or at least 1.1754944E-38 in magnitude");
    EXPECT_EQ(depth.GetFloatValue(0), 12.5L);
    depth.SetStringValue(0, "-3.4028234E38");
    EXPECT_EQ(depth.GetFloatValue(0), -kFileRealMax);
}

// With row groups of 2 over four rows, writing row 3 also fills row 2 but not row 0, and writing
// row 0 also fills row 1 but not row 2.
TEST(Columns, SameGroupStoresIntoTheWholeRowGroup)
{
    TOneRowTable t;
    auto& values = t.table.AddColumn<TFloatColumn>();
    auto& names = t.table.AddColumn<TStringColumn>();
    values.SetSameGroup(true);
    names.SetSameGroup(true);
    t.table.SetRowGroup(2);
    t.table.SetRowCount(4);
    values.SetFloatValue(3, 8);
    names.SetStringValue(0, "x");
    EXPECT_EQ(values.GetFloatValue(0), 0);
    EXPECT_EQ(values.GetFloatValue(2), 8);
    EXPECT_EQ(names.GetStringValue(1), "x");
    EXPECT_EQ(names.GetStringValue(2), "");
}

// A TopDepth column is tied to the float column after it, so each row's top follows the bottom of
// the row above and the other way round. Here 10 becomes row 1's top; setting row 2's top to 30
// moves row 1's bottom; setting row 0's bottom to 12 moves row 1's top. A row inserted at 1 spans
// 12 to 12.
TEST(Columns, LinkedDepthsFollowEachOther)
{
    TOneRowTable t;
    auto& top = t.table.AddColumn<TFloatColumn>();
    top.TopDepth = true;
    auto& bottom = t.table.AddColumn<TFloatColumn>();
    t.table.SetRowCount(1);
    bottom.SetFloatValue(0, 10);
    t.table.AddRowGroup();
    EXPECT_EQ(top.GetFloatValue(1), 10);  // a new row starts where the row above ends
    bottom.SetFloatValue(1, 25);
    t.table.AddRowGroup();
    top.SetFloatValue(2, 30);  // moves the bottom of the row above
    EXPECT_EQ(bottom.GetFloatValue(1), 30);
    bottom.SetFloatValue(0, 12);  // moves the top of the row below
    EXPECT_EQ(top.GetFloatValue(1), 12);
    t.table.InsertRowGroup(1);
    EXPECT_EQ(top.GetFloatValue(1), 12);
    EXPECT_EQ(bottom.GetFloatValue(1), 12);  // ends where the row below begins
    t.table.DeleteRowGroup(2);  // rows above and below: the gap closes
    EXPECT_EQ(top.GetFloatValue(2), bottom.GetFloatValue(1));

    TOneRowTable lone;
    // A TopDepth column with no float column after it is refused only when rows are created, not
    // when it is added.
    lone.table.AddColumn<TFloatColumn>().TopDepth = true;
    try {
        lone.table.SetRowCount(1);
        FAIL();
    } catch (const EAppError& e) {
        EXPECT_EQ(e.Message(), "If column if a topdepth then the next column must be a float column");
    }
}

// Each table-column cell holds an object from OnInitRow, called here with column 0 and key 1, and
// OnSetRow tells the object its row. The button caption puts the 1-based row before the event's
// text. Changed() is true once OnGetChanged reports a change for any row, and Hide() calls OnHide
// once per row. Inserting a row renumbers the objects below it.
TEST(Columns, TableColumnsServeOtherObjectsThroughTheTableEvents)
{
    struct TNote : TCellObject {
        int row = -1;
    };
    TOneRowTable t;
    int hidden = 0;
    t.table.OnInitRow = [](TGridTable&, int column, int, int key) -> std::unique_ptr<TCellObject> {
        EXPECT_EQ(column, 0);
        EXPECT_EQ(key, 1);
        return std::make_unique<TNote>();
    };
    t.table.OnSetRow = [](TGridTable&, int, int row, TCellObject* object) { static_cast<TNote*>(object)->row = row; };
    t.table.OnGetButtonCaption = [](TGridTable&, int, int, TCellObject*) { return std::string("note"); };
    t.table.OnGetChanged = [](TGridTable&, int, int row, TCellObject*) { return row == 1; };
    t.table.OnHide = [&](TGridTable&, int, int, TCellObject*) { ++hidden; };
    auto& notes = t.table.AddColumn<TTableColumn>();
    t.table.SetRowCount(2);
    EXPECT_EQ(static_cast<TNote*>(notes.GetObjValue(1))->row, 1);
    EXPECT_THROW(notes.GetDataValue(0), EInvalidCast);
    EXPECT_EQ(notes.ButtonCaption(1), "2: note");
    EXPECT_TRUE(t.table.Changed());
    t.table.Hide();
    EXPECT_EQ(hidden, 2);
    t.table.InsertRowGroup(0);
    EXPECT_EQ(static_cast<TNote*>(notes.GetObjValue(2))->row, 2);

    // An object that cannot be told its row is not kept.
    t.table.OnSetRow = [](TGridTable&, int, int, TCellObject*) { throw EAppError("no row"); };
    EXPECT_THROW(notes.UpdateDataValue(0), EAppError);
    EXPECT_EQ(notes.GetObjValue(0), nullptr);
}

// The integer width is 21 heading characters plus two, times 7 pixels. The float width covers "x
// (ft)  " plus two, 10 characters. The string's 1.25 minimum width times 96 gives 120.
TEST(Columns, MinimumWidths)
{
    TOneRowTable t;
    TFixedMetrics metrics;  // 7 pixels per character, 96 per inch
    auto& kinds = t.table.AddColumn<TEnumColumn>();
    auto& counts = t.table.AddColumn<TIntColumn>();
    auto& depth = t.table.AddColumn<TFloatColumn>();
    auto& texts = t.table.AddColumn<TStringColumn>();
    auto& subs = t.table.AddColumn<TTableColumn>();
    counts.SetHeading({"A rather long heading"});
    depth.SetHeading({"x"});
    depth.UnitsString = "L2";
    texts.MinWidth = 1.25L;
    EXPECT_EQ(kinds.GetMinWidth(metrics), 144);
    EXPECT_EQ(counts.GetMinWidth(metrics), 7 * 23);
    EXPECT_EQ(depth.GetMinWidth(metrics), 7 * 10);  // "x (ft)  " and two blanks
    EXPECT_EQ(texts.GetMinWidth(metrics), 120);
    EXPECT_EQ(subs.GetMinWidth(metrics), 192);
}

// The built-in classes take codes 0 to 4. Code 7 has no class, and a type that is not a column has
// index -1. A class registered under code 9 can be found until it is unregistered.
TEST(Columns, ClassCodes)
{
    TOneRowTable t;
    EXPECT_EQ(ColumnClassIndex(t.table.AddColumn<TEnumColumn>()), 0);
    EXPECT_EQ(ColumnClassIndex(t.table.AddColumn<TIntColumn>()), 1);
    EXPECT_EQ(ColumnClassIndex(t.table.AddColumn<TFloatColumn>()), 2);
    EXPECT_EQ(ColumnClassIndex(t.table.AddColumn<TTableColumn>()), 3);
    EXPECT_EQ(ColumnClassIndex(t.table.AddColumn<TStringColumn>()), 4);
    EXPECT_EQ(ColumnClassByIndex(7), nullptr);
    EXPECT_EQ(ColumnClassIndex(typeid(TGridTable)), -1);

    struct TOtherColumn : TStringColumn {
        using TStringColumn::TStringColumn;
    };
    RegisterColumnClass(typeid(TOtherColumn), [](TGridTable& owner) -> std::unique_ptr<TColumn> {
        return std::make_unique<TOtherColumn>(owner);
    }, 9);
    EXPECT_EQ(ColumnClassIndex(typeid(TOtherColumn)), 9);
    EXPECT_NE(ColumnClassByIndex(9), nullptr);
    UnregisterColumnClass(typeid(TOtherColumn));
    EXPECT_EQ(ColumnClassByIndex(9), nullptr);
}
