#include "design_charts.h"

#include "list_directed.h"
#include "record_format.h"
#include "tz_units.h"
#include "constants.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kPageColumns = 7;

// Chart lengths and diameters (inches) and loads (pounds) as the run shows them, converted as written: in SI
// runs inches / 39.37 and pounds x 4.448 / 1000; in English runs the plot block keeps inches and pounds and the
// report shows feet and tons.
float Metres(float inches)
{
    return inches / 39.37f;
}

float PlotLength(float inches, bool si)
{
    return si ? Metres(inches) : inches;
}

float PlotLoad(float pounds, bool si)
{
    return si ? ListingForce(pounds, true) : pounds;
}

float ReportLength(float inches, bool si)
{
    return si ? Metres(inches) : inches / 12.0f;
}

// Design-chart block of the plot data file: inches and pounds in English runs, metres and kN in SI runs.
void WritePlotBlock(RunState& run, int32_t diameters, int32_t lengths)
{
    const InputState& in = run.input;
    const DesignCharts& charts = run.charts;
    const bool si = in.IsSI();
    WriteListDirected(run.files.plot, {in.NPOINTPD, diameters, lengths});
    for (int i = 0; i < in.NPOINTPD; ++i) {
        WriteListDirected(run.files.plot, {in.PDSETT[i + 1]});
        for (int j = 0; j < diameters; ++j) {
            WriteListDirected(run.files.plot, {PlotLength(charts.diameterIn[j], si)});
            for (int k = 0; k < lengths; ++k)
                WriteListDirected(run.files.plot,
                                  {PlotLength(charts.lengthIn[k], si), PlotLoad(charts.load[i][j][k], si)});
        }
    }
}

// One page of at most seven diameters of one settlement's table.
void WritePage(RunState& run, int settlement, int first, int last, int32_t lengths)
{
    const bool si = run.input.IsSI();
    const DesignCharts& charts = run.charts;
    RecordFile& report = run.files.report;
    WriteFormatted(report, si ? "( / 3X 'LENGTH' 10X 'DIAMETER, M' )" : "( / 3X 'LENGTH' 10X 'DIAMETER, FT' )");
    std::vector<FormatValue> diameters;
    for (int j = first; j <= last; ++j)
        diameters.emplace_back(ReportLength(charts.diameterIn[j], si));
    WriteFormatted(report, si ? "( 3X '  (M) ' 7F9.2 )" : "( 3X ' (FT) ' 7F9.2 )", diameters);
    WriteFormatted(report, si ? "( 3X '      ' 10X 'TOP LOAD, KN' )" : "( 3X '      ' 10X 'TOP LOAD, TONS' )");
    for (int k = lengths - 1; k >= 0; --k) {
        std::vector<FormatValue> row{ReportLength(charts.lengthIn[k], si)};
        for (int j = first; j <= last; ++j)
            row.emplace_back(ListingForce(charts.load[settlement][j][k], si));
        WriteFormatted(report, "( 8F9.2 )", row);
    }
    report.Flush();
}

// "DESIGN CHART CURVES" tables of the report: per settlement, pages of seven diameters, shortest shaft first.
void WriteReportTables(RunState& run, int32_t diameters, int32_t lengths)
{
    const InputState& in = run.input;
    const bool si = in.IsSI();
    RecordFile& report = run.files.report;
    WriteFormatted(report, "( / / / 5X 'DESIGN CHART CURVES' / 5X '-------------------' )");
    report.Flush();
    for (int i = 0; i < in.NPOINTPD; ++i) {
        WriteFormatted(report, si ? "( / / 5X '- SETTLEMENT, ' F9.4 ' M' )" : "( / / 5X '- SETTLEMENT, ' F9.3 ' IN' )",
                       {in.PDSETT[i + 1]});
        report.Flush();
        for (int first = 0; first < diameters; first += kPageColumns)
            WritePage(run, i, first, std::min(first + kPageColumns, diameters) - 1, lengths);
    }
}

// Names the shafts whose chart loads are zero because nothing computed them.
void WriteShaftsWithoutLoads(RunState& run)
{
    const std::vector<ShaftWithoutChartLoads>& shafts = run.charts.withoutLoads;
    if (shafts.empty())
        return;
    const bool si = run.input.IsSI();
    const float length = si ? kFeetPerMetre : 1.0f;
    for (RecordFile* file : {&run.files.report, &run.files.notes}) {
        WriteFormatted(*file, si ? "( / / 5X 'NOTE: THE LOADS AT THE DEFINED SETTLEMENTS ARE NOT COMPUTED FOR THESE' /"
                                   " 11X 'SHAFTS; THE DESIGN CHARTS SHOW THEIR TOP LOADS AS ZERO.' / /"
                                   " 11X '  DIAMETER    LENGTH' / 11X '       (M)       (M)' )"
                                 : "( / / 5X 'NOTE: THE LOADS AT THE DEFINED SETTLEMENTS ARE NOT COMPUTED FOR THESE' /"
                                   " 11X 'SHAFTS; THE DESIGN CHARTS SHOW THEIR TOP LOADS AS ZERO.' / /"
                                   " 11X '  DIAMETER    LENGTH' / 11X '      (FT)      (FT)' )");
        for (const ShaftWithoutChartLoads& shaft : shafts)
            WriteFormatted(*file, "( 11X F10.2 F10.2 3X A )",
                           {shaft.diameter / length, shaft.length / length,
                            shaft.rockTip ? "TIP IN ROCK" : "NO RESULT ROWS"});
        file->Flush();
    }
}

} // namespace

void WriteDesignCharts(RunState& run, int32_t diameters, int32_t lengths)
{
    WritePlotBlock(run, diameters, lengths);
    WriteReportTables(run, diameters, lengths);
    WriteShaftsWithoutLoads(run);
}

void KeepChartCase(RunState& run)
{
    const CaseState& c = run.cases;
    DesignCharts& charts = run.charts;
    const auto diameter = static_cast<std::size_t>(c.IDIAM - 1);
    const auto length = static_cast<std::size_t>(c.ICASE - 1);
    charts.diameterIn.at(diameter) = 12.0f * c.DIAM;
    if (c.settlementSource == SettlementSource::TzMethod)
        return;
    const bool rows = run.results.count > 0;
    // The length counter's length is the tip row's; a case without rows leaves one found by another diameter.
    if (rows)
        charts.lengthIn.at(length) = 12.0f * c.tipLength;
    else if (charts.lengthIn.at(length) == 0.0f)
        charts.lengthIn.at(length) = 12.0f * run.input.DGH;
    charts.withoutLoads.push_back(
        {c.DIAM, charts.lengthIn.at(length) / 12.0f, c.settlementSource == SettlementSource::RockMethod});
}

void WriteEmptyChartBlock(RunState& run)
{
    WriteListDirected(run.files.plot, {0, 0, 0});
}

} // namespace engine
