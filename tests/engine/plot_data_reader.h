#pragma once

// A reader of the plot data file as the application reads it: a stream of blank-separated words in which one line
// end matters (after the case blocks and the design charts, the rest of the line is skipped and the end of the
// file tested). It takes the rows and the settlement sets of every case block from that block's own header (no
// block may have more rows than the first, whose count sizes the application's curves), and it reads the design
// charts and the t-z parts by the project's settings, as the application does. Any word missing, any word of the
// wrong kind and any word left over is an error that names the line and the item.

#include "test_folder.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct PlotReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The project settings the reader needs: design charts (`IChart`) and the additional t-z curves
// (`PrintTZCurves`), items 8 and 11 of the project file's third line.
struct PlotSettings {
    int32_t IChart = 0;
    int32_t PrintTZCurves = 0;
};

using PlotRow = std::array<double, 7>;        // depth, QS, QB, QU and the three design values
using SettlementPoint = std::array<double, 4>; // top load, top movement, tip load, tip movement
using SettlementSet = std::array<SettlementPoint, 15>;
using CurvePoint = std::array<double, 2>;

struct PlotCaseBlock {
    int32_t NCASE = 0;
    int32_t NPTS = 0;
    int32_t ID2 = 0;
    std::vector<PlotRow> rows; // NPTS rows: the two lead rows, then one per result row
    std::vector<SettlementSet> sets;
};

struct PlotChartCurve {
    double diameter = 0.0;
    std::vector<CurvePoint> points; // (shaft length, load) per length
};

struct PlotChart {
    double settlement = 0.0;
    std::vector<PlotChartCurve> curves; // one per diameter
};

// A t-z or q-w curve: the integers and the depth (or diameter) of its header, then ten points.
struct PlotCurve {
    std::array<int32_t, 2> numbers{};
    double position = 0.0;
    std::array<CurvePoint, 10> points{};
};

struct PlotData {
    std::vector<PlotCaseBlock> cases;
    bool hasCharts = false;
    int32_t ntry = 0;
    int32_t ntop = 0;
    int32_t ndata = 0;
    std::vector<PlotChart> charts;
    bool hasTzParts = false;
    std::vector<PlotCurve> additionalTz;
    std::vector<PlotCurve> tz;
    std::vector<PlotCurve> qw;
};

class PlotWordReader {
public:
    explicit PlotWordReader(const std::string& text)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            lines_.push_back(Split(text.substr(start, end - start)));
            start = end + 2;
        }
        if (lines_.empty())
            lines_.emplace_back();
    }

    int32_t ReadInteger()
    {
        const std::string& word = NextWord();
        int32_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            Fail("an integer was expected but not found");
        return value;
    }

    double ReadFloat()
    {
        const std::string& word = NextWord();
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail("a floating point number was expected but not found");
        return value;
    }

    // Skips the rest of the current line.
    void ReadLine()
    {
        if (line_ < lines_.size()) {
            ++line_;
            item_ = 0;
        }
    }

    bool Eof() const { return line_ >= lines_.size(); }

    // True when no word is left (empty lines may follow).
    bool Exhausted() const
    {
        if (line_ < lines_.size() && item_ < lines_[line_].size())
            return false;
        for (std::size_t k = line_ + 1; k < lines_.size(); ++k)
            if (!lines_[k].empty())
                return false;
        return true;
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw PlotReadError("line " + std::to_string(line_ + 1) + " item " + std::to_string(item_) + ": " + what);
    }

private:
    static std::vector<std::string> Split(const std::string& line)
    {
        std::vector<std::string> words;
        std::size_t k = 0;
        while (k < line.size()) {
            while (k < line.size() && (line[k] == ' ' || line[k] == '\t'))
                ++k;
            std::size_t end = k;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t')
                ++end;
            if (end > k)
                words.push_back(line.substr(k, end - k));
            k = end;
        }
        return words;
    }

    const std::string& NextWord()
    {
        while (line_ < lines_.size() && item_ == lines_[line_].size()) {
            ++line_;
            item_ = 0;
        }
        if (line_ >= lines_.size())
            throw PlotReadError("the file ends before its last item");
        return lines_[line_][item_++];
    }

    std::vector<std::vector<std::string>> lines_;
    std::size_t line_ = 0;
    std::size_t item_ = 0;
};

inline void ReadCaseHeader(PlotWordReader& reader, PlotCaseBlock& block)
{
    block.NCASE = reader.ReadInteger();
    block.NPTS = reader.ReadInteger();
    block.ID2 = reader.ReadInteger();
}

inline void ReadCaseBody(PlotWordReader& reader, PlotCaseBlock& block)
{
    if (block.NPTS < 2)
        reader.Fail("a case block needs its two lead rows");
    for (int32_t r = 0; r < block.NPTS; ++r) {
        PlotRow& row = block.rows.emplace_back();
        for (double& value : row)
            value = reader.ReadFloat();
    }
    const int sets = block.ID2 > 2 ? 3 : 1;
    for (int s = 0; s < sets; ++s) {
        SettlementSet& set = block.sets.emplace_back();
        for (SettlementPoint& point : set)
            for (double& value : point)
                value = reader.ReadFloat();
    }
}

inline void ReadCharts(PlotWordReader& reader, PlotData& data)
{
    data.hasCharts = true;
    data.ntry = reader.ReadInteger();
    data.ntop = reader.ReadInteger();
    data.ndata = reader.ReadInteger();
    if (data.ntry < 0 || data.ntry > 10 || data.ntop < 0 || data.ndata < 0)
        reader.Fail("design-chart counts out of range");
    for (int32_t n = 0; n < data.ntry; ++n) {
        PlotChart& chart = data.charts.emplace_back();
        chart.settlement = reader.ReadFloat();
        for (int32_t q = 0; q < data.ntop; ++q) {
            PlotChartCurve& curve = chart.curves.emplace_back();
            curve.diameter = reader.ReadFloat();
            for (int32_t k = 0; k < data.ndata; ++k)
                curve.points.push_back({reader.ReadFloat(), reader.ReadFloat()});
        }
    }
}

// A count and its curves: a t-z curve's header holds two integers and the depth, a q-w curve's an integer, the
// diameter and another integer.
inline std::vector<PlotCurve> ReadCurves(PlotWordReader& reader, bool qw)
{
    const int32_t count = reader.ReadInteger();
    if (count < 0)
        reader.Fail("negative curve count");
    std::vector<PlotCurve> curves(static_cast<std::size_t>(count));
    for (PlotCurve& curve : curves) {
        curve.numbers[0] = reader.ReadInteger();
        if (qw) {
            curve.position = reader.ReadFloat();
            curve.numbers[1] = reader.ReadInteger();
        } else {
            curve.numbers[1] = reader.ReadInteger();
            curve.position = reader.ReadFloat();
        }
        for (CurvePoint& point : curve.points)
            point = {reader.ReadFloat(), reader.ReadFloat()};
    }
    return curves;
}

inline PlotData ReadPlotData(const std::string& path, const PlotSettings& settings)
{
    PlotWordReader reader(ReadBytes(path));
    PlotData data;
    PlotCaseBlock first;
    ReadCaseHeader(reader, first);
    const int32_t blocks = first.NCASE;
    if (blocks < 0)
        reader.Fail("negative case count");
    for (int32_t c = 0; c < blocks; ++c) {
        PlotCaseBlock block = first;
        if (c > 0)
            ReadCaseHeader(reader, block);
        // The application sizes every case's curves by the first block's rows: it would leave a longer block's
        // further rows unread and take them for its settlement sets.
        if (block.NPTS > first.NPTS)
            reader.Fail("a case block with more rows than the first");
        ReadCaseBody(reader, block);
        data.cases.push_back(block);
    }
    if (settings.IChart == 1)
        ReadCharts(reader, data);
    reader.ReadLine();
    if (!reader.Eof()) {
        data.hasTzParts = true;
        if (settings.PrintTZCurves == 1)
            data.additionalTz = ReadCurves(reader, false);
        data.tz = ReadCurves(reader, false);
        data.qw = ReadCurves(reader, true);
    }
    if (!reader.Exhausted())
        reader.Fail("words are left after the last block");
    return data;
}

// The reader's settings from a project file's records.
inline PlotSettings SettingsOf(const std::vector<std::string>& project)
{
    PlotWordReader line(project.at(2));
    std::array<int32_t, 11> items{};
    for (int32_t& item : items)
        item = static_cast<int32_t>(line.ReadFloat());
    return {items[7], items[10]};
}
