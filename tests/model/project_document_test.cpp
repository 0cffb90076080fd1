#include <gtest/gtest.h>

#include "exceptions.h"
#include "project_document.h"
#include "soil_types.h"
#include "test_folder.h"

#include <filesystem>
#include <limits>
#include <sys/stat.h>

TEST(ProjectDocument, NewAndOpenedDocumentsStartUnchanged)
{
    TProjectDocument fresh;
    EXPECT_FALSE(fresh.DataChanged());
    EXPECT_EQ(fresh.Project().FileName, kNewProjectFileName);

    auto opened = TProjectDocument::Open(std::string(BORVIK_EXAMPLES) + "/clay.kq8d", kFilterCurrent);
    EXPECT_EQ(opened->ReadError(), "");
    EXPECT_FALSE(opened->DataChanged());
    EXPECT_GT(opened->Tables().D.RowCount(), 0);
}

TEST(ProjectDocument, ReadErrorIsReportedAndTheFileNameDropped)
{
    TestFolder folder;
    WriteBytes(folder / "cut.kq8d", "Title\r\n1 \r\n");
    auto document = TProjectDocument::Open(folder / "cut.kq8d", kFilterCurrent);
    EXPECT_NE(document->ReadError().find("Error on Line 3"), std::string::npos) << document->ReadError();
    EXPECT_EQ(document->Project().FileName, "");
    EXPECT_FALSE(document->DataChanged());
}

TEST(ProjectDocument, TableEditsAndOwnFlagMakeDataChanged)
{
    TProjectDocument document;
    document.Tables().D.SetChanged(true);
    EXPECT_TRUE(document.DataChanged());
    document.SetDataChanged(false);
    EXPECT_FALSE(document.DataChanged());
    document.SetDataChanged(true);
    EXPECT_TRUE(document.DataChanged());
}

TEST(ProjectDocument, UnitSwitchMarksAChangeOnlyWhenItConverts)
{
    TProjectDocument document;
    EXPECT_FALSE(document.SetUnits(1));
    EXPECT_FALSE(document.DataChanged());
    EXPECT_TRUE(document.SetUnits(2));
    EXPECT_TRUE(document.DataChanged());
    EXPECT_EQ(document.Tables().D.Units(), 2);
}

TEST(ProjectDocument, DesignMethodShapesTheLayerTable)
{
    TProjectDocument document;
    TGridTable& layers = document.Tables().D;
    EXPECT_FALSE(layers.Columns(LayerColumn::kLrfdSideFactor).Visible());
    EXPECT_EQ(layers.Comments.find("LRFD"), std::string::npos);

    EXPECT_TRUE(document.SetDesignMethod(1));
    EXPECT_TRUE(document.DataChanged());
    EXPECT_TRUE(layers.Columns(LayerColumn::kLrfdSideFactor).Visible());
    EXPECT_TRUE(layers.Columns(LayerColumn::kLrfdEndFactor).Visible());
    EXPECT_NE(layers.Comments.find("\rLRFD Resistance Factors\r"), std::string::npos);

    document.SetDataChanged(false);
    EXPECT_FALSE(document.SetDesignMethod(1));
    EXPECT_FALSE(document.DataChanged());
}

TEST(ProjectDocument, SaveClearsDataChangedAndAFailedSaveKeepsIt)
{
    TestFolder folder;
    TProjectDocument document;
    document.Project().FileName = folder / "kept.kq8d";
    document.SetDataChanged(true);
    document.Save();
    EXPECT_FALSE(document.DataChanged());

    document.Project().DSTART = std::numeric_limits<long double>::quiet_NaN();
    document.SetDataChanged(true);
    EXPECT_THROW(document.Save(), EInOutError);
    EXPECT_TRUE(document.DataChanged());
}

TEST(ProjectDocument, SaveAsTakesTheNewNameOnlyWhenTheFileIsWritten)
{
    TestFolder folder;
    TProjectDocument document;
    document.Project().FileName = folder / "kept.kq8d";
    document.SetDataChanged(true);
    EXPECT_THROW(document.SaveAs("/proc/x.kq8d"), EInOutError);
    EXPECT_EQ(document.Project().FileName, folder / "kept.kq8d");
    EXPECT_TRUE(document.DataChanged());

    document.SaveAs(folder / "other.kq8d");
    EXPECT_EQ(document.Project().FileName, folder / "other.kq8d");
    EXPECT_TRUE(std::filesystem::exists(folder / "other.kq8d"));
    EXPECT_FALSE(document.DataChanged());
}

TEST(ProjectDocument, AFileWrittenElsewhereIsNoticed)
{
    TestFolder folder;
    TProjectDocument document;
    document.Project().FileName = folder / "watched.kq8d";
    EXPECT_FALSE(document.ChangedOnDisk());
    document.Save();
    EXPECT_FALSE(document.ChangedOnDisk());
    const auto later = std::filesystem::last_write_time(document.Project().FileName) + std::chrono::seconds(5);
    std::filesystem::last_write_time(document.Project().FileName, later);
    EXPECT_TRUE(document.ChangedOnDisk());
    document.Save();
    EXPECT_FALSE(document.ChangedOnDisk());

    auto reopened = TProjectDocument::Open(document.Project().FileName, kFilterCurrent);
    EXPECT_FALSE(reopened->ChangedOnDisk());
}
