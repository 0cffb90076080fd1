// The depth of the water table: every finite depth the project file holds runs, in English and SI alike. One
// below the profile is no water table; one above the ground surface acts at the surface.
#include "engine_run_support.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The files of a run with the given water table; the reports without their time and folder lines and the
// water-table echo.
struct RunOutputs {
    int32_t status = -1;
    std::vector<std::string> report;
    std::vector<std::string> tzReport;
    std::string plot;
    std::string notes;

    bool operator==(const RunOutputs&) const = default;
};

std::vector<std::string> WithoutWaterTableEcho(std::vector<std::string> records)
{
    std::erase_if(records, [](const std::string& record) { return record.find("WATER TABLE DEPTH =") != std::string::npos; });
    return records;
}

RunOutputs RunWithWaterTable(const std::string& fixture, const std::string& depth)
{
    TestProject project = TestProject::Parse(Records(std::string(BORVIK_TEST_DATA) + "/" + fixture));
    project.load.waterTable = depth;
    TestFolder folder;
    RunOutputs run;
    run.status = RunProject(folder, project.Lines());
    run.report = WithoutWaterTableEcho(SteadyRecords(folder / "Pile.kq8o"));
    run.tzReport = SteadyRecords(folder / "Pile.kq8z");
    run.plot = ReadBytes(folder / "Pile.kq8p");
    run.notes = ReadBytes(folder / "Pile.kq8r");
    return run;
}

struct AlikeDepths {
    const char* fixture;
    std::vector<const char*> depths; // every one gives the results of the first
};

// Uplift of a shaft through sand into decomposed rock 60 ft deep: the shaft's weight under water and the
// decomposed rock's effective stress read the water table. 99,999 ft, a usual way to say "no water table", runs
// as 1,000 ft does, and so does any depth up to the largest single-precision number; a water table above the
// ground surface runs as one at the surface. The SI profile ends at 12.2 m: 3,047.7 m (9,999 ft) is none.
const AlikeDepths kAlike[] = {
    {"water_table/uplift_decomposed_rock.kq8d", {"1000", "99999", "504", "1E30", "3.4E38"}},
    {"water_table/uplift_decomposed_rock.kq8d", {"0", "-10", "-1E30", "-3.4E38"}},
    {"capacity_layers_si.kq8d", {"200", "3047.7", "1E6", "3.4E38"}},
    {"capacity_layers_si.kq8d", {"0", "-1E6", "-3.4E38"}},
};

void PrintTo(const AlikeDepths& c, std::ostream* os) { *os << c.fixture << " at " << c.depths.front(); }

class WaterTable : public testing::TestWithParam<AlikeDepths> {};

TEST_P(WaterTable, DepthsThatMeanTheSameGiveTheSameResults)
{
    const AlikeDepths& c = GetParam();
    const RunOutputs first = RunWithWaterTable(c.fixture, c.depths.front());
    ASSERT_EQ(first.status, 0) << c.depths.front();
    for (const char* depth : c.depths)
        EXPECT_TRUE(RunWithWaterTable(c.fixture, depth) == first) << c.fixture << " with the water table at " << depth;
}

INSTANTIATE_TEST_SUITE_P(Depths, WaterTable, testing::ValuesIn(kAlike));

// The report shows the depth as entered; the water table at 5 ft still counts (the uplift weight is less).
TEST(WaterTable, ReportShowsTheDepthAsEnteredAndAShallowOneCounts)
{
    TestProject project =
        TestProject::Parse(Records(std::string(BORVIK_TEST_DATA) + "/water_table/uplift_decomposed_rock.kq8d"));
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_NE(std::find(report.begin(), report.end(), "     WATER TABLE DEPTH =   99999.0 FT."), report.end());
    EXPECT_FALSE(RunWithWaterTable("water_table/uplift_decomposed_rock.kq8d", "5") ==
                 RunWithWaterTable("water_table/uplift_decomposed_rock.kq8d", "99999"));
}

} // namespace
