/*
 * Keeps the state of the t-z data listing across t-z calls and writes TZDATA.DAT once at the end.
 * Open marks that a call ran, Begin starts a call's listing and Write runs last. Each step keeps
 * only the tip load and movement; writing solves every step again with a solver built from the
 * kept shaft, to get the per-segment records.
 */
#include "tz_data_listing.h"

#include "record_format.h"
#include "run_state.h"
#include "scoped_file.h"
#include "tz_listing.h"

#include <filesystem>

namespace engine {
namespace {

// One layout for each bottom node and for the head that ends a step.
constexpr const char* kNodeRecord = "( 3X F7.2 9X 10X E10.3 20X E10.3 )";

void WriteStepHeading(RecordSink& file, const TzUnitLabels& labels, const StepRecord& step)
{
    // A record of '1' starts each step's block, and another closes the listing.
    WriteFormatted(file, "( '1' )");
    WriteFormatted(file, "( / / / 8X 'ASSUMED TIP MOVEMENT' 8X 'TIP   LOAD' )");
    WriteFormatted(file, "( 17X A3 20X A3 )", {labels.movement, labels.force});
    WriteFormatted(file, "( E23.4 E23.4 )", {step.tipMovement, step.tipLoad});
    WriteFormatted(file, "( / / / 5X 'DEPTH   LOAD' 5X 'LOAD' 6X 'TOTAL' 6X 'AVG' 5X 'COMP' 7X "
                         "'TOTAL     AVG' / 11X 'TRANSFER   INCR' 6X 'LOAD' 7X 'LOAD' 4X "
                         "'OF INCR    MVMNT     MVMNT' )");
    WriteFormatted(file, "( 6X A3 3X A3 8X A3 7X A3 8X A3 5X A3 8X A3 7X A3 )",
                   {labels.length, labels.pressure, labels.force, labels.force, labels.force, labels.movement,
                    labels.movement, labels.movement});
}

void WriteCurves(RecordSink& file, const TzUnitLabels& labels, bool si, const TzDataListing& listing)
{
    // The t-z table is written only when a call began a listing; the q-w rows only when a curve is
    // kept, with their heading only when asked for.
    if (listing.begun) {
        WriteFormatted(file, "( 5X 'NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND ' 'AND CLAY LAYERS ONLY.' / / )");
        WriteTzTable(file, listing.tzCurves.View(), labels, si, TzDepthUnit::Inches);
    }
    if (!listing.hasQwCurve)
        return;
    if (listing.qwHeading)
        WriteQwHeading(file, labels);
    WriteQwRows(file, listing.qwCurve, si);
}

} // namespace

void OpenTzDataListing(TzDataListing& listing)
{
    listing.opened = true;
}

void BeginTzDataListing(TzDataListing& listing)
{
    listing.begun = true;
    // A new call drops the steps and the q-w curve of the call before.
    listing.hasQwCurve = false;
    listing.steps.clear();
}

void WriteTzDataListing(RunState& run)
{
    const TzDataListing& listing = run.tz.listing;
    // Nothing is done when no call opened; when none began, an existing file is left untouched.
    if (!listing.opened || (!listing.begun && std::filesystem::exists(kTzDataFile)))
        return;
    RecordFile& file = run.files.tzData;
    ScopedOpen open(file, kTzDataFile);
    WriteCurves(file, run.tz.labels, run.input.IsSI(), listing);
    if (!listing.steps.empty()) {
        // The segment records come from solving each step again with the kept shaft.
        const ShaftSolver solver(listing.shaft);
        std::vector<SegmentRecord> segments;
        for (const StepRecord& step : listing.steps) {
            WriteStepHeading(file, run.tz.labels, step);
            // Solve appends, so the records of the step before are dropped first.
            segments.clear();
            const ShaftHead head = solver.Solve({step.tipLoad, step.tipMovement}, segments);
            for (const SegmentRecord& s : segments) {
                WriteFormatted(file, kNodeRecord, {s.bottomDepth, s.bottomLoad, s.bottomMovement});
                WriteFormatted(file, "( 3X F7.2 F9.2 E10.3 10X 2E10.3 10X E10.3 )",
                               {s.middleDepth, s.unitTransfer, s.sideLoad, s.middleLoad, s.compression,
                                s.middleMovement});
            }
            WriteFormatted(file, kNodeRecord, {head.depth, head.load, head.movement});
        }
        WriteFormatted(file, "( '1' )");
    }
    open.Close();
}

} // namespace engine
