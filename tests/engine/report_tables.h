#pragma once

// Tables of the report read back as numbers.

#include "engine_run_support.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

// One row of a predicted-results table: length, volume, QS, QB, QU and the three design columns.
using TableRow = std::array<float, 8>;

inline bool ParseRow(const std::string& record, TableRow& row)
{
    std::istringstream in(record);
    for (float& value : row)
        if (!(in >> value))
            return false;
    std::string rest;
    return !(in >> rest);
}

// The rows under the column headings of every case, case by case.
inline std::vector<std::vector<TableRow>> ResultTables(const std::vector<std::string>& report)
{
    std::vector<std::vector<TableRow>> tables;
    for (std::size_t k = 0; k < report.size(); ++k) {
        const std::string& record = report[k];
        if (record.find("(CU.YDS)") == std::string::npos && record.find("(CU.M )") == std::string::npos)
            continue;
        tables.emplace_back();
        TableRow row;
        for (std::size_t j = k + 1; j < report.size() && ParseRow(report[j], row); ++j)
            tables.back().push_back(row);
    }
    return tables;
}

// One row of a load-settlement table: top load, top movement, tip load, tip movement.
using SettlementRow = std::array<float, 4>;
using SettlementTable = std::vector<SettlementRow>;

// The t-z load-settlement tables of the report, in order: the 15 rows under each bound-line heading that is
// followed by the load-settlement column headings.
inline std::vector<SettlementTable> TzTables(const std::vector<std::string>& report)
{
    std::vector<SettlementTable> tables;
    for (std::size_t k = 0; k + 19 < report.size(); ++k) {
        if (report[k].find("        RESULT FROM ") != 0 || report[k + 2].find("TOP  LOAD     TOP MOVEMENT") == std::string::npos)
            continue;
        SettlementTable table;
        for (std::size_t row = k + 4; row < k + 19; ++row) {
            const std::vector<std::string> words = Words(report[row]);
            EXPECT_EQ(words.size(), 4u) << report[row];
            if (words.size() == 4)
                table.push_back({ParseReal(words[0]), ParseReal(words[1]), ParseReal(words[2]), ParseReal(words[3])});
        }
        tables.push_back(table);
    }
    return tables;
}
