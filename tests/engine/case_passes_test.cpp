#include "best_shaft.h"
#include "case_geometry.h"
#include "depth_pass.h"
#include "depth_table.h"
#include "predicted_results.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::RunState;
using engine::TopBot;

TopBot Both(float value)
{
    return {value, value};
}

// A straight 3 ft shaft in clay layers (alpha 0.5, Nc 9, 120 pcf) with the given bottoms and cohesions, dry.
std::unique_ptr<RunState> ClayProfile(std::initializer_list<std::pair<float, float>> layers)
{
    auto run = std::make_unique<RunState>();
    run->console = engine::Console(nullptr);
    run->input.METHOD = 2;
    run->input.DGH = 1000.0f;
    run->input.WTD = 1000.0f;
    run->input.FST = 2.0f;
    run->input.FSB = 2.5f;
    run->input.DSTART = 3.0f;
    run->input.UNITCODE = "EN";
    int i = 1;
    for (const auto& [bottom, cohesion] : layers) {
        ++i;
        engine::LayerState& l = run->layers;
        l.ITYPE[i] = engine::kClay;
        l.SOILTYP[i] = 2.0f;
        l.ZTOP[i] = l.ZBOT[i - 1];
        l.ZBOT[i] = bottom;
        l.GAMMA[i] = Both(120.0f);
        l.COHES[i] = Both(cohesion);
        l.SFPAR[i] = Both(0.5f);
        l.XNC[i] = Both(9.0f);
        l.FMAX[i] = Both(1.0e10f);
        l.QMAX[i] = Both(1.0e10f);
        l.RFSIDE[i] = 0.5f;
        l.RFTIP[i] = 0.4f;
    }
    run->input.NLAYER = i;
    run->cases.DIAM = 3.0f;
    run->cases.DRATIO = 1.0f;
    return run;
}

TEST(DepthPass, RoundsLayerBottomsAndSumsTheSideFootByFoot)
{
    // Layers to 10.5 ft (used as 11) and 30.49 ft (used as 30); cohesions 1000 and 2000 psf: f = 0.25 and
    // 0.5 tsf, 9.426 ft of perimeter. QS(11) = 11 x 2.3565 = 25.9215 t, QS(30) = 25.9215 + 19 x 4.713 = 115.4685 t.
    auto run = ClayProfile({{10.5f, 1000.0f}, {30.49f, 2000.0f}});
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    const engine::DepthRows& rows = run->rows;
    EXPECT_FLOAT_EQ(run->layers.ZBOT[2], 11.0f);
    EXPECT_FLOAT_EQ(run->layers.ZBOT[3], 30.0f);
    EXPECT_EQ(run->cases.RLAST, 30);
    EXPECT_NEAR(rows.QSROW[11], 25.9215f, 1e-3f);
    EXPECT_NEAR(rows.QSROW[30], 115.4685f, 1e-3f);
    EXPECT_NEAR(rows.LRFDQSROW[30], 0.5f * 115.4685f, 1e-3f);
    EXPECT_FLOAT_EQ(rows.FSROW[12], 0.5f);
    EXPECT_NEAR(rows.QBROW[12], 9.0f * 1.0f * 7.0695f, 1e-3f);
    EXPECT_NEAR(rows.VOLROW[27], 27.0f * 7.0695f / 27.0f, 1e-4f);
    EXPECT_EQ(rows.SOILROW[12], 1);

    // Per-layer results: first and last slice of each layer.
    const engine::LayerResults& lr = run->layerResults;
    EXPECT_TRUE(lr.tz[2].hasSlice);
    EXPECT_FLOAT_EQ(lr.tz[2].zFirst, 1.0f);
    EXPECT_FLOAT_EQ(lr.tz[2].zLast, 11.0f);
    EXPECT_FLOAT_EQ(lr.tz[3].zFirst, 12.0f);
    EXPECT_FLOAT_EQ(lr.tz[3].fLast, 0.5f);
    EXPECT_NEAR(lr.tz[3].qbFirst, 9.0f, 1e-5f);
    EXPECT_FLOAT_EQ(lr.ZLAY[2], 11.0f);
    EXPECT_NEAR(lr.QSLAY[2], 25.9215f, 1e-3f);
    EXPECT_EQ(lr.ITLAY[3], engine::kClay);

    // A second case keeps the rounded bottoms.
    engine::ComputeDepthRows(*run);
    EXPECT_FLOAT_EQ(run->layers.ZBOT[2], 11.0f);
}

TEST(DepthPass, EveryCaseStartsFromClearedRows)
{
    // With a bell the rows start below the bell: a 4 ft stem (bell 3.964 ft) fills rows from 5 on, so row 4,
    // which the 3 ft stem (bell 2.848 ft) filled, must be empty in the second case.
    auto run = ClayProfile({{30.0f, 1000.0f}});
    run->input.RATIO = 2.0f;
    run->input.BELANGL = 30.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    EXPECT_GT(run->rows.QSROW[4], 0.0f);
    run->cases.DIAM = 4.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    EXPECT_EQ(run->rows.QSROW[4], 0.0f);
    EXPECT_EQ(run->rows.LENROW[4], 0.0f);
    EXPECT_GT(run->rows.QSROW[5], 0.0f);
}

TEST(DepthPass, SlicesStartAtTheIgnoredTopInsideALayer)
{
    // Ignored top 5.5 ft in one clay layer 0-20 ft: n = 20 - 5 = 15 slices at z = 6.5 ... 20.5 ft, rows
    // round(z) = 7 ... 21 (a half rounds up). The first result row follows r0 = round(5.5) = 6.
    auto run = ClayProfile({{20.0f, 1000.0f}});
    run->input.TOPLENG = 5.5f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    EXPECT_EQ(run->cases.RLAST, 21);
    EXPECT_EQ(run->rows.QSROW[6], 0.0f);
    EXPECT_NEAR(run->rows.QSROW[7], 2.3565f, 1e-4f);
    EXPECT_NEAR(run->rows.QSROW[21], 15.0f * 2.3565f, 1e-3f);
    EXPECT_FLOAT_EQ(run->layerResults.tz[2].zFirst, 6.5f);
    EXPECT_FLOAT_EQ(run->layerResults.tz[2].zLast, 20.5f);
    engine::ComputePredictedResults(*run);
    ASSERT_GT(run->results.count, 0);
    EXPECT_FLOAT_EQ(run->results.rows[0].LENGTH, 7.0f);

    // Ignored top 5.3 ft; the first layer's bottom 5.4 ft rounds to 5 ft, not below the ignored top, so the
    // next layer's slices still count from 5.3 ft: z = 6.3 ... 20.3 ft (15 slices, rows 6 ... 20), each
    // interpolated at dz = z - 5.4 ft over 14.6 ft. Cohesion 1000 -> 2460 psf is 1000 + 100 dz:
    // f(6.3) = 0.5 x 1090 / 2000 = 0.2725 tsf, f(20.3) = 0.5 x 2490 / 2000 = 0.6225 tsf;
    // QS = 9.426 x 0.5 x (15 x 1000 + 100 x 15 x 7.9) / 2000 = 9.426 x 6.7125 = 63.2720 t.
    auto shifted = ClayProfile({{5.4f, 1000.0f}, {20.0f, 1000.0f}});
    shifted->layers.COHES[3] = {1000.0f, 2460.0f};
    shifted->input.TOPLENG = 5.3f;
    engine::SetCaseGeometry(*shifted);
    engine::ComputeDepthRows(*shifted);
    EXPECT_FLOAT_EQ(shifted->layers.ZBOT[2], 5.0f);
    EXPECT_FALSE(shifted->layerResults.tz[2].hasSlice);
    EXPECT_FLOAT_EQ(shifted->layerResults.tz[3].zFirst, 6.3f);
    EXPECT_NEAR(shifted->rows.FSROW[6], 0.2725f, 1e-5f);
    EXPECT_NEAR(shifted->rows.FSROW[20], 0.6225f, 1e-5f);
    EXPECT_NEAR(shifted->rows.QSROW[20], 63.2720f, 2e-3f);
    EXPECT_EQ(shifted->cases.RLAST, 20);
}

TEST(DepthPass, EffectiveStressSeesEachBottomRoundedWhenThePassReachesIt)
{
    // Dry sand, Ko 1, interface angle 45 degrees: f = SIGV / 2000. Ignored top 0.5 ft. Layers 0-5.45 ft
    // (120 pcf), 5.45-6.48 ft (100 pcf), 6.48-12 ft (110 pcf). The stress table has one entry per whole foot
    // of each layer, so it changes as the pass rounds the bottoms: 5.45 -> 5 ft, 6.48 -> 6 ft.
    // First case. While the first layer is summed the second is not yet rounded: its one entry 6.45 ft
    // (700 psf) brackets the last slice z = 5.5 ft with the entry at 5 ft (600 psf):
    //   SIGV = 600 + 0.5 x 100 / 1.45 = 634.4828 psf, f = 0.3172414 tsf.
    // The second layer's slice z = 6 ft: rounded to 6 ft it has no entry; 5 ft and 7.48 ft (710 psf) bracket:
    //   SIGV = 600 + 110 / 2.48 = 644.3548 psf, f = 0.3221774 tsf.
    // Second case: every bottom is already rounded, so z = 5.5 ft lies between 5 ft and 7.48 ft:
    //   SIGV = 600 + 0.5 x 110 / 2.48 = 622.1774 psf, f = 0.3110887 tsf.
    auto run = ClayProfile({{5.45f, 0.0f}, {6.48f, 0.0f}, {12.0f, 0.0f}});
    const float weights[] = {120.0f, 100.0f, 110.0f};
    for (int i = 2; i <= 4; ++i) {
        engine::LayerState& l = run->layers;
        l.ITYPE[i] = engine::kSand;
        l.SOILTYP[i] = 1.0f;
        l.SFMETH[i] = 1;
        l.SFPAR[i] = Both(1.0f);
        l.DELTA[i] = Both(45.0f);
        l.PHI[i] = Both(45.0f);
        l.GAMMA[i] = Both(weights[i - 2]);
    }
    run->input.TOPLENG = 0.5f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    EXPECT_NEAR(run->layerResults.tz[2].fLast, 0.3172414f, 2e-6f);
    EXPECT_NEAR(run->layerResults.tz[3].fFirst, 0.3221774f, 2e-6f);
    engine::ComputeDepthRows(*run);
    EXPECT_NEAR(run->layerResults.tz[2].fLast, 0.3110887f, 2e-6f);
}

TEST(PredictedResults, BaseZoneMeanAndTipData)
{
    // Rows of a 3 ft shaft: the base zone is the six rows below the base, weights 0, 0.2, 0.4, 0.6, 0.5333,
    // 0.4667 (sum 2.2). Clay 1000 psf to 10 ft (QB 4.5 x 7.0695 = 31.8128 t), 2000 psf below (63.6255 t):
    // at 7 ft rows 8-10 are soft, 11-13 stiff: (31.8128 x 0.6 + 63.6255 x 1.6) / 2.2 = 54.9499 t.
    auto run = ClayProfile({{10.0f, 1000.0f}, {30.0f, 2000.0f}});
    run->input.DGH = 7.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    engine::ComputePredictedResults(*run);
    ASSERT_EQ(run->results.count, 7);
    const engine::ResultRow& tip = run->results.rows[6];
    EXPECT_FLOAT_EQ(tip.LENGTH, 7.0f);
    EXPECT_NEAR(tip.QB, 54.9499f, 1e-3f);
    EXPECT_NEAR(tip.QS, 7.0f * 2.3565f, 1e-3f);
    // Tip data: the tip lies in layer 2; METHOD 2 hands the length as the tip depth.
    EXPECT_EQ(run->cases.IDTIP, 2);
    EXPECT_FLOAT_EQ(run->layerResults.ZLAY[2], 7.0f);
    EXPECT_NEAR(run->layerResults.QBTIP, 54.9499f, 1e-3f);
    const engine::TzHandOver& tz = run->tzHandOver;
    EXPECT_FLOAT_EQ(tz.tipDepth, 7.0f);
    EXPECT_EQ(tz.resultRowCount, 7);
    const engine::DepthTable table = engine::BuildDepthTable(*run); // the rows as the t-z method reads them
    EXPECT_EQ(table.lastRow, 7);
    EXPECT_NEAR(table.psi[7], 0.25f * 2000.0f / 144.0f, 1e-4f);
    EXPECT_NEAR(tz.tipBaseResistance, 54.9499f, 1e-3f);
}

TEST(PredictedResults, RockRowsOfTheBaseZoneBelowSoilTakeTheLastSoilValue)
{
    // Rows filled by hand for a 3 ft shaft (six zone rows, weights 0, 0.2, 0.4, 0.6, 0.5333, 0.4667; sum 2.2):
    // soil QB 10 t down to row 12, rock 100 t below, except soil 20 t at row 14.
    auto run = ClayProfile({{40.0f, 1000.0f}});
    engine::SetCaseGeometry(*run);
    engine::DepthRows& rows = run->rows;
    for (int r = 1; r <= 40; ++r) {
        const bool soil = r <= 12 || r == 14;
        rows.SOILROW[r] = soil ? 1 : 0;
        rows.QBROW[r] = r <= 12 ? 10.0f : (r == 14 ? 20.0f : 100.0f);
        rows.QSROW[r] = static_cast<float>(r);
        rows.LENROW[r] = static_cast<float>(r);
        rows.VOLROW[r] = static_cast<float>(r);
    }
    run->cases.RLAST = 40;
    engine::ComputePredictedResults(*run);
    ASSERT_EQ(run->results.count, 33); // RMAX = 40 - 0 - 6 - 1
    const auto qbAt = [&](int length) { return run->results.rows[length - 1].QB; };
    // Length 7: zone rows 8-13 in soil but for rock row 13, which counts as 10 t: 10 t.
    EXPECT_NEAR(qbAt(7), 10.0f, 1e-5f);
    // Length 9: rows 10-15; rock 13 takes 10 t (row 12), rock 15 takes 20 t (row 14):
    // (10 x (0 + 0.2 + 0.4 + 0.6) + 20 x (0.5333 + 0.4667)) / 2.2 = 32 / 2.2 = 14.54545 t.
    EXPECT_NEAR(qbAt(9), 14.54545f, 1e-4f);
    // Length 12: the base zone starts in rock (row 13), so every row counts as it is:
    // (100 x 0 + 20 x 0.2 + 100 x (0.4 + 0.6 + 0.5333 + 0.4667)) / 2.2 = 204 / 2.2 = 92.72727 t.
    EXPECT_NEAR(qbAt(12), 92.72727f, 1e-3f);

    // A zone of one row (a rock socket under 1 ft wide) weighs nothing: the row below the base counts alone.
    run->cases.NBASEROWS = 1;
    engine::ComputePredictedResults(*run);
    EXPECT_FLOAT_EQ(qbAt(12), 100.0f);
    EXPECT_FLOAT_EQ(qbAt(13), 20.0f);
}

TEST(PredictedResults, UpliftWeighsTheShaftLessBuoyancyBelowTheWater)
{
    // Uplift, water at 5 ft, 3 ft shaft in clay 1000 psf (RCYCL 1): QS(L) = 2.3565 L t, volume 7.0695 L / 27.
    // L = 4 ft, above the water: WT = 1.047333 x 4050 / 2000 = 2.120850 t.
    // L = 10 ft: WT = 2.618333 x 2.025 - (10 - 5) x 9 x 0.02450448 = 5.302125 - 1.102702 = 4.199423 t;
    // FSB becomes 1: QBD = 23.565 + 4.199423 = 27.764423 t, QDN = 23.565 / 2 + 4.199423 = 15.981923 t.
    auto run = ClayProfile({{40.0f, 1000.0f}});
    run->input.KCYCL = 2;
    run->input.RCYCL = 1.0f;
    run->input.WTD = 5.0f;
    run->input.DGH = 10.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    engine::ComputePredictedResults(*run);
    ASSERT_EQ(run->results.count, 10);
    EXPECT_NEAR(run->results.rows[3].QB, 2.120850f, 1e-5f);
    const engine::ResultRow& tip = run->results.rows[9];
    EXPECT_NEAR(tip.QS, 23.565f, 1e-4f);
    EXPECT_NEAR(tip.QB, 4.199423f, 1e-5f);
    EXPECT_NEAR(tip.QU, 23.565f + 4.199423f, 1e-4f);
    EXPECT_NEAR(tip.design[0], 27.764423f, 1e-4f);
    EXPECT_NEAR(tip.design[1], 15.981923f, 1e-4f);
    EXPECT_FLOAT_EQ(run->input.FSB, 1.0f);
}

TEST(PredictedResults, SmallShaftTakesTheRowBelowTheBase)
{
    // A 0.75 ft shaft takes the base resistance of the one row below its base: at 9 ft, row 10 (soft clay).
    auto run = ClayProfile({{10.0f, 1000.0f}, {30.0f, 2000.0f}});
    run->cases.DIAM = 0.75f;
    run->input.DGH = 9.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    engine::ComputePredictedResults(*run);
    ASSERT_GT(run->results.count, 0);
    const float area = 0.25f * 3.142f * 0.75f * 0.75f;
    EXPECT_NEAR(run->results.rows[run->results.count - 1].QB, 4.5f * area, 1e-4f);
}

TEST(PredictedResults, DesignLoadStopsAtTheFirstRowAboveIt)
{
    // METHOD 1: QDN = QS / 2 + QB / 2.5 in clay 1000 psf (QB 31.8128 t): 1.1783 L + 12.7251 exceeds 20 t
    // first at 7 ft (20.97 t; 6 ft gives 19.79 t). The tip depth is the length less bell and bottom exclusion.
    auto run = ClayProfile({{30.0f, 1000.0f}});
    run->input.METHOD = 1;
    run->input.P = 20.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    engine::ComputePredictedResults(*run);
    EXPECT_TRUE(run->cases.FOUND);
    EXPECT_TRUE(run->cases.foundInCase);
    ASSERT_EQ(run->results.count, 7);
    EXPECT_NEAR(run->results.rows[6].design[1], 20.97f, 0.01f);
    EXPECT_FLOAT_EQ(run->tzHandOver.tipDepth, 7.0f);
}

TEST(PredictedResults, LrfdTotalIsTheSumOfTheFactoredColumnsInKilonewtons)
{
    // SI LRFD: LRFD QS = 0.5 QS, LRFD QB = 0.4 QB, each divided by 0.1124; LRFD QU is their sum as shown
    // (the plot data file's seventh item is its fifth plus its sixth). At 10 ft: QS = 23.565 t, LRFD QS
    // = 11.7825 t = 104.8265 kN; QB (six soft rows) = 31.8128 t, LRFD QB = 12.7251 t = 113.2126 kN.
    auto run = ClayProfile({{30.0f, 1000.0f}});
    run->input.UNITCODE = "SI";
    run->input.NLRFD = 1;
    run->input.DGH = 20.0f;
    engine::SetCaseGeometry(*run);
    engine::ComputeDepthRows(*run);
    engine::ComputePredictedResults(*run);
    ASSERT_EQ(run->results.count, 20);
    EXPECT_NEAR(run->results.rows[9].design[0], 104.8265f, 2e-3f);
    EXPECT_NEAR(run->results.rows[9].design[1], 113.2126f, 2e-3f);
    for (int k = 0; k < run->results.count; ++k) {
        const engine::ResultRow& row = run->results.rows[k];
        EXPECT_EQ(row.design[2], row.design[0] + row.design[1]) << "row " << k;
    }
}

TEST(BestShaft, StrictlyGreaterCapacityPerVolumeWinsAndTiesKeepTheEarlier)
{
    auto run = std::make_unique<RunState>();
    engine::CaseState& c = run->cases;
    run->results.count = 1;
    auto take = [&](float diam, float qu, float volume) {
        c.DIAM = diam;
        c.DBASE = diam;
        c.tipLength = 30.0f;
        c.tipQU = qu;
        c.tipVolume = volume;
        engine::UpdateBestShaft(*run);
    };
    take(3.0f, 100.0f, 10.0f);
    take(3.5f, 150.0f, 15.0f); // the same 10 t per cu yd: the earlier stays
    EXPECT_FLOAT_EQ(run->best.stemDiameter, 3.0f);
    take(4.0f, 220.0f, 20.0f);
    EXPECT_FLOAT_EQ(run->best.stemDiameter, 4.0f);
    EXPECT_FLOAT_EQ(run->best.QUperVolume, 11.0f);
    // A case without rows, or without volume, is not considered.
    run->results.count = 0;
    take(5.0f, 500.0f, 20.0f);
    run->results.count = 1;
    take(5.5f, 500.0f, 0.0f);
    EXPECT_FLOAT_EQ(run->best.stemDiameter, 4.0f);
}

} // namespace
