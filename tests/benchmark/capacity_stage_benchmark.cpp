// Times the capacity stage (geometry, first and second pass of every case) of the largest design-chart run the
// input allows: 20 stem diameters at each of 100 shaft lengths over a profile of 20 layers.
#include "case_geometry.h"
#include "depth_pass.h"
#include "predicted_results.h"
#include "run_state.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using engine::TopBot;

// Builds the top and bottom pair that the layer fields take.
TopBot Line(float top, float bot)
{
    return {top, bot};
}

// Twenty layers of 22 ft down to 440 ft, every soil type of the slice procedure in turn, water at 15 ft.
void FillProfile(engine::RunState& run)
{
    engine::InputState& in = run.input;
    in.METHOD = 2;
    in.IChart = 1;
    in.IMOD = 1;
    in.NLRFD = 2;
    in.FST = 2.0f;
    in.FSB = 2.5f;
    in.WTD = 15.0f;
    in.DSTART = 2.0f;
    in.DIALIM = 11.5f;
    in.DIAMINCR = 0.5f;
    in.DGH = 400.0f;
    in.PDMIN = 103.0f;
    in.PDINCR = 3.0f;
    in.UNITCODE = "EN";
    // Layers are filled from index 2 to NLAYER, and each one's top is the bottom of the layer
    // above.
    in.NLAYIN = 20;
    in.NLAYER = 21;
    run.estimates.NCFLAG = 1;

    const int32_t types[] = {engine::kSand, engine::kClay, engine::kGravellySand, engine::kShale, engine::kGravel};
    engine::LayerState& l = run.layers;
    for (int i = 2; i <= in.NLAYER; ++i) {
        // Layers 2 to 20 cycle through the five types, so layer 2 is sand, 3 clay and 7 sand
        // again; the last layer, 21, is strong rock.
        const int32_t type = i == in.NLAYER ? engine::kStrongRockBoth : types[(i - 2) % 5];
        l.ITYPE[i] = type;
        l.SOILTYP[i] = static_cast<float>(type);
        l.ZTOP[i] = l.ZBOT[i - 1];
        // Layer 2 ends at 22.3 and layer 21 at 22 * 20 + 0.3 = 440.3.
        l.ZBOT[i] = 22.0f * static_cast<float>(i - 1) + 0.3f;
        l.GAMMA[i] = Line(118.0f, 126.0f);
        l.SPTN[i] = Line(12.0f, 40.0f);
        // Limits this large never cap the computed side or tip values.
        l.FMAX[i] = Line(1.0e10f, 1.0e10f);
        l.QMAX[i] = Line(1.0e10f, 1.0e10f);
        l.RFSIDE[i] = 0.55f;
        l.RFTIP[i] = 0.5f;
        if (type == engine::kSand) {
            l.SFMETH[i] = 3;
            l.PHI[i] = Line(32.0f, 36.0f);
            l.DELTA[i] = Line(32.0f, 36.0f);
            l.SFPAR[i] = Line(0.5f, 0.6f);
            l.XMEXP[i] = Line(0.5f, 0.6f);
        } else if (type == engine::kClay || type == engine::kShale) {
            l.COHES[i] = Line(1500.0f, 3000.0f);
            l.SFPAR[i] = Line(0.55f, 0.45f);
        } else if (type == engine::kStrongRockBoth) {
            l.QU[i] = Line(288000.0f, 288000.0f);
            l.FCCON[i] = Line(576000.0f, 576000.0f);
            l.SPACE[i] = Line(2.0f, 2.0f);
            l.THICK[i] = Line(0.01f, 0.01f);
            l.DSOCK[i] = Line(2.0f, 2.0f);
        } else {
            l.SFMETH[i] = 2;
            l.SFPAR[i] = Line(1.0f, 0.8f);
            run.estimates.SFEST[i] = 1;
        }
    }
}

void CapacityStageOfTheLargestDesignChartRun(benchmark::State& state)
{
    auto run = std::make_unique<engine::RunState>();
    run->console = engine::Console(nullptr);
    FillProfile(*run);
    int32_t cases = 0;
    for (auto _ : state) {
        cases = 0;
        engine::CaseState& c = run->cases;
        // Lengths start at DGH 400 and drop by PDINCR 3: k = 1 gives 400 and k = 100 gives 103,
        // which is PDMIN.
        float length = run->input.DGH;
        for (int32_t k = 1; k <= 100; ++k, length -= run->input.PDINCR) {
            run->input.DGH = length;
            for (int32_t j = 0; j < 20; ++j) {
                // Diameters run from DSTART 2.0 in steps of 0.5: j = 19 gives 11.5, which is
                // DIALIM.
                c.DIAM = run->input.DSTART + 0.5f * static_cast<float>(j);
                c.DRATIO = c.DIAM / run->input.DSTART;
                // Each stage reads the state the one before left in the run, so the order matters.
                engine::SetCaseGeometry(*run);
                engine::ComputeDepthRows(*run);
                engine::ComputePredictedResults(*run);
                // Keeps the compiler from dropping the computed rows as unused.
                benchmark::DoNotOptimize(run->results.rows[0]);
                ++cases;
            }
        }
        // Restores the starting length, so every timed iteration runs the same 2000 cases.
        run->input.DGH = 400.0f;
    }
    state.counters["cases"] = cases;
}

} // namespace

BENCHMARK(CapacityStageOfTheLargestDesignChartRun)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
