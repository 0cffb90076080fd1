/*
 * Checks that TProjectTables builds the soil layer table D, one layer data table per soil type and
 * the t-z depth table with the captions, row limits and columns the main window lists. It also
 * checks that project-wide calls reach every table. ExpectColumns compares one table column by
 * column against TColumnSpec entries. The F, I, T and E helpers build those entries, each filling
 * only the fields its kind uses and zeroing the rest. Other tests follow a soil type code in D to
 * its template, and follow SetUnits, the change flags and row clearing down into the nested layer
 * tables.
 */
#include <gtest/gtest.h>

#include "enum_column.h"
#include "float_column.h"
#include "int_column.h"
#include "project_tables.h"
#include "soil_types.h"
#include "table_column.h"

#include <string>
#include <vector>

namespace {

using TLines = std::vector<std::string>;

// One column as the main window's tables list it: kind (e enumeration, i integer, f float, t table),
// heading lines, and the kind's settings.
struct TColumnSpec {
    char kind;
    TLines heading;
    std::string units;         // float
    // A long double holds both kinds of default, so float and integer defaults are compared
    // through this one field.
    long double value = 0;     // float or integer default
    int32_t minimum = 0;       // integer
    int32_t maximum = 0;       // integer
    TLines names;              // enumeration
};

// Units default to empty and the value to 0, so a bare F({...}) expects a unitless float column
// whose default is zero.
TColumnSpec F(TLines heading, std::string units = {}, long double value = 0)
{
    return {'f', std::move(heading), std::move(units), value, 0, 0, {}};
}

TColumnSpec I(TLines heading, int32_t value, int32_t minimum, int32_t maximum)
{
    // The integer default is widened to long double so that ExpectColumns can compare it with
    // TIntColumn::Default through the shared value field.
    return {'i', std::move(heading), {}, static_cast<long double>(value), minimum, maximum, {}};
}

TColumnSpec T(TLines heading)
{
    return {'t', std::move(heading), {}, 0, 0, 0, {}};
}

TColumnSpec E(TLines heading, TLines names)
{
    return {'e', std::move(heading), {}, 0, 0, 0, std::move(names)};
}

// Every column must be visible, must not join the previous column's group and must match its
// heading lines exactly. The kind-specific checks then go through dynamic_cast, so a column of the
// wrong class fails at ASSERT_NE instead of being dereferenced as null.
void ExpectColumns(const TGridTable& table, const std::vector<TColumnSpec>& specs)
{
    // With the caption traced here and the index traced inside the loop, each failure names both
    // the table and the column.
    SCOPED_TRACE(table.Caption);
    // ASSERT ends the check when the counts differ, so specs[i] is never read past its end.
    ASSERT_EQ(table.ColCount(), static_cast<int>(specs.size()));
    for (int i = 0; i < table.ColCount(); ++i) {
        SCOPED_TRACE(i);
        const TColumn& column = table.Columns(i);
        const TColumnSpec& spec = specs[static_cast<size_t>(i)];
        EXPECT_EQ(column.Heading(), spec.heading);
        EXPECT_TRUE(column.Visible());
        EXPECT_FALSE(column.SameGroup());
        switch (spec.kind) {
        case 'f': {
            auto* floats = dynamic_cast<const TFloatColumn*>(&column);
            ASSERT_NE(floats, nullptr);
            EXPECT_EQ(floats->UnitsString, spec.units);
            EXPECT_EQ(floats->Default, spec.value);
            // None of the float columns listed in these tests is expected to be a top-depth
            // column.
            EXPECT_FALSE(floats->TopDepth);
            break;
        }
        case 'i': {
            auto* integers = dynamic_cast<const TIntColumn*>(&column);
            ASSERT_NE(integers, nullptr);
            EXPECT_EQ(integers->Default, spec.value);
            EXPECT_EQ(integers->Minimum, spec.minimum);
            EXPECT_EQ(integers->Maximum, spec.maximum);
            break;
        }
        case 'e': {
            auto* names = dynamic_cast<const TEnumColumn*>(&column);
            ASSERT_NE(names, nullptr);
            EXPECT_EQ(names->Names(), spec.names);
            break;
        }
        // Kind 't', and any other letter, only requires the column to be a TTableColumn.
        default: EXPECT_NE(dynamic_cast<const TTableColumn*>(&column), nullptr);
        }
    }
}

} // namespace

TEST(ProjectTables, LayersGetTheirSoilTypesTemplate)
{
    TProjectTables tables;
    // The layer data column of D is cast to TTableColumn, which ExpectColumns confirms it is. Its
    // templates are indexed by soil type code minus one, and the loop below checks that each code
    // maps to TProjectTables::Template for that code.
    const TGridTableList& templates = static_cast<TTableColumn&>(tables.D.Columns(LayerColumn::kLayerData)).Templates;
    ASSERT_EQ(templates.Count(), 9);
    for (int code = kFirstSoilType; code <= kLastSoilType; ++code)
        EXPECT_EQ(templates.Elements(code - 1), &tables.Template(code)) << code;

    // Growing D to two rows gives the new row a layer data table before any soil type is set. That
    // table is a sand table with two rows, ID 2 and Method 1 at both the top and bottom rows. The
    // row's LRFD end bearing factor takes its default of 1.
    tables.D.SetRowCount(2);
    TGridTable* sand = tables.D.GetDataValue(LayerColumn::kLayerData, 1);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption, "Sand Layer Data");
    EXPECT_EQ(sand->RowCount(), 2);
    EXPECT_EQ(sand->ID(), 2);
    EXPECT_EQ(sand->GetIntValue(SandColumn::kMethod, kLayerTopRow), 1);
    EXPECT_EQ(sand->GetIntValue(SandColumn::kMethod, kLayerBottomRow), 1);
    EXPECT_EQ(tables.D.GetFloatValue(LayerColumn::kLrfdEndFactor, 1), 1);

    // Setting the soil type replaces the row's layer data table, so the pointer is fetched again
    // instead of reusing sand. The weak rock copy starts with interface condition 1 on its bottom
    // row.
    tables.D.SetIntValue(LayerColumn::kSoilType, 1, kWeakRock);
    TGridTable* weak = tables.D.GetDataValue(LayerColumn::kLayerData, 1);
    EXPECT_EQ(weak->Caption, "Weak Rock Layer Data");
    EXPECT_EQ(weak->GetIntValue(WeakRockColumn::kInterfaceCondition, kLayerBottomRow), 1);
}

TEST(ProjectTables, DefinitionsAsListed)
{
    TProjectTables tables;
    struct TExpected {
        TGridTable* table;
        const char* caption;
        int identifier, minRows, maxRows, columns;
        bool hardwired;
    };
    // Each entry gives the caption, identifier, row limits, column count and hardwired button
    // flag. The two strong rock tables share a caption and are told apart only by identifiers 4
    // and 7. Every layer data table is fixed at exactly two rows, while D and the t-z table allow
    // 1 to 20.
    for (const TExpected& e : std::vector<TExpected>{
             {&tables.D, "Soil Layer Data", 21, 1, 20, 7, false},
             {&tables.tblDataSand, "Sand Layer Data", 1, 2, 2, 8, true},
             {&tables.tblDataClay, "Clay Layer Data", 2, 2, 2, 5, true},
             {&tables.tblDataShale, "Shale Layer Data", 3, 2, 2, 5, true},
             {&tables.tblDataStrongRock, "Strong Rock Layer Data", 4, 2, 2, 7, true},
             {&tables.tblDataGravel, "Decomposed Geo. Layer Data", 5, 2, 2, 5, true},
             {&tables.tblDataWeakRock, "Weak Rock Layer Data", 6, 2, 2, 7, true},
             {&tables.tblNewStrongRock, "Strong Rock Layer Data", 7, 2, 2, 7, true},
             {&tables.tblDataGravellysand, "Gravelly Sand Layer Data", 31, 2, 2, 3, false},
             {&tables.tblRollinsGravel, "Gravel Layer Data", 32, 2, 2, 3, false},
             {&tables.TblTZDepth, "Generated t-z curves", 10, 1, 20, 1, false},
         }) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.table->Caption, e.caption);
        EXPECT_EQ(e.table->Identifier(), e.identifier);
        EXPECT_EQ(e.table->MinRows(), e.minRows);
        EXPECT_EQ(e.table->MaxRows, e.maxRows);
        EXPECT_EQ(e.table->ColCount(), e.columns);
        EXPECT_EQ(e.table->HardwiredButton, e.hardwired);
        EXPECT_EQ(e.table->RowGroup(), 1);
    }
    EXPECT_EQ(tables.D.TopLeft, "Layer");
    EXPECT_EQ(tables.tblDataSand.TopLeft, "Location, 1=Top, 2=Bottom");
    EXPECT_EQ(tables.tblRollinsGravel.TopLeft, "");
    // The soil type heading is 20 blanks, "Soil Type" (9 characters) and 22 blanks, which makes 51
    // characters.
    EXPECT_EQ(tables.D.Columns(0).DisplayHeadings(0).size(), 51u);
    // The second display heading line gains the units caption and two trailing blanks: "L2" shows
    // as "(ft)" and "F/L2^2" as "(lbs/ft^2)" in the tables' starting units.
    EXPECT_EQ(tables.D.Columns(1).DisplayHeadings(1), "of each Layer (ft)  ");
    EXPECT_EQ(tables.D.Columns(3).DisplayHeadings(1), "Friction (lbs/ft^2)  ");
    EXPECT_EQ(tables.tblDataStrongRock.Columns(3).Heading()[0], "Dicontinuity");
    EXPECT_EQ(tables.tblNewStrongRock.Columns(6).Heading()[1], "RQD,%");
    // Index 3 gives the fourth listed name, so enumeration indices count from 0.
    EXPECT_EQ(tables.tblDataWeakRock.Columns(1).GetEnumStr(3), "Smooth Surface w/open joints");
    // Units "L" display as inches, unlike "L2", which shows as feet.
    EXPECT_EQ(tables.tblDataWeakRock.Columns(2).DisplayHeadings(1), "Slump (in)  ");
    EXPECT_EQ(static_cast<TIntColumn&>(tables.tblRollinsGravel.Columns(1)).Maximum, 2147483600);
}

TEST(ProjectTables, UnitsAndChangesCoverEveryTable)
{
    TProjectTables tables;
    // FillToMinRows is called first so that row 0 exists in D and in TblTZDepth before values are
    // set there.
    tables.FillToMinRows();
    tables.TblTZDepth.SetFloatValue(0, 0, 10);
    tables.D.SetFloatValue(LayerColumn::kBottomDepth, 0, 20);
    tables.D.GetDataValue(LayerColumn::kLayerData, 0)->SetFloatValue(SandColumn::kUnitWeight, 0, 120);
    // After SetUnits(2), a depth of 10 becomes 10 × (1/3.280839895), about 3.048. The sand unit
    // weight of 120 in "F/L2^3" becomes 120/6.365880, about 18.85. The nested layer table is
    // converted too.
    tables.SetUnits(2);
    EXPECT_EQ(tables.TblTZDepth.GetFloatValue(0, 0), 10 * (1 / 3.280839895L));
    EXPECT_EQ(tables.D.GetFloatValue(LayerColumn::kBottomDepth, 0), 20 * (1 / 3.280839895L));
    EXPECT_NEAR(static_cast<double>(tables.D.GetDataValue(LayerColumn::kLayerData, 0)->GetFloatValue(0, 0)),
                120 / 6.365880, 1e-4);
    for (TGridTable* table : tables.Tables())
        EXPECT_EQ(table->Units(), 2);

    // The unit conversion above leaves the project unchanged. A change flag set on a layer table
    // nested in D is enough to make the whole project report a change.
    EXPECT_FALSE(tables.Changed());
    tables.D.GetDataValue(LayerColumn::kLayerData, 0)->SetChanged(true);
    EXPECT_TRUE(tables.Changed());
    tables.ResetChanged();
    EXPECT_FALSE(tables.Changed());

    // ClearRows empties every table that Tables() returns. FillToMinRows then restores each
    // table's minimum: 2 rows for layer tables and 1 for D.
    tables.ClearRows();
    for (TGridTable* table : tables.Tables())
        EXPECT_EQ(table->RowCount(), 0);
    tables.FillToMinRows();
    EXPECT_EQ(tables.tblDataClay.RowCount(), 2);
    EXPECT_EQ(tables.D.RowCount(), 1);
}

TEST(ProjectTables, EveryColumnAsListed)
{
    TProjectTables tables;
    // Several columns use two blanks as their first heading line so that their name sits on the
    // second line.
    const std::string two = "  ";
    ExpectColumns(tables.D, {E({std::string(20, ' ') + "Soil Type" + std::string(22, ' ')},
                               {"sand (FHWA Spec.)", "clay (FHWA Spec.)", "shale (Reese &Aurora)",
                                "strong rock (FHWA - use either side friction or end bearing)",
                                "decomposed rock/gravel (FHWA Spec.)", "weak rock (FHWA Spec.)",
                                "strong rock (side friction+end bearing)", "gravelly sand (Rollins et al)",
                                "gravel (Rollins et al)"}),
                             F({"Depth at Bottom ", "of each Layer"}, "L2"),
                             T({std::string(19, ' ') + "Layer  Data", std::string(15, ' ')}),
                             F({"Max. Side ", "Friction"}, "F/L2^2"),
                             F({"Max. End ", "Bearing"}, "F/L2^2"),
                             F({"LRFD Resistance Factor", "(Side Friction)"}, "", 1),
                             F({"LRFD Resistance Factor", "(End Bearing)"}, "", 1)});
    ExpectColumns(tables.tblDataSand, {F({"Total Unit Weight", " "}, "F/L2^3"),
                                       F({two, "Friction Angle"}),
                                       I({"Blow Counts", "-Optional-"}, 0, 0, 100),
                                       F({two, "Ko  "}),
                                       F({two, "Beta  "}),
                                       I({"Method"}, 1, 1, 2),
                                       F({"Interface Angle"}),
                                       F({"OCR"})});
    // Clay and shale share one column layout. The two strong rock tables differ only in the fourth
    // column's first heading line and in the RQD column's headings.
    for (TGridTable* clay : {&tables.tblDataClay, &tables.tblDataShale})
        ExpectColumns(*clay, {F({"Total Unit Weight", " "}, "F/L2^3"),
                              F({"Cohesion", " "}, "F/L2^2"),
                              I({"Blow Counts", "-Optional-"}, 0, 0, 100),
                              F({"Alpha", "Factor"}),
                              F({"Bearing Capacity", "Coefficient, Nc"})});
    for (bool newer : {false, true})
        ExpectColumns(newer ? tables.tblNewStrongRock : tables.tblDataStrongRock,
                      {F({"Rock Compressive", "Strength"}, "F/L2^2"),
                       F({"Concrete Compressive", "Strength"}, "F/L2^2"),
                       F({"Discontinuity", "Spacing"}, "L2"),
                       F({newer ? "Discontinuity" : "Dicontinuity", "Thickness"}, "L2"),
                       F({"Socket", "Diameter"}, "L2"),
                       F({"Elastic", "Modulus"}, "F/L^2"),
                       newer ? F({"", "RQD,%"}) : F({two, "RQD, %"})});
    ExpectColumns(tables.tblDataGravel, {F({"Total Unit Weight,", " "}, "F/L2^3"),
                                         I({"Blow Counts", "(SPT Test)"}, 0, 0, 100),
                                         F({"Poisson's", "Ratio"}),
                                         F({"Young's Modulus", "-optional-"}, "F/L^2"),
                                         F({"Socket", "Diameter"}, "L2")});
    ExpectColumns(tables.tblDataWeakRock,
                  {F({"Rock Compressive", "Strength"}, "F/L2^2"),
                   E({"Interface", "Condition"},
                     {"Rough Surface w/closed joints", "Smooth Surface w/closed joints", "Rough Surface w/open joints",
                      "Smooth Surface w/open joints"}),
                   F({"Concrete ", "Slump"}, "L"),
                   F({"Interface Friction", "Angle, Deg."}),
                   F({"Socket ", "Diameter"}, "L2"),
                   F({"Elastic Modulus of", "Rock Core"}, "F/L^2"),
                   F({"RQD", "(%)"})});
    // Gravelly sand and gravel share one layout, with blow counts allowed over the same range on
    // both sides of zero.
    for (TGridTable* gravel : {&tables.tblDataGravellysand, &tables.tblRollinsGravel})
        ExpectColumns(*gravel, {F({"Total Unit Weight", ""}, "F/L2^3"),
                                I({"Blow Counts"}, 0, -2147483600, 2147483600),
                                F({"Beta", "(optional)"})});
    ExpectColumns(tables.TblTZDepth, {F({"Depth"}, "L2")});
}
