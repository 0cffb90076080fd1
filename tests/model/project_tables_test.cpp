#include <gtest/gtest.h>

#include "float_column.h"
#include "int_column.h"
#include "project_tables.h"
#include "soil_types.h"
#include "table_column.h"

TEST(ProjectTables, LayersGetTheirSoilTypesTemplate)
{
    TProjectTables tables;
    const TGridTableList& templates = static_cast<TTableColumn&>(tables.D.Columns(LayerColumn::kLayerData)).Templates;
    ASSERT_EQ(templates.Count(), 9);
    for (int code = kFirstSoilType; code <= kLastSoilType; ++code)
        EXPECT_EQ(templates.Elements(code - 1), &tables.Template(code)) << code;

    tables.D.SetRowCount(2);
    TGridTable* sand = tables.D.GetDataValue(LayerColumn::kLayerData, 1);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption, "Sand Layer Data");
    EXPECT_EQ(sand->RowCount(), 2);
    EXPECT_EQ(sand->ID(), 2);
    EXPECT_EQ(sand->GetIntValue(SandColumn::kMethod, kLayerTopRow), 1);
    EXPECT_EQ(sand->GetIntValue(SandColumn::kMethod, kLayerBottomRow), 1);
    EXPECT_EQ(tables.D.GetFloatValue(LayerColumn::kLrfdEndFactor, 1), 1);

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
    EXPECT_EQ(tables.D.Columns(0).DisplayHeadings(0).size(), 51u);
    EXPECT_EQ(tables.D.Columns(1).DisplayHeadings(1), "of each Layer (ft)  ");
    EXPECT_EQ(tables.D.Columns(3).DisplayHeadings(1), "Friction (lbs/ft^2)  ");
    EXPECT_EQ(tables.tblDataStrongRock.Columns(3).Heading()[0], "Dicontinuity");
    EXPECT_EQ(tables.tblNewStrongRock.Columns(6).Heading()[1], "RQD,%");
    EXPECT_EQ(tables.tblDataWeakRock.Columns(1).GetEnumStr(3), "Smooth Surface w/open joints");
    EXPECT_EQ(tables.tblDataWeakRock.Columns(2).DisplayHeadings(1), "Slump (in)  ");
    EXPECT_EQ(static_cast<TIntColumn&>(tables.tblRollinsGravel.Columns(1)).Maximum, 2147483600);
}

TEST(ProjectTables, UnitsAndChangesCoverEveryTable)
{
    TProjectTables tables;
    tables.FillToMinRows();
    tables.TblTZDepth.SetFloatValue(0, 0, 10);
    tables.D.SetFloatValue(LayerColumn::kBottomDepth, 0, 20);
    tables.D.GetDataValue(LayerColumn::kLayerData, 0)->SetFloatValue(SandColumn::kUnitWeight, 0, 120);
    tables.SetUnits(2);
    EXPECT_EQ(tables.TblTZDepth.GetFloatValue(0, 0), 10 * (1 / 3.280839895L));
    EXPECT_EQ(tables.D.GetFloatValue(LayerColumn::kBottomDepth, 0), 20 * (1 / 3.280839895L));
    EXPECT_NEAR(static_cast<double>(tables.D.GetDataValue(LayerColumn::kLayerData, 0)->GetFloatValue(0, 0)),
                120 / 6.365880, 1e-4);
    for (TGridTable* table : tables.Tables())
        EXPECT_EQ(table->Units(), 2);

    EXPECT_FALSE(tables.Changed());
    tables.D.GetDataValue(LayerColumn::kLayerData, 0)->SetChanged(true);
    EXPECT_TRUE(tables.Changed());
    tables.ResetChanged();
    EXPECT_FALSE(tables.Changed());

    tables.ClearRows();
    for (TGridTable* table : tables.Tables())
        EXPECT_EQ(table->RowCount(), 0);
    tables.FillToMinRows();
    EXPECT_EQ(tables.tblDataClay.RowCount(), 2);
    EXPECT_EQ(tables.D.RowCount(), 1);
}
