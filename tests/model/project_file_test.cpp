#include <gtest/gtest.h>

#include "exceptions.h"
#include "number_text.h"
#include "project_file_fixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// Reads the file through a new project of the host; no read error may be reported.
std::unique_ptr<TProgramData> ReadGood(TTestProject& host, const std::string& fileName,
                                       int filter = kFilterCurrent)
{
    auto project = host.Read(fileName, filter);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_EQ(project->FileName, fileName);
    return project;
}

// The message of reading the file, which must fail.
std::string ReadFailure(const std::string& content, std::unique_ptr<TProgramData>* result = nullptr,
                        TTestProject* given = nullptr)
{
    TestFolder folder;
    WriteBytes(folder / "bad.kq8d", content);
    TTestProject own;
    TTestProject& host = given ? *given : own;
    auto project = host.Read(folder / "bad.kq8d", kFilterCurrent);
    EXPECT_EQ(project->FileName, "");
    for (TGridTable* table : host.tables.Tables())
        EXPECT_GE(table->RowCount(), table->MinRows()) << table->Caption;
    if (result)
        *result = std::move(project);
    return host.messages.size() == 1 ? host.messages[0] : "no single message";
}

const std::vector<std::string> kHeader{"Title", "1 ", "2 1 1 1 1 2 0 0 0 0 0", "3 4 0 0 5 0 3600000"};

} // namespace

TEST(ProjectFile, EverySampleProjectSavesBackByteForByte)
{
    int samples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BORVIK_EXAMPLES)) {
        if (entry.path().extension() != ".kq8d")
            continue;
        ++samples;
        SCOPED_TRACE(entry.path().filename().string());
        TestFolder folder;
        TTestProject host;
        auto project = ReadGood(host, entry.path().string());
        EXPECT_EQ(SavedAs(*project, folder, "copy.kq8d"), ReadBytes(entry.path().string()));
    }
    EXPECT_GT(samples, 0);
}

TEST(ProjectFile, SavedProjectReadsBackTheSame)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    FillEverySoilType(host, project);
    project.ID2 = 3;
    std::string saved = SavedAs(project, folder, "every.kq8d");
    EXPECT_EQ(project.ID2, 0);  // rock layers were written

    TTestProject again;
    auto read = ReadGood(again, project.FileName);
    EXPECT_EQ(SavedAs(*read, folder, "again.kq8d"), saved);
    EXPECT_EQ(read->Title, "Every soil type");
    EXPECT_EQ(read->PDMIN, 30.7L);
    EXPECT_EQ(read->PDSETT[3], 1.57L);
    EXPECT_EQ(read->PDSETT[4], 1);
    EXPECT_EQ(read->NPOINTPD, 4);
    EXPECT_EQ(read->ID2, 0);  // not in the file
    TGridTable& weakRock = *again.tables.D.GetDataValue(LayerColumn::kLayerData, kWeakRock - 1);
    EXPECT_EQ(weakRock.GetIntValue(WeakRockColumn::kInterfaceCondition, 1), 4);
    EXPECT_EQ(again.tables.TblTZDepth.RowCount(), 3);
    EXPECT_EQ(again.tables.D.GetFloatValue(LayerColumn::kLrfdSideFactor, 8), 0.55L);

    ExpectLines(saved, {{2, "2 2 0.85 1.5 0 1 2 1 1 102.37 1"},
                        {5, "30.7 5.1"},
                        {6, "30.7 5.1 0.53 4"},
                        {7, "0.27 0.51 1.13 1.57 "},
                        {8, "1 10.3 "},
                        {9, "0.0 2.7 4.4 12.9 12 1000.7 20000.3 0.55 0.5 "},
                        {11, "2 "},           // sand method
                        {12, "9.5 9.513 "}});  // its Beta
    std::vector<std::string> lines = SplitLines(saved);
    EXPECT_EQ(lines[lines.size() - 4], "3");
    EXPECT_EQ(lines.back(), "37.11");
}

TEST(ProjectFile, EnglishToSIAndBackKeepsEveryValue)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    FillEverySoilType(host, project);
    std::string english = SavedAs(project, folder, "english.kq8d");
    project.SetUnits(2);
    std::string si = SavedAs(project, folder, "si.kq8d");
    // Lengths in m (ft x 0.3048), the modulus in kN/m^2 (psi x 39.37007874^2 / 224.8089237), settlements in m
    // (in x 0.0254); ratios, angles and factors unchanged.
    ExpectLines(si, {{1, "2 "},
                     {2, "2 2 0.85 0.4572 0 1 2 1 1 31.202376 1"},
                     {3, "0.94488 1.40208 2.5 30 1.61544 0.387096 24906244"},
                     {4, "9 3.874008 16.85544 2.5 3.1"},
                     {5, "9.35736 1.55448"},
                     {6, "9.35736 1.55448 0.161544 4"},
                     {7, "0.006858 0.012954 0.028702 0.039878 "},
                     {8, "1 3.13944 "}});
    project.SetUnits(1);
    EXPECT_EQ(SavedAs(project, folder, "back.kq8d"), english);

    project.METHOD = 1;
    project.PD = 0;
    project.LPD = 123.45678L;
    project.SetUnits(2);
    project.SetUnits(1);
    EXPECT_EQ(FormatFileFloat(project.LPD), "123.45678");
}

TEST(ProjectFile, SaveRulesOnTheRecord)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    project.METHOD = 2;
    project.PD = 0;
    project.LPD = 250;
    project.IPENT = 1;
    project.IChart = 1;
    std::vector<std::string> lines = SplitLines(SavedAs(project, folder, "load.kq8d"));
    EXPECT_EQ(project.METHOD, 1);
    EXPECT_EQ(project.IPENT, 0);
    EXPECT_EQ(project.IChart, 0);
    EXPECT_EQ(lines[2], "1 1 1 1 1 2 0 0 0 0 0");
    EXPECT_EQ(lines[4], "1 0 250 2.5 3");
    EXPECT_EQ(lines[5], "1 0 ");  // the first layer line: no optional lines before it
    EXPECT_EQ(project.ID2, 1);     // no rock layer

    project.PD = 40;
    project.DSTART = 3;
    project.DIALIM = 5;
    project.IPENT = 1;
    lines = SplitLines(SavedAs(project, folder, "length.kq8d"));
    EXPECT_EQ(project.METHOD, 2);
    EXPECT_EQ(project.LPD, 0);
    EXPECT_EQ(project.DIALIM, 3);
    EXPECT_EQ(lines[3], "3 3 0 0 0 0 0");
    EXPECT_EQ(lines[4], "1 0 40 2.5 3");
    EXPECT_EQ(lines[5], "0 0");

    project.DIALIM = 5;
    project.IPENT = 2;
    lines = SplitLines(SavedAs(project, folder, "variation.kq8d"));
    EXPECT_EQ(project.DIALIM, 5);
    EXPECT_EQ(lines[5], "0 0");

    project.IPENT = 0;
    project.IChart = 1;
    project.NPOINTPD = 0;  // an empty settlement line, which reads back
    SavedAs(project, folder, "charts.kq8d");
    TTestProject other;
    auto read = ReadGood(other, project.FileName);
    EXPECT_EQ(read->NPOINTPD, 0);
    EXPECT_EQ(other.tables.D.RowCount(), 1);
}

TEST(ProjectFile, OptionalItemsByWordCount)
{
    TestFolder folder;
    WriteBytes(folder / "short.kq8d",
               FileLines({"Short lines", "1 ", "2 1 1 1 1 1 0 0 0 0", "3 4 0 0 5 0 3600000", "2 10 50 2 2.5",
                          "1 20 ", "0.0 115 32 0 12 0 0 ", "0.0 120 34 0 20 0 0 0.5 0.6 ", "3 ", "0.6 0.8 ",
                          "8 40 ", "118 30 0.4 0 0 ", "120 32 0.5 0 0 "}));
    TTestProject host;
    auto project = ReadGood(host, folder / "short.kq8d");
    EXPECT_EQ(project->PrintTZCurves, 0);
    TGridTable& layers = host.tables.D;
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kLrfdSideFactor, 0), 0.5L);  // from the bottom line
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kLrfdEndFactor, 0), 0.6L);
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kLrfdSideFactor, 1), 1);     // neither line has them
    TGridTable& sand = *layers.GetDataValue(LayerColumn::kLayerData, 0);
    EXPECT_EQ(sand.GetIntValue(SandColumn::kMethod, 0), 3);
    EXPECT_EQ(sand.GetIntValue(SandColumn::kMethod, 1), 3);
    EXPECT_EQ(sand.GetFloatValue(SandColumn::kOCR, 1), 0.8L);
    EXPECT_EQ(sand.GetFloatValue(SandColumn::kBeta, 1), 0);
    TGridTable& gravel = *layers.GetDataValue(LayerColumn::kLayerData, 1);
    EXPECT_EQ(gravel.GetIntValue(GravelColumn::kBlowCounts, 1), 32);
    EXPECT_EQ(gravel.GetFloatValue(GravelColumn::kBeta, 0), 0.4L);

    // A sand method other than 1 and 2 is written as 3 with the OCR values.
    sand.SetIntValue(SandColumn::kMethod, 1, 7);
    std::vector<std::string> lines = SplitLines(SavedAs(*project, folder, "method.kq8d"));
    EXPECT_EQ(lines[8], "3 ");
    EXPECT_EQ(lines[9], "0.6 0.8 ");
}

TEST(ProjectFile, WordsBeyondALinesItemsAreLeftUnread)
{
    // As the engine reads the file, one line at a time: extra words never shift the items after them.
    TestFolder folder;
    WriteBytes(folder / "extra.kq8d",
               FileLines({"Extra words", "1 x", "2 1 1 1 1 2 0 0 0 0 1 9", "3 4 0 0 5 0 3600000 77", "1 10 50 2 2.5 8",
                          "2 20 5", "9 120 0.0 1000 12 0 0 0.6 0.5 4", "9 125 0.0 1500 14 0 0 0.7 0.65 3",
                          "0.5 0.45 0.3"}));
    TTestProject host;
    auto project = ReadGood(host, folder / "extra.kq8d");
    EXPECT_EQ(project->PrintTZCurves, 0);  // read only from a line of exactly eleven words
    EXPECT_EQ(project->EPILE, 3600000);
    EXPECT_EQ(project->FSB, 2.5L);
    TGridTable& layers = host.tables.D;
    ASSERT_EQ(layers.RowCount(), 1);
    EXPECT_EQ(layers.GetIntValue(LayerColumn::kSoilType, 0), kClay);
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kBottomDepth, 0), 20);
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kLrfdSideFactor, 0), 0.7L);  // the bottom line's, not the default
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kLrfdEndFactor, 0), 0.65L);
    TGridTable& clay = *layers.GetDataValue(LayerColumn::kLayerData, 0);
    EXPECT_EQ(clay.GetFloatValue(ClayColumn::kCohesion, kLayerBottomRow), 1500);
    EXPECT_EQ(clay.GetFloatValue(ClayColumn::kAlpha, kLayerBottomRow), 0.45L);
}

TEST(ProjectFile, TitlesAreOneLineInWindows1252)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    project.Title = "Pfahl \xE2\x80\x93 Gr\xC3\xB6\xC3\x9F" "e 5\xE2\x82\xAC\r\nline two \xE4\xB8\xAD";
    std::string saved = SavedAs(project, folder, "title.kq8d");
    EXPECT_EQ(SplitLines(saved)[0], "Pfahl \x96 Gr\xF6\xDF" "e 5\x80  line two ?");
    TTestProject other;
    auto read = ReadGood(other, project.FileName);
    EXPECT_EQ(read->Title, "Pfahl \xE2\x80\x93 Gr\xC3\xB6\xC3\x9F" "e 5\xE2\x82\xAC  line two ?");
}

TEST(ProjectFile, AFailedSaveKeepsThePreviousFile)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    std::string saved = SavedAs(project, folder, "keep.kq8d");
    chmod(project.FileName.c_str(), 0640);

    project.DSTART = std::numeric_limits<long double>::quiet_NaN();
    try {
        project.Save();
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot save the project: item 1 of line 4 is not a finite number.");
    }
    EXPECT_EQ(ReadBytes(project.FileName), saved);

    project.DSTART = 2;
    SavedAs(project, folder, "keep.kq8d");
    struct stat status {};
    stat(project.FileName.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    std::string before = ReadBytes(project.FileName);
    chmod(project.FileName.c_str(), 0444);  // read-only: refused, not replaced
    project.DSTART = 5;
    EXPECT_THROW(project.Save(), EInOutError);
    EXPECT_EQ(ReadBytes(project.FileName), before);
    chmod(project.FileName.c_str(), 0640);

    std::filesystem::create_directory(folder / "folder.kq8d");
    project.FileName = folder / "folder.kq8d";
    EXPECT_THROW(project.Save(), EInOutError);
    project.FileName = folder / "missing/x.kq8d";
    EXPECT_THROW(project.Save(), EInOutError);
    // Nothing is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 2);  // the project and the folder
}

TEST(ProjectFile, SaveRefusesWhatCannotBeReadBack)
{
    TestFolder folder;
    TTestProject host;
    TProgramData project(host.tables);
    project.FileName = folder / "refused.kq8d";
    host.tables.D.SetRowCount(21);
    EXPECT_THROW(project.Save(), EInOutError);
    host.tables.D.SetRowCount(1);
    host.tables.D.SetIntValue(LayerColumn::kSoilType, 0, 12);
    try {
        project.Save();
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot save the project: layer 1 has no soil type.");
    }
    host.tables.D.SetIntValue(LayerColumn::kSoilType, 0, 1);
    host.tables.TblTZDepth.SetRowCount(21);
    project.PrintTZCurves = 1;
    EXPECT_THROW(project.Save(), EInOutError);
    project.PrintTZCurves = 0;
    project.PD = 10;
    project.IChart = 1;
    project.NPOINTPD = 11;
    EXPECT_THROW(project.Save(), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(project.FileName));
}

TEST(ProjectFile, ReadErrorsNameTheLineAndItem)
{
    auto with = [](std::vector<std::string> lines) {
        std::vector<std::string> all = kHeader;
        all.insert(all.end(), lines.begin(), lines.end());
        return FileLines(all);
    };
    const std::string incomplete = "This file either invalid or incomplete.";
    struct TCase {
        std::string content;
        std::string message;
    };
    for (const TCase& c : std::vector<TCase>{
             {with({"1 10 50 2"}), "Error on Line 5 Item 5\r" + incomplete},
             {with({"1 10 50 2 2.5"}), "Error on Line 6 Item 1\r" + incomplete},
             {with({"1 10 5x0 2 2.5"}), "Error on Line 5 Item 3\rA floating point number was expected but not found."},
             {with({"1.5 10 50 2 2.5"}), "Error on Line 5 Item 1\rAn integer was expected but not found."},
             {with({"21 10 50 2 2.5"}), "Error on Line 5 Item 1\rThe number of soil layers must be between 0 and 20."},
             {with({"-1 10 50 2 2.5"}), "Error on Line 5 Item 1\rThe number of soil layers must be between 0 and 20."},
             {with({"1 10 50 2 2.5", "10 20 "}), "Error on Line 6 Item 1\rThe soil type must be between 1 and 9."},
             {with({"1 10 50 2 2.5", "0 20 "}), "Error on Line 6 Item 1\rThe soil type must be between 1 and 9."},
             {with({"1 10 50 2 2.5", "2 20 ", "0 110 0.0 1000 6"}), "Error on Line 7 Item 6\r" + incomplete},
             // One LRFD factor without the other.
             {with({"1 10 50 2 2.5", "2 20 ", "0 110 0.0 1000 6 0 0 0.5"}), "Error on Line 7 Item 9\r" + incomplete},
             {with({"1 10 50 2 2.5", "8 20 ", "110 6 0 0 0 0.5", "110 6 0 0 0 0.5 0.5"}),
              "Error on Line 7 Item 7\r" + incomplete},
             {FileLines({"Title", "1 ", "2 1 1 1 1 2 0 0 0"}), "Error on Line 3 Item 10\r" + incomplete},
             {FileLines({"Title", "1 ", "2 1 1 1 1 2"}), "Error on Line 3 Item 7\r" + incomplete},
             {FileLines({"Title", "1 ", "2 1 1 1 1 2 0 1 0 0 0", "3 4 0 0 5 0 3600000", "1 10 50 2 2.5", "30 5 0.5 11"}),
              "Error on Line 6 Item 4\rThe number of settlements must be between 0 and 10."},
             {FileLines({"Title", "1 ", "2 1 1 1 1 2 0 1 0 0 0", "3 4 0 0 5 0 3600000", "1 10 50 2 2.5", "30 5 0.5 3",
                         "0.25 0.5 "}),
              "Error on Line 7 Item 3\r" + incomplete},
             {FileLines({"Title", "1 ", "2 1 1 1 1 2 0 0 0 0 1", "3 4 0 0 5 0 3600000", "1 10 50 2 2.5", "9 20 ",
                         "120 15 0 0 0 ", "120 15 0 0 0 ", "21"}),
              "Error on Line 9 Item 1\rThe number of t-z curve depths must be between 0 and 20."},
             {"", "Error on Line 2 Item 1\r" + incomplete},
             {FileLines({"Title", "3 "}), "Error on Line 2 Item 1\rThe unit system must be between 1 and 2."},
             {FileLines({"Title", "0 "}), "Error on Line 2 Item 1\rThe unit system must be between 1 and 2."},
              }) {
        EXPECT_EQ(ReadFailure(c.content), c.message);
    }
}

TEST(ProjectFile, APartlyReadProjectKeepsWhatWasRead)
{
    std::unique_ptr<TProgramData> project;
    TTestProject host;
    host.tables.D.SetRowCount(5);
    std::string message = ReadFailure(
        FileLines({"Cut short", "2 ", "2 1 1 1 1 2 0 0 0 0 0", "0.9 1.2 0 0 1.5 0 25000000", "3 3 15 2 2.5", "1 6 ",
                   "0.0 18.5 32 0 15 0 0 1 1 ", "0.0 19 33 28 18 0 0 1 1 ", "2 ", "0 0 ", "2 12 ",
                   "0 19 0.0 50 8 120 0 1 1 "}),
        &project, &host);
    EXPECT_EQ(message, "Error on Line 13 Item 1\rThis file either invalid or incomplete.");
    EXPECT_EQ(project->Title, "Cut short");
    EXPECT_EQ(project->Units(), 2);
    EXPECT_EQ(project->PD, 15);
    TGridTable& layers = host.tables.D;
    EXPECT_EQ(layers.RowCount(), 3);
    EXPECT_EQ(layers.Units(), 2);
    EXPECT_EQ(layers.GetIntValue(LayerColumn::kSoilType, 1), kClay);
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kMaxSideFriction, 1), 120);
    EXPECT_EQ(layers.GetDataValue(LayerColumn::kLayerData, 1)->GetFloatValue(ClayColumn::kCohesion, 0), 50);
    EXPECT_EQ(layers.GetIntValue(LayerColumn::kSoilType, 2), kSand);  // defaults after the break
    EXPECT_EQ(layers.GetFloatValue(LayerColumn::kBottomDepth, 2), 0);

    TTestProject missing;
    auto none = missing.Read("/nonexistent/folder/x.kq8d", kFilterCurrent);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_NE(missing.messages[0].find("Cannot open file"), std::string::npos);
    EXPECT_EQ(none->FileName, "");
    EXPECT_EQ(missing.tables.D.RowCount(), 1);
}
