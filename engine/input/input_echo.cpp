/*
 * Writes the report's echo blocks of the input in fixed record formats, one block per function,
 * with unit labels chosen by ByUnits for the run's unit system.
 */
#include "input_echo.h"

#include "echo_lines.h"
#include "record_format.h"

namespace engine {

void WriteTitleEcho(RunState& run)
{
    WriteFormatted(run.files.report, "( 5X A )", {run.input.Title});
    WriteFormatted(run.files.tzReport,
                   "( / 5X A / / / 5X 'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ' "
                   "'FOR SAND AND CLAY LAYERS.' / / )",
                   {run.input.Title});
}

void WriteLoadEcho(RunState& run)
{
    const InputState& in = run.input;
    RecordFile& report = run.files.report;
    // A METHOD other than 1 or 2 writes no load line, because such codes are refused only later,
    // in RefuseUnsoundValues. METHOD 2 shows DGH, which the input stage has already set to P
    // before this call.
    if (in.METHOD == 1)
        WriteFormatted(report, "( / / 5X 'TOTAL LOAD =' F10.1 A / 5X 12('-') / / )",
                       {in.P, ByUnits(run, " TONS", " KN")});
    else if (in.METHOD == 2)
        WriteFormatted(report, "( / / 5X 'PROPOSED DEPTH =' F10.1 A / 5X 16('-') / / )",
                       {in.DGH, ByUnits(run, " FT", " M")});
    if (in.KCYCL == 2)
        WriteFormatted(report, "( 5X 'REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =' F6.3 / 5X 46('-') / / )",
                       {in.RCYCL});
    // The count shown is NLAYIN, as read, not NLAYER with its ground-surface entry. Each underline
    // repeats the dash as many times as its label has characters, so the 18 characters of 'NUMBER
    // OF LAYERS =' get 18 dashes.
    WriteFormatted(report, "( 5X 'NUMBER OF LAYERS =' I5 / 5X 18('-') / / )", {in.NLAYIN});
    WriteFormatted(report, "( 5X 'WATER TABLE DEPTH =' F10.1 A / 5X 19('-') / / )",
                   {in.WTD, ByUnits(run, " FT.", " M")});
}

void WriteSafetyFactorEcho(RunState& run)
{
    // LRFD runs show per-layer resistance factors in the layer blocks instead, so this block is
    // left out.
    if (run.input.NLRFD == 1)
        return;
    WriteFormatted(run.files.report,
                   "( / 5X 'FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE ' 'FRICTION CAPACITY =' F5.2 / "
                   "5X 55('-') / 5X 'FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =' F5.2 / 5X 54('-') )",
                   {run.input.FST, run.input.FSB});
}

void WriteSoilInformationHeading(RunState& run)
{
    WriteFormatted(run.files.report, "( / / 5X 'SOIL INFORMATION' / 5X 15('-') / )");
}

void WriteEstimateNote(RunState& run)
{
    if (run.estimates.ESTNOTE == 1)
        WriteFormatted(run.files.report, "( / 5X '(*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS' / )");
}

} // namespace engine
