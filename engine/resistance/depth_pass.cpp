/*
 * Runs the first pass of a case. For each layer below the ignored top, it steps one foot at a time
 * and computes each slice's resistance. It adds the side resistance into running sums and records
 * them per depth row and per layer. StartCasePass runs first so rows, layer results and rock sums
 * left from an earlier case do not carry over. The stress table is refreshed for each layer after
 * that layer's bottom is rounded. The pass stops at the first slice whose row falls outside the
 * row arrays, and it writes the cut note only while run.cases.profileCutNoted is unset.
 */
#include "depth_pass.h"

#include "case_geometry.h"
#include "computation_warnings.h"
#include "constants.h"
#include "effective_stress.h"
#include "last_guard.h"
#include "slice_resistance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Running sums of the pass.
struct SideSums {
    // Side resistance in tons, summed from the first slice down; lrfdQS weights each slice by its
    // layer's RFSIDE.
    float QS = 0.0f;
    float lrfdQS = 0.0f;
};

void StartCasePass(RunState& run)
{
    run.rows = DepthRows{};
    run.layerResults = LayerResults{};
    run.rock.StartCase();
    run.slice.SIGV = 0.0f;
}

// Side perimeter of the slice: the stem, or the rock socket where it has one.
float SlicePerimeter(const RunState& run)
{
    if (!run.slice.rock)
        return run.cases.PERIM;
    const float socket = kPi * run.slice.Ds;
    // A socket circumference under 0.001 falls back to the stem perimeter instead of leaving
    // almost no side resistance.
    return socket < 0.001f ? run.cases.PERIM : socket;
}

void StoreRow(RunState& run, const SideSums& sums)
{
    const SliceState& s = run.slice;
    const CaseState& c = run.cases;
    DepthRows& rows = run.rows;
    const int r = s.row;
    rows.QSROW[r] = sums.QS;
    rows.FSROW[r] = s.f;
    rows.QBROW[r] = s.QB;
    rows.SOILROW[r] = s.rock ? 0 : 1;
    rows.LRFDQSROW[r] = sums.lrfdQS;
    rows.LENROW[r] = static_cast<float>(r);
    // Volume in cu yd is the stem area times the rows past HBELL, over 27, plus VUNDER; e.g. row
    // 20, HBELL 2 and ASTEM 7.07 give 18 x 7.07 / 27 ≈ 4.71 plus VUNDER.
    rows.VOLROW[r] = (static_cast<float>(r) - c.HBELL) * c.ASTEM / 27.0f + c.VUNDER;
}

void KeepLayerResult(RunState& run, int i, bool firstSlice, bool lastSlice, float qs)
{
    const SliceState& s = run.slice;
    LayerResults& lr = run.layerResults;
    const float area = run.cases.ABASE;
    // Unit base resistance is QB / ABASE; a zero base area gives 0 instead of a division by zero.
    const float qb = area > 0.0f ? s.QB / area : 0.0f;
    TzLayerResult& tz = lr.tz[i];
    // The first slice of a layer fills the top entries, and the last (k == n) fills the bottom
    // entries and the layer sums; a one-slice layer fills both.
    if (firstSlice) {
        tz.hasSlice = true;
        tz.type = run.layers.ITYPE[i];
        tz.zFirst = s.ZCUR;
        tz.fFirst = s.f;
        tz.qbFirst = qb;
    }
    if (lastSlice) {
        lr.ZLAY[i] = static_cast<float>(s.row);
        lr.QSLAY[i] = qs;
        lr.ITLAY[i] = run.layers.ITYPE[i];
        tz.zLast = s.ZCUR;
        tz.fLast = s.f;
        tz.qbLast = qb;
    }
}

} // namespace

void ComputeDepthRows(RunState& run)
{
    StartCasePass(run);
    LayerState& layers = run.layers;
    const InputState& in = run.input;
    const float top = in.TOPLENG;
    const float bsr = run.cases.BSR;
    const float hbell = run.cases.HBELL;

    SideSums sums;
    int32_t lastRow = 0;
    bool cut = false;
    float zcur0 = top;
    // Layer entries start at 2, and the loop ends after the last layer or once a slice's row runs
    // past the arrays.
    for (int i = 2; i <= in.NLAYER && !cut; ++i) {
        // A layer that ends at or above the ignored top adds no slices, and the next layer then
        // counts from the top.
        if (layers.ZBOT[i] - top <= 0.0f) {
            zcur0 = top;
            continue;
        }
        // Written into the input on purpose: the layer bottom stays rounded to the foot for the rest of the run.
        layers.ZBOT[i] = std::floor(layers.ZBOT[i] + 0.5f);
        // Called after rounding, so the table, which keeps its own copy of the bottoms, rebuilds
        // with the rounded value.
        UpdateEffectiveStressTable(run);
        // For example, a start of 10 and a bottom of 14.6, rounded to 15, give 5 slices at 11 to
        // 15 ft.
        const int n = CountFrom(layers.ZBOT[i], "row of a layer bottom") - CountFrom(zcur0, "row of a layer top");
        const float thickness = layers.ZBOT[i] - layers.ZTOP[i];
        const int32_t type = layers.ITYPE[i];
        for (int k = 1; k <= n; ++k) {
            SliceState& s = run.slice;
            const float z = zcur0 + static_cast<float>(k);
            // The row is the shaft length at the slice: depth plus BSR and HBELL, rounded.
            const int32_t r = CountFrom(std::round(z + bsr + hbell), "row of a slice");
            if (r >= kDepthRows) {
                cut = true;
                break;
            }
            s.ILAY = i;
            s.ZCUR = z;
            s.dz = z - layers.ZTOP[i];
            s.t = thickness > 0.0f ? s.dz / thickness : 0.0f;
            s.row = r;
            ComputeSliceResistance(run);

            // A slice with a zero or negative side coefficient adds nothing to the sums but still
            // gets a row.
            if (s.SFCOEF > 0.0f) {
                const float perimeter = SlicePerimeter(run);
                sums.QS += perimeter * s.f;
                sums.lrfdQS += perimeter * layers.RFSIDE[i] * s.f;
            }
            // Takes the running side resistance at the first weak-rock slice; a QSw under 1e-5
            // counts as not yet set.
            if (type == kWeakRock && run.rock.QSw < 0.00001f)
                run.rock.QSw = sums.QS;
            StoreRow(run, sums);
            KeepLayerResult(run, i, k == 1, k == n, sums.QS);
            // Raised above zero only after the row is stored, so the stored row keeps the unraised
            // sum.
            sums.QS = std::max(sums.QS, 1.0e-10f);
            lastRow = r;
        }
        // A bottom that rounds to the ignored top or above it leaves the next layer starting at the ignored top.
        zcur0 = layers.ZBOT[i] - top > 0.0f ? layers.ZBOT[i] : top;
    }
    if (cut && !run.cases.profileCutNoted) {
        WriteProfileCutNote(run);
        run.cases.profileCutNoted = true;
    }
    // RLAST is the row of the last slice computed; with METHOD 1 it becomes the row of the deepest
    // layer bottom, held below kDepthRows.
    run.cases.RLAST = lastRow;
    if (in.METHOD == 1)
        run.cases.RLAST = std::min(CountFrom(layers.ZBOT[in.NLAYER], "row of the deepest layer bottom"), kDepthRows - 1);
}

} // namespace engine
