/*
 * Reads a plot data file word by word into the result plots. ReadPlotData first empties every
 * plot, then lets a TPlotFileRead read the file. Any exception empties the plots again and becomes
 * the result's error text. Read goes through the file in order: the first case header, then the
 * captions and curve sizes, each case block, the optional design charts, then case names, the
 * combined plots and layer bands, and finally the optional t-z and q-w blocks. The units are set
 * on every plot last.
 */
#include "plot_file_reader.h"

#include "case_sizes.h"
#include "exceptions.h"
#include "plot_curve_blocks.h"
#include "plot_layers.h"
#include "plot_words.h"
#include "program_data.h"
#include "project_tables.h"
#include "soil_types.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSettlementRows = 15;
// Each settlement row has four words: head load, head settlement and two tip values. That makes 60
// words per set.
constexpr int kSettlementWords = 4 * kSettlementRows;
// The origin and the settlement rows.
constexpr int kSettlementPoints = kSettlementRows + 1;
// The engine's 504 depth rows and the two lead rows.
constexpr int kMaxBlockRows = 506;
constexpr int kLoadCurves = 9;
constexpr int kCombinedCurves = 3;
// ID2 of 3 means the case carried the upper and lower bound settlement sets as well as the trend
// set.
constexpr int kMaxID2 = 3;

struct TCaseHeader {
    int32_t NCASE = 0;
    int32_t NPTS = 0;
    int32_t ID2 = 0;
};

// Every curve and layer band gone, the design charts with their captions as new.
void EmptyPlots(TResultPlots& plots)
{
    // Clearing the line counts drops every curve and layer band. The other display fields keep
    // their values.
    for (TGraphPlot* plot : plots.All()) {
        plot->SetLineCount(0);
        plot->SetLayerLineCount(0);
    }
    // The design charts get their captions back from a freshly built TResultPlots, because reading
    // a chart overwrites both of its captions.
    TResultPlots fresh;
    for (int n = 0; n < kDesignCharts; ++n) {
        plots.Chart(n).Caption = fresh.Chart(n).Caption;
        plots.Chart(n).UserCaption = fresh.Chart(n).UserCaption;
    }
}

void CopyCurve(const TLine& from, TLine& to)
{
    // The target is resized to the source first, so the bounds-checked Point calls below cannot
    // throw.
    to.SetCount(from.Count());
    for (int j = 0; j < from.Count(); ++j)
        to.Point(j) = from.Point(j);
}

class TPlotFileRead {
public:
    // The elevation offset is ValElevation only when UseElevation is 1; otherwise it is 0 and
    // depths are plotted as read.
    TPlotFileRead(const std::string& fileName, const TPlotReadSettings& settings, TResultPlots& plots,
                  TPlotReadResult& result)
        : fSettings(settings), fPlots(plots), fResult(result), fWords(fileName),
          fElevation(settings.UseElevation == 1 ? settings.ValElevation : 0)
    {
    }

    void Read();

private:
    bool OldLayout() const { return fSettings.Yesnewversion == 0; }
    // The old layout has depth plus four values per row, the new one depth plus six; ReadRow reads
    // exactly this many words.
    int RowWords() const { return OldLayout() ? 5 : 7; }

    TCaseHeader ReadHeader(int32_t caseCount);
    void SetCaptions();
    void SizeCurves(const TCaseHeader& first);
    void ReadCase(int c, const TCaseHeader& header, int firstRows);
    void ReadRow(int c, int r);
    void ReadSettlementSet(TGraphPlot& plot, int c);
    void NameCases();
    void CopyCombined();
    void ReadCurveBlocks();

    const TPlotReadSettings& fSettings;
    TResultPlots& fPlots;
    TPlotReadResult& fResult;
    TPlotWords fWords;
    // NCASE starts at 0, so an empty file ends up in the "no case" error.
    TCaseHeader fFirst;
    long double fElevation;
    // pltSkin, pltTip, pltTotal, FSpltSkin, FSpltTip, FSpltTotal.
    std::array<TGraphPlot*, 6> fDepthPlots{&fPlots.pltSkin,   &fPlots.pltTip,   &fPlots.pltTotal,
                                           &fPlots.FSpltSkin, &fPlots.FSpltTip, &fPlots.FSpltTotal};
};

void TPlotFileRead::Read()
{
    if (!fWords.AtEnd())
        fFirst = ReadHeader(0);
    // NoCases is set before the throw, and ReadPlotData does not reset it, so the caller sees it
    // together with the error.
    if (fFirst.NCASE == 0) {
        fResult.NoCases = true;
        throw EInOutError("The file holds no case");
    }
    // In the old layout the design values are computed by dividing by FST and FSB, so both must be
    // positive.
    if (OldLayout() && (fSettings.FST <= 0 || fSettings.FSB <= 0))
        throw EInOutError("A factor of safety of 0 or less cannot give the design values of a 6.0-layout file");
    SetCaptions();
    SizeCurves(fFirst);
    fResult.ID2 = fFirst.ID2;
    for (int c = 0; c < fFirst.NCASE; ++c)
        ReadCase(c, c == 0 ? fFirst : ReadHeader(fFirst.NCASE), fFirst.NPTS);
    // The design-chart block comes directly after the last case block, so it must be read before
    // anything that follows it.
    if (fSettings.IChart > 0)
        ReadDesignChartBlock(fPlots, fSettings, fWords);
    NameCases();
    CopyCombined();
    // Layer bands go on the eight depth-axis plots, after their curves are complete.
    for (TGraphPlot* plot : {&fPlots.FSpltSkin, &fPlots.FSpltTip, &fPlots.FSpltTotal, &fPlots.pltSkin,
                             &fPlots.pltTip, &fPlots.pltTotal, &fPlots.pltCombine, &fPlots.pltCombineD})
        AddLayersGraphPlot(*plot, fSettings.Layers, fSettings.UseElevation == 1, fElevation);
    // The rest of the current line is skipped. If the file continues after that, the t-z and q-w
    // blocks follow.
    fWords.SkipLine();
    if (!fWords.AtEnd())
        ReadCurveBlocks();
    // SetUnits clamps to 1..3, so an out-of-range unit setting still yields a valid plot.
    for (TGraphPlot* plot : fPlots.All())
        plot->SetUnits(fSettings.Units);
}

// A case header; the first (caseCount 0) may give no cases, and then nothing more of it is read; a later one must
// repeat the first one's case count.
TCaseHeader TPlotFileRead::ReadHeader(int32_t caseCount)
{
    TCaseHeader header;
    // Only the first header allows 0 cases; a later header must give the first header's count
    // exactly.
    header.NCASE = caseCount == 0 ? fWords.ReadCount("Case count", 0, RowWords() + kSettlementWords)
                                  : fWords.ReadInteger();
    if (caseCount == 0 && header.NCASE == 0)
        return header;
    if (caseCount != 0 && header.NCASE != caseCount)
        fWords.Fail("a case header gives " + std::to_string(header.NCASE) + " cases where the first gave "
                    + std::to_string(caseCount));
    header.NPTS = fWords.ReadCount("Row count", 1, RowWords());
    // For example, a row count of 507 fails, while 506 (504 depth rows and 2 lead rows) is
    // accepted.
    if (header.NPTS > kMaxBlockRows)
        fWords.Fail("Row count " + std::to_string(header.NPTS) + " is above " + std::to_string(kMaxBlockRows));
    header.ID2 = fWords.ReadInteger();
    if (header.ID2 < 0 || header.ID2 > kMaxID2)
        fWords.Fail("ID2 " + std::to_string(header.ID2) + " is not 0 to 3");
    return header;
}

void TPlotFileRead::SetCaptions()
{
    const bool elevation = fSettings.UseElevation == 1;
    for (TGraphPlot* plot : {&fPlots.pltSkin, &fPlots.pltTip, &fPlots.pltTotal, &fPlots.pltCombine,
                             &fPlots.FSpltSkin, &fPlots.FSpltTip, &fPlots.FSpltTotal, &fPlots.pltCombineD}) {
        plot->YCaption = elevation ? "Elevation" : "Depth";
        // Elevation axes are drawn reversed, so higher elevations are shown at the top.
        plot->Yreversed = elevation;
    }
    // NLRFD values other than 1 and 2 leave the X captions as they were.
    if (fSettings.NLRFD == 1) {
        fPlots.FSpltSkin.XCaption = "LRFD Side Resistance ";
        fPlots.FSpltTip.XCaption = "LRFD Tip Resistance ";
        fPlots.FSpltTotal.XCaption = "LRFD Total Resistance ";
        fPlots.pltCombineD.XCaption = "LRFD Resistance ";
    } else if (fSettings.NLRFD == 2) {
        fPlots.FSpltSkin.XCaption = "Side Resistance/F.S. ";
        fPlots.FSpltTip.XCaption = "Tip Resistance/F.S. ";
        fPlots.FSpltTotal.XCaption = "Total Resistance/F.S. ";
        fPlots.pltCombineD.XCaption = "Resistance/F.S. ";
    }
    // This runs after the NLRFD captions, so for KCYCL above 1 it replaces the tip caption in both
    // cases.
    if (fSettings.KCYCL > 1)
        fPlots.FSpltTip.XCaption = "Self-Weight";
}

// One curve per case on the case plots (the depth curves get their points as their blocks are
// read); the combined plots and their names.
void TPlotFileRead::SizeCurves(const TCaseHeader& first)
{
    for (TGraphPlot* plot : fDepthPlots)
        plot->SetLineCount(first.NCASE);
    for (TGraphPlot* plot : {&fPlots.pltAxial, &fPlots.pltUpper, &fPlots.pltLower}) {
        plot->SetLineCount(first.NCASE);
        // Sixteen points: point 0 stays at the appended (0, 0) origin, and ReadSettlementSet fills
        // points 1 to 15.
        plot->SetCount(kSettlementPoints);
    }
    fPlots.pltLoad.SetLineCount(kLoadCurves);
    fPlots.pltLoad.SetCount(first.NPTS);
    for (TGraphPlot* plot : {&fPlots.pltCombine, &fPlots.pltCombineD}) {
        plot->SetLineCount(kCombinedCurves);
        plot->Lines(0).SetLineName("  Skin Friction");
        // The names are set here, before any case is read. CopyCombined later copies only points,
        // so these names stay.
        plot->Lines(1).SetLineName(fSettings.KCYCL == 1 ? "  Tip Resistance" : "  Self-Weight");
        plot->Lines(2).SetLineName("  Total Capacity");
    }
    fPlots.pltCombinedSettle.SetLineCount(kCombinedCurves);
    fPlots.pltCombinedSettle.Lines(0).SetLineName("  Trend (Averaged)");
    fPlots.pltCombinedSettle.Lines(1).SetLineName("  Upper Bound");
    fPlots.pltCombinedSettle.Lines(2).SetLineName("  Lower Bound");
}

// Every row of the block; a block shorter than the first is filled up with copies of its last row.
void TPlotFileRead::ReadCase(int c, const TCaseHeader& header, int firstRows)
{
    // For example, with a first case of 100 rows and this case of 80, rows 80 to 99 copy row 79. A
    // case of 120 rows keeps all 120.
    const int rows = std::max(firstRows, header.NPTS);
    for (TGraphPlot* plot : fDepthPlots)
        plot->Lines(c).SetCount(rows);
    for (int r = 0; r < rows; ++r) {
        if (r < header.NPTS) {
            ReadRow(c, r);
            continue;
        }
        for (TGraphPlot* plot : fDepthPlots)
            plot->Data(c, r) = plot->Data(c, r - 1);
    }
    // NPTS is at least 1, so rows - 1 is a valid index.
    TFloatPoint& lastTip = fPlots.pltTip.Data(c, rows - 1);
    // A last tip value below 1e-4, including 0 or a negative value, becomes 1e-5.
    if (lastTip.x < 1e-4L)
        lastTip.x = 1e-5L;
    ReadSettlementSet(fPlots.pltAxial, c);
    // When any case has ID2 above 2, the result's ID2 becomes 3, even if the first case reported
    // less.
    if (header.ID2 > 2) {
        ReadSettlementSet(fPlots.pltUpper, c);
        ReadSettlementSet(fPlots.pltLower, c);
        fResult.ID2 = 3;
    }
}

void TPlotFileRead::ReadRow(int c, int r)
{
    const long double depth = fWords.ReadFloat();
    // For example, elevation 100 and depth 12 give y = 88.
    const long double y = fSettings.UseElevation == 1 ? fElevation - depth : depth;
    std::array<long double, 6> x{};
    if (OldLayout()) {
        x[0] = fWords.ReadFloat();
        x[1] = fWords.ReadFloat();
        x[2] = fWords.ReadFloat();
        fWords.ReadFloat();
        // For example, skin 300 with FST 2 gives a design skin of 150. The tip is divided by FSB
        // only when KCYCL is 1, and the design total is the sum of the two design values.
        x[3] = x[0] / fSettings.FST;
        x[4] = fSettings.KCYCL == 1 ? x[1] / fSettings.FSB : x[1];
        x[5] = x[3] + x[4];
    } else {
        for (long double& value : x)
            value = fWords.ReadFloat();
        // For KCYCL above 1, the design tip is the unfactored tip value.
        if (fSettings.KCYCL > 1)
            x[4] = x[1];
    }
    for (size_t i = 0; i < fDepthPlots.size(); ++i)
        fDepthPlots[i]->Data(c, r) = {x[i], y};
}

// Head load and head settlement of the 15 rows after the origin; the tip values are dropped.
void TPlotFileRead::ReadSettlementSet(TGraphPlot& plot, int c)
{
    // Point 0 is not read, so it keeps the origin.
    for (int k = 1; k <= kSettlementRows; ++k) {
        TFloatPoint& point = plot.Data(c, k);
        point.x = fWords.ReadFloat();
        point.y = fWords.ReadFloat();
        fWords.ReadFloat();
        fWords.ReadFloat();
    }
}

void TPlotFileRead::NameCases()
{
    const int cases = fPlots.pltSkin.LineCount();
    // Without several lengths only the cases at the project's length are plotted: its diameters in turn.
    const bool lengths = fSettings.IPENT != 0;
    // With IPENT 0, case c is named by a diameter text ("Dia="); otherwise it is named by a length
    // text ("L =").
    const std::vector<std::string> sizes =
        lengths ? CaseLengthTexts(fSettings, cases) : CaseDiameterTexts(fSettings, cases);
    const std::string prefix = lengths ? "L =" : "Dia=";
    for (int c = 0; c < cases; ++c) {
        // For example, "Dia=" + "3" + " ft" gives "Dia=3 ft".
        const std::string name = prefix + sizes[static_cast<size_t>(c)] + UnitWord(fSettings.Units);
        for (TGraphPlot* plot : fDepthPlots)
            plot->Lines(c).SetLineName(name);
        for (TGraphPlot* plot : {&fPlots.pltAxial, &fPlots.pltUpper, &fPlots.pltLower})
            plot->Lines(c).SetLineName(name);
    }
}

// The combined plots show the first case.
void TPlotFileRead::CopyCombined()
{
    const std::array<std::array<TGraphPlot*, 2>, 9> copies{{
        {&fPlots.pltSkin, &fPlots.pltCombine},
        {&fPlots.pltTip, &fPlots.pltCombine},
        {&fPlots.pltTotal, &fPlots.pltCombine},
        {&fPlots.FSpltSkin, &fPlots.pltCombineD},
        {&fPlots.FSpltTip, &fPlots.pltCombineD},
        {&fPlots.FSpltTotal, &fPlots.pltCombineD},
        {&fPlots.pltAxial, &fPlots.pltCombinedSettle},
        {&fPlots.pltUpper, &fPlots.pltCombinedSettle},
        {&fPlots.pltLower, &fPlots.pltCombinedSettle},
    }};
    for (size_t i = 0; i < copies.size(); ++i)
        CopyCurve(copies[i][0]->Lines(0), copies[i][1]->Lines(static_cast<int>(i % kCombinedCurves)));
}

void TPlotFileRead::ReadCurveBlocks()
{
    // In the file the additional t-z block comes before the standard t-z block, so this order must
    // be kept.
    if (fSettings.PrintTZCurves == 1)
        ReadTzBlock(fPlots.pltTzAdd, fSettings.Units, fWords);
    ReadTzBlock(fPlots.pltTz, fSettings.Units, fWords);
    ReadQwBlock(fPlots.pltQw, fSettings, fWords);
    // The flag is set only after all three blocks are read; an exception in any of them leaves it
    // unset.
    fResult.ShowTzCurves = true;
}

// The word reader's messages put a line break between the place and the cause.
std::string OneLine(std::string message)
{
    // Only carriage returns are replaced, each by a space.
    std::replace(message.begin(), message.end(), '\r', ' ');
    return message;
}

} // namespace

TPlotReadSettings PlotReadSettingsOf(const TProgramData& project, const TProjectTables& tables)
{
    TPlotReadSettings settings;
    settings.Units = project.Units();
    settings.UseElevation = project.UseElevation;
    settings.ValElevation = project.ValElevation;
    settings.NLRFD = project.NLRFD;
    settings.KCYCL = project.KCYCL;
    settings.IPENT = project.IPENT;
    settings.IChart = project.IChart;
    settings.DSTART = project.DSTART;
    settings.DIALIM = project.DIALIM;
    settings.DIAMINCR = project.DIAMINCR;
    settings.PD = project.PD;
    settings.PDINCR = project.PDINCR;
    settings.FST = project.FST;
    settings.FSB = project.FSB;
    settings.PrintTZCurves = project.PrintTZCurves;
    settings.Yesnewversion = project.Yesnewversion;
    // Each row of table D gives one layer: its soil type and its bottom depth, in table order.
    for (int row = 0; row < tables.D.RowCount(); ++row)
        settings.Layers.push_back({tables.D.GetIntValue(LayerColumn::kSoilType, row),
                                   tables.D.GetFloatValue(LayerColumn::kBottomDepth, row)});
    return settings;
}

TPlotReadResult ReadPlotData(const std::string& plotFile, const TPlotReadSettings& settings, TResultPlots& plots)
{
    TPlotReadResult result;
    // Emptying first means that stale curves from an earlier read never mix with this file's data.
    EmptyPlots(plots);
    try {
        TPlotFileRead(plotFile, settings, plots, result).Read();
        result.Ok = true;
    } catch (const std::exception& error) {
        // Emptying again on any std::exception means that a partly read file leaves no curves
        // behind. Ok stays false, and Error holds the message on a single line.
        EmptyPlots(plots);
        result.ShowTzCurves = false;
        result.Error = OneLine(error.what());
    }
    return result;
}
