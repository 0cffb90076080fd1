#include "plot_curve_blocks.h"

#include "case_sizes.h"
#include "number_text.h"
#include "plot_file_reader.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kCurvePoints = 10;
// Words of one t-z or q-w curve: three header items and ten pairs.
constexpr int kCurveWords = 3 + 2 * kCurvePoints;

// Pairs into the line's first points: the first of each into the point's y, the second into its x.
void ReadPairs(TLine& line, int count, TPlotWords& words)
{
    for (int k = 0; k < count; ++k) {
        TFloatPoint& point = line.Point(k);
        point.y = words.ReadFloat();
        point.x = words.ReadFloat();
    }
}

// More diameters than a run can step through: a q-w curve's diameter number beyond it is not a case's.
constexpr int32_t kMostDiameters = 1000;

// Sizes a t-z or q-w plot by the count the block starts with.
void StartCurveBlock(TGraphPlot& plot, const char* what, TPlotWords& words)
{
    plot.SetLineCount(words.ReadCount(what, 0, kCurveWords));
    plot.SetCount(kCurvePoints);
}

} // namespace

const char* UnitWord(int units)
{
    return units == 1 ? " ft" : " m";
}

void ReadPltChart(TGraphPlot& chart, const std::vector<std::string>& diameters, int ndata, int units,
                  TPlotWords& words)
{
    const bool si = units == 2;
    const int ntop = static_cast<int>(diameters.size());
    chart.SetLineCount(ntop);
    chart.SetCount(ndata);
    const long double settlement = words.ReadFloat();
    chart.Caption = "Design Chart (" + FormatSingleValue(settlement) + (si ? "-m" : "-in") + " movement)";
    chart.UserCaption = chart.Caption;
    for (int q = 0; q < ntop; ++q) {
        TLine& line = chart.Lines(q);
        words.ReadFloat();
        line.SetLineName("Dia=" + diameters[static_cast<size_t>(q)] + UnitWord(units));
        ReadPairs(line, ndata, words);
        if (si)
            continue;
        for (int k = 0; k < ndata; ++k) {
            TFloatPoint& point = line.Point(k);
            point.y /= 12;
            point.x /= 2000;
        }
    }
}

void ReadTzBlock(TGraphPlot& plot, int units, TPlotWords& words)
{
    StartCurveBlock(plot, "t-z curve count", words);
    for (int c = 0; c < plot.LineCount(); ++c) {
        TLine& line = plot.Lines(c);
        words.ReadInteger();
        words.ReadInteger();
        line.SetLineName("H=" + FormatSingleValue(words.ReadFloat()) + UnitWord(units));
        ReadPairs(line, kCurvePoints, words);
    }
}

void ReadQwBlock(TGraphPlot& plot, const TPlotReadSettings& settings, TPlotWords& words)
{
    StartCurveBlock(plot, "q-w curve count", words);
    std::vector<std::pair<int32_t, long double>> headers;
    for (int c = 0; c < plot.LineCount(); ++c) {
        const int32_t diameterNumber = words.ReadInteger();
        headers.emplace_back(diameterNumber, words.ReadFloat());
        words.ReadInteger();
        ReadPairs(plot.Lines(c), kCurvePoints, words);
    }
    // A curve takes the diameter the report gives the case of its number (1 for the first), or the file's
    // figure when no case can have that number.
    int32_t highest = 0;
    for (const auto& [number, diameter] : headers)
        if (number <= kMostDiameters)
            highest = std::max(highest, number);
    const std::vector<std::string> cases = CaseDiameterTexts(settings, highest);
    for (int c = 0; c < plot.LineCount(); ++c) {
        const auto& [number, diameter] = headers[static_cast<size_t>(c)];
        const std::string text =
            number >= 1 && number <= highest ? cases[static_cast<size_t>(number - 1)] : FormatSingleValue(diameter);
        plot.Lines(c).SetLineName("Dia=" + text + UnitWord(settings.Units));
    }
}

void ReadDesignChartBlock(TResultPlots& plots, const TPlotReadSettings& settings, TPlotWords& words)
{
    const int32_t ntry = words.ReadCount("Design chart count", 0, 1);
    const int32_t ntop = words.ReadCount("Design chart diameter count", 0, 1);
    const int32_t ndata = words.ReadCount("Design chart length count", 0, 2);
    words.RequireWords(static_cast<long double>(ntry) * (1 + static_cast<long double>(ntop) * (1 + 2.0L * ndata)),
                       "A design-chart block of " + std::to_string(ntry) + " x " + std::to_string(ntop) + " x "
                           + std::to_string(ndata));
    const std::vector<std::string> diameters = CaseDiameterTexts(settings, ntop);
    for (int n = 0; n < ntry; ++n) {
        if (n < kDesignCharts) {
            ReadPltChart(plots.Chart(n), diameters, ndata, settings.Units, words);
        } else {
            TGraphPlot dropped;
            ReadPltChart(dropped, diameters, ndata, settings.Units, words);
        }
    }
}
