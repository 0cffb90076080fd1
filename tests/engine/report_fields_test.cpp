// Fields of the report that a value fills: one blank stays before every number.
#include "report_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct FilledFields {
    const char* fixture;
    std::size_t rows;
    float QB;          // the socket's base resistance as the table shows it
    std::string QBText;
};

// A 5 ft (1.524 m) socket in the strongest rock the input takes: QB = 3 x qu x Ksp x 0.7854 Ds^2 fills the QB
// and QU fields of the table. English: 3 x 5000 tsf x 0.5 x 19.635 sq ft = 147,262.5 tons, one decimal given up;
// SI: 478,800 kN/m2, spacing 3 m, 1,301,846 kN, every decimal given up. No field shows asterisks.
const FilledFields kSockets[] = {{"strong_socket", 25u, 147262.5f, "147262.5"},
                                 {"strong_socket_si", 15u, 1301846.0f, "1301846."}};

void PrintTo(const FilledFields& c, std::ostream* os) { *os << c.fixture; }

class ReportFields : public testing::TestWithParam<FilledFields> {};

TEST_P(ReportFields, NumbersThatFillTheirFieldsStayApart)
{
    const FilledFields& c = GetParam();
    TestFolder folder;
    ASSERT_EQ(RunProject(folder, Records(std::string(BORVIK_TEST_DATA) + "/report_fields/" + c.fixture + ".kq8d")), 0);
    const std::vector<std::string> report = Records(folder / "Pile.kq8o");
    const auto tables = ResultTables(report);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].size(), c.rows);
    const TableRow& last = tables[0].back();
    EXPECT_EQ(last[3], c.QB);
    EXPECT_GT(last[4], last[3]);
    const auto heading = std::find_if(report.begin(), report.end(), [](const std::string& record) {
        return record.find("(CU.YDS)") != std::string::npos || record.find("(CU.M )") != std::string::npos;
    });
    ASSERT_LT(heading + static_cast<long>(c.rows), report.end());
    EXPECT_EQ(Words(*(heading + static_cast<long>(c.rows))).at(3), c.QBText);
    for (const std::string& record : report)
        EXPECT_EQ(record.find("**"), std::string::npos) << record;
}

INSTANTIATE_TEST_SUITE_P(Sockets, ReportFields, testing::ValuesIn(kSockets),
                         [](const testing::TestParamInfo<FilledFields>& info) { return std::string(info.param.fixture); });

} // namespace
