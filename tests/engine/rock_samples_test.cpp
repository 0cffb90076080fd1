#include "report_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct CurvePoint {
    float load;
    float movement;
};
using Curve = std::vector<CurvePoint>;

// The rock-tip settlement tables of the report: 15 rows of top load and top movement after each heading.
std::vector<Curve> ReportTables(const std::vector<std::string>& report)
{
    std::vector<Curve> tables;
    for (std::size_t k = 0; k < report.size(); ++k) {
        if (report[k].find("TOP  LOAD     TOP MOVEMENT") == std::string::npos)
            continue;
        Curve curve;
        for (std::size_t row = k + 2; row < k + 17 && row < report.size(); ++row) {
            const auto words = Words(report[row]);
            EXPECT_EQ(words.size(), 2u) << report[row];
            if (words.size() == 2)
                curve.push_back({ParseReal(words[0]), ParseReal(words[1])});
        }
        tables.push_back(curve);
    }
    return tables;
}

// The first settlement set of every case block of the plot data file.
std::vector<Curve> PlotSets(const std::string& plotText)
{
    const auto words = Words(plotText);
    std::vector<Curve> sets;
    std::size_t at = 0;
    while (at + 3 <= words.size()) {
        const int cases = std::stoi(words[at]);
        const int points = std::stoi(words[at + 1]);
        const int id2 = std::stoi(words[at + 2]);
        EXPECT_GT(cases, 0);
        at += 3 + 14 + static_cast<std::size_t>(points - 2) * 7;
        Curve curve;
        for (int k = 0; k < 15 && at + 4 <= words.size(); ++k, at += 4)
            curve.push_back({ParseReal(words[at]), ParseReal(words[at + 1])});
        sets.push_back(curve);
        at += (id2 > 2 ? 2 : 0) * 60;
    }
    return sets;
}

struct SampleRun {
    int32_t status = -1;
    std::vector<std::string> report;
    std::string plot;
};

SampleRun RunProjectFile(const TestFolder& folder, const std::string& path)
{
    SampleRun run;
    run.status = RunProject(folder, Records(path));
    run.report = Records(folder / "Pile.kq8o");
    run.plot = ReadBytes(folder / "Pile.kq8p");
    return run;
}

SampleRun RunSample(const TestFolder& folder, const std::string& name)
{
    return RunProjectFile(folder, std::string(BORVIK_EXAMPLES) + "/" + name + ".kq8d");
}

class RockSamples : public ::testing::TestWithParam<std::pair<const char*, int>> {};

// Every case of a rock-tipped sample prints its load-settlement table, which rises with the movement and
// matches the curve of the plot data file.
TEST_P(RockSamples, RunCleanlyWithRisingLoadSettlementTables)
{
    const auto [name, cases] = GetParam();
    TestFolder folder;
    const SampleRun run = RunSample(folder, name);
    ASSERT_EQ(run.status, 0);
    const auto tables = ReportTables(run.report);
    const auto sets = PlotSets(run.plot);
    ASSERT_EQ(tables.size(), static_cast<std::size_t>(cases));
    ASSERT_EQ(sets.size(), tables.size());
    for (std::size_t c = 0; c < tables.size(); ++c) {
        const Curve& curve = tables[c];
        ASSERT_EQ(curve.size(), 15u);
        EXPECT_GT(curve[0].load, 0.0f);
        EXPECT_GT(curve[0].movement, 0.0f);
        for (std::size_t k = 1; k < curve.size(); ++k) {
            EXPECT_GE(curve[k].load, curve[k - 1].load) << name << " case " << c + 1 << " row " << k + 1;
            EXPECT_GE(curve[k].movement, curve[k - 1].movement) << name << " case " << c + 1 << " row " << k + 1;
        }
        ASSERT_EQ(sets[c].size(), 15u); // the plot file has three significant digits
        for (std::size_t k = 0; k < curve.size(); ++k) {
            EXPECT_NEAR(sets[c][k].load, curve[k].load, curve[k].load * 5.1e-3f);
            EXPECT_NEAR(sets[c][k].movement, curve[k].movement, curve[k].movement * 5.1e-3f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, RockSamples,
                         ::testing::Values(std::pair{"weak_rock", 1}, std::pair{"weak_rock_range", 1},
                                           std::pair{"decomposed_rock", 2}, std::pair{"strong_rock", 2},
                                           std::pair{"mixed_rock", 1}, std::pair{"si_weak_rock", 1}));

// The same weak-rock socket entered in SI units: its table is the English one in kN and metres (the SI
// inputs are the English values divided by the engine's own factors; the report keeps four digits).
TEST(RockSamples, SiWeakRockTableIsTheEnglishOneInKilonewtonsAndMetres)
{
    TestFolder english;
    TestFolder si;
    const auto en = ReportTables(RunSample(english, "weak_rock").report);
    const auto metric = ReportTables(RunSample(si, "si_weak_rock").report);
    ASSERT_EQ(en.size(), 1u);
    ASSERT_EQ(metric.size(), 1u);
    for (std::size_t k = 0; k < en[0].size(); ++k) {
        EXPECT_NEAR(metric[0][k].load, en[0][k].load * 8.896f, en[0][k].load * 8.896f * 2e-3f) << k;
        const float metres = en[0][k].movement / 12.0f / 3.2808f;
        EXPECT_NEAR(metric[0][k].movement, metres, metres * 2e-3f) << k;
    }
}

std::size_t Find(const std::vector<std::string>& report, const std::string& text, std::size_t from = 0)
{
    for (std::size_t k = from; k < report.size(); ++k)
        if (report[k].find(text) != std::string::npos)
            return k;
    return report.size();
}

// A 31 ft shaft with a 3 ft ignored bottom over two strong-rock layers (15-30 and 30-50 ft): the tip layer by
// length is the lower one, the tip depth (28 ft) lies in the upper one. The socket capacity is the base
// resistance and the rock's side resistance down to the tip, so the curve ends at the case's ultimate capacity.
TEST(RockSamples, StrongRockCurveEndsAtTheCasesUltimateCapacity)
{
    TestFolder folder;
    const SampleRun run = RunProjectFile(folder, std::string(BORVIK_TEST_DATA) + "/strong_rock_ignored_bottom.kq8d");
    ASSERT_EQ(run.status, 0);
    const auto tables = ReportTables(run.report);
    ASSERT_EQ(tables.size(), 1u);
    const std::size_t capacity = Find(run.report, "ULTIMATE LOAD CAPACITY =");
    ASSERT_LT(capacity, run.report.size());
    const float QU = ParseReal(Words(run.report[capacity]).at(4));
    EXPECT_NEAR(tables[0].back().load, QU, QU * 5e-4f);
}

// Massive strong rock (type 7), discontinuities 999 ft apart and without thickness, under clay to 15 ft; 3 and
// 3.5 ft sockets. The method holds for spacings of up to two socket diameters, so the base resistance takes
// s/Ds = 2: the row at 15 ft has the end bearing of the rock's top, 3 x 144 tsf x Ksp x 0.7854 x 9 sq ft with
// Ksp = (3 + 2) / 10 = 0.5, 1526.8 tons (with s/Ds = 333 it would be 102,602 tons). The run notes say so once for
// the layer in each case; the run ends normally.
TEST(RockSamples, MassiveStrongRockTakesTheLargestSpacingRatioOfTheMethod)
{
    TestFolder folder;
    const SampleRun run =
        RunProjectFile(folder, std::string(BORVIK_TEST_DATA) + "/massive_rock/strong_rock_spacing_999.kq8d");
    ASSERT_EQ(run.status, 0);
    EXPECT_LT(Find(run.report, "SPACING OF DISCONTINUITIES,FT                      = 0.999E+03"), run.report.size());
    const std::size_t row = Find(run.report, "     15.0     3.93");
    ASSERT_LT(row, run.report.size());
    const std::string QB = run.report[row].substr(27, 9); // 1X F8.1 1X F8.2 F9.2, then QB in F9.2
    EXPECT_NEAR(ParseReal(Words(QB).at(0)), 3.0f * 144.0f * 0.5f * 0.7854f * 9.0f, 0.01f);

    const std::vector<std::string> note = {
        "     *** LAYER NO  2: SPACING OF DISCONTINUITIES UP TO 0.999E+03 FT, ABOVE 2 SOCKET DIAMETERS.",
        "         THE BASE RESISTANCE TAKES S/DS = 2, THE LARGEST RATIO OF THE METHOD."};
    const std::vector<std::string> notes = Records(folder / "Pile.kq8r");
    const std::size_t first = FindRecords(notes, note);
    ASSERT_LT(first, notes.size());
    const std::size_t secondCase = FindRecords(notes, {"     - CASE ANALYZED      :     2"});
    EXPECT_LT(first, secondCase);
    const auto rest = std::vector<std::string>(notes.begin() + static_cast<long>(secondCase), notes.end());
    EXPECT_LT(FindRecords(rest, note), rest.size());
    EXPECT_EQ(std::count(notes.begin(), notes.end(), note[0]), 2);
}

// Strong rock whose spacing grows from 2 ft at the top of its layer (15 ft) to 1,000,000 ft at its bottom
// (25 ft), over strong rock 2 ft apart: no length gets more base resistance than the method's largest ratio
// gives, 3 x 144 x 0.5 x 0.7854 x 9 = 1526.8 tons, which the bases in the upper layer take; the lower layer
// gives Ksp = (3 + 2/3) / 10 and 1119.7 tons. Every row is a row of numbers.
TEST(RockSamples, SpacingGrowingDownAStrongRockLayerKeepsItsBaseResistanceWithinTheMethod)
{
    TestFolder folder;
    const SampleRun run =
        RunProjectFile(folder, std::string(BORVIK_TEST_DATA) + "/massive_rock/strong_rock_spacing_2_to_1e6.kq8d");
    ASSERT_EQ(run.status, 0);
    const auto tables = ResultTables(run.report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), 40u);
    for (const TableRow& row : tables[0])
        EXPECT_LE(row[3], 1526.82f) << "length " << row[0];
    EXPECT_FLOAT_EQ(tables[0][14][3], 1526.82f);
    EXPECT_FLOAT_EQ(tables[0][29][3], 1119.67f);
}

// A 1.5 ft socket reaching 50 ft into the weak rock: the diameter and L/D warnings, once each, between the
// capacity table and the load-settlement section; a socket within the method's ranges gets none.
TEST(RockSamples, WeakRockOutsideTheRangesWarnsAfterTheCapacityTable)
{
    TestFolder folder;
    const SampleRun run = RunSample(folder, "weak_rock_range");
    const std::size_t lastRow = Find(run.report, "     35.0     2.29");
    const std::size_t diameter = Find(run.report, "Diameter (FT) =      1.50");
    const std::size_t length = Find(run.report, "SOCKET LENGTH/SOCKET DIAMETER =     20.67");
    const std::size_t settlement = Find(run.report, "AXIAL LOAD VS SETTLEMENT CURVES");
    EXPECT_LT(lastRow, diameter);
    EXPECT_LT(diameter, length);
    EXPECT_LT(length, settlement);
    EXPECT_EQ(Find(run.report, "WARNING MESSAGE", diameter + 1), length - 2);
    EXPECT_EQ(Find(run.report, "WARNING MESSAGE", length + 1), run.report.size());
    EXPECT_EQ(run.report[diameter - 1].substr(0, 63),
              "   ------------------------------------------------------------");

    TestFolder inRange;
    const SampleRun clean = RunSample(inRange, "weak_rock");
    EXPECT_EQ(Find(clean.report, "WARNING MESSAGE"), clean.report.size());
}

} // namespace
