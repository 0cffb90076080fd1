#include "report_tables.h"
#include "test_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace {

std::vector<std::string> Fixture(const std::string& name)
{
    return Records(std::string(BORVIK_TEST_DATA) + "/" + name);
}

// capacity_layers.kq8d: clay to 10 ft, sand to 25 ft, clay to 40 ft; a 3 ft shaft 20 ft long.
TestProject CapacityLayers() { return TestProject::Parse(Fixture("capacity_layers.kq8d")); }

long Count(const std::vector<std::string>& records, const std::string& text)
{
    return std::count_if(records.begin(), records.end(),
                         [&](const std::string& r) { return r.find(text) != std::string::npos; });
}

void ExpectRow(const TableRow& actual, const TableRow& expected, float tolerance, const std::string& what)
{
    for (std::size_t k = 0; k < actual.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], tolerance) << what << ", column " << k + 1;
}

// The profile of capacity_layers.kq8d, a 3 ft shaft (perimeter 9.426 ft, area 7.0695 sq ft), dry:
//   clay 0-10 ft, cu 1000 psf, alpha 0.5, Nc 9: f = 0.25 tsf, q = 9 x 0.5 = 4.5 tsf;
//   sand 10-25 ft, 120 pcf, phi = delta = 36, Ko 1, no N: f = 120 z tan 36 / 2000 = 0.0435909 z tsf,
//     tip from the angle q = 2.667 x 6 = 16.002 tsf;
//   clay 25-40 ft, cu 2000 psf, alpha 0.6, Nc 9: f = 0.6 tsf, q = 9 tsf.
// QS(10) = 10 x 9.426 x 0.25 = 23.565 t; QS(15) = 23.565 + 9.426 x 0.0435909 x (11 + ... + 15) = 50.2737 t;
// QS(20) = 87.2550 t. QB is the weighted mean over the six rows below the base (weights 0, 0.2, 0.4, 0.6,
// 0.5333, 0.4667; sum 2.2): at 5 ft rows 6-10 clay (31.8128 t) and row 11 sand (113.1261 t): 49.0610 t; at
// 10 and 15 ft all sand: 113.1261 t; at 20 ft row 26 is clay (63.6255 t): 102.6260 t. Volume 7.0695 L / 27.
// QBD = QS + QB / 2.5, QDN = QS / 2 + QB / 2.5.
const std::array<TableRow, 4> kLayersAt5To20Ft{{
    {5.0f, 1.3092f, 11.7825f, 49.0610f, 60.8435f, 31.4069f, 25.5157f, 46.4750f},
    {10.0f, 2.6183f, 23.5650f, 113.1261f, 136.6911f, 68.8155f, 57.0330f, 52.2054f},
    {15.0f, 3.9275f, 50.2737f, 113.1261f, 163.3999f, 95.5242f, 70.3873f, 41.6040f},
    {20.0f, 5.2367f, 87.2550f, 102.6260f, 189.8810f, 128.3054f, 84.6779f, 36.2599f},
}};

TEST(CapacityRun, MultiLayerTotalsAtThePrintStep)
{
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Fixture("capacity_layers.kq8d")), 0);
    const auto tables = ResultTables(Records(folder / "Pile.kq8o"));
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), kLayersAt5To20Ft.size());
    for (std::size_t k = 0; k < kLayersAt5To20Ft.size(); ++k)
        ExpectRow(tables[0][k], kLayersAt5To20Ft[k], 0.011f, "row " + std::to_string(k));
}

TEST(CapacityRun, IgnoredTopAddsNoSideResistance)
{
    // Ignored top 5 ft: only the clay slices at 6 to 10 ft count, QS(10) = 5 x 2.3565 = 11.78 t; the table starts
    // after the first length below the ignored top (5 ft itself is not printed).
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.shaft.ignoredTop = "5";
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const auto tables = ResultTables(Records(folder / "Pile.kq8o"));
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 3u);
    EXPECT_FLOAT_EQ(tables[0][0][0], 10.0f);
    EXPECT_NEAR(tables[0][0][2], 11.78f, 0.006f);
}

TEST(CapacityRun, DesignLoadFindsTheLengthAndListsEveryRow)
{
    // Design load 60 t on QDN: 57.03 t at 10 ft, 59.29 at 11 ft, 61.76 at 12 ft (QS 33.0155, QB 113.1261).
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.method = "1";
    project.load.loadOrLength = "60";
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const auto tables = ResultTables(report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 12u);
    EXPECT_FLOAT_EQ(tables[0].back()[0], 12.0f);
    EXPECT_NEAR(tables[0].back()[6], 61.76f, 0.011f);
    EXPECT_NEAR(tables[0][10][6], 59.29f, 0.011f);
    EXPECT_EQ(Count(report, "NEED ANOTHER SOIL LAYER"), 0);
    // The plot block has the 12 rows and the two lead rows; the tip in sand leaves ID2 at 3.
    const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot[0], "           1          14           3");
}

TEST(CapacityRun, DesignLoadBeyondTheProfileStopsWithStatus7)
{
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.method = "1";
    project.load.loadOrLength = "1000";
    ASSERT_EQ(RunProject(folder, project.Lines()), engine::kStatusNeedAnotherLayer);
    const std::string message = "   *********** NEED ANOTHER SOIL LAYER ************";
    for (const char* file : {"Pile.kq8r", "Pile.kq8o"}) {
        const std::vector<std::string> records = Records(folder / file);
        ASSERT_GE(records.size(), 2u) << file;
        EXPECT_EQ(records[records.size() - 2], "") << file;
        EXPECT_EQ(records.back(), message) << file;
    }
    // The stopped case writes no plot block: the file holds one header that counts no cases, rows or sets.
    EXPECT_EQ(Records(folder / "Pile.kq8p"), std::vector<std::string>{"           0           0           0"});
    EXPECT_EQ(Count(Records(folder / "Pile.kq8o"), "MOST EFFICIENT"), 0);
}

TEST(CapacityRun, SiAndEnglishGiveTheSameCapacities)
{
    TestFolder english;
    TestProject project = CapacityLayers();
    project.options.method = "1";
    project.load.loadOrLength = "60";
    ASSERT_EQ(RunProject(english, project.Lines()), 0);
    TestFolder si;
    ASSERT_EQ(RunProject(si, Fixture("capacity_layers_si.kq8d")), 0);

    const auto en = ResultTables(Records(english / "Pile.kq8o"));
    const auto metric = ResultTables(Records(si / "Pile.kq8o"));
    ASSERT_EQ(en.size(), 1u);
    ASSERT_EQ(metric.size(), 1u);
    ASSERT_EQ(metric[0].size(), en[0].size());
    // SI prints m, cu m and kN with one decimal, kN / cu m with two: converted back, each column agrees within
    // half its last digit on both sides.
    const TableRow factor{3.2808f, 1.3078f, 0.1124f, 0.1124f, 0.1124f, 0.1124f, 0.1124f, 0.08594586f};
    const TableRow tolerance{0.17f, 0.07f, 0.011f, 0.011f, 0.011f, 0.011f, 0.011f, 0.006f};
    for (std::size_t k = 0; k < en[0].size(); ++k)
        for (std::size_t c = 0; c < factor.size(); ++c)
            EXPECT_NEAR(metric[0][k][c] * factor[c], en[0][k][c], tolerance[c]) << "row " << k << " column " << c;
}

TEST(CapacityRun, DiameterLoopStepsHalfAFootUpToTheLimit)
{
    struct Case {
        const char* largestDiameter;
        int cases;
    };
    // 3 to 4 ft: 3.0, 3.5, 4.0; 4.5 is not below 4.02. Up to 4.49 ft: 4.5 < 4.51 runs too.
    for (const Case& c : {Case{"4", 3}, Case{"4.49", 4}}) {
        TestFolder folder;
        TestProject project = CapacityLayers();
        project.shaft.largestDiameter = c.largestDiameter;
        ASSERT_EQ(RunProject(folder, project.Lines()), 0);
        const std::vector<std::string> report = Records(folder / "Pile.kq8o");
        EXPECT_EQ(Count(report, "- CASE ANALYZED"), c.cases) << c.largestDiameter;
        EXPECT_EQ(Count(report, "THE MOST EFFICIENT SHAFT"), 1) << c.largestDiameter;
        const std::string last = c.cases == 3 ? "    4.000  FT." : "    4.500  FT.";
        EXPECT_EQ(Count(report, "DIAMETER OF STEM          =" + last), 1) << c.largestDiameter;
        const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
        const std::string header = "           " + std::to_string(c.cases) + "          22";
        EXPECT_EQ(Count(plot, header), c.cases) << c.largestDiameter;
    }
}

TEST(CapacityRun, LengthVariationRunsEveryLengthAndReportsTheBestShaftEachTime)
{
    // 30, 25 and 20 ft (15 ft is not above 19.98): ICASE 1 to 3, IDIAM 1.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.lengthVariation = "1";
    project.load.loadOrLength = "30";
    project.optionalLines = {"20 5"};
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, "- CASE ANALYZED"), 3);
    EXPECT_EQ(Count(report, "  VARIATION LENGTH   :     3"), 1);
    EXPECT_EQ(Count(report, "  VARIATION DIAMETER :     1"), 3);
    EXPECT_EQ(Count(report, "THE MOST EFFICIENT SHAFT"), 3);
    for (const char* length : {"30.000", "25.000", "20.000"})
        EXPECT_EQ(Count(report, std::string("SHAFT LENGTH              =   ") + length), 1) << length;
    EXPECT_EQ(Count(Records(folder / "Pile.kq8p"), "           3          "), 3);
}

TEST(CapacityRun, UpliftCarriesTheShaftWeightInPlaceOfTheBase)
{
    // Uplift with RCYCL 0.7, water below the shaft: WT = volume x 4050 / 2000; QBD = QS + WT (FSB becomes 1).
    // QS(20) = 0.7 x 87.2550 = 61.0785 t.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.loading = "2";
    project.options.upliftFactor = "0.7";
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME"), 1);
    const auto tables = ResultTables(report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 4u);
    const TableRow& r = tables[0][3];
    EXPECT_NEAR(r[2], 61.08f, 0.011f);
    EXPECT_NEAR(r[3], 5.2367f * 2.025f, 0.011f);
    EXPECT_NEAR(r[5], r[2] + r[3], 0.011f);
    EXPECT_NEAR(r[6], r[2] / 2.0f + r[3], 0.011f);
}

TEST(CapacityRun, BelledShaftInformation)
{
    // Stem 3 ft, ratio 2, bell 30 degrees: base 6 ft, bell 3 / (2 tan 30) + 0.25 = 2.848 ft; underream
    // (28.278 x 0.25 + 3.142 x 2.598 x (9 + 18 + 36) / 12) / 27 = 1.849 cu yd. One percent steel 0.36 x 3.142 x 9.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.shaft.baseRatio = "2";
    project.shaft.bellAngle = "30";
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    // The case block's shaft information, after the input echo (which shows the bell angle and Ec too).
    const std::vector<std::string> records = Records(folder / "Pile.kq8o");
    const std::vector<std::string> report(std::find(records.begin(), records.end(), "     COMPUTATION RESULTS"),
                                          records.end());
    for (const char* line : {"      DIAMETER OF STEM          =    3.000  FT.",
                             "      DIAMETER OF BASE          =    6.000  FT.",
                             "      END OF STEM TO BASE       =    2.848  FT.",
                             "      ANGLE OF BELL             =   30.000  DEG.",
                             "      AREA OF ONE PERCENT STEEL =   10.180  SQ.IN.",
                             "      ELASTIC MODULUS, Ec       = 0.360E+07 LB/SQ IN",
                             "      VOLUME OF UNDERREAM       =    1.849  CU.YDS."})
        EXPECT_EQ(Count(report, line), 1) << line;
}

TEST(CapacityRun, RockTipWritesOneSettlementSetAndItsTable)
{
    // A strong-rock profile: no soil-tipped case, so the case block carries ID2 0 and one set of 15 points, and
    // the report gets the rock settlement table.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.load.layerCount = "1";
    const std::string rock = "288000 576000 2 0.01 3 0 1000000 80 0 1 1 ";
    project.layers = {{"7", "40", {rock, rock}}};
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
    ASSERT_EQ(plot.size(), 1u + 2u + 2u * 20u + 15u);
    EXPECT_EQ(plot[0], "           1          22           0");
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, "                      TOP  LOAD     TOP MOVEMENT     "), 1);
}

TEST(CapacityRun, ShallowProfileGivesNoRowsAndSaysWhy)
{
    // A 6 ft profile leaves no full base zone of two diameters under any length of a 3 ft shaft.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.load.layerCount = "1";
    project.layers.resize(1);
    project.layers[0].bottom = "6";
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> notes = Records(folder / "Pile.kq8r");
    EXPECT_EQ(Count(notes, "       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR"), 1);
    // The proposed 20 ft lies beyond the rows: the note goes to the run notes and the report.
    EXPECT_EQ(Count(notes, " NOTE: Please add at least 2-diameter depth to the "), 1);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, " NOTE: Please add at least 2-diameter depth to the "), 1);
    EXPECT_TRUE(ResultTables(report)[0].empty());
    // No case was taken as the most efficient shaft: no block of zeros.
    EXPECT_EQ(Count(report, "MOST EFFICIENT"), 0);
    // The case block stays readable: no rows, the lead rows and one empty settlement set.
    const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
    ASSERT_EQ(plot.size(), 1u + 2u + 15u);
    EXPECT_EQ(plot[0], "           1           2           0");
}

// Number of blank-separated words of a record.
std::size_t WordCount(const std::string& record)
{
    std::istringstream in(record);
    std::size_t count = 0;
    for (std::string word; in >> word;)
        ++count;
    return count;
}

TEST(CapacityRun, DesignChartRunWritesItsBlockAndTables)
{
    // Diameters 3 to 4.5 ft by 0.5 (4 per length), lengths 30 to 20 ft by 2.5 (5), three settlements. Only the
    // input length is plotted: 4 case blocks, then the chart block of 1 + 3 x (1 + 4 x (1 + 5)) = 76 records.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.designCharts = "1";
    project.shaft.largestDiameter = "4.5";
    project.load.loadOrLength = "30";
    project.optionalLines = {"20 2.5 0.5 3", "0.25 0.5 1 "};
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);

    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, "- CASE ANALYZED"), 20);
    EXPECT_EQ(Count(report, "  VARIATION DIAMETER :     4"), 5);
    EXPECT_EQ(Count(report, "  VARIATION LENGTH   :     5"), 4);
    EXPECT_EQ(Count(report, "     DESIGN CHART CURVES"), 1);
    EXPECT_EQ(Count(report, "     - SETTLEMENT,     0.500 IN"), 1);
    EXPECT_EQ(Count(report, "   LENGTH          DIAMETER, FT"), 3);

    const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
    const auto caseHeaders = std::count_if(plot.begin(), plot.end(), [](const std::string& r) {
        return r.rfind("           4          ", 0) == 0 && WordCount(r) == 3;
    });
    EXPECT_EQ(caseHeaders, 4);
    auto chart = std::find(plot.begin(), plot.end(), "           3           4           5");
    ASSERT_NE(chart, plot.end());
    ASSERT_GE(plot.end() - chart, 76);
    std::size_t k = static_cast<std::size_t>(chart - plot.begin()) + 1;
    for (int settlement = 0; settlement < 3; ++settlement) {
        EXPECT_EQ(WordCount(plot[k++]), 1u) << "settlement " << settlement;
        for (int diameter = 0; diameter < 4; ++diameter) {
            EXPECT_EQ(WordCount(plot[k++]), 1u) << "diameter " << diameter;
            for (int length = 0; length < 5; ++length)
                EXPECT_EQ(WordCount(plot[k++]), 2u) << "length " << length;
        }
    }
}

TEST(CapacityRun, DesignChartsOfAnyPositiveSettingAreComputedButOnlySettingOneEchoesThem)
{
    // IChart 2 (never written by the application): no echo of the chart settings, but the charts are computed
    // and written as with 1.
    for (const auto& [options, echoes] : {std::pair{"1", 1}, std::pair{"2", 0}}) {
        TestFolder folder;
        TestProject project = CapacityLayers();
        project.options.designCharts = options;
        project.load.loadOrLength = "30";
        project.optionalLines = {"25 5 0.5 1", "0.5 "};
        ASSERT_EQ(RunProject(folder, project.Lines()), 0) << options;
        const std::vector<std::string> report = Records(folder / "Pile.kq8o");
        EXPECT_EQ(Count(report, "COMPUTATION OF LRFD CHARTS"), echoes) << options;
        EXPECT_EQ(Count(report, "     DESIGN CHART CURVES"), 1) << options;
        EXPECT_EQ(Count(Records(folder / "Pile.kq8p"), "           1           1           2"), 1) << options;
    }
}

TEST(CapacityRun, DesignChartTablesPageSevenDiametersAtATime)
{
    // Nine diameters, 3 to 7 ft: page 1 holds seven, page 2 two, so its rows hold the length and two loads.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.designCharts = "1";
    project.shaft.largestDiameter = "7";
    project.load.loadOrLength = "30";
    project.layers[2].bottom = "60";
    project.optionalLines = {"25 5 0.5 1", "0.5 "};
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    auto page = std::find(report.begin(), report.end(), "   LENGTH          DIAMETER, FT");
    ASSERT_NE(page, report.end());
    EXPECT_EQ(WordCount(page[1]), 1u + 7u);
    page = std::find(page + 1, report.end(), "   LENGTH          DIAMETER, FT");
    ASSERT_NE(page, report.end());
    ASSERT_GE(report.end() - page, 5);
    EXPECT_EQ(WordCount(page[1]), 1u + 2u);
    EXPECT_EQ(page[2], "                   TOP LOAD, TONS");
    EXPECT_EQ(WordCount(page[3]), 3u);
    EXPECT_EQ(WordCount(page[4]), 3u);
}

TEST(CapacityRun, DesignChartDiameterLimitEndsTheLoopsAfterShowingTheMostEfficientShaft)
{
    // Diameters 1 to 11 ft by 0.5 are 21: the loops end before the 21st, at the first length, and the 20th
    // diameter, the last analysed, shows the most efficient shaft.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.designCharts = "1";
    project.shaft.smallestDiameter = "1";
    project.shaft.largestDiameter = "11";
    project.load.loadOrLength = "30";
    project.layers[2].bottom = "80";
    project.optionalLines = {"20 5 0.5 1", "0.5 "};
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, "- CASE ANALYZED"), 20);
    EXPECT_EQ(Count(report, "  VARIATION LENGTH   :     2"), 0);
    EXPECT_EQ(Count(report, "THE MOST EFFICIENT SHAFT"), 1);
    const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
    EXPECT_EQ(Count(plot, "           1          20           1"), 1);
}

TEST(CapacityRun, EveryPlotBlockHeaderCountsItsOwnSettlementSets)
{
    // Clay over strong rock from 25 ft; lengths 30, 25 and 20 ft: the first two tips lie in rock (ID2 0, one
    // set), the third in clay (ID2 3), whose block carries its three bound lines.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.lengthVariation = "1";
    project.load.layerCount = "2";
    project.load.loadOrLength = "30";
    project.layers.resize(1);
    project.layers[0].bottom = "25";
    const std::string rock = "288000 576000 2 0.01 3 0 1000000 80 0 1 1 ";
    project.layers.push_back({"7", "60", {rock, rock}});
    project.optionalLines = {"20 5"};
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);

    const std::vector<std::string> plot = Records(folder / "Pile.kq8p");
    std::vector<std::string> headers;
    std::size_t k = 0;
    while (k < plot.size()) {
        headers.push_back(plot[k]);
        std::istringstream header(plot[k]);
        int ncase = 0;
        int npts = 0;
        int id2 = 0;
        ASSERT_TRUE(header >> ncase >> npts >> id2) << plot[k];
        k += 1 + 2 + 2 * static_cast<std::size_t>(npts - 2) + 15 * (id2 > 2 ? 3u : 1u);
    }
    EXPECT_EQ(k, plot.size());
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers[0], "           3          32           0");
    EXPECT_EQ(headers[2], "           3          22           3");
}

TEST(CapacityRun, LrfdUpliftShowsTheWeightInBothBaseColumns)
{
    // LRFD uplift with side factor 0.55 on every layer: LRFD QS = 0.55 QS, the weight WT stands in the QB and the
    // LRFD QB columns, and LRFD QU = LRFD QS + WT.
    TestFolder folder;
    TestProject project = CapacityLayers();
    project.options.loading = "2";
    project.options.upliftFactor = "0.7";
    project.options.lrfd = "1";
    for (ProjectLayer& layer : project.layers)
        for (std::string& line : layer.values)
            if (line.size() > 7 && line.compare(line.size() - 7, 7, " 0 1 1 ") == 0)
                line.replace(line.size() - 7, 7, " 0 0.55 1 ");
    ASSERT_EQ(RunProject(folder, project.Lines()), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    EXPECT_EQ(Count(report, "     LENGTH  VOLUME     QS      WT      QU     LRFD QS      WT   LRFD QU"), 1);
    const auto tables = ResultTables(report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 4u);
    for (const TableRow& r : tables[0]) {
        EXPECT_NEAR(r[5], 0.55f * r[2], 0.011f);
        EXPECT_FLOAT_EQ(r[6], r[3]);
        EXPECT_NEAR(r[7], r[5] + r[6], 0.011f);
    }
}

TEST(CapacityRun, DeepestLayerOfWeakShaleGetsTheLowStrengthNote)
{
    // The deepest layer is shale and no rock socket was met (strength 0, below 1000 psi): the note follows the
    // last case. With clay at the bottom there is none.
    const std::string heading = "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)";
    for (const char* type : {"3", "2"}) {
        TestFolder folder;
        TestProject project = CapacityLayers();
        project.layers[2].type = type;
        ASSERT_EQ(RunProject(folder, project.Lines()), 0) << type;
        EXPECT_EQ(Count(Records(folder / "Pile.kq8o"), heading), type[0] == '3' ? 1 : 0) << type;
    }
}

} // namespace
