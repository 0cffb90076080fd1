#include <gtest/gtest.h>

#include "project_file_fixture.h"

namespace {

// A 2012 project: line 3 of six items, a sand layer (fourth item of its lines dropped) and a clay layer.
const std::vector<std::string> k2012Lines{
    "Older project", "1 ", "2 1 1 1 0 1", "3 4 0 0 5 0 3600000", "2 10 50 2 2.5",
    "1 20 ", "0.0 115 32 99 12 0 0 ", "0.0 120 34 99 20 0 0 0.6 0.5 ", "3 ", "0.4 0.3 ",
    "2 60 ", "9 120 0.0 2000 12 0 0 1 1 ", "9 125 0.0 3500 20 0 0 1 1 ", "0.5 0.45"};

std::unique_ptr<TProgramData> ReadAs(TTestProject& host, const TestFolder& folder, const std::string& name,
                                     const std::vector<std::string>& lines, int filter)
{
    WriteBytes(folder / name, FileLines(lines));
    auto project = host.Read(folder / name, filter);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    return project;
}

} // namespace

TEST(OlderLayouts, The2012Layout)
{
    TestFolder folder;
    TTestProject host;
    auto project = ReadAs(host, folder, "older.kqd", k2012Lines, kFilter2012);
    EXPECT_EQ(project->Title, "Older project");
    EXPECT_EQ(project->IMOD, 0);
    EXPECT_EQ(project->NLRFD, 1);
    EXPECT_EQ(project->Yesnewversion, 1);
    EXPECT_EQ(project->IPENT, 0);
    EXPECT_EQ(project->PrintTZCurves, 0);
    EXPECT_EQ(project->NPOINTPD, 0);
    EXPECT_EQ(project->PDSETT[1], 0.25L);  // reset after reading
    EXPECT_EQ(project->PD, 50);
    TGridTable& layers = host.tables.D;
    TGridTable& sand = *layers.GetDataValue(LayerColumn::kLayerData, 0);
    EXPECT_EQ(sand.GetFloatValue(SandColumn::kFrictionAngle, 1), 34);
    EXPECT_EQ(sand.GetFloatValue(SandColumn::kInterfaceAngle, 0), 0);  // the fourth item is dropped
    EXPECT_EQ(sand.GetIntValue(SandColumn::kBlowCounts, 1), 20);
    EXPECT_EQ(sand.GetIntValue(SandColumn::kMethod, 0), 2);  // any method but 1 meant Beta
    EXPECT_EQ(sand.GetIntValue(SandColumn::kMethod, 1), 2);
    EXPECT_EQ(sand.GetFloatValue(SandColumn::kBeta, 0), 0.4L);
    EXPECT_EQ(sand.GetFloatValue(SandColumn::kOCR, 0), 0);
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kLrfdSideFactor, 0), 0.6L);
    EXPECT_EQ(layers.GetDataValue(LayerColumn::kLayerData, 1)->GetFloatValue(ClayColumn::kAlpha, 1), 0.45L);

    // Saved, it is a current project: line 3 of eleven items, no optional lines.
    std::vector<std::string> lines = SplitLines(SavedAs(*project, folder, "older.kq8d"));
    EXPECT_EQ(lines[2], "2 1 1 1 0 1 0 0 0 0 0");
    EXPECT_EQ(lines[5], "1 20 ");
    EXPECT_EQ(lines[6], "0.0 115 32 0 12 0 0 0.6 0.5 ");
    EXPECT_EQ(lines[8], "2 ");
    EXPECT_EQ(lines[9], "0.4 0.3 ");
}

TEST(OlderLayouts, AllFilesReadsByTheExtension)
{
    TestFolder folder;
    TTestProject byType;
    std::string asTyped = SavedAs(*ReadAs(byType, folder, "a.kqd", k2012Lines, kFilter2012), folder, "a.kq8d");
    TTestProject byExtension;
    auto project = ReadAs(byExtension, folder, "b.KQD", k2012Lines, kFilterAllFiles);
    EXPECT_EQ(SavedAs(*project, folder, "b.kq8d"), asTyped);

    TTestProject current;
    auto example = ReadAs(current, folder, "c.kq8d", SplitLines(asTyped), kFilterAllFiles);
    EXPECT_EQ(SavedAs(*example, folder, "d.kq8d"), asTyped);
}

TEST(OlderLayouts, The60Layout)
{
    TestFolder folder;
    std::vector<std::string> lines = k2012Lines;
    lines[2] = "2 1 1 1";
    TTestProject host;
    auto project = ReadAs(host, folder, "six.kqd", lines, kFilter60);
    EXPECT_EQ(project->IMOD, 1);
    EXPECT_EQ(project->NLRFD, 2);  // allowable stress design
    EXPECT_EQ(project->Yesnewversion, 0);
    EXPECT_EQ(project->NPOINTPD, 0);
    EXPECT_EQ(host.tables.D.RowCount(), 2);

    lines[2] = "2 1 1 1 0";
    TTestProject five;
    project = ReadAs(five, folder, "five.kqd", lines, kFilter60);
    EXPECT_EQ(project->IMOD, 0);
    EXPECT_EQ(project->NLRFD, 2);
}

TEST(OlderLayouts, ReadErrors)
{
    TestFolder folder;
    std::vector<std::string> lines = k2012Lines;
    lines.pop_back();
    WriteBytes(folder / "cut.kqd", FileLines(lines));
    TTestProject host;
    auto project = host.Read(folder / "cut.kqd", kFilter2012);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Error on Line 14 Item 1\rThis file either invalid or incomplete.");
    EXPECT_EQ(project->FileName, "");
    EXPECT_EQ(project->PDSETT[0], 0.1L);

    // A 2012 project read as the current layout is refused, not misread.
    TTestProject misread;
    WriteBytes(folder / "older.kq8d", FileLines(k2012Lines));
    project = misread.Read(folder / "older.kq8d", kFilterCurrent);
    ASSERT_EQ(misread.messages.size(), 1u);
    EXPECT_EQ(misread.messages[0], "Error on Line 3 Item 7\rThis file either invalid or incomplete.");
}
