/*
 * Builds a two-layer project in the data model from scratch, saves it, runs the engine library on
 * the file and checks that the report echoes the values set. Each search string is a fragment of
 * the .kq8o report, so a value lost in saving or printed in another form fails the test.
 */
#include "engine_run.h"
#include "test_project.h"
#include "grid_table.h"
#include "soil_types.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A new project of the data model with a sand layer over a clay layer, saved and run by the engine.
TEST(NewProjectRun, TheEngineEchoesTheSavedValues)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    project.Title = "Echo check";
    project.DSTART = 3;
    project.DIALIM = 3;
    project.PD = 40;
    project.WTD = 8;
    project.TOPLENG = 5;
    // 3600000 comes back as 0.360E+07 LB/SQ IN; DSTART, TOPLENG, PD and WTD come back as 3.000,
    // 5.000, 40.0 and 8.0.
    project.EPILE = 3600000;
    TGridTable& layers = host.tables.D;
    layers.SetRowCount(2);
    layers.SetFloatValue(LayerColumn::kBottomDepth, 0, 25);
    TGridTable& sand = *layers.GetDataValue(LayerColumn::kLayerData, 0);
    // Each value depends on the row, so an echo shows which row it came from: row 0 gives Ko 0.8
    // and angle 32, and row 1 gives a unit weight of 118.
    for (int row : {kLayerTopRow, kLayerBottomRow}) {
        sand.SetFloatValue(SandColumn::kUnitWeight, row, 115 + 3 * row);
        sand.SetFloatValue(SandColumn::kFrictionAngle, row, 32 + 2 * row);
        sand.SetFloatValue(SandColumn::kKo, row, 0.8L - 0.2L * row);
    }
    layers.SetIntValue(LayerColumn::kSoilType, 1, kClay);
    layers.SetFloatValue(LayerColumn::kBottomDepth, 1, 80);
    TGridTable& clay = *layers.GetDataValue(LayerColumn::kLayerData, 1);
    for (int row : {kLayerTopRow, kLayerBottomRow}) {
        clay.SetFloatValue(ClayColumn::kUnitWeight, row, 120);
        clay.SetFloatValue(ClayColumn::kCohesion, row, 2000 + 1500 * row);
    }
    project.FileName = folder / "echo.kq8d";
    project.Save();

    TEngineRunResult run = RunEngineOnProject(project.FileName, EngineLibraryPath());
    ASSERT_TRUE(run.called) << run.message;
    EXPECT_EQ(run.status, 0);
    std::string report = ReadBytes(folder / "echo.kq8o");
    // The Ko and friction-angle pair is joined by CR LF, so the two must stand on consecutive
    // report lines.
    for (const char* echoed : {
             "     Echo check",
             "     PROPOSED DEPTH =      40.0 FT",
             "     NUMBER OF LAYERS =    2",
             "     WATER TABLE DEPTH =       8.0 FT.",
             "SIDE FRICTION CAPACITY = 2.50",
             "BASE CAPACITY = 3.00",
             "       LATERAL EARTH-PRESSURE COEFFICIENT - Ko           = 0.800E+00\r\n"
             "       INTERNAL FRICTION ANGLE, DEG.                     = 0.320E+02",
             "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.118E+03",
             "       DEPTH, FT                                         = 0.250E+02",
             "     LAYER NO 2----CLAY",
             "      DIAMETER OF STEM          =    3.000  FT.",
             "      IGNORED TOP PORTION       =    5.000  FT.",
             "      ELASTIC MODULUS, Ec       = 0.360E+07 LB/SQ IN",
         })
        EXPECT_NE(report.find(echoed), std::string::npos) << echoed;
}

} // namespace
