/*
 * Turns the per-foot depth rows of a case into predicted-result rows, one per candidate shaft
 * length. The base resistance of each row is a weighted mean over a zone of NBASEROWS rows below
 * the tip. ASD factors of safety or LRFD resistance factors are then applied, and the values are
 * converted to the run's units. Each row also updates the tip values in run.cases,
 * run.layerResults and run.tzHandOver, so these always describe the last row written. The loop
 * stops at the first row that carries the load P (METHOD 1) or reaches the length DGH (METHOD 2),
 * or at the deepest row whose base zone fits.
 */
#include "predicted_results.h"

#include "computation_warnings.h"
#include "constants.h"
#include "last_guard.h"
#include "report_units.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Weights of the rows of a base zone of n rows: rising to 0.6 at its middle, falling to 0.4 / n at its end.
struct BaseZoneWeights {
    RowArray<float> weight{};
    float sum = 0.0f;
};

// Example for n = 4: h is 0, 0.25, 0.5 and 0.75, giving weights 0, 0.3, 0.6 and 0.5 with a sum of
// 1.4. The two branches meet at 0.6 when h = 0.5, and the zone's first row always weighs 0.
void SetBaseZoneWeights(BaseZoneWeights& zone, int n)
{
    zone.sum = 0.0f;
    // The kDepthRows bound keeps the writes inside the weight array even for a very large n.
    for (int m = 0; m < n && m < kDepthRows; ++m) {
        const float h = static_cast<float>(m) / static_cast<float>(n);
        zone.weight[m] = h <= 0.5f ? 1.2f * h : (2.0f - h) * 0.6f / 1.5f;
        zone.sum += zone.weight[m];
    }
}

// Weighted mean of the base resistance over the base zone of NBASEROWS rows starting at row b; below a soil
// base, rock rows of the zone count with the last soil row's value.
float BaseZoneResistance(const RunState& run, const BaseZoneWeights& zone, int b)
{
    const DepthRows& rows = run.rows;
    const int last = kDepthRows - 1;
    // A zone starting below the deepest row uses the deepest row.
    b = std::min(b, last);
    // A stem under 1 ft, or a zone whose weights sum to 0 (NBASEROWS of 0 or less), takes the
    // single row's value without averaging.
    if (run.cases.DIAM < 1.0f || !(zone.sum > 0.0f))
        return rows.QBROW[b];
    const int n = std::min(run.cases.NBASEROWS, kDepthRows);
    // Zone rows past the deepest row repeat the deepest row's value.
    const int inRows = std::min(n, last - b + 1);
    float weighted = 0.0f;
    // For a soil base the last soil value is carried down. With QBROW 10 and 12 on soil rows and
    // 50 on the rock row below them, the rock row counts as 12.
    if (rows.SOILROW[b] == 1) {
        float soilValue = rows.QBROW[b];
        for (int m = 0; m < n; ++m) {
            const int row = m < inRows ? b + m : last;
            if (rows.SOILROW[row] == 1)
                soilValue = rows.QBROW[row];
            weighted += zone.weight[m] * soilValue;
        }
    } else {
        for (int m = 0; m < n; ++m)
            weighted += zone.weight[m] * rows.QBROW[m < inRows ? b + m : last];
    }
    // Dividing by the weight sum turns the weighted sum into a mean, so a zone with equal values
    // returns that value.
    return weighted / zone.sum;
}

// A predicted-result row in internal units (ft, cu yd, tons).
struct InternalRow {
    float length = 0.0f;
    float volume = 0.0f;
    float QS = 0.0f;
    float QB = 0.0f;
    float QU = 0.0f;
    float QBD = 0.0f;
    float QDN = 0.0f;
    float QUperVolume = 0.0f;
    float lrfdQS = 0.0f;
    float lrfdQB = 0.0f;
};

// Divisors from internal units to the run's units.
struct RunUnits {
    float length = 1.0f;
    float volume = 1.0f;
    float force = 1.0f;
    float perVolume = 1.0f;
    bool lrfd = false;
};

RunUnits UnitsOf(const InputState& input)
{
    RunUnits units;
    if (input.IsSI())
        units = {kFeetPerMetre, kCubicYardsPerCubicMetre, kTonsPerKilonewton, kTonsPerCubicYardPerKnPerCubicMetre};
    units.lrfd = input.NLRFD == 1;
    return units;
}

ResultRow InRunUnits(const RunUnits& units, const InternalRow& in)
{
    ResultRow row;
    row.LENGTH = in.length / units.length;
    row.VOLUME = in.volume / units.volume;
    row.QS = in.QS / units.force;
    row.QB = in.QB / units.force;
    row.QU = in.QU / units.force;
    if (units.lrfd) {
        // LRFD QU is the sum of the two factored columns as they are shown.
        const float side = in.lrfdQS / units.force;
        const float base = in.lrfdQB / units.force;
        row.design = {side, base, side + base};
    } else
        row.design = {in.QBD / units.force, in.QDN / units.force, in.QUperVolume / units.perVolume};
    return row;
}

} // namespace

// Scans from layer 2 down for the first layer whose bottom is strictly below the length. With
// ZBOT[2] = 10 and ZBOT[3] = 25, a length of 10 gives layer 3; a length past every bottom gives
// NLAYER.
int32_t TipLayer(const RunState& run, float length)
{
    const int32_t deepest = run.input.NLAYER;
    for (int32_t i = 2; i <= deepest; ++i) {
        if (run.layers.ZBOT[i] > length)
            return i;
    }
    return deepest;
}

void ComputePredictedResults(RunState& run)
{
    CaseState& c = run.cases;
    InputState& in = run.input;
    const DepthRows& rows = run.rows;
    LayerResults& lr = run.layerResults;
    TzHandOver& tz = run.tzHandOver;

    // Reset before any row, so an early return leaves a case with no rows, no tip and no found
    // flag.
    run.results.count = 0;
    c.foundInCase = false;
    c.tipLength = c.tipVolume = c.tipQU = 0.0f;
    tz = TzHandOver{};
    tz.bellZone = c.HBELL + c.BSR;
    tz.ignoredTopIn = 12.0f * in.TOPLENG;

    const int r0 = CountFrom(std::round(in.TOPLENG + c.BSR + c.HBELL), "first row of the shaft");
    const int zoneOffset = CountFrom(c.BSR + c.HBELL, "rows of the bell zone");
    // The base zone of row r starts at r + zoneOffset + 1 and spans NBASEROWS rows, so it must end
    // by RLAST - 1. With RLAST 60, zoneOffset 3 and NBASEROWS 5, rmax is 51, and that row's zone
    // covers rows 55 to 59.
    const int rmax = std::min(c.RLAST - zoneOffset - c.NBASEROWS - 1, kDepthRows - 1);
    // No row has room for its base zone, so the case writes a warning and keeps zero result rows.
    if (rmax < r0 + 1) {
        WriteNoBaseZoneWarning(run);
        return;
    }

    const RunUnits units = UnitsOf(in);
    BaseZoneWeights zone;
    SetBaseZoneWeights(zone, c.NBASEROWS);
    float previousVolume = 0.0f;
    for (int r = r0 + 1; r <= rmax; ++r) {
        InternalRow row;
        row.QB = BaseZoneResistance(run, zone, r + zoneOffset + 1);
        row.QS = rows.QSROW[r];
        // A depth row with no recorded length takes its row index as its length in ft.
        row.length = rows.LENROW[r] < 1.0e-4f ? static_cast<float>(r) : rows.LENROW[r];
        // A row whose volume is not above 0.01 reuses the previous row's volume, so QU per volume
        // stays defined.
        row.volume = rows.VOLROW[r] > 0.01f ? rows.VOLROW[r] : previousVolume;
        previousVolume = row.volume;

        const int32_t tip = TipLayer(run, row.length);
        // The LRFD base value uses the resistance factor of the tip layer of this row's length.
        row.lrfdQB = row.QB * run.layers.RFTIP[tip];
        // Uplift: the base column becomes the shaft weight from its volume, less a buoyancy term
        // for the length below the water table WTD. This weight is left unfactored.
        if (in.KCYCL == 2) {
            const float d = c.DIAM;
            const float buoyancy = row.length > in.WTD ? (row.length - in.WTD) * d * d * 0.02450448f : 0.0f;
            row.QB = row.volume * 4050.0f / kPoundsPerTon - buoyancy;
            row.lrfdQB = row.QB;
            // Written into the input on purpose: an uplift run keeps a base factor of safety of 1 from here on.
            in.FSB = 1.0f;
        }
        row.QU = row.QS + row.QB;
        row.QBD = row.QS + row.QB / in.FSB;
        row.QDN = row.QS / in.FST + row.QB / in.FSB;
        // A zero volume gives a ratio of 0 rather than a division by zero.
        row.QUperVolume = row.volume > 0.0f ? row.QU / row.volume : 0.0f;
        row.lrfdQS = rows.LRFDQSROW[r];

        const int k = run.results.count;
        run.results.rows[k] = InRunUnits(units, row);
        run.results.count = k + 1;
        tz.resultRowCount = k + 1;

        // Overwritten on every row, so after the loop these hold the last row written, the one the
        // capacity search stopped at.
        c.IDTIP = tip;
        lr.ITLAY[tip] = run.layers.ITYPE[tip];
        lr.QSLAY[tip] = row.QS;
        lr.QBTIP = row.QB;
        tz.tipBaseResistance = row.QB;
        c.tipLength = row.length;
        c.tipVolume = row.volume;
        c.tipQU = row.QU;

        // The value compared with the load P: factored side plus factored base in LRFD runs, QDN
        // in ASD runs.
        const float design = in.NLRFD == 1 ? row.lrfdQS + row.lrfdQB : row.QDN;
        const float belowStem = row.length - c.HBELL - c.BSR;
        // METHOD 1 stops at the first row whose design value exceeds P. FOUND is set here and is
        // not cleared in this function.
        if (in.METHOD == 1 && design > in.P) {
            lr.ZLAY[tip] = belowStem;
            tz.tipDepth = belowStem;
            c.FOUND = true;
            c.foundInCase = true;
            return;
        }
        // METHOD 2 stops at the first row at least DGH long; here ZLAY records the full length
        // rather than the length below the bell zone.
        if (in.METHOD == 2 && row.length >= in.DGH) {
            lr.ZLAY[tip] = row.length;
            tz.tipDepth = row.length;
            return;
        }
        // A row that does not stop the search records the layer depth below the bell zone, while
        // the t-z tip depth keeps the full length.
        lr.ZLAY[tip] = belowStem;
        tz.tipDepth = row.length;
    }
}

} // namespace engine
