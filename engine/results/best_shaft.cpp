#include "best_shaft.h"

#include "number_fields.h"
#include "record_format.h"
#include "report_units.h"

#include <string>

namespace engine {

void UpdateBestShaft(RunState& run)
{
    const CaseState& c = run.cases;
    if (run.results.count == 0 || c.tipVolume <= 0.0f)
        return;
    const float perVolume = c.tipQU / c.tipVolume;
    BestShaft& best = run.best;
    if (!(perVolume > best.QUperVolume))
        return;
    best.stemDiameter = c.DIAM;
    best.baseDiameter = c.DBASE;
    best.length = c.tipLength;
    best.volume = c.tipVolume;
    best.QU = c.tipQU;
    best.QUperVolume = perVolume;
}

namespace {

// Fw.d of a field of the block, with fewer decimals where the value needs their room: a short socket in strong rock
// carries more than 9999.99 kN per cubic metre. A value too wide without decimals keeps its asterisks.
std::string Fixed(int width, int decimals, float value)
{
    while (decimals > 0 && FixedField(value, width, decimals).front() == '*')
        --decimals;
    return "F" + std::to_string(width) + "." + std::to_string(decimals);
}

} // namespace

void WriteBestShaft(RunState& run)
{
    const BestShaft& b = run.best;
    if (!(b.QUperVolume > 0.0f))
        return;
    if (run.input.IsSI()) {
        const float stem = b.stemDiameter / kFeetPerMetre;
        const float base = b.baseDiameter / kFeetPerMetre;
        const float length = b.length / kFeetPerMetre;
        const float volume = b.volume / kCubicYardsPerCubicMetre;
        const float QU = b.QU / kTonsPerKilonewton;
        const float perVolume = b.QUperVolume / kTonsPerCubicYardPerKnPerCubicMetre;
        WriteFormatted({&run.console, &run.files.report},
                       "( / / / ' THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE ' ' APPEARS TO BE THE FOLLOWING ONE:'"
                       " / / ' DIAMETER OF STEM       = ' " + Fixed(5, 1, stem) + " ' M' / / ' DIAMETER OF BASE       = ' " +
                           Fixed(5, 1, base) + " ' M' / / ' ESTIMATED SHAFT LENGTH = ' F5.0 ' M'"
                           " / / ' VOLUME OF CONCRETE     = ' " + Fixed(7, 2, volume) + " ' CU.M'"
                           " / / ' ULTIMATE LOAD CAPACITY = ' " + Fixed(10, 2, QU) + " ' KN  '"
                           " / / ' QU/VOLUME OF CONCRETE  = ' " + Fixed(7, 2, perVolume) + " ' KN /CU.M' )",
                       {stem, base, length, volume, QU, perVolume});
        return;
    }
    WriteFormatted({&run.console, &run.files.report},
                   "( / / / ' THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE' ' APPEARS TO BE THE FOLLOWING ONE:'"
                   " / / 1X ' DIAMETER OF STEM       =' " + Fixed(5, 2, b.stemDiameter) + " 1X 'FT.' / / 1X ' DIAMETER OF BASE       =' " +
                       Fixed(5, 2, b.baseDiameter) + " 1X 'FT.' / / 1X ' ESTIMATED SHAFT LENGTH =' F5.0 1X 'FT.'"
                       " / / 1X ' VOLUME OF CONCRETE     =' " + Fixed(7, 2, b.volume) + " 1X 'CU.YDS.'"
                       " / / 1X ' ULTIMATE LOAD CAPACITY =' " + Fixed(10, 2, b.QU) + " 1X 'TONS'"
                       " / / 1X ' QU/VOLUME OF CONCRETE  =' " + Fixed(7, 2, b.QUperVolume) + " 1X 'TONS/CU.YD.' )",
                   {b.stemDiameter, b.baseDiameter, b.length, b.volume, b.QU, b.QUperVolume});
}

} // namespace engine
