/*
 * Writes the drilled-shaft block of the input echo and, when the run asks for them, two optional
 * blocks: one for varying the length of the initial diameter (IPENT 1) and one for the LRFD design
 * charts (IChart 1). Both optional blocks share the three length lines. InputLength gives each
 * length in the input's units, and ByUnits picks each unit label to match.
 */
#include "echo_lines.h"
#include "input_echo.h"
#include "record_format.h"

// The shaft, length-variation and design-chart blocks of the input echo. Lengths are shown in the input's units.

namespace engine {

namespace {

std::string_view LengthUnit(const RunState& run)
{
    return ByUnits(run, "FT.", "M");
}

// Longest and shortest shaft length and the length step.
void WriteLengthSettings(RunState& run)
{
    const InputState& in = run.input;
    RecordFile& report = run.files.report;
    WriteSettingLine(report, "MAXIMUM SHAFT LENGTH      =", InputLength(run, in.DGH), LengthUnit(run));
    WriteSettingLine(report, "MINIMUM SHAFT LENGTH      =", InputLength(run, in.PDMIN), LengthUnit(run));
    WriteSettingLine(report, "SHAFT LENGTH INCREMENT    =", InputLength(run, in.PDINCR), LengthUnit(run));
}

} // namespace

void WriteShaftEcho(RunState& run)
{
    const InputState& in = run.input;
    RecordFile& report = run.files.report;
    WriteFormatted(report, "( / / 5X 'INPUT DRILLED SHAFT INFORMATION' / 5X 30('-') / )");
    WriteSettingLine(report, "MINIMUM SHAFT DIAMETER    =", InputLength(run, in.DSTART), LengthUnit(run));
    WriteSettingLine(report, "MAXIMUM SHAFT DIAMETER    =", InputLength(run, in.DIALIM), LengthUnit(run));
    WriteSettingLine(report, "RATIO BASE/SHAFT DIAMETER =", in.RATIO);
    WriteSettingLine(report, "ANGLE OF BELL             =", in.BELANGL, "DEG.");
    WriteSettingLine(report, "IGNORED TOP PORTION       =", InputLength(run, in.TOPLENG), LengthUnit(run));
    WriteSettingLine(report, "IGNORED BOTTOM PORTION    =", InputLength(run, in.BS), LengthUnit(run));
    // The unit label assumes EPILE has not yet passed ConvertModuliToTsf, which takes it to
    // tons/ft^2.
    WriteFormatted(report, "( 6X 'ELASTIC MODULUS, Ec       =' E10.3 1X A )",
                   {in.EPILE, ByUnits(run, "LB/SQ IN", "KN/SQ M")});
    WriteEmptyRecords(report, 2);
}

void WriteLengthVariationEcho(RunState& run)
{
    // Any IPENT other than 1, including 0 and 2, writes nothing.
    if (run.input.IPENT != 1)
        return;
    RecordFile& report = run.files.report;
    WriteFormatted(report, "( / / 5X 'VARY SHAFT LENGTH FOR INITIAL DIAMETER' / 5X 38('-') / )");
    WriteLengthSettings(run);
    WriteEmptyRecords(report, 2);
}

void WriteDesignChartEcho(RunState& run)
{
    const InputState& in = run.input;
    if (in.IChart != 1)
        return;
    RecordFile& report = run.files.report;
    WriteFormatted(report, "( / / 5X 'COMPUTATION OF LRFD CHARTS' / 5X 26('-') / )");
    WriteLengthSettings(run);
    WriteSettingLine(report, "DIAMETER INCREMENT        =", InputLength(run, in.DIAMINCR), LengthUnit(run));
    WriteEmptyRecords(report, 2);
    // PDSETT passes through none of the conversion steps, so the settlements are written as read,
    // under the input's unit.
    WriteFormatted(report, "( / 6X '   POINT    SETTLEMENT VALUES, ' A )", {ByUnits(run, "IN", "M")});
    // Writes entries 1..NPOINTPD of PDSETT, one numbered record each. RefuseSettlementCount keeps
    // NPOINTPD within kMaxSettlements, and a count of zero or less writes no rows.
    for (int k = 1; k <= in.NPOINTPD; ++k)
        WriteFormatted(report, "( 7X I5 5X F9.4 )", {k, in.PDSETT[static_cast<size_t>(k)]});
}

} // namespace engine
