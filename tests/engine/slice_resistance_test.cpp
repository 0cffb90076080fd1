#include "effective_stress.h"
#include "slice_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::RunState;
using engine::SliceState;
using engine::TopBot;

TopBot Both(float value)
{
    return {value, value};
}

// One layer (entry 2) under a dry profile, a 3 ft straight shaft, compression, no limits, no size reductions.
class SliceCase {
public:
    SliceCase(int32_t type, float top, float bottom, float unitWeight) : run_(std::make_unique<RunState>())
    {
        RunState& r = *run_;
        r.console = engine::Console(nullptr);
        r.input.NLAYER = 2;
        r.input.METHOD = 2;
        r.input.IMOD = 0;
        r.input.WTD = 1000.0f;
        r.layers.SOILTYP[2] = static_cast<float>(type);
        r.layers.ITYPE[2] = type;
        r.layers.ZTOP[2] = top;
        r.layers.ZBOT[2] = bottom;
        r.layers.GAMMA[2] = Both(unitWeight);
        r.layers.FMAX[2] = Both(1.0e10f);
        r.layers.QMAX[2] = Both(1.0e10f);
        Diameter(3.0f);
    }

    RunState& Run() { return *run_; }
    engine::LayerState& Layer() { return run_->layers; }

    void Diameter(float d)
    {
        run_->cases.DIAM = d;
        run_->cases.DBASE = d;
        run_->cases.ABASE = 0.25f * 3.142f * d * d;
        run_->cases.DRATIO = 1.0f;
    }

    // Evaluates the slice at depth z (ft below the surface), whose row is its depth.
    const SliceState& At(float z)
    {
        SliceState& s = run_->slice;
        const engine::LayerState& l = run_->layers;
        s.ILAY = 2;
        s.ZCUR = z;
        s.dz = z - l.ZTOP[2];
        s.t = s.dz / (l.ZBOT[2] - l.ZTOP[2]);
        s.row = static_cast<int32_t>(std::lround(z));
        engine::UpdateEffectiveStressTable(*run_);
        engine::ComputeSliceResistance(*run_);
        return s;
    }

private:
    std::unique_ptr<RunState> run_;
};

constexpr float kArea3Ft = 0.25f * 3.142f * 9.0f; // 7.0695 sq ft

TEST(SandSlice, KoMethodAndTipFromTheBlowCount)
{
    SliceCase sand(engine::kSand, 0.0f, 20.0f, 120.0f);
    sand.Layer().SFMETH[2] = 1;
    sand.Layer().SFPAR[2] = Both(0.8f);
    sand.Layer().PHI[2] = Both(30.0f);
    sand.Layer().DELTA[2] = Both(30.0f);
    sand.Layer().SPTN[2] = Both(10.0f);
    sand.Run().input.IMOD = 1;
    // z = 10 ft: SIGV = 1200 psf; SIGVH = 1200 tan 30 = 692.82 psf; f = 0.8 x 692.82 / 2000 = 0.27713 tsf.
    // Tip: q = 0.6 x 10 = 6 tsf, QB = 6 x 7.0695 = 42.417 t; the 3 ft base is not above 4.17 ft, but
    // 10 x 3 ft exceeds z: QB x 10 / 30 = 14.139 t.
    const SliceState& s = sand.At(10.0f);
    EXPECT_NEAR(s.SIGV, 1200.0f, 1e-2f);
    EXPECT_NEAR(s.f, 0.277128f, 1e-5f);
    EXPECT_NEAR(s.q, 6.0f, 1e-6f);
    EXPECT_NEAR(s.QB, 14.139f, 1e-3f);
    EXPECT_FALSE(s.rock);
}

TEST(SandSlice, BetaMethodEnteredAndEstimated)
{
    // Entered beta 0.9 at the top, 0.5 at the bottom of 0-20 ft: 0.7 at 10 ft. The stress at the middle of the
    // slice is 1200 - 120 / 2 = 1140 psf: f = 0.7 x 1140 / 2000 = 0.399 tsf.
    SliceCase entered(engine::kSand, 0.0f, 20.0f, 120.0f);
    entered.Layer().SFMETH[2] = 2;
    entered.Layer().SFPAR[2] = {0.9f, 0.5f};
    entered.Layer().PHI[2] = Both(32.0f);
    entered.Layer().SPTN[2] = Both(20.0f);
    EXPECT_NEAR(entered.At(10.0f).f, 0.399f, 1e-5f);

    // Estimated beta at 25 ft with N 12: (1.5 - 0.135 x 5) x 12 / 15 = 0.66. Unit weight 100 pcf, water at
    // 10 ft: SIGV = 1000 + 15 x 37.6 = 1564 psf, below the water the middle stress is 1564 - 37.6 / 2 = 1545.2;
    // f = 0.66 x 1545.2 / 2000 = 0.509916 tsf.
    SliceCase estimated(engine::kSand, 0.0f, 40.0f, 100.0f);
    estimated.Run().input.WTD = 10.0f;
    estimated.Run().estimates.SFEST[2] = 1;
    estimated.Layer().SFMETH[2] = 2;
    estimated.Layer().SFPAR[2] = {1.2f, 0.65f};
    estimated.Layer().PHI[2] = Both(32.0f);
    estimated.Layer().SPTN[2] = Both(12.0f);
    const SliceState& s = estimated.At(25.0f);
    EXPECT_NEAR(s.SFCOEF, 0.66f, 1e-5f);
    EXPECT_NEAR(s.f, 0.509916f, 1e-5f);
    // The Beta method is held at 2.1 tsf.
    estimated.Layer().GAMMA[2] = Both(1000.0f);
    EXPECT_FLOAT_EQ(estimated.At(25.0f).f, 2.1f);
}

TEST(SandSlice, ChenAndKulhawyTakesTheSmallerOfKpAndK0)
{
    SliceCase sand(engine::kSand, 0.0f, 20.0f, 120.0f);
    sand.Layer().SFMETH[2] = 3;
    sand.Layer().SFPAR[2] = Both(0.5f);
    sand.Layer().XMEXP[2] = Both(0.5f);
    sand.Layer().PHI[2] = Both(34.0f);
    sand.Layer().DELTA[2] = Both(34.0f);
    sand.Layer().SPTN[2] = Both(20.0f);
    // z = 10 ft: SIGV = 1200, SIGVH = 1200 tan 34 = 809.41 psf; OCR = 994.38 x 20^0.5 / 1200 = 3.70584;
    // K0 = (1 - sin 34) x OCR^(sin 34) = 0.440807 x 2.08028 = 0.916992; Kp = tan^2 62 = 3.53713;
    // f = 0.916992 x 809.41 / 2000 = 0.371111 tsf.
    EXPECT_NEAR(sand.At(10.0f).f, 0.371111f, 2e-5f);
}

TEST(SandSlice, FrictionAngleEstimatedAndTipFromTheAngle)
{
    // No friction angle: estimated from N 20 at 1200 psf (8.33 psi): A0 45, A20 36 -> 45 - 8.33 x 9 / 20 = 41.25;
    // SIGVH = 1200 tan 41.25 = 1051.4 psf, Ko 1: f = 0.5257 tsf.
    SliceCase sand(engine::kSand, 0.0f, 20.0f, 120.0f);
    sand.Layer().SFMETH[2] = 1;
    sand.Layer().SFPAR[2] = Both(1.0f);
    sand.Layer().SPTN[2] = Both(20.0f);
    const SliceState& s = sand.At(10.0f);
    EXPECT_NEAR(s.phi, 41.25f, 1e-3f);
    EXPECT_NEAR(s.f, 1200.0f * std::tan(41.25f * 3.14159265f / 180.0f) / 2000.0f, 1e-5f);

    // Without a blow count the tip comes from the angle: 33 degrees gives 2.667 x 3 = 8.0 tsf; 30 degrees none.
    SliceCase angle(engine::kSand, 0.0f, 20.0f, 120.0f);
    angle.Layer().SFMETH[2] = 1;
    angle.Layer().SFPAR[2] = Both(1.0f);
    angle.Layer().PHI[2] = Both(33.0f);
    EXPECT_NEAR(angle.At(10.0f).QB, 8.001f * kArea3Ft, 1e-3f);
    angle.Layer().PHI[2] = Both(30.0f);
    EXPECT_FLOAT_EQ(angle.At(10.0f).QB, 1.0e-5f);
}

TEST(ClaySlice, AlphaMethodAndEndBearingWithTheNcRule)
{
    SliceCase clay(engine::kClay, 0.0f, 30.0f, 120.0f);
    clay.Diameter(2.0f);
    clay.Layer().SFPAR[2] = Both(0.55f);
    clay.Layer().COHES[2] = Both(1500.0f);
    clay.Run().estimates.NCFLAG = 1;
    // f = 0.55 x 1500 / 2000 = 0.4125 tsf. Nc at L/D = 20 / 2 = 10 with cu 1500 psf: 8 + 500 / 1000 = 8.5;
    // q = 8.5 x 0.75 = 6.375 tsf over 0.25 x 3.142 x 4 = 3.142 sq ft: QB = 20.0303 t.
    const SliceState& s = clay.At(20.0f);
    EXPECT_NEAR(s.f, 0.4125f, 1e-6f);
    EXPECT_NEAR(s.XNCZ, 8.5f, 1e-6f);
    EXPECT_NEAR(s.QB, 20.0303f, 1e-3f);
    // At 4 ft, L/D = 2: Nc = (2/3)(1 + 2/6) x 8.5 = 7.5556; QB = 7.5556 x 0.75 x 3.142 = 17.804 t.
    EXPECT_NEAR(clay.At(4.0f).QB, 17.8044f, 1e-3f);
}

TEST(ClaySlice, EndBearingCapsAndBlowCountFallback)
{
    // cu 6 tsf with Nc 9: 54 tsf, capped at 40 tsf in clay, not in shale.
    for (int32_t type : {engine::kClay, engine::kShale}) {
        SliceCase strong(type, 0.0f, 30.0f, 125.0f);
        strong.Layer().SFPAR[2] = Both(0.4f);
        strong.Layer().COHES[2] = Both(12000.0f);
        strong.Layer().XNC[2] = Both(9.0f);
        EXPECT_NEAR(strong.At(20.0f).QB / kArea3Ft, type == engine::kClay ? 40.0f : 54.0f, 1e-3f) << type;
    }
    // No cohesion: clay takes SIGVH = 200 N (N 10: 2000 psf), shale 2000 N / 53; cu = N / 10 = 1 tsf.
    SliceCase clay(engine::kClay, 0.0f, 30.0f, 120.0f);
    clay.Layer().SFPAR[2] = Both(0.5f);
    clay.Layer().SPTN[2] = Both(10.0f);
    clay.Layer().XNC[2] = Both(9.0f);
    const SliceState& s = clay.At(20.0f);
    EXPECT_NEAR(s.f, 0.5f, 1e-6f);
    EXPECT_NEAR(s.QB, 9.0f * kArea3Ft, 1e-3f);
    SliceCase shale(engine::kShale, 0.0f, 30.0f, 120.0f);
    shale.Layer().SFPAR[2] = Both(0.5f);
    shale.Layer().SPTN[2] = Both(10.0f);
    EXPECT_NEAR(shale.At(20.0f).f, 0.5f * (20000.0f / 53.0f) / 2000.0f, 1e-6f);
}

TEST(StrongRockSlice, SideBySocketStrengthAndEndBearingByKsp)
{
    // Type 4 up to 1000 psi keeps its side and has no end bearing:
    //   rock 200 psi (28800 psf, not above 280 psi): f = 0.15 x 28800 / 2000 = 2.16 tsf;
    //   rock 900 psi (129600 psf, above 280 psi): f = 2.5 x 144 sqrt(900) / 2000 = 5.4 tsf.
    const struct {
        float strengthPsf;
        float f;
    } belowEndBearing[] = {{28800.0f, 2.16f}, {129600.0f, 5.4f}};
    for (const auto& rockCase : belowEndBearing) {
        SliceCase weak(engine::kStrongRock, 10.0f, 30.0f, 0.0f);
        weak.Layer().QU[2] = Both(rockCase.strengthPsf);
        weak.Layer().FCCON[2] = Both(576000.0f);
        weak.Layer().DSOCK[2] = Both(3.0f);
        const SliceState& w = weak.At(20.0f);
        EXPECT_TRUE(w.rock);
        EXPECT_NEAR(w.f, rockCase.f, 1e-5f) << rockCase.strengthPsf;
        EXPECT_EQ(w.QB, 0.0f) << rockCase.strengthPsf;
        EXPECT_NEAR(weak.Run().rock.lastSocketStrengthPsi, rockCase.strengthPsf / 144.0f, 1e-3f);
    }

    // Rock 2000 psi (288000 psf), concrete 4000 psi: side 2.5 x 144 sqrt(2000) / 2000 = 8.04984 tsf for type 7;
    // type 4 in compression takes no side above 1000 psi. End bearing for both: socket 3 ft, spacing 2 ft,
    // thickness 0.01 ft: Ksp = (3 + 2/3) / (10 sqrt(1 + 1.5)) = 0.231900;
    // QB = 3 x 144 x 0.2319 x 0.7854 x 9 = 708.139 t. The base becomes the socket: 7.0686 sq ft, 6 rows.
    for (int32_t type : {engine::kStrongRock, engine::kStrongRockBoth}) {
        SliceCase rock(type, 10.0f, 30.0f, 0.0f);
        rock.Layer().QU[2] = Both(288000.0f);
        rock.Layer().FCCON[2] = Both(576000.0f);
        rock.Layer().DSOCK[2] = Both(3.0f);
        rock.Layer().SPACE[2] = Both(2.0f);
        rock.Layer().THICK[2] = Both(0.01f);
        const SliceState& s = rock.At(20.0f);
        EXPECT_NEAR(s.f, type == engine::kStrongRock ? 0.0f : 8.049845f, 1e-4f) << type;
        EXPECT_NEAR(s.QB, 708.139f, 0.02f) << type;
        EXPECT_NEAR(rock.Run().cases.ABASE, 0.7854f * 9.0f, 1e-5f);
        EXPECT_EQ(rock.Run().cases.NBASEROWS, 6);
    }
}

TEST(GravelSlices, BetaFromDepthOnTheMiddleStress)
{
    // Gravelly sand at 10 ft: beta = 2 - 0.15 x 3.048^0.75 = 1.653979; middle stress 1200 - 60 = 1140 psf;
    // f = 1.653979 x 1140 / 2000 = 0.942768 tsf. N 30: q = 18 tsf.
    SliceCase gravellySand(engine::kGravellySand, 0.0f, 20.0f, 120.0f);
    gravellySand.Run().estimates.SFEST[2] = 1;
    gravellySand.Layer().SFMETH[2] = 2;
    gravellySand.Layer().SFPAR[2] = Both(1.0f);
    gravellySand.Layer().SPTN[2] = Both(30.0f);
    const SliceState& s8 = gravellySand.At(10.0f);
    EXPECT_NEAR(s8.f, 0.942768f, 1e-5f);
    EXPECT_NEAR(s8.QB, 18.0f * kArea3Ft, 1e-3f);

    // Gravel at 100 ft, 125 pcf: beta = 3.4 exp(-2.5908) = 0.254864; middle stress 12500 - 62.5 = 12437.5 psf;
    // f = 0.254864 x 12437.5 / 2000 = 1.584937 tsf (gravel has no 2.1 tsf cap). N 60: q = 30 tsf.
    SliceCase gravel(engine::kGravel, 0.0f, 120.0f, 125.0f);
    gravel.Run().estimates.SFEST[2] = 1;
    gravel.Layer().SFMETH[2] = 2;
    gravel.Layer().SFPAR[2] = Both(1.0f);
    gravel.Layer().SPTN[2] = Both(60.0f);
    const SliceState& s9 = gravel.At(100.0f);
    EXPECT_NEAR(s9.f, 1.584937f, 1e-4f);
    EXPECT_NEAR(s9.QB, 30.0f * kArea3Ft, 1e-3f);
}

TEST(SliceLimits, MaximumSideAndEndBearingAndUplift)
{
    auto clay = [] {
        auto c = std::make_unique<SliceCase>(engine::kClay, 0.0f, 30.0f, 120.0f);
        c->Layer().SFPAR[2] = Both(0.55f);
        c->Layer().COHES[2] = Both(4000.0f);
        c->Layer().XNC[2] = Both(9.0f);
        return c;
    };
    // Unlimited: f = 1.1 tsf, q = 18 tsf. FMAX 1000 psf holds f at 0.5 tsf.
    auto limited = clay();
    limited->Layer().FMAX[2] = Both(1000.0f);
    EXPECT_NEAR(limited->At(20.0f).f, 0.5f, 1e-6f);
    // QMAX +20000 psf caps q at 10 tsf; -40000 psf sets q to 20 tsf whatever the method gives.
    auto capped = clay();
    capped->Layer().QMAX[2] = Both(20000.0f);
    EXPECT_NEAR(capped->At(20.0f).QB, 10.0f * kArea3Ft, 1e-3f);
    auto fixed = clay();
    fixed->Layer().QMAX[2] = Both(-40000.0f);
    EXPECT_NEAR(fixed->At(20.0f).QB, 20.0f * kArea3Ft, 1e-3f);
    // Uplift: side x RCYCL 0.7 (and x RATIO 2 when the base is belled), no base resistance.
    auto uplift = clay();
    uplift->Run().input.KCYCL = 2;
    uplift->Run().input.RCYCL = 0.7f;
    const SliceState& s = uplift->At(20.0f);
    EXPECT_NEAR(s.f, 0.77f, 1e-5f);
    EXPECT_EQ(s.QB, 0.0f);
    uplift->Run().input.RATIO = 2.0f;
    EXPECT_NEAR(uplift->At(20.0f).f, 1.54f, 1e-5f);
}

TEST(SliceLimits, SideCoefficientAtOneEndIsInterpolatedAndNoneGivesNoSide)
{
    // Alpha entered at the bottom only (0 and 0.8): 0.4 at mid-depth; f = 0.4 x 2000 / 2000 = 0.4 tsf.
    SliceCase clay(engine::kClay, 0.0f, 20.0f, 120.0f);
    clay.Layer().SFPAR[2] = {0.0f, 0.8f};
    clay.Layer().COHES[2] = Both(2000.0f);
    clay.Layer().XNC[2] = Both(9.0f);
    EXPECT_NEAR(clay.At(10.0f).f, 0.4f, 1e-6f);
    // A coefficient of 0 gives no unit side resistance at all, whatever the slice before had.
    clay.Layer().SFPAR[2] = Both(0.0f);
    EXPECT_EQ(clay.At(10.0f).f, 0.0f);
}

} // namespace
