#include "engine_run_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(BORVIK_TEST_DATA) + "/echo/" + name;
}

bool Has(const Lines& records, const std::string& record)
{
    return FindRecords(records, {record}) < records.size();
}

// The report's records from the title on, as many as `expected` holds.
void ExpectEchoFromTitle(const Lines& report, const Lines& expected)
{
    ASSERT_FALSE(expected.empty());
    const size_t title = FindRecords(report, {expected.front()});
    ASSERT_LT(title, report.size()) << "no title record";
    ASSERT_GE(report.size() - title, expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(report[title + k], expected[k]) << "echo record " << k + 1;
}

// English, METHOD 2 (45 ft), KCYCL 1, IPENT 2, RATIO 1.0, three layers: sand with the Ko method and Ko left at 0,
// clay with alpha and Nc left at 0 (cohesion 2000 and 4233.6 psf), gravel with N 20 and 30.
TEST(InputEcho, EnglishProjectGivesEveryBlockInItsLayout)
{
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Records(Fixture("english_method2.kq8d"))), 0);
    const Lines report = Records(folder / "Pile.kq8o");
    ExpectEchoFromTitle(report, Records(Fixture("english_method2.echo")));

    // The opening: no uplift block between the proposed depth and the number of layers.
    EXPECT_LT(FindRecords(report, {"     Echo check - English, proposed length 45 ft" + std::string(29, ' '), "", "",
                                   "     PROPOSED DEPTH =      45.0 FT", "     ----------------", "", "",
                                   "     NUMBER OF LAYERS =    3", "     ------------------", "", "",
                                   "     WATER TABLE DEPTH =      10.0 FT.", "     -------------------", "", ""}),
              report.size());
    // Ko set to 0.25 by the estimate is shown without a marker; the estimated alpha with its marker.
    EXPECT_TRUE(Has(report, "       LATERAL EARTH-PRESSURE COEFFICIENT - Ko           = 0.250E+00"));
    EXPECT_TRUE(Has(report, "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.500E+00  (*)"));
    // RATIO 1.0 shows as 0.000, with no unit; IPENT 2 read its line but writes no length-variation block.
    EXPECT_TRUE(Has(report, "      RATIO BASE/SHAFT DIAMETER =    0.000"));
    EXPECT_FALSE(Has(report, "     VARY SHAFT LENGTH FOR INITIAL DIAMETER"));
    // The estimate note follows the last layer block (the gravel's blow-count warning).
    EXPECT_LT(FindRecords(report, {"       Select other soil criteria and do not use this output data.", "",
                                   "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS", "", "", "",
                                   "     INPUT DRILLED SHAFT INFORMATION"}),
              report.size());

    // The t-z report gets the title and its note.
    const Lines tz = Records(folder / "Pile.kq8z");
    EXPECT_LT(FindRecords(tz, {"", "     Echo check - English, proposed length 45 ft" + std::string(29, ' '), "", "",
                               "     NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.", "",
                               ""}),
              tz.size());
}

// SI, METHOD 2 (20 m), uplift with 0.75, LRFD, length variation and design charts; clay with cohesion 50 kN/m2
// and no side-resistance limit, gravelly sand with N 60 and 20, decomposed, weak and strong rock.
TEST(InputEcho, SiLrfdProjectGivesEveryBlockInItsLayout)
{
    TestFolder folder;
    RunProject(folder, Records(Fixture("si_lrfd_charts.kq8d")));
    const Lines report = Records(folder / "Pile.kq8o");
    ExpectEchoFromTitle(report, Records(Fixture("si_lrfd_charts.echo")));

    // Values in the input's units although the engine computes with 1044.25 lb/ft2; no limit shows as 1.0E10.
    EXPECT_TRUE(Has(report, "       UNDRAINED SHEAR STRENGTH, KN/SQ M                 = 0.500E+02"));
    EXPECT_TRUE(Has(report, "       MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           = 0.100E+11"));
    // LRFD: no factor-of-safety block, and every layer block ends with the two factors.
    EXPECT_FALSE(Has(report, "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 2.50"));
    size_t lrfdLines = 0;
    for (const std::string& record : report)
        lrfdLines += record.starts_with("       LRFD RESISTANCE FACTOR (SIDE FRICTION)            =");
    EXPECT_EQ(lrfdLines, 5u);
}

TEST(InputEcho, LoadBlockByMethodAndUnits)
{
    struct Case {
        const char* units;
        const char* method;
        Lines opening; // the records after the title
    };
    const Case cases[] = {
        {"1", "1", {"", "", "     TOTAL LOAD =      50.0 TONS", "     ------------", "", "", "     NUMBER OF LAYERS =    1"}},
        {"2", "1", {"", "", "     TOTAL LOAD =      50.0 KN", "     ------------", "", "", "     NUMBER OF LAYERS =    1"}},
        {"2", "2", {"", "", "     PROPOSED DEPTH =      50.0 M", "     ----------------", "", "",
                    "     NUMBER OF LAYERS =    1"}},
        {"1", "3", {"     NUMBER OF LAYERS =    1"}},
    };
    for (const Case& c : cases) {
        Lines project = SandProject();
        project[1] = c.units;
        project[2] = std::string(c.method) + " 1 1 1 1 2 0 0 0 0 0";
        Lines opening = c.opening;
        opening.insert(opening.begin(), "     Test shaft in sand" + std::string(72 - 18, ' '));
        const Lines report = ReportOf(project);
        EXPECT_LT(FindRecords(report, opening), report.size()) << "units " << c.units << ", method " << c.method;
    }
}

TEST(InputEcho, UpliftReductionFactor)
{
    Lines project = SandProject();
    project[2] = "2 2 0.65 1 1 2 0 0 0 0 0";
    const Lines report = ReportOf(project);
    EXPECT_LT(FindRecords(report, {"     ----------------", "", "",
                                   "     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.650",
                                   "     ----------------------------------------------", "", "",
                                   "     NUMBER OF LAYERS =    1"}),
              report.size());
}

// Gravel and gravelly sand: above 50 blows the tip limit warning, at 25 or less the criterion warning.
TEST(InputEcho, BlowCountWarningsOfGravel)
{
    const Lines overFifty = {"                            WARNING MESSAGE                ",
                               "       " + std::string(59, '-')};
    const Lines overFiftyEnd = {"       UNIT TIP RESISTANCE IS LIMITED TO 30 TSF IF SPT-N IS OVER 50",
                                  "       LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE.", "", ""};
    const Lines atMostTwentyFive = {"", "       *****************WARNING*********************"};
    const Lines atMostTwentyFiveEnd = {"       Blow counts should be greater than 25 for this criterion.",
                                         "       Select other soil criteria and do not use this output data."};
    auto blowCounts = [](const char* top, const char* bottom) {
        return Lines{std::string("                    BLOWS PER FOOT IS = ") + top + " AT TOP",
                       std::string("                    BLOWS PER FOOT IS = ") + bottom + " AT BOTTOM"};
    };
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* type;
        const char* top;
        const char* bottom;
        Lines warnings;
    };
    const Case cases[] = {
        {"9", "20", "30", join({atMostTwentyFive, blowCounts("   20.00", "   30.00"), atMostTwentyFiveEnd})},
        {"9", "60", "30", join({overFifty, blowCounts("   60.00", "   30.00"), overFiftyEnd})},
        {"8", "60", "20",
         join({overFifty, blowCounts("   60.00", "   20.00"), overFiftyEnd, atMostTwentyFive,
               blowCounts("   60.00", "   20.00"), atMostTwentyFiveEnd})},
        {"8", "26", "50", {}},
    };
    for (const Case& c : cases) {
        Lines project = SandProject();
        project.resize(5);
        project.push_back(std::string(c.type) + " 70");
        project.push_back(std::string("120 ") + c.top + " 0.8 0 0 1 1");
        project.push_back(std::string("125 ") + c.bottom + " 0.7 0 0 1 1");
        const Lines report = ReportOf(project);
        // The warnings stand between the bottom part and the shaft block.
        const Lines bottomEnd = {"       DEPTH, FT                                         = 0.700E+02", "", ""};
        const size_t after = FindRecords(report, bottomEnd) + bottomEnd.size();
        const size_t shaft = FindRecords(report, {"", "", "     INPUT DRILLED SHAFT INFORMATION"});
        ASSERT_LE(after, shaft);
        EXPECT_EQ(Lines(report.begin() + static_cast<long>(after), report.begin() + static_cast<long>(shaft)),
                  c.warnings)
            << "type " << c.type << ", N " << c.top << " and " << c.bottom;
    }
}

} // namespace
