#include "plot_curve_blocks.h"

#include "case_diameter.h"
#include "number_text.h"
#include "plot_file_reader.h"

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

// A q-w curve is named by the diameter the report gives the case of its diameter number (1 for the first), or
// by the file's figure when no case can have that number.
std::string QwDiameterText(const TPlotReadSettings& settings, int32_t diameterNumber, long double diameter)
{
    return diameterNumber >= 1 && diameterNumber <= kMostDiameters ? CaseDiameterText(settings, diameterNumber - 1)
                                                                   : FormatSingleValue(diameter);
}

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

void ReadPltChart(TGraphPlot& chart, int ntop, int ndata, const TPlotReadSettings& settings, TPlotWords& words)
{
    const bool si = settings.Units == 2;
    chart.SetLineCount(ntop);
    chart.SetCount(ndata);
    const long double settlement = words.ReadFloat();
    chart.Caption = "Design Chart (" + FormatSingleValue(settlement) + (si ? "-m" : "-in") + " movement)";
    chart.UserCaption = chart.Caption;
    for (int q = 0; q < ntop; ++q) {
        TLine& line = chart.Lines(q);
        words.ReadFloat();
        line.SetLineName("Dia=" + CaseDiameterText(settings, q) + UnitWord(settings.Units));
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
    for (int c = 0; c < plot.LineCount(); ++c) {
        TLine& line = plot.Lines(c);
        const int32_t diameterNumber = words.ReadInteger();
        const long double diameter = words.ReadFloat();
        line.SetLineName("Dia=" + QwDiameterText(settings, diameterNumber, diameter) + UnitWord(settings.Units));
        words.ReadInteger();
        ReadPairs(line, kCurvePoints, words);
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
    for (int n = 0; n < ntry; ++n) {
        if (n < kDesignCharts) {
            ReadPltChart(plots.Chart(n), ntop, ndata, settings, words);
        } else {
            TGraphPlot dropped;
            ReadPltChart(dropped, ntop, ndata, settings, words);
        }
    }
}
