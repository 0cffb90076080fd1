/*
 * Records each case's stem diameter and length in the design-chart tables. After the last case, it
 * writes those tables, with the load cube, to the plot data file and the report, and lists shafts
 * whose loads stayed zero. KeepChartCase runs once per case and fills diameterIn, lengthIn and
 * withoutLoads at the case counters' indices. WriteDesignCharts only reads them and converts to
 * the run's units. WriteEmptyChartBlock writes a block header with no settlements, diameters or
 * lengths.
 */
#include "design_charts.h"

#include "list_directed.h"
#include "record_format.h"
#include "unit_factors.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr float kInchesPerMetre = 39.37f;
constexpr float kKilonewtonsPerPound = 4.448f / 1000.0f;
// A page row is the length plus seven diameters, matching the 8F9.2 row format.
constexpr int kPageColumns = 7;

struct ChartUnits {
    float diameterFromInches;
    float lengthFromInches;
    float loadFromPounds;
};

// Design-chart block of the plot data file: inches and pounds in English runs, metres and kN in SI runs.
void WritePlotBlock(RunState& run, int32_t diameters, int32_t lengths)
{
    const InputState& in = run.input;
    const DesignCharts& charts = run.charts;
    const bool si = in.IsSI();
    // The tables hold inches and pounds. SI divides lengths by 39.37 in per m and multiplies loads
    // by 0.004448 kN per lb, so a 36 in diameter becomes 0.91 m.
    const float length = si ? 1.0f / kInchesPerMetre : 1.0f;
    const float load = si ? kKilonewtonsPerPound : 1.0f;
    // Header record: settlement, diameter and length counts. Then each settlement value follows,
    // each diameter under it, and one length and load pair per length.
    WriteListDirected(run.files.plot, {in.NPOINTPD, diameters, lengths});
    for (int i = 0; i < in.NPOINTPD; ++i) {
        // PDSETT is indexed from 1, hence i + 1.
        WriteListDirected(run.files.plot, {in.PDSETT[i + 1]});
        for (int j = 0; j < diameters; ++j) {
            WriteListDirected(run.files.plot, {charts.diameterIn[j] * length});
            for (int k = 0; k < lengths; ++k)
                WriteListDirected(run.files.plot, {charts.lengthIn[k] * length, charts.load[i][j][k] * load});
        }
    }
}

// One page of at most seven diameters of one settlement's table.
void WritePage(RunState& run, const ChartUnits& units, int settlement, int first, int last, int32_t lengths)
{
    const bool si = run.input.IsSI();
    const DesignCharts& charts = run.charts;
    RecordFile& report = run.files.report;
    WriteFormatted(report, si ? "( / 3X 'LENGTH' 10X 'DIAMETER, M' )" : "( / 3X 'LENGTH' 10X 'DIAMETER, FT' )");
    std::vector<FormatValue> diameters;
    for (int j = first; j <= last; ++j)
        diameters.emplace_back(charts.diameterIn[j] * units.diameterFromInches);
    report.WriteRecords(FormatRecords(si ? "( 3X '  (M) ' 7F9.2 )" : "( 3X ' (FT) ' 7F9.2 )", diameters));
    WriteFormatted(report, si ? "( 3X '      ' 10X 'TOP LOAD, KN' )" : "( 3X '      ' 10X 'TOP LOAD, TONS' )");
    for (int k = lengths - 1; k >= 0; --k) {
        std::vector<FormatValue> row{charts.lengthIn[k] * units.lengthFromInches};
        for (int j = first; j <= last; ++j)
            row.emplace_back(charts.load[settlement][j][k] * units.loadFromPounds);
        report.WriteRecords(FormatRecords("( 8F9.2 )", row));
    }
    report.Flush();
}

// "DESIGN CHART CURVES" tables of the report: per settlement, pages of seven diameters, shortest shaft first.
void WriteReportTables(RunState& run, int32_t diameters, int32_t lengths)
{
    const InputState& in = run.input;
    const bool si = in.IsSI();
    // English prints inches / 12 as ft and pounds / 2000 as short tons; 120000 lb prints as 60.00
    // TONS.
    const ChartUnits units = si ? ChartUnits{1.0f / kInchesPerMetre, 1.0f / kInchesPerMetre, kKilonewtonsPerPound}
                                : ChartUnits{1.0f / 12.0f, 1.0f / 12.0f, 1.0f / 2000.0f};
    RecordFile& report = run.files.report;
    WriteFormatted(report, "( / / / 5X 'DESIGN CHART CURVES' / 5X '-------------------' )");
    report.Flush();
    for (int i = 0; i < in.NPOINTPD; ++i) {
        WriteFormatted(report, si ? "( / / 5X '- SETTLEMENT, ' F9.4 ' M' )" : "( / / 5X '- SETTLEMENT, ' F9.3 ' IN' )",
                       {in.PDSETT[i + 1]});
        report.Flush();
        // Ten diameters give pages 0 to 6 and 7 to 9; min clamps the last page's end.
        for (int first = 0; first < diameters; first += kPageColumns)
            WritePage(run, units, i, first, std::min(first + kPageColumns, diameters) - 1, lengths);
    }
}

// Names the shafts whose chart loads are zero because nothing computed them.
void WriteShaftsWithoutLoads(RunState& run)
{
    const std::vector<ShaftWithoutChartLoads>& shafts = run.charts.withoutLoads;
    if (shafts.empty())
        return;
    const bool si = run.input.IsSI();
    // Shaft lengths and diameters are kept in ft; SI divides by 3.2808 to print metres.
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
    // The counters count from 1. at() throws std::out_of_range past 20 diameters or 100 lengths
    // instead of writing outside the tables.
    const auto diameter = static_cast<std::size_t>(c.IDIAM - 1);
    const auto length = static_cast<std::size_t>(c.ICASE - 1);
    charts.diameterIn.at(diameter) = 12.0f * c.DIAM;
    // A t-z case stops after recording its diameter, so it never enters the list of shafts without
    // loads.
    if (c.settlementSource == SettlementSource::TzMethod)
        return;
    const bool rows = run.results.count > 0;
    // The length counter's length is the tip row's; a case without rows leaves one found by another diameter.
    if (rows)
        charts.lengthIn.at(length) = 12.0f * c.tipLength;
    else if (charts.lengthIn.at(length) == 0.0f)
        charts.lengthIn.at(length) = 12.0f * run.input.DGH;
    // Every other case is listed, its length back in ft. rockTip is true only for the rock method,
    // so a case with no source prints as NO RESULT ROWS.
    charts.withoutLoads.push_back(
        {c.DIAM, charts.lengthIn.at(length) / 12.0f, c.settlementSource == SettlementSource::RockMethod});
}

void WriteEmptyChartBlock(RunState& run)
{
    WriteListDirected(run.files.plot, {0, 0, 0});
}

} // namespace engine
