#include <gtest/gtest.h>

#include "test_project.h"
#include "soil_types.h"
#include "test_folder.h"

TEST(ProgramData, NewProjectDefaults)
{
    TTestProject host;
    host.tables.D.SetRowCount(4);
    host.tables.D.SetChanged(true);
    TProgramData project(host.tables);
    EXPECT_EQ(project.FileName, "NewShaft.kq8d");
    EXPECT_EQ(project.Title, "New Pile");
    EXPECT_EQ(project.Units(), 1);
    EXPECT_EQ(project.METHOD, 2);
    EXPECT_EQ(project.KCYCL, 1);
    EXPECT_EQ(project.RCYCL, 1);
    EXPECT_EQ(project.PINC, 1);
    EXPECT_EQ(project.IMOD, 1);
    EXPECT_EQ(project.NLRFD, 2);
    EXPECT_EQ(project.FST, 2.5L);
    EXPECT_EQ(project.FSB, 3.0L);
    EXPECT_EQ(project.NPOINTPD, 5);
    EXPECT_EQ(project.ID2, 1);
    EXPECT_EQ(project.Yesnewversion, 1);
    EXPECT_EQ(project.DSTART, 0);
    EXPECT_EQ(project.IPENT, 0);
    std::array<long double, 10> settlements{0.1L, 0.25L, 0.5L, 0.75L, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(project.PDSETT, settlements);
    for (TGridTable* table : host.tables.Tables())
        EXPECT_EQ(table->RowCount(), table->MinRows()) << table->Caption;
    EXPECT_EQ(host.tables.D.GetIntValue(LayerColumn::kSoilType, 0), kSand);
    EXPECT_EQ(host.tables.D.GetFloatValue(LayerColumn::kBottomDepth, 0), 0);
}

TEST(ProgramData, UnitSwitchConvertsTheRecordAndTheTables)
{
    TTestProject host;
    TProgramData project(host.tables);
    project.DSTART = 3;
    project.EPILE = 3600000;
    project.LPD = 300;
    project.PDMIN = 30;
    project.PDINCR = 5;
    project.DIAMINCR = 0.5L;
    project.ValElevation = 100;
    project.NPOINTPD = 2;
    project.FST = 2.5L;
    host.tables.D.SetFloatValue(LayerColumn::kBottomDepth, 0, 20);

    project.SetUnits(2);
    EXPECT_EQ(project.Units(), 2);
    EXPECT_EQ(project.DSTART, 3 * (1 / 3.280839895L));
    EXPECT_EQ(project.PDMIN, 30 * (1 / 3.280839895L));
    EXPECT_EQ(project.DIAMINCR, 0.5L * (1 / 3.280839895L));
    EXPECT_EQ(project.ValElevation, 100 * (1 / 3.280839895L));
    EXPECT_EQ(project.LPD, 300 * (1 / 0.1124044745L));
    EXPECT_NEAR(static_cast<double>(project.EPILE), 3600000 / (224.8089237 / (39.37007874 * 39.37007874)), 1e-6);
    EXPECT_EQ(project.PDSETT[1], 0.25L * (1 / 39.37007874L));
    EXPECT_EQ(project.PDSETT[2], 0.5L);  // not in use: not converted
    EXPECT_EQ(project.FST, 2.5L);
    EXPECT_EQ(host.tables.D.Units(), 2);
    EXPECT_EQ(host.tables.D.GetFloatValue(LayerColumn::kBottomDepth, 0), 20 * (1 / 3.280839895L));

    long double dstart = project.DSTART;
    project.SetUnits(2);  // the active system again: nothing converts
    EXPECT_EQ(project.DSTART, dstart);
    project.SetUnits(0);
    EXPECT_EQ(project.Units(), 1);
    EXPECT_NEAR(static_cast<double>(project.DSTART), 3, 1e-15);
    project.SetUnits(7);
    EXPECT_EQ(project.Units(), 2);
}

TEST(ProgramData, InitPDSETFollowsTheUnitSystem)
{
    TTestProject host;
    TProgramData project(host.tables);
    project.NPOINTPD = 3;
    project.SetUnits(2);
    project.PDSETT.fill(9);
    project.InitPDSET();
    EXPECT_EQ(project.NPOINTPD, 3);
    std::array<long double, 10> inches{0.1L, 0.25L, 0.5L, 0.75L, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < inches.size(); ++i)
        EXPECT_EQ(project.PDSETT[i], inches[i] / 39.37007874L) << i;
    EXPECT_NEAR(static_cast<double>(project.PDSETT[0]), 0.00254, 1e-13);
}
