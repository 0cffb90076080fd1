#pragma once

// Plot data files written line by line for the reader's tests. Every value of a fixture is a small
// integer, so that it reads back exactly and tells its case, row or point.

#include "test_folder.h"

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline std::string Join(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline Lines operator+(Lines head, const Lines& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

inline std::string Numbers(const std::vector<long double>& values)
{
    std::string text;
    for (long double value : values) {
        text += ' ';
        text += std::to_string(static_cast<long long>(value));
    }
    return text;
}

// Depth of row r of a block: row 0 the origin, row 1 and row 2 the first length.
inline long double FixtureDepth(int r)
{
    return r == 0 ? 0 : 10 + (r < 2 ? 0 : r - 2);
}

// Item 1 to 6 after the depth of row r (from 2) of case c.
inline long double FixtureValue(int c, int r, int item)
{
    return 1000 * c + 10 * r + item;
}

// Item 0 to 3 of settlement point k (1 to 15) of set s of case c.
inline long double FixtureSetValue(int c, int s, int k, int item)
{
    return 100000 + 10000 * c + 1000 * s + 10 * k + item;
}

inline std::string CaseHeader(int ncase, int npts, int id2)
{
    return Numbers({static_cast<long double>(ncase), static_cast<long double>(npts), static_cast<long double>(id2)});
}

// The rows of a case block after its header: two lead rows, `resultRows` depth rows of `items`
// values after the depth (6, or 4 in the 6.0 layout), then `sets` settlement sets.
inline Lines CaseBody(int c, int resultRows, int sets, int items = 6)
{
    Lines lines{"   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ", "  0.100E+02   0.0   0.0  0.0 0.0  0.0  0.0 "};
    if (items == 4) {
        lines = {" 0 0 0 0 0", " 10 0 0 0 0"};
    }
    for (int r = 2; r < resultRows + 2; ++r) {
        std::vector<long double> row{FixtureDepth(r)};
        for (int item = 1; item <= items; ++item)
            row.push_back(FixtureValue(c, r, item));
        lines.push_back(Numbers(row));
    }
    for (int s = 0; s < sets; ++s)
        for (int k = 1; k <= 15; ++k)
            lines.push_back(Numbers({FixtureSetValue(c, s, k, 0), FixtureSetValue(c, s, k, 1),
                                     FixtureSetValue(c, s, k, 2), FixtureSetValue(c, s, k, 3)}));
    return lines;
}

inline Lines CaseBlock(int c, int ncase, int resultRows, int id2)
{
    return Lines{CaseHeader(ncase, resultRows + 2, id2)} + CaseBody(c, resultRows, id2 > 2 ? 3 : 1);
}

// `count` case blocks of `resultRows` rows each, all with the same ID2.
inline Lines CaseBlocks(int count, int resultRows, int id2 = 3)
{
    Lines lines;
    for (int c = 0; c < count; ++c)
        lines = lines + CaseBlock(c, count, resultRows, id2);
    return lines;
}

// A t-z or q-w block of `count` curves: curve q has the header `header(q)` and the pairs (100 q + k, k).
template <typename Header>
Lines CurveBlock(int count, Header header)
{
    Lines lines{Numbers({static_cast<long double>(count)})};
    for (int q = 0; q < count; ++q) {
        lines.push_back(header(q));
        for (int k = 0; k < 10; ++k)
            lines.push_back(Numbers({100.0L * q + k, static_cast<long double>(k)}));
    }
    return lines;
}

// A t-z block; curve q has the header "q+1 10 depth", its depth firstDepth + q.
inline Lines TzBlock(int count, int firstDepth)
{
    return CurveBlock(count, [&](int q) { return Numbers({q + 1.0L, 10, firstDepth + q + 0.0L}); });
}

// A q-w block; curve q has the header "q+1 diameter 10", its diameter firstDiameter + q.
inline Lines QwBlock(int count, int firstDiameter)
{
    return CurveBlock(count, [&](int q) { return Numbers({q + 1.0L, firstDiameter + q + 0.0L, 10}); });
}

// A design-chart block: chart n has the settlement n + 1, diameter q the value 36 + 6 q, length k
// the record (600 - 60 k, 4000 (n + 1) + 100 q + k).
inline Lines ChartBlock(int ntry, int ntop, int ndata)
{
    Lines lines{Numbers({static_cast<long double>(ntry), static_cast<long double>(ntop),
                         static_cast<long double>(ndata)})};
    for (int n = 0; n < ntry; ++n) {
        lines.push_back(Numbers({static_cast<long double>(n + 1)}));
        for (int q = 0; q < ntop; ++q) {
            lines.push_back(Numbers({36.0L + 6 * q}));
            for (int k = 0; k < ndata; ++k)
                lines.push_back(Numbers({600.0L - 60 * k, 4000.0L * (n + 1) + 100 * q + k}));
        }
    }
    return lines;
}

// A plot data file in a folder of its own.
class PlotFile {
public:
    explicit PlotFile(const std::string& text) { WriteBytes(Path(), text); }
    explicit PlotFile(const Lines& lines) : PlotFile(Join(lines)) {}
    std::string Path() const { return folder_ / "Pile.kq8p"; }

private:
    TestFolder folder_;
};
