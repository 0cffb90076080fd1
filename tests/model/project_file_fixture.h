#pragma once

#include "exceptions.h"
#include "test_project.h"
#include "grid_table.h"
#include "soil_types.h"
#include "test_folder.h"

#include <sstream>

// A project of nine layers, one of every soil type, with every option on and no round numbers.
inline void FillEverySoilType(TTestProject& host, TProgramData& project)
{
    project.Title = "Every soil type";
    project.KCYCL = 2;
    project.RCYCL = 0.85L;
    project.PINC = 1.5L;
    project.IMOD = 0;
    project.NLRFD = 1;
    project.IPENT = 2;
    project.IChart = 1;
    project.UseElevation = 1;
    project.ValElevation = 102.37L;
    project.PrintTZCurves = 1;
    project.DSTART = 3.1L;
    project.DIALIM = 4.6L;
    project.RATIO = 2.5L;
    project.BELANGL = 30;
    project.TOPLENG = 5.3L;
    project.BS = 1.27L;
    project.EPILE = 3612345;
    project.WTD = 12.71L;
    project.PD = 55.3L;
    project.FST = 2.5L;
    project.FSB = 3.1L;
    project.PDMIN = 30.7L;
    project.PDINCR = 5.1L;
    project.DIAMINCR = 0.53L;
    project.NPOINTPD = 4;
    project.PDSETT = {0.27L, 0.51L, 1.13L, 1.57L, 1, 1, 1, 1, 1, 1};

    TGridTable& layers = host.tables.D;
    layers.SetRowCount(9);
    for (int row = 0; row < 9; ++row) {
        int soilType = row + 1;
        layers.SetIntValue(LayerColumn::kSoilType, row, soilType);
        layers.SetFloatValue(LayerColumn::kBottomDepth, row, 10.3L * soilType);
        layers.SetFloatValue(LayerColumn::kMaxSideFriction, row, 1000.7L + row);
        layers.SetFloatValue(LayerColumn::kMaxEndBearing, row, 20000.3L + row);
        layers.SetFloatValue(LayerColumn::kLrfdSideFactor, row, 0.55L);
        layers.SetFloatValue(LayerColumn::kLrfdEndFactor, row, 0.5L);
        TGridTable& sub = *layers.GetDataValue(LayerColumn::kLayerData, row);
        for (int subRow = 0; subRow < 2; ++subRow)
            for (int column = 0; column < sub.ColCount(); ++column) {
                try {
                    sub.SetFloatValue(column, subRow, 1.7L * (column + 1) + 0.013L * subRow + soilType);
                } catch (const EInvalidCast&) {
                    sub.SetIntValue(column, subRow, 10 + subRow + column);
                }
            }
    }
    TGridTable& sand = *layers.GetDataValue(LayerColumn::kLayerData, 0);
    sand.SetIntValue(SandColumn::kMethod, 0, 2);
    sand.SetIntValue(SandColumn::kMethod, 1, 2);
    TGridTable& weakRock = *layers.GetDataValue(LayerColumn::kLayerData, kWeakRock - 1);
    weakRock.SetIntValue(WeakRockColumn::kInterfaceCondition, 0, 3);
    weakRock.SetIntValue(WeakRockColumn::kInterfaceCondition, 1, 4);

    host.tables.TblTZDepth.SetRowCount(3);
    for (int row = 0; row < 3; ++row)
        host.tables.TblTZDepth.SetFloatValue(0, row, 12.37L * (row + 1));
}

// The lines of a file's text (without their CR LF).
inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Lines of the file's text, by their index from 0.
inline void ExpectLines(const std::string& text, const std::vector<std::pair<size_t, std::string>>& expected)
{
    std::vector<std::string> lines = SplitLines(text);
    for (const auto& [index, line] : expected) {
        ASSERT_LT(index, lines.size());
        EXPECT_EQ(lines[index], line) << "line index " << index;
    }
}

// Saves the project as `name` in the folder and returns the file's bytes.
inline std::string SavedAs(TProgramData& project, const TestFolder& folder, const std::string& name)
{
    project.FileName = folder / name;
    project.Save();
    return ReadBytes(project.FileName);
}
