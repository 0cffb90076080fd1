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
