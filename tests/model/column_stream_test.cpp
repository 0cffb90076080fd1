/*
 * GoogleTest tests of the column stream. TColumnWriter and TColumnReader put each value behind a
 * type byte, and TGridTable's WriteColumns and ReadColumns use them to save and restore column
 * definitions, not cell data. The tests cover value encoding, exact extended-real round trips,
 * full round trips of every project table, older float and table layouts, and read errors that
 * name the failing column. ColumnsOf and ReadError wrap the two directions, and BeginColumn writes
 * the prefix every column definition shares.
 */
#include <gtest/gtest.h>

#include "column_stream.h"
#include "enum_column.h"
#include "exceptions.h"
#include "float_column.h"
#include "grid_table.h"
#include "int_column.h"
#include "project_tables.h"
#include "string_column.h"
#include "table_column.h"

#include <cmath>

namespace {

// Serializes only the column definitions of the table and returns the raw bytes.
std::string ColumnsOf(const TGridTable& table)
{
    TColumnWriter writer;
    table.WriteColumns(writer);
    return writer.Bytes();
}

// Returns the message of the first EAppError the read throws, or "no error" if the read completes;
// other exception types propagate to the test.
std::string ReadError(TGridTable& table, const std::string& bytes)
{
    try {
        TColumnReader reader(bytes);
        table.ReadColumns(reader);
    } catch (const EAppError& e) {
        return e.Message();
    }
    return "no error";
}

// The start of a column definition: class code, headings, Visible, SameGroup.
void BeginColumn(TColumnWriter& writer, int code, const std::string& heading)
{
    // Class codes follow ColumnClassIndex: 0 enumeration, 1 integer, 2 float, 3 table, 4 string.
    writer.WriteInteger(code);
    writer.WriteListBegin();
    writer.WriteString(heading);
    writer.WriteListEnd();
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
}

} // namespace

// One value of each kind is written and compared byte for byte with a fixed string, then read back
// in the same order. After the list end the reader is at the end, so one more read throws
// EAppError.
TEST(ColumnStream, ValuesTakeTheirTypeBytes)
{
    TColumnWriter writer;
    writer.WriteInteger(5);
    writer.WriteInteger(-200);
    writer.WriteInteger(70000);
    writer.WriteBoolean(true);
    writer.WriteString("ab");
    writer.WriteFloat(1);
    writer.WriteListBegin();
    writer.WriteListEnd();
    // The length 28 is given explicitly because the expected bytes contain zero bytes, where
    // construction from a bare char pointer would stop.
    EXPECT_EQ(writer.Bytes(), std::string("\x02\x05"
                                          "\x03\x38\xFF"
                                          "\x04\x70\x11\x01\x00"
                                          "\x09"
                                          "\x06\x02"
                                          "ab"
                                          "\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F"
                                          "\x01\x00",
                                          28));
    TColumnReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInteger(), 5);
    EXPECT_EQ(reader.ReadInteger(), -200);
    EXPECT_EQ(reader.ReadInteger(), 70000);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadFloat(), 1);
    reader.ReadListBegin();
    EXPECT_TRUE(reader.EndOfList());
    reader.ReadListEnd();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadInteger(), EAppError);
}

// Every value must survive the round trip bit for bit, including ones beyond double's range such
// as 1E4000L. Infinity and NaN are checked by classification, because NaN never compares equal to
// itself.
TEST(ColumnStream, ExtendedRealsKeepEveryBit)
{
    for (long double value : {0.0L, 1.0L, -0.5L, 2116.8L, 1.0L / 3.280839895L, 1E-300L, -1.189731E4932L, 1E4000L})
        EXPECT_EQ(DecodeExtended(EncodeExtended(value)), value);
    EXPECT_TRUE(std::isinf(DecodeExtended(EncodeExtended(INFINITY))));
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(NAN))));
}

// A 300-character string is too long for the short form, so its first byte is the long-string
// marker; it must still read back whole.
TEST(ColumnStream, LongTextsUseTheLongForm)
{
    std::string heading(300, 'x');
    TColumnWriter writer;
    writer.WriteString(heading);
    EXPECT_EQ(writer.Bytes()[0], '\x0C');
    TColumnReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), heading);
}

// Each project table is read into a fresh table with its own registry. The read must consume every
// byte and write the same bytes back out, with the same column class and heading in each position.
TEST(ColumnStream, EveryProjectTableReadsBackAsWritten)
{
    TProjectTables tables;
    for (TGridTable* table : tables.Tables()) {
        SCOPED_TRACE(table->Caption);
        std::string bytes = ColumnsOf(*table);
        TGridTableRegistry registry;
        TGridTable copy(registry);
        TColumnReader reader(bytes);
        copy.ReadColumns(reader);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(ColumnsOf(copy), bytes);
        ASSERT_EQ(copy.ColCount(), table->ColCount());
        for (int i = 0; i < copy.ColCount(); ++i) {
            EXPECT_EQ(typeid(copy.Columns(i)), typeid(table->Columns(i)));
            EXPECT_EQ(copy.Columns(i).Heading(), table->Columns(i).Heading());
        }
    }
    // Spot checks of the definitions read back.
    TGridTableRegistry registry;
    TGridTable layers(registry);
    TColumnReader reader(ColumnsOf(tables.D));
    layers.ReadColumns(reader);
    EXPECT_EQ(layers.Columns(0).GetEnumStr(8), "gravel (Rollins et al)");
    EXPECT_EQ(static_cast<TFloatColumn&>(layers.Columns(1)).UnitsString, "L2");
    EXPECT_EQ(static_cast<TFloatColumn&>(layers.Columns(6)).Default, 1);
    // The layer table's data column holds one template per soil type, nine in all.
    const TGridTableList& templates = static_cast<TTableColumn&>(layers.Columns(2)).Templates;
    ASSERT_EQ(templates.Count(), 9);
    EXPECT_TRUE(templates.Item(7).ByIdentifier);
    EXPECT_EQ(templates.Item(7).Value, 31);
    TGridTable sand(registry);
    TColumnReader sandReader(ColumnsOf(tables.tblDataSand));
    sand.ReadColumns(sandReader);
    // Column 5 of the sand table is the integer method column; its default and range must survive
    // the stream.
    auto& method = static_cast<TIntColumn&>(sand.Columns(5));
    EXPECT_EQ(method.Default, 1);
    EXPECT_EQ(method.Minimum, 1);
    EXPECT_EQ(method.Maximum, 2);
}

TEST(ColumnStream, StringColumnsReadBack)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    auto& names = table.AddColumn<TStringColumn>();
    names.Default = "none";
    names.MinWidth = 2.5L;
    TGridTable copy(registry);
    TColumnReader reader(ColumnsOf(table));
    copy.ReadColumns(reader);
    auto& read = static_cast<TStringColumn&>(copy.Columns(0));
    EXPECT_EQ(read.Default, "none");
    EXPECT_EQ(read.MinWidth, 2.5L);
}

// The older float layout writes, after the common prefix, a boolean and a units string but no
// default. The read column takes Default 0 and gets cells for the table's two existing rows.
TEST(ColumnStream, OlderFloatLayoutHasUnitsAndNoDefault)
{
    TColumnWriter writer;
    writer.WriteInteger(1);
    BeginColumn(writer, 2, "Depth");
    writer.WriteBoolean(false);
    writer.WriteString("L2");
    TGridTableRegistry registry;
    TGridTable table(registry);
    table.SetRowCount(2);
    TColumnReader reader(writer.Bytes());
    table.ReadColumns(reader);
    auto& depth = static_cast<TFloatColumn&>(table.Columns(0));
    EXPECT_EQ(depth.UnitsString, "L2");
    EXPECT_EQ(depth.Default, 0);
    EXPECT_EQ(depth.Count(), 2);
}

// An enumeration with three names is followed by a table column in the older layout, a string and
// the integer 4. With HardwiredButton set, templates map by position, one per name, with values 4,
// 5 and 6. Without it they map by identifier.
TEST(ColumnStream, OlderTableLayoutMapsTemplatesByPositionOrIdentifier)
{
    TColumnWriter writer;
    writer.WriteInteger(2);
    BeginColumn(writer, 0, "Kind");
    writer.WriteListBegin();
    writer.WriteString("a");
    writer.WriteString("b");
    writer.WriteString("c");
    writer.WriteListEnd();
    BeginColumn(writer, 3, "Data");
    writer.WriteString("FLEXCOLUMN");
    writer.WriteInteger(4);

    TGridTableRegistry registry;
    TGridTable hardwired(registry);
    hardwired.HardwiredButton = true;
    TColumnReader reader(writer.Bytes());
    hardwired.ReadColumns(reader);
    const TGridTableList& positions = static_cast<TTableColumn&>(hardwired.Columns(1)).Templates;
    ASSERT_EQ(positions.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(positions.Item(i).ByIdentifier);
        EXPECT_EQ(positions.Item(i).Value, 4 + i);
    }

    TGridTable byName(registry);
    TColumnReader again(writer.Bytes());
    byName.ReadColumns(again);
    const TGridTableList& identifiers = static_cast<TTableColumn&>(byName.Columns(1)).Templates;
    ASSERT_EQ(identifiers.Count(), 3);
    EXPECT_TRUE(identifiers.Item(2).ByIdentifier);
    EXPECT_EQ(identifiers.Item(2).Value, 3);
}

// An empty stream fails on the column count, and an unknown class code 7 fails while creating
// column 0. A stream that runs out inside column 1 fails there too, and only the fully read column
// 0 is kept.
TEST(ColumnStream, ReadErrorsNameTheColumn)
{
    TGridTableRegistry registry;
    TGridTable table(registry);
    EXPECT_EQ(ReadError(table, ""), "Error reading column count");
    TColumnWriter unknown;
    unknown.WriteInteger(1);
    unknown.WriteInteger(7);
    EXPECT_EQ(ReadError(table, unknown.Bytes()), "Error occured when creating column 0: Error Column Class not defined");
    TColumnWriter cut;
    cut.WriteInteger(2);
    BeginColumn(cut, 1, "Count");
    cut.WriteInteger(0);
    cut.WriteInteger(0);
    cut.WriteInteger(9);
    BeginColumn(cut, 1, "Other");
    EXPECT_EQ(ReadError(table, cut.Bytes()), "Error occured when creating column 1: Stream read error");
    EXPECT_EQ(table.ColCount(), 1);  // the partly built column is dropped
}
