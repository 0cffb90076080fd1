// Extreme but finite numbers in every real of a project: what the program saves reads back into the same record
// and passes the engine's reader; what the file cannot hold is refused when saving.

#include "engine_run.h"
#include "exceptions.h"
#include "float_column.h"
#include "number_text.h"
#include "table_column.h"
#include "test_folder.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<long double TProgramData::*> kRecordReals = {
    &TProgramData::RCYCL, &TProgramData::PINC,   &TProgramData::ValElevation, &TProgramData::DSTART,
    &TProgramData::DIALIM, &TProgramData::RATIO, &TProgramData::BELANGL,     &TProgramData::TOPLENG,
    &TProgramData::BS,    &TProgramData::EPILE,  &TProgramData::WTD,         &TProgramData::PD,
    &TProgramData::LPD,   &TProgramData::FST,    &TProgramData::FSB,         &TProgramData::PDMIN,
    &TProgramData::PDINCR, &TProgramData::DIAMINCR,
};

// Every real cell of a table and of its sub-tables takes the value.
void FillReals(TGridTable& table, long double value)
{
    for (int column = 0; column < table.ColCount(); ++column)
        for (int row = 0; row < table.RowCount(); ++row) {
            if (dynamic_cast<TTableColumn*>(&table.Columns(column)))
                FillReals(*table.GetDataValue(column, row), value);
            else if (dynamic_cast<TFloatColumn*>(&table.Columns(column)))
                table.SetFloatValue(column, row, value);
        }
}

// The sample with every real of the record and of its tables set to the value, design charts, length variation
// and t-z depths on.
std::unique_ptr<TProgramData> EveryRealAt(TTestProject& host, long double value)
{
    auto project = host.Read(std::string(BORVIK_EXAMPLES) + "/mixed_rock.kq8d", 1);
    for (long double TProgramData::*field : kRecordReals)
        (*project).*field = value;
    // A given length keeps the length ranges and settlements in the file.
    project->PD = value > 0 ? value : 45;
    project->IPENT = 2;
    project->IChart = 1;
    project->NPOINTPD = 10;
    project->PDSETT.fill(value);
    project->PrintTZCurves = 1;
    host.tables.TblTZDepth.SetRowCount(3);
    FillReals(host.tables.D, value);
    FillReals(host.tables.TblTZDepth, value);
    return project;
}

} // namespace

TEST(FileReals, ExtremeValuesReadBackAndPassTheEngineReader)
{
    const std::string library = std::string(BORVIK_BIN_DIR) + "/" + kEngineLibraryName;
    for (long double value : {kFileRealMax, -kFileRealMax, kFileRealMin, -kFileRealMin, 9.9999999E37L, 1.2345678E-30L,
                              -7.6543211E-38L, 0.0L}) {
        SCOPED_TRACE(FormatFileFloat(value));
        TestFolder folder;
        TTestProject host;
        auto project = EveryRealAt(host, value);
        project->FileName = folder / "extreme.kq8d";
        ASSERT_NO_THROW(project->Save());
        const std::string saved = ReadBytes(project->FileName);

        TTestProject again;
        auto read = again.Read(project->FileName, 1);
        EXPECT_TRUE(again.messages.empty());
        for (long double TProgramData::*field : kRecordReals)
            EXPECT_EQ((*read).*field, (*project).*field);  // the saved load is 0, as the save rules make it
        EXPECT_EQ((*read).PDSETT, (*project).PDSETT);
        read->FileName = folder / "again.kq8d";
        read->Save();
        EXPECT_EQ(ReadBytes(read->FileName), saved);

        const TEngineRunResult run = RunEngineOnProject(project->FileName, library);
        ASSERT_TRUE(run.called);
        EXPECT_NE(run.status, engine::kStatusInputRead) << run.reason;
        EXPECT_EQ(ReadBytes(folder / "extreme.kq8r").find("is not a number"), std::string::npos) << run.reason;
    }
}

TEST(FileReals, ValuesTheFileCannotHoldAreNotSaved)
{
    for (long double value : {1E39L, -1E400L, 1E-39L, -1E-400L}) {
        SCOPED_TRACE(FormatFileFloat(value));
        TestFolder folder;
        TTestProject host;
        auto project = host.Read(std::string(BORVIK_EXAMPLES) + "/sand.kq8d", 1);
        project->WTD = value;
        project->FileName = folder / "beyond.kq8d";
        EXPECT_THROW(project->Save(), EInOutError);
        EXPECT_FALSE(std::filesystem::exists(project->FileName));
    }
}
