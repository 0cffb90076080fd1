/*
 * Keeps and reports the shaft with the highest ultimate capacity per volume of concrete across the
 * cases of a run. UpdateBestShaft reads the tip-row values that ComputePredictedResults leaves in
 * run.cases (tipQU, tipVolume, tipLength) and copies the case into run.best only when its ratio
 * beats the stored one. WriteBestShaft prints run.best, so it shows the best of the cases passed
 * to UpdateBestShaft before it.
 */
#include "best_shaft.h"

#include "record_format.h"
#include "report_units.h"

namespace engine {

void UpdateBestShaft(RunState& run)
{
    const CaseState& c = run.cases;
    // A zero tip volume would divide by zero below, so such a case is never taken.
    if (run.results.count == 0 || c.tipVolume <= 0.0f)
        return;
    const float perVolume = c.tipQU / c.tipVolume;
    BestShaft& best = run.best;
    // Written as a negated comparison so that a NaN ratio is never taken; an equal ratio keeps the
    // earlier case.
    if (!(perVolume > best.QUperVolume))
        return;
    best.stemDiameter = c.DIAM;
    best.baseDiameter = c.DBASE;
    best.length = c.tipLength;
    best.volume = c.tipVolume;
    best.QU = c.tipQU;
    best.QUperVolume = perVolume;
}

void WriteBestShaft(RunState& run)
{
    const BestShaft& b = run.best;
    // The negated test also skips a NaN ratio; the block stays silent until some case has given a
    // positive ratio.
    if (!(b.QUperVolume > 0.0f))
        return;
    // run.best holds ft, cubic yards and tons; SI output divides each value by its conversion
    // constant before printing.
    if (run.input.IsSI()) {
        const float stem = b.stemDiameter / kFeetPerMetre;
        const float base = b.baseDiameter / kFeetPerMetre;
        const float length = b.length / kFeetPerMetre;
        const float volume = b.volume / kCubicYardsPerCubicMetre;
        const float QU = b.QU / kTonsPerKilonewton;
        const float perVolume = b.QUperVolume / kTonsPerCubicYardPerKnPerCubicMetre;
        WriteFormatted({&run.console, &run.files.report},
                       "( / / / ' THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE ' ' APPEARS TO BE THE FOLLOWING ONE:'"
                       " / / ' DIAMETER OF STEM       = ' F5.1 ' M' / / ' DIAMETER OF BASE       = ' F5.1 ' M'"
                       " / / ' ESTIMATED SHAFT LENGTH = ' F5.0 ' M' / / ' VOLUME OF CONCRETE     = ' F7.2 ' CU.M'"
                       " / / ' ULTIMATE LOAD CAPACITY = ' F10.2 ' KN  ' / / ' QU/VOLUME OF CONCRETE  = ' F7.2 ' KN /CU.M' )",
                       {stem, base, length, volume, QU, perVolume});
        return;
    }
    WriteFormatted({&run.console, &run.files.report},
                   "( / / / ' THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE' ' APPEARS TO BE THE FOLLOWING ONE:'"
                   " / / 1X ' DIAMETER OF STEM       =' F5.2 1X 'FT.' / / 1X ' DIAMETER OF BASE       =' F5.2 1X 'FT.'"
                   " / / 1X ' ESTIMATED SHAFT LENGTH =' F5.0 1X 'FT.' / / 1X ' VOLUME OF CONCRETE     =' F7.2 1X 'CU.YDS.'"
                   " / / 1X ' ULTIMATE LOAD CAPACITY =' F10.2 1X 'TONS' / / 1X ' QU/VOLUME OF CONCRETE  =' F7.2 1X 'TONS/CU.YD.' )",
                   {b.stemDiameter, b.baseDiameter, b.length, b.volume, b.QU, b.QUperVolume});
}

} // namespace engine
