/*
 * Writes each case's block to the plot data file and remembers where each header begins.
 * WritePlotCaseBlock is called once per case and records the header offset before it writes.
 * SettlePlotCaseCount, called after the case loops, uses those offsets to rewrite the case count.
 * The block holds the depth rows taken from run.results and the settlement points from
 * run.settlement.
 */
#include "plot_case_block.h"

#include "list_directed.h"
#include "record_format.h"

#include <vector>

namespace engine {

namespace {

void WriteDepthRows(RunState& run)
{
    const InputState& in = run.input;
    const bool lrfd = in.NLRFD == 1;
    for (int k = 0; k < run.results.count; ++k) {
        const ResultRow& r = run.results.rows[k];
        // ASD runs recompute the factored side and base here from QS, QB and the factors of
        // safety; an uplift run has FSB already set to 1 by ComputePredictedResults.
        const float side = lrfd ? r.design[0] : r.QS / in.FST;
        const float base = lrfd ? r.design[1] : r.QB / in.FSB;
        // In ASD design[1] is QDN, the total with both factors applied.
        const float total = lrfd ? r.design[2] : r.design[1];
        WriteFormatted(run.files.plot, "( 5( 1X E10.3 ) )", {r.LENGTH, r.QS, r.QB, r.QU, side, base, total});
    }
}

void WriteSettlementSet(RunState& run, int line)
{
    // One record per settlement point: top load, top movement, tip load and tip movement.
    for (const SettlementPoint& p : run.settlement.boundLines[line])
        WriteFormatted(run.files.plot, "( 4( 1X E10.3 ) )", {p.topLoad, p.topMovement, p.tipLoad, p.tipMovement});
}

// The rock method's curve as top load and top movement, in the report.
void WriteRockSettlementTable(RunState& run)
{
    // Only the labels change with the units; the values are printed as stored in the settlement
    // points.
    WriteFormatted(run.files.report, run.input.IsSI()
                                         ? "( / 22X 'TOP  LOAD     TOP MOVEMENT        ' /"
                                           " 22X '   kN              M             ' )"
                                         : "( / 22X 'TOP  LOAD     TOP MOVEMENT     ' /"
                                           " 22X '   TONS             IN.       ' )");
    for (const SettlementPoint& p : run.settlement.boundLines[0])
        WriteFormatted(run.files.report, "( 13X 2( E17.4 ) )", {p.topLoad, p.topMovement});
}

} // namespace

void WritePlotCaseBlock(RunState& run)
{
    const CaseState& c = run.cases;
    const int32_t rows = run.results.count;
    // The offset is taken before the header is written, so that SettlePlotCaseCount can later
    // rewrite the count at that exact place.
    run.plotFile.headerOffsets.push_back(run.files.plot.Offset());
    // rows + 2 counts the two lead rows written next.
    WriteListDirected(run.files.plot, {c.NCASE, rows + 2, c.ID2});
    // A case without result rows still writes the lead rows, with a first length of 0.
    const float firstLength = rows > 0 ? run.results.rows[0].LENGTH : 0.0f;
    WriteFormatted(run.files.plot,
                   "( '   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ' / 1X E10.3 '   0.0   0.0  0.0 0.0  0.0  0.0 ' )",
                   {firstLength});
    WriteDepthRows(run);
    const int sets = c.ID2 > 2 ? kBoundLines : 1;
    const bool boundLines = c.settlementSource == SettlementSource::TzMethod;
    for (int set = 0; set < sets; ++set)
        WriteSettlementSet(run, boundLines ? set : 0);
    if (c.settlementSource == SettlementSource::RockMethod)
        WriteRockSettlementTable(run);
}

void SettlePlotCaseCount(RunState& run)
{
    const std::vector<int64_t>& headers = run.plotFile.headerOffsets;
    const auto written = static_cast<int32_t>(headers.size());
    // With no block written, the file still gets a single 0 0 0 header, so a reader finds no
    // cases.
    if (written == 0) {
        WriteListDirected(run.files.plot, {0, 0, 0});
        return;
    }
    // Every counted case wrote its block, so the headers already hold the right count.
    if (written == run.cases.NCASE)
        return;
    // For example, with NCASE 5 and 3 blocks written, each of the three headers gets the count 3.
    const std::string count = ListDirectedRecord(std::vector<FormatValue>{written});
    for (int64_t offset : headers)
        run.files.plot.Overwrite(offset, count);
}

} // namespace engine
