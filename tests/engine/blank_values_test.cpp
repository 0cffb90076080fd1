// Layer values left blank (0): every run ends normally with finite results, or is refused with a message that
// names the value; no result is ever a non-number.
#include "report_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A layer of one soil type: the items of its two type lines, the side-friction coefficients (sand, clay, shale,
// after the sand's method line) and the items that must not be 0.
struct LayerValues {
    int type;
    std::vector<std::string> top;
    std::vector<std::string> bottom;
    std::string method;       // sand only
    std::string coefficients; // sand, clay and shale only
    std::vector<size_t> neverBlank;
};

// Values that hold in English and SI input alike.
const std::vector<LayerValues> kLayers = {
    {1, {"0", "120", "32", "0", "15", "0", "0", "1", "1"}, {"0", "125", "35", "0", "25", "0", "0", "1", "1"}, "1",
     "0.5 0.5", {}},
    {2, {"9", "110", "0", "2000", "6", "0", "0", "1", "1"}, {"9", "115", "0", "2400", "8", "0", "0", "1", "1"}, "",
     "0.55 0.55", {}},
    // Clay and shale described by their blow counts alone.
    {2, {"9", "110", "0", "0", "6", "0", "0", "1", "1"}, {"9", "115", "0", "0", "8", "0", "0", "1", "1"}, "",
     "0.55 0.55", {}},
    {3, {"7", "120", "0", "0", "30", "0", "0", "1", "1"}, {"7", "125", "0", "0", "40", "0", "0", "1", "1"}, "",
     "0.5 0.5", {}},
    {3, {"7", "120", "0", "5000", "30", "0", "0", "1", "1"}, {"7", "125", "0", "6000", "40", "0", "0", "1", "1"}, "",
     "0.5 0.5", {}},
    {4, {"288000", "400000", "2", "0.01", "3", "0", "1000000", "70", "0", "1", "1"},
     {"288000", "400000", "2", "0.01", "3", "0", "1200000", "80", "0", "1", "1"}, "", "", {}},
    {5, {"130", "60", "0.3", "20000", "3", "0", "0", "1", "1"}, {"135", "80", "0.3", "30000", "3", "0", "0", "1", "1"},
     "", "", {}},
    {6, {"72000", "2", "2", "30", "3", "0", "300000", "60", "0", "1", "1"},
     {"86000", "2", "2", "30", "3", "0", "350000", "70", "0", "1", "1"}, "", "", {1}}, // interface condition 1 to 4
    {7, {"288000", "400000", "2", "0.01", "3", "0", "1000000", "70", "0", "1", "1"},
     {"288000", "400000", "2", "0.01", "3", "0", "1200000", "80", "0", "1", "1"}, "", "", {}},
    {8, {"125", "30", "0", "0", "0", "1", "1"}, {"130", "40", "0", "0", "0", "1", "1"}, "", "", {}},
    {9, {"130", "40", "0", "0", "0", "1", "1"}, {"135", "50", "0", "0", "0", "1", "1"}, "", "", {}},
};

std::string Join(const std::vector<std::string>& items)
{
    std::string line;
    for (const std::string& item : items)
        line += item + " ";
    return line;
}

std::vector<std::string> LayerLines(const LayerValues& layer, const std::string& bottom)
{
    std::vector<std::string> lines = {std::to_string(layer.type) + " " + bottom, Join(layer.top), Join(layer.bottom)};
    if (!layer.method.empty())
        lines.push_back(layer.method);
    if (!layer.coefficients.empty())
        lines.push_back(layer.coefficients);
    return lines;
}

enum class Ends { Top, Bottom, Both };

void SetBlank(std::string& top, std::string& bottom, Ends ends)
{
    if (ends != Ends::Bottom)
        top = "0";
    if (ends != Ends::Top)
        bottom = "0";
}

// The layer with value k blank at the given ends: k counts the type-line items, then the side-friction
// coefficient.
LayerValues WithBlank(LayerValues layer, size_t k, Ends ends)
{
    if (k < layer.top.size()) {
        SetBlank(layer.top[k], layer.bottom[k], ends);
        return layer;
    }
    std::string top = layer.coefficients.substr(0, layer.coefficients.find(' '));
    std::string bottom = layer.coefficients.substr(layer.coefficients.find(' ') + 1);
    SetBlank(top, bottom, ends);
    layer.coefficients = top + " " + bottom;
    return layer;
}

// A 7 ft (2.13 m) straight shaft 40 ft (12.19 m) long whose ignored top of 2.4 ft ends inside the first layer, so
// that the layer's last slice lies below its bottom and takes its values on the line through the two ends. The
// layer lies 0 to 5 ft (1.52 m) over sand, or under clay 0 to 10 ft (3.05 m) as the tip layer.
std::vector<std::string> Project(const LayerValues& layer, bool si, bool tip)
{
    std::vector<std::string> lines = {"Blank layer values", si ? "2 " : "1 ", "2 1 1 1 1 0 0 0 0 0 0",
                                      si ? "2.1336 2.1336 0 0 0.7315 0 24821642" : "7 7 0 0 2.4 0 3600000",
                                      si ? "2 18 12.192 2 3" : "2 60 40 2 3"};
    const std::vector<std::string> first =
        tip ? LayerLines(kLayers[1], si ? "3.048" : "10") : LayerLines(layer, si ? "1.524" : "5");
    const std::vector<std::string> second =
        tip ? LayerLines(layer, si ? "24.384" : "80") : LayerLines(kLayers[0], si ? "24.384" : "80");
    lines.insert(lines.end(), first.begin(), first.end());
    lines.insert(lines.end(), second.begin(), second.end());
    return lines;
}

// Every row of the report's tables, warnings between them set aside.
std::vector<TableRow> TableRows(const std::vector<std::string>& report)
{
    std::vector<TableRow> rows;
    TableRow row;
    for (const std::string& record : report)
        if (ParseRow(record, row))
            rows.push_back(row);
    return rows;
}

bool Contains(const std::vector<size_t>& items, size_t k)
{
    for (size_t item : items)
        if (item == k)
            return true;
    return false;
}

TEST(BlankValues, EveryLayerValueBlankAtEitherEndGivesFiniteResultsOrANamedRefusal)
{
    int runs = 0;
    for (const LayerValues& layer : kLayers) {
        const size_t values = layer.top.size() + (layer.coefficients.empty() ? 0 : 1);
        for (size_t k = 0; k < values; ++k) {
            if (Contains(layer.neverBlank, k))
                continue;
            for (Ends ends : {Ends::Top, Ends::Bottom, Ends::Both})
                for (bool si : {false, true})
                    for (bool tip : {false, true}) {
                        const std::string what = "type " + std::to_string(layer.type) + ", value " +
                                                 std::to_string(k + 1) + ", ends " +
                                                 std::to_string(static_cast<int>(ends)) + (si ? ", SI" : "") +
                                                 (tip ? ", tip layer" : "");
                        TestFolder folder;
                        const int32_t status = RunProject(folder, Project(WithBlank(layer, k, ends), si, tip));
                        ++runs;
                        const std::vector<std::string> notes = Records(folder / "Pile.kq8r");
                        if (status == 14) {
                            ASSERT_FALSE(notes.empty()) << what;
                            EXPECT_NE(notes.back().find("(0)"), std::string::npos) << what << ": " << notes.back();
                            continue;
                        }
                        ASSERT_EQ(status, 0) << what << ": " << (notes.empty() ? "" : notes.back());
                        const std::vector<TableRow> rows = TableRows(Records(folder / "Pile.kq8o"));
                        EXPECT_FALSE(rows.empty()) << what;
                        for (const TableRow& row : rows)
                            for (float value : row)
                                EXPECT_TRUE(std::isfinite(value)) << what;
                    }
        }
    }
    EXPECT_GT(runs, 900);
}

// The shaft: clay 0 to 5 ft with cohesion 2000 lb/ft2 at the top and blank at the bottom, over sand; a
// 5.9 ft stem with a 7.08 ft bell, 40 ft long, the top 2.5 ft ignored. The clay's last slice, at 5.5 ft, lies
// below the layer: it has no cohesion and no cohesive base resistance.
TEST(BlankValues, ClayCohesionBlankAtTheBottomGivesFiniteBaseResistance)
{
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Records(std::string(BORVIK_TEST_DATA) + "/blank_values/clay_cohesion_to_zero.kq8d")),
              0);
    const std::vector<TableRow> rows = TableRows(Records(folder / "Pile.kq8o"));
    ASSERT_EQ(rows.size(), 36u);
    const TableRow& first = rows[0];
    EXPECT_FLOAT_EQ(first[0], 5.0f);
    EXPECT_FLOAT_EQ(first[3], 53.88f);
    EXPECT_FLOAT_EQ(first[4], 56.93f);
    for (const TableRow& row : rows)
        EXPECT_GT(row[3], 0.0f);
}

} // namespace
