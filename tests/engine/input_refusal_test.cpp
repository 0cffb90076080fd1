#include "engine_run_support.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// One refusal case: a label for failure output, an edit applied to a fresh copy of the sand
// project, and the message expected after the stop prefix.
struct Refusal {
    const char* name;
    std::function<void(std::vector<std::string>&)> edit;
    std::string message;
};

// Returns the five lines of one sand layer: the type code 1 with the given bottom depth, a top and
// a bottom property line, the side-friction method line "2 ", and a trailing "0 0 " line.
std::vector<std::string> SandLayer(int bottom)
{
    // For example, SandLayer(4) starts with "1 4 ", a sand layer whose bottom is 4 ft.
    return {"1 " + std::to_string(bottom) + " ", "0.0 115 32 0 12 0 0 1 1 ", "0.0 118 33 0 16 0 0 1 1 ", "2 ", "0 0 "};
}

// Replaces the layers of the sand project by `count` sand layers 2 ft apart.
void SetSandLayers(std::vector<std::string>& lines, int count)
{
    // Keeps indices 0 to 4 and drops every existing layer line, so the new layers are never
    // appended after the old ones.
    lines.resize(5);
    lines[4] = std::to_string(count) + " 10 50 2 2.5";
    // Layer k ends at 2k ft, so bottoms rise strictly: a count of 3 gives 2, 4 and 6 ft, and 30
    // gives 60 ft. A count of 0 writes no layer lines.
    for (int k = 1; k <= count; ++k)
        for (const std::string& line : SandLayer(2 * k))
            lines.push_back(line);
}

// Replaces the layers of the sand project by one layer of the given lines.
void SetLayer(std::vector<std::string>& lines, const std::vector<std::string>& layer)
{
    lines.resize(5);
    lines.insert(lines.end(), layer.begin(), layer.end());
}

// A strong-rock layer 70 ft deep: the spacing, thickness and socket diameter of its two lines, the bottom RQD.
std::vector<std::string> StrongRockLayer(const std::string& top, const std::string& bottom, const std::string& rqd = "80")
{
    // Type code 7 with a 70 ft bottom. The top and bottom strings each fill the three items after
    // the two strengths; only the bottom line takes the given RQD, and the top line's RQD stays
    // 70.
    return {"7 70 ", "288000 576000 " + top + " 0 1000000 70 0 1 1 ",
            "288000 576000 " + bottom + " 0 1200000 " + rqd + " 0 1 1 "};
}

// Each refusal: status 14, one line naming the cause in the run notes and the report, before any computation.
TEST(InputRefusal, RefusesWhatTheEngineCannotAnalyse)
{
    // Inserted lines go at index 5, ahead of the layers; t-z depths are appended after the last
    // layer. The option flags used below are: item 1 the method, item 4 the output increment, item
    // 6 the LRFD choice, item 7 length variation, item 8 design charts, item 11 t-z depths.
    std::vector<Refusal> refusals = {
        {"thirty layers", [](auto& p) { SetSandLayers(p, 30); },
         "the input has 30 soil layers; the engine holds at most 29"},
        {"no layers", [](auto& p) { SetSandLayers(p, 0); }, "the input has no soil layers"},
        {"eleven settlements",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 0 1 0 0 0";
             // The chart line ends with its settlement count (11), and the next line supplies
             // eleven settlements, one more than the engine holds.
             p.insert(p.begin() + 5, {"30 5 0.5 11", "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 "});
         },
         "the input has 11 design-chart settlements; the engine holds at most 10"},
        {"twenty-three t-z depths",
         [](auto& p) {
             // With the t-z flag set, the count and then one depth per line follow the layers.
             p[2] = "2 1 1 1 1 2 0 0 0 0 1";
             p.push_back("23");
             for (int k = 1; k <= 23; ++k)
                 p.push_back(std::to_string(k));
         },
         "the input has 23 t-z curve depths; the engine holds at most 22"},
        {"type code 10", [](auto& p) { p[5] = "10 70 "; }, "soil layer 1 has the type code 10; the codes are 1 to 9"},
        {"type code 0", [](auto& p) { p[5] = "0 70 "; }, "soil layer 1 has the type code 0; the codes are 1 to 9"},
        {"type code 2.5", [](auto& p) { p[5] = "2.5 70 "; }, "soil layer 1 has the type code 2.5; the codes are 1 to 9"},
        {"bottoms not increasing",
         [](auto& p) {
             // Declares two layers; the appended second layer has a 70 ft bottom, equal to the
             // first layer's bottom rather than deeper.
             p[4] = "2 10 50 2 2.5";
             for (const std::string& line : SandLayer(70))
                 p.push_back(line);
         },
         "the bottom of soil layer 2 (70) is not deeper than the bottom of the layer above (70)"},
        {"zero first bottom", [](auto& p) { p[5] = "1 0 "; },
         "the bottom of soil layer 1 (0) is not deeper than the ground surface (0)"},
        {"profile beyond the depth rows", [](auto& p) { p[5] = "1 510 "; },
         "the soil profile with the bottom exclusion and the bell reaches 510 ft; the engine's depth rows end at 503 ft"},
        // Largest stem 4.02 ft, base 12.06 ft: bell 8.04 / (2 tan(30 / 57.29)) + 0.5 = 7.462 ft below 500 ft.
        {"bell beyond the depth rows",
         [](auto& p) {
             // Shaft items: smallest diameter 3, largest 4, base ratio 3, bell angle 30, ignored
             // top 5, ignored bottom 0, modulus.
             p[3] = "3 4 3 30 5 0 3600000";
             p[5] = "1 500 ";
         },
         "the soil profile with the bottom exclusion and the bell reaches 507.462 ft; the engine's depth rows end at "
         "503 ft"},
        {"zero diameter", [](auto& p) { p[3] = "0 4 0 0 5 0 3600000"; },
         "the smallest shaft diameter (0) must lie between 0.1 and 100 ft"},
        {"negative modulus", [](auto& p) { p[3] = "3 4 0 0 5 0 -1"; },
         "the elastic modulus of the shaft (-1) must lie between 1000 and 3e+08 lb/in2"},
        {"zero output increment", [](auto& p) { p[2] = "2 1 1 0 1 2 0 0 0 0 0"; },
         "the output increment (0) must lie between 0.1 and 503 ft"},
        {"bell angle 90", [](auto& p) { p[3] = "3 4 2 90 5 0 3600000"; },
         "the bell angle (90 degrees) must be greater than 0 and at most 89 degrees"},
        {"bell angle 0", [](auto& p) { p[3] = "3 4 2 0 5 0 3600000"; },
         "the bell angle (0 degrees) must be greater than 0 and at most 89 degrees"},
        {"negative ignored top", [](auto& p) { p[3] = "3 4 0 0 -5 0 3600000"; },
         "the ignored top portion (-5) must lie between 0 and 503 ft"},
        {"negative bottom portion", [](auto& p) { p[3] = "3 4 0 0 5 -10 3600000"; },
         "the ignored bottom portion (-10) must lie between 0 and 503 ft"},
        {"negative base ratio", [](auto& p) { p[3] = "3 4 -2 30 5 0 3600000"; },
         "the base/shaft diameter ratio (-2) must lie between 0 and 10"},
        {"zero factor of safety", [](auto& p) { p[4] = "1 10 50 0 2.5"; },
         "the factor of safety on side resistance (0) must lie between 0.1 and 99"},
        // Steps that run the loops the wrong way; a negative count of t-z depths.
        {"negative length increment",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 1 0 0 0 0";
             // The inserted length-variation line holds the shortest length 0 and the increment
             // -5.
             p.insert(p.begin() + 5, "0 -5");
         },
         "the shaft length increment (-5) must lie between 0.1 and 503 ft"},
        {"negative diameter increment",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 0 1 0 0 0";
             // Increment -0.5 with a count of 1, followed by its one settlement.
             p.insert(p.begin() + 5, {"30 5 -0.5 1", "0.5 "});
         },
         "the diameter increment (-0.5) must lie between 0.1 and 100 ft"},
        {"negative t-z depth count",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 0 0 0 0 1";
             // A count of -2 with no depth values after it.
             p.push_back("-2");
         },
         "the number of t-z curve depths (-2) must not be negative"},
        // Beyond the depth rows: an ignored top whose first slice has no row; a stem wider than any shaft.
        {"ignored top beyond the depth rows", [](auto& p) { p[3] = "3 4 0 0 504 0 3600000"; },
         "the ignored top portion (504) must lie between 0 and 503 ft"},
        {"diameter beyond the depth rows", [](auto& p) { p[3] = "3 1E30 0 0 5 0 3600000"; },
         "the largest shaft diameter (1e+30) must lie between 0.1 and 100 ft"},
        // Values outside the ranges where the methods hold: counts that would overflow, results that would not
        // be numbers, reports without end.
        {"smallest diameter 1E-30", [](auto& p) { p[3] = "1E-30 4 0 0 5 0 3600000"; },
         "the smallest shaft diameter (1e-30) must lie between 0.1 and 100 ft"},
        {"output increment 1E-5", [](auto& p) { p[2] = "2 1 1 1E-5 1 2 0 0 0 0 0"; },
         "the output increment (1e-05) must lie between 0.1 and 503 ft"},
        {"method code 3", [](auto& p) { p[2] = "3 1 1 1 1 2 0 0 0 0 0"; },
         "the computation method code (3) must be 1 or 2"},
        {"sand method code 4", [](auto& p) { p[8] = "4 "; },
         "soil layer 1 has the side-friction method code 4; the codes are 1 to 3"},
        {"negative cohesion",
         [](auto& p) { SetLayer(p, {"2 70 ", "9 115 0.0 -500 12 0 0 1 1 ", "9 118 0.0 1000 16 0 0 1 1 ", "0.5 0.5"}); },
         "soil layer 1, top line: the cohesion (-500) must lie between 0 and 1e+07 lb/ft2"},
        {"negative discontinuity thickness", [](auto& p) { SetLayer(p, StrongRockLayer("2 -0.01 3", "2 0.01 3")); },
         "soil layer 1, top line: the discontinuity thickness (-0.01) must lie between 0 and 100 ft"},
        {"socket diameter 1E10", [](auto& p) { SetLayer(p, StrongRockLayer("2 0.01 3", "2 0.01 1E10")); },
         "soil layer 1, bottom line: the socket diameter (1e+10) must be 0 or lie between 0.1 and 100 ft"},
        {"unit weight 3.4E38 in SI",
         [](auto& p) {
             // Unit code 2 makes this an SI run, so the unit-weight limit in the message is stated
             // in kN/m3.
             p[1] = "2 ";
             p[6] = "0.0 3.4E38 32 0 12 0 0 1 1 ";
         },
         "soil layer 1, top line: the unit weight (3.4e+38) must lie between 0 and 157 kN/m3"},
        {"side limit 3.4E38", [](auto& p) { p[7] = "0.0 118 33 0 16 3.4E38 0 1 1 "; },
         "soil layer 1, bottom line: the maximum side resistance (3.4e+38) must lie between 0 and 1e+10 lb/ft2"},
        {"RQD 101", [](auto& p) { SetLayer(p, StrongRockLayer("2 0.01 3", "2 0.01 3", "101")); },
         "soil layer 1, bottom line: the RQD (101) must lie between 0 and 100 percent"},
        {"discontinuity spacing beyond no limit", [](auto& p) { SetLayer(p, StrongRockLayer("2 0.01 3", "1.1E10 0.01 3")); },
         "soil layer 1, bottom line: the discontinuity spacing (1.1e+10) must lie between 0 and 1e+10 ft"},
        // A shortest shaft length the engine derives is shown as the entered values that give it.
        {"shortest length as entered",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 1 0 0 0 0";
             // A shortest length of 600 is entered directly, so the message echoes that value
             // rather than a derivation.
             p.insert(p.begin() + 5, "600 5");
         },
         "the shortest shaft length (600) must lie between 0 and 503 ft"},
        {"shortest length of a 100 ft stem",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 1 0 0 0 0";
             p[3] = "100 100 0 0 5 0 3600000";
             // A shortest length of 0 makes the engine derive one: 6 x 100 + 5 + 0 = 605 ft, past
             // the 503 ft rows.
             p.insert(p.begin() + 5, "0 5");
         },
         "the shortest shaft length (6 x the smallest shaft diameter 100 + the ignored top portion 5 + the ignored "
         "bottom portion 0 = 605) must lie between 0 and 503 ft"},
        {"shortest length of a 500 ft ignored top in design charts",
         [](auto& p) {
             p[2] = "2 1 1 1 1 2 0 1 0 0 0";
             p[3] = "3 4 0 0 500 0 3600000";
             // No length line is given here, yet the design-chart run derives 6 x 3 + 500 + 0 =
             // 518 ft.
             p.insert(p.begin() + 5, {"30 5 0.5 1", "0.5 "});
         },
         "the shortest shaft length (6 x the smallest shaft diameter 3 + the ignored top portion 500 + the ignored "
         "bottom portion 0 = 518) must lie between 0 and 503 ft"},
        {"shortest length of a share of the design load",
         [](auto& p) {
             p[2] = "1 1 1 1 1 2 1 0 0 0 0";
             // With method 1, the derivation uses only 0.7 of the design load: 0.7 x 1000 = 700.
             p[4] = "1 10 1000 2 2.5";
             p.insert(p.begin() + 5, "0 5");
         },
         "the shortest shaft length (0.7 x the design load 1000 = 700) must lie between 0 and 503 ft"},
        {"shortest length in SI",
         [](auto& p) {
             p[1] = "2 ";
             p[2] = "2 1 1 1 1 2 1 0 0 0 0";
             p[3] = "30 30 0 0 2 0 24821642";
             p[4] = "1 3 15 2 2.5";
             // The layer bottom is set to 21 m before the insert, so the edit lands on the layer
             // line, which the insert then shifts to index 6. The 153 m limit is 503 ft / 3.2808,
             // which is about 153.3 m.
             p[5] = "1 21 ";
             p.insert(p.begin() + 5, "0 1");
         },
         "the shortest shaft length (6 x the smallest shaft diameter 30 + the ignored top portion 2 + the ignored "
         "bottom portion 0 = 182) must lie between 0 and 153 m"},
    };
    // Every case gets its own folder and project copy, so one case's outputs or edits cannot leak
    // into the next.
    for (const Refusal& refusal : refusals) {
        TestFolder folder;
        std::vector<std::string> project = SandProject();
        refusal.edit(project);
        EXPECT_EQ(RunProject(folder, project), 14) << refusal.name;
        std::string expected = "*** RUN STOPPED: " + refusal.message;
        // The notes and the report must both end with the same stop line.
        for (const char* file : {"Pile.kq8r", "Pile.kq8o"}) {
            std::vector<std::string> records = Records(folder / file);
            // An ASSERT failure returns from the whole test, so the remaining cases in the table
            // are skipped.
            ASSERT_FALSE(records.empty()) << refusal.name;
            EXPECT_EQ(records.back(), expected) << refusal.name << " in " << file;
        }
    }
}

// Values exactly at a limit, or in a case the limit does not cover, must run to status 0.
TEST(InputRefusal, AcceptsWhatLiesWithinTheLimits)
{
    std::vector<std::pair<const char*, std::function<void(std::vector<std::string>&)>>> accepted = {
        {"29 layers", [](auto& p) { SetSandLayers(p, 29); }},
        {"no bell with angle 0", [](auto& p) { p[3] = "3 4 0.5 0 5 0 3600000"; }},
        {"ratio 1 is no bell", [](auto& p) { p[3] = "3 4 1 0 5 0 3600000"; }},
        {"zero factors in an LRFD run", [](auto& p) {
             // LRFD flag 1 with both factors of safety 0; the same zeros are refused in the ASD
             // project above.
             p[2] = "2 1 1 1 1 1 0 0 0 0 0";
             p[4] = "1 10 50 0 0";
         }},
        {"profile at the last row", [](auto& p) { p[5] = "1 503 "; }},
        // Massive rock: no discontinuity within any profile.
        {"spacing 999 ft", [](auto& p) { SetLayer(p, StrongRockLayer("999 0 3", "999 0 3")); }},
        {"spacing 1E10 ft", [](auto& p) { SetLayer(p, StrongRockLayer("1E10 0.01 3", "200 0.01 3")); }},
        {"ignored top at the last row and the widest stem", [](auto& p) {
             // Ignored top 503 ft, exactly at the last depth row, with the 100 ft widest stem, and
             // a profile bottom also at 503.
             p[3] = "100 100 0 0 503 0 3600000";
             p[5] = "1 503 ";
         }},
    };
    // Only the exit status is checked here; the output files are not read.
    for (const auto& [name, edit] : accepted) {
        TestFolder folder;
        std::vector<std::string> project = SandProject();
        edit(project);
        EXPECT_EQ(RunProject(folder, project), 0) << name;
    }
}

// Each set of factors is checked only in the design method that reads it: an ASD run whose hidden LRFD factors
// lie outside 0 to 1 (3.4E38 on the side, 1.1 at the tip) runs as with factors of 1; as an LRFD run the same
// project is refused, as an LRFD run with factors of safety of 0 runs.
TEST(InputRefusal, ResistanceFactorsAreCheckedOnlyInLrfdRuns)
{
    // The data file's first layer carries LRFD factors "3.4E38 1.1" on both its lines while the
    // run is ASD.
    const TestProject hidden =
        TestProject::Parse(Records(std::string(BORVIK_TEST_DATA) + "/lrfd_factors/asd_hidden_factors.kq8d"));
    TestProject unit = hidden;
    for (std::size_t line = 0; line < 2; ++line) // the clay's top and bottom lines
        unit.layers.at(0).values.at(line).replace(unit.layers.at(0).values.at(line).find("3.4E38 1.1"), 10, "1 1");
    TestFolder hiddenRun;
    TestFolder unitRun;
    ASSERT_EQ(RunProject(hiddenRun, hidden.Lines()), 0);
    ASSERT_EQ(RunProject(unitRun, unit.Lines()), 0);
    // All four output files must match record for record, as compared through SteadyRecords.
    for (const char* file : {"Pile.kq8o", "Pile.kq8p", "Pile.kq8r", "Pile.kq8z"})
        EXPECT_EQ(SteadyRecords(hiddenRun / file), SteadyRecords(unitRun / file)) << file;

    TestProject lrfd = hidden;
    // Switching this one option turns the same hidden factors into checked inputs.
    lrfd.options.lrfd = "1";
    TestFolder lrfdRun;
    EXPECT_EQ(RunProject(lrfdRun, lrfd.Lines()), 14);
    EXPECT_EQ(Records(lrfdRun / "Pile.kq8r").back(), "*** RUN STOPPED: soil layer 1: the LRFD resistance factor for "
                                                     "side resistance (3.4e+38) must lie between 0 and 1");
}

TEST(InputWarnings, ShaftBelowTheProfileWarnsInTheRunNotesAndTheReport)
{
    // The warning block is seven records: two blank lines, three text lines, and two more blank
    // lines.
    const std::vector<std::string> warning = {"",
                                              "",
                                              "     *********************WARNING**********************",
                                              "     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
                                              "     THAN THE TIP OF DRILLED SHAFTS",
                                              "",
                                              ""};
    TestFolder folder;
    std::vector<std::string> project = SandProject();
    // A design depth of 70.5 ft lies below the 70 ft bottom of the only layer.
    project[4] = "1 10 70.5 2 2.5";
    ASSERT_EQ(RunProject(folder, project), 0);
    // The warning opens the run notes; in the report it follows the water-table block.
    std::vector<std::string> notes = Records(folder / "Pile.kq8r");
    ASSERT_GE(notes.size(), warning.size());
    // The iterator offset is cast to long to match the iterator's signed difference type.
    EXPECT_EQ(std::vector<std::string>(notes.begin(), notes.begin() + static_cast<long>(warning.size())), warning);
    std::vector<std::string> report = Records(folder / "Pile.kq8o");
    // If the water-table line is missing, find returns end, and the ASSERT below fails because 0
    // is less than 11.
    auto waterTable = std::find(report.begin(), report.end(), "     WATER TABLE DEPTH =      10.0 FT.");
    ASSERT_GE(report.end() - waterTable, static_cast<long>(4 + warning.size()));
    // The warning starts four records after the water-table line.
    EXPECT_EQ(std::vector<std::string>(waterTable + 4, waterTable + 4 + static_cast<long>(warning.size())), warning);

    // A shaft that ends at the bottom of the profile, and a design-load run, get no warning.
    auto warns = [&] {
        // The same folder is reused, so warns() reads the notes left by the latest run; the test
        // expects each run to rewrite Pile.kq8r.
        std::string text = ReadBytes(folder / "Pile.kq8r");
        return text.find("PLEASE PROVIDE THE SOIL DEPTH") != std::string::npos;
    };
    project[4] = "1 10 70 2 2.5";
    ASSERT_EQ(RunProject(folder, project), 0);
    EXPECT_FALSE(warns());
    project[2] = "1 1 1 1 1 2 0 0 0 0 0";
    project[4] = "1 10 20 2 2.5";
    ASSERT_EQ(RunProject(folder, project), 0);
    EXPECT_FALSE(warns());
}

} // namespace
