#include "best_shaft.h"
#include "case_report.h"
#include "engine_run_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(ResultsReport, MostEfficientShaftOverStrongRockHasTheSocketAsItsBase)
{
    // The strong-rock sample with a 2.5 ft socket under its 3 and 3.5 ft stems: the socket diameter scales with
    // the stem (2.5 x 3.5 / 3 = 2.92 ft) and becomes the base the most efficient shaft shows, in feet.
    std::vector<std::string> project = Records(std::string(BORVIK_EXAMPLES) + "/strong_rock.kq8d");
    for (std::size_t k = project.size() - 2; k < project.size(); ++k) {
        std::vector<std::string> items = Words(project[k]);
        items.at(4) = "2.5";
        std::string line;
        for (const std::string& item : items)
            line += item + " ";
        project[k] = line;
    }
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, project), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const std::size_t block = FindRecords(report, {" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:"});
    ASSERT_LT(block + 4, report.size());
    const std::string stem = report[block + 2];
    const std::string base = report[block + 4];
    EXPECT_TRUE(stem == "  DIAMETER OF STEM       = 3.00 FT." || stem == "  DIAMETER OF STEM       = 3.50 FT.") << stem;
    EXPECT_EQ(base, stem == "  DIAMETER OF STEM       = 3.00 FT." ? "  DIAMETER OF BASE       = 2.50 FT."
                                                                  : "  DIAMETER OF BASE       = 2.92 FT.");
}

// Renders a report function of one case into a fresh report and returns its records.
template <class Write>
std::vector<std::string> ReportOf(engine::RunState& run, Write write)
{
    TestFolder folder;
    run.console = engine::Console(nullptr);
    run.files.report.Open(folder / "Pile.kq8o");
    write(run);
    run.files.report.Close();
    return Records(folder / "Pile.kq8o");
}

struct HeadingCase {
    const char* units;
    int32_t NLRFD;
    int32_t KCYCL;
    std::size_t emptyRecords; // before "PREDICTED RESULTS"
    const char* names;
    const char* unitsRow;
};

// The column headings of the eight variants, rendered from their layouts: uplift shows WT in place of QB (in an
// English LRFD run in place of LRFD QB as well).
const HeadingCase kHeadings[] = {
    {"EN", 2, 1, 3, "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME",
     "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)"},
    {"EN", 2, 2, 3, "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME",
     "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)"},
    {"EN", 1, 1, 2, "     LENGTH  VOLUME     QS      QB      QU     LRFD QS  LRFD QB   LRFD QU",
     "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)"},
    {"EN", 1, 2, 2, "     LENGTH  VOLUME     QS      WT      QU     LRFD QS      WT   LRFD QU",
     "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)"},
    {"SI", 2, 1, 3, "     LENGTH  VOLUME    QS     QB        QU       QBD     QDN     QU/VOLUME",
     "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) "},
    {"SI", 2, 2, 3, "     LENGTH  VOLUME    QS     WT        QU       QBD     QDN     QU/VOLUME",
     "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) "},
    {"SI", 1, 1, 2, "     LENGTH  VOLUME    QS     QB        QU      LRFD QS  LRFD QB   LRFD QU",
     "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) "},
    {"SI", 1, 2, 2, "     LENGTH  VOLUME    QS     WT        QU      LRFD QS  LRFD QB   LRFD QU",
     "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) "},
};

class ResultHeadings : public testing::TestWithParam<HeadingCase> {};

TEST_P(ResultHeadings, LegendAndColumnHeadingsOfEveryVariant)
{
    const HeadingCase& c = GetParam();
    auto run = std::make_unique<engine::RunState>();
    run->input.UNITCODE = c.units;
    run->input.NLRFD = c.NLRFD;
    run->input.KCYCL = c.KCYCL;
    const std::vector<std::string> report = ReportOf(*run, engine::WritePredictedResultsHeading);
    // Legend: empty records, the title and its rule, an empty record and nine lines; then the headings.
    ASSERT_EQ(report.size(), c.emptyRecords + 12u + 3u);
    for (std::size_t k = 0; k < c.emptyRecords; ++k)
        EXPECT_EQ(report[k], "");
    EXPECT_EQ(report[c.emptyRecords], "     PREDICTED RESULTS");
    EXPECT_EQ(report[c.emptyRecords + 1], "     -----------------");
    EXPECT_EQ(report[c.emptyRecords + 11], c.NLRFD == 1
                                                  ? "     LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR."
                                                  : "              THE ULTIMATE BASE RESISTANCE.");
    EXPECT_EQ(std::vector<std::string>(report.end() - 3, report.end()),
              (std::vector<std::string>{"", c.names, c.unitsRow}));
}

INSTANTIATE_TEST_SUITE_P(Variants, ResultHeadings, testing::ValuesIn(kHeadings),
                         [](const testing::TestParamInfo<HeadingCase>& info) {
                             const HeadingCase& c = info.param;
                             return std::string(c.units) + (c.NLRFD == 1 ? "_LRFD" : "_ASD") +
                                    (c.KCYCL == 1 ? "_compression" : "_uplift");
                         });

TEST(ResultsReport, ResultRowsInEnglishAndSiFields)
{
    // English: F8.1, F8.2 and F9.2 columns; SI: one decimal but QU/VOLUME (F9.2). A value that would fill its
    // field or overflow it gives up decimals so that one blank stays before it: 123456.7 shows one decimal in
    // both, 1234567 none.
    const engine::ResultRow row{40.0f, 10.4737f, 123456.7f, 1234567.0f, 55.555f, {1.0f, 2.5f, 46.025f}};
    auto run = std::make_unique<engine::RunState>();
    const auto write = [&](engine::RunState& r) { engine::WriteResultRow(r, {&r.files.report}, row); };
    run->input.UNITCODE = "EN";
    EXPECT_EQ(ReportOf(*run, write),
              std::vector<std::string>{"     40.0    10.47 123456.7 1234567.    55.56     1.00     2.50     46.03"});
    run->input.UNITCODE = "SI";
    EXPECT_EQ(ReportOf(*run, write),
              std::vector<std::string>{"     40.0     10.5 123456.7 1234567.     55.6      1.0      2.5     46.03"});
}

TEST(ResultsReport, MostEfficientShaftBlockInEnglishAndSi)
{
    // Internal units; SI divides by 3.2808 (4.9212 ft = 1.5 m, 9.8424 ft = 3.0 m, 40 ft = 12.19 m),
    // 1.3078 (13.078 cu yd = 10 cu m), 0.1124 (112.4 t = 1000 kN) and 0.08594586 (8.594586 t/cu yd = 100).
    auto run = std::make_unique<engine::RunState>();
    run->best = {4.9212f, 9.8424f, 40.0f, 13.078f, 112.4f, 8.594586f};
    run->input.UNITCODE = "EN";
    EXPECT_EQ(ReportOf(*run, engine::WriteBestShaft),
              (std::vector<std::string>{"", "", "",
                                        " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:",
                                        "", "  DIAMETER OF STEM       = 4.92 FT.", "", "  DIAMETER OF BASE       = 9.84 FT.",
                                        "", "  ESTIMATED SHAFT LENGTH =  40. FT.", "",
                                        "  VOLUME OF CONCRETE     =  13.08 CU.YDS.", "",
                                        "  ULTIMATE LOAD CAPACITY =    112.40 TONS", "",
                                        "  QU/VOLUME OF CONCRETE  =   8.59 TONS/CU.YD."}));
    run->input.UNITCODE = "SI";
    EXPECT_EQ(ReportOf(*run, engine::WriteBestShaft),
              (std::vector<std::string>{"", "", "",
                                        " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:",
                                        "", " DIAMETER OF STEM       =   1.5 M", "", " DIAMETER OF BASE       =   3.0 M", "",
                                        " ESTIMATED SHAFT LENGTH =   12. M", "", " VOLUME OF CONCRETE     =   10.00 CU.M",
                                        "", " ULTIMATE LOAD CAPACITY =    1000.00 KN  ", "",
                                        " QU/VOLUME OF CONCRETE  =  100.00 KN /CU.M"}));
}

TEST(ResultsReport, MostEfficientShaftFieldsGiveUpDecimalsBeforeAsterisks)
{
    // A value too wide for its field keeps the field's width with fewer decimals; only a value too wide without
    // decimals (no real shaft's) prints asterisks. 100 ft stem and base, 12345.67 cu yd, 12345678 tons,
    // 1201.5 t/cu yd (13979.7 kN per cubic metre), then 1.0E6 t/cu yd.
    auto run = std::make_unique<engine::RunState>();
    run->best = {100.0f, 100.0f, 400.0f, 12345.67f, 12345678.0f, 1201.5f};
    run->input.UNITCODE = "EN";
    std::vector<std::string> report = ReportOf(*run, engine::WriteBestShaft);
    ASSERT_EQ(report.size(), 16u);
    EXPECT_EQ(report[5], "  DIAMETER OF STEM       =100.0 FT.");
    EXPECT_EQ(report[9], "  ESTIMATED SHAFT LENGTH = 400. FT.");
    EXPECT_EQ(report[11], "  VOLUME OF CONCRETE     =12345.7 CU.YDS.");
    EXPECT_EQ(report[13], "  ULTIMATE LOAD CAPACITY =12345678.0 TONS");
    EXPECT_EQ(report[15], "  QU/VOLUME OF CONCRETE  =1201.50 TONS/CU.YD.");
    run->input.UNITCODE = "SI";
    report = ReportOf(*run, engine::WriteBestShaft);
    ASSERT_EQ(report.size(), 16u);
    EXPECT_EQ(report[5], " DIAMETER OF STEM       =  30.5 M");
    EXPECT_EQ(report[11], " VOLUME OF CONCRETE     = 9440.03 CU.M");
    EXPECT_EQ(report[13], " ULTIMATE LOAD CAPACITY = 109836992. KN  ");
    EXPECT_EQ(report[15], " QU/VOLUME OF CONCRETE  = 13979.7 KN /CU.M");
    run->best.QUperVolume = 1.0E6f;
    EXPECT_EQ(ReportOf(*run, engine::WriteBestShaft)[15], " QU/VOLUME OF CONCRETE  = ******* KN /CU.M");
}

// An SI socket, 0.6 m shaft 5 m long (the row of 17 ft, 5.18 m), 1 m into 80 MPa strong rock under clay
// (discontinuities 2 m apart, more than twice the socket: s/Ds is taken as 2): the ultimate capacity over
// 1.465 cubic metres is a number, in the block's layout.
TEST(ResultsReport, MostEfficientSiRockSocketShowsItsQuPerVolume)
{
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Records(std::string(BORVIK_TEST_DATA) + "/best_shaft/si_rock_socket.kq8d")), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const std::size_t block =
        FindRecords(report, {" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE FOLLOWING ONE:"});
    ASSERT_LT(block + 12, report.size());
    EXPECT_EQ(report[block + 2], " DIAMETER OF STEM       =   0.6 M");
    EXPECT_EQ(report[block + 6], " ESTIMATED SHAFT LENGTH =    5. M");
    EXPECT_EQ(report[block + 8], " VOLUME OF CONCRETE     =    1.47 CU.M");
    EXPECT_EQ(report[block + 10], " ULTIMATE LOAD CAPACITY =   21686.20 KN  ");
    EXPECT_EQ(report[block + 12], " QU/VOLUME OF CONCRETE  = 14799.0 KN /CU.M");
}

TEST(ResultsReport, SiShaftInformationShowsTheEnteredValues)
{
    // An SI shaft of 1.5 m with 0.3 m ignored at the bottom (rounded to 1 ft for the computation but shown as
    // entered) and Ec 24821000 kPa as entered; one percent steel 0.36 x 3.142 x 4.9212^2 = 27.394 sq in
    // = 0.0177 sq m. The stem shows as 1.500 here and as 1.5 in the most efficient shaft.
    std::vector<std::string> project = Records(std::string(BORVIK_TEST_DATA) + "/capacity_layers_si.kq8d");
    project[2] = "2 1 1 1 0 2 0 0 0 0 0";
    project[3] = "1.5 1.5 0 0 0 0.3 24821000";
    project[4] = "3 30.480371 6 2 2.5";
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, project), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const std::vector<std::string> shaft = {"",
                                            "      DIAMETER OF STEM          =    1.500  M",
                                            "      DIAMETER OF BASE          =    1.500  M",
                                            "      END OF STEM TO BASE       =    0.000  M",
                                            "      ANGLE OF BELL             =    0.000  DEG.",
                                            "      IGNORED TOP PORTION       =    0.000  M",
                                            "      IGNORED BOTTOM PORTION    =    0.300  M",
                                            "      AREA OF ONE PERCENT STEEL =    0.018  SQ. M",
                                            "      ELASTIC MODULUS, Ec       = 0.248E+08 KN/SQ M",
                                            "      VOLUME OF UNDERREAM       =    0.000  CU. M",
                                            "      SHAFT LENGTH              =    6.000  M"};
    EXPECT_LT(FindRecords(report, shaft), report.size());
    const std::vector<std::string> notes = Records(folder / "Pile.kq8r");
    EXPECT_LT(FindRecords(notes, {"", "", "      DIAMETER OF STEM          =    1.500  M",
                                  "      DIAMETER OF BASE          =    1.500  M",
                                  "      SHAFT LENGTH              =    6.000  M"}),
              notes.size());
    EXPECT_LT(FindRecords(report, {" DIAMETER OF STEM       =   1.5 M"}), report.size());
}

} // namespace
