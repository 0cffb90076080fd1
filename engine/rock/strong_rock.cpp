#include "strong_rock.h"

#include "constants.h"
#include "rock_curve.h"
#include "rock_layer_values.h"
#include "rock_notes.h"
#include "strong_rock_charts.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxWalkIterations = 100;
constexpr float kFullSoilSideSettlement = 0.017f; // ft

// The profile as the routine sees it: depths ZLAY (the tip's own depth in the tip entry) and the side
// resistance QSLAY summed from the top, made non-decreasing above the tip so that a layer without slices adds
// nothing. The tip entry holds the side down to the tip depth, which may lie above the last slice of the layer
// over it (an ignored bottom), but never less than the side at the top of the rock block.
struct Profile {
    LayerArray<float> depth{};
    LayerArray<float> side{};
    LayerArray<int32_t> type{};
    int tip = 0;
    int rockTop = 0; // IDTIP - m: the last layer above the rock block
};

Profile ReadProfile(const RunState& run, float tipDepth)
{
    Profile profile;
    profile.tip = run.cases.IDTIP;
    float sideSoFar = 0.0f;
    for (int k = 1; k < profile.tip; ++k) {
        profile.depth[k] = run.layers.ZBOT[k];
        sideSoFar = std::max(sideSoFar, k > 1 ? run.layerResults.QSLAY[k] : 0.0f);
        profile.side[k] = sideSoFar;
        profile.type[k] = run.layerResults.ITLAY[k];
    }
    profile.depth[profile.tip] = tipDepth;
    profile.type[profile.tip] = run.layerResults.ITLAY[profile.tip];
    profile.rockTop = profile.tip;
    while (profile.rockTop > 1 && profile.type[profile.rockTop] > 3)
        --profile.rockTop;
    profile.side[profile.tip] = std::max(run.layerResults.QSLAY[profile.tip], profile.side[profile.rockTop]);
    return profile;
}

// Thickness-weighted means of RQD and intact modulus over the rock block, with weights that sum to one.
struct BlockMeans {
    float rqd = 0.0f;
    float modulus = 0.0f;
};

BlockMeans AverageBlock(const RunState& run, const Profile& profile)
{
    const auto mean = [](const TopBot& value) { return 0.5f * (value.top + value.bot); };
    float total = 0.0f;
    for (int k = profile.rockTop + 1; k <= profile.tip; ++k)
        total += std::max(profile.depth[k] - profile.depth[k - 1], 0.0f);
    BlockMeans means;
    if (!(total > 0.0f)) {
        means.rqd = mean(run.layers.RQD[profile.tip]);
        means.modulus = mean(run.layers.EROCK[profile.tip]);
        return means;
    }
    for (int k = profile.rockTop + 1; k <= profile.tip; ++k) {
        const float weight = std::max(profile.depth[k] - profile.depth[k - 1], 0.0f) / total;
        means.rqd += mean(run.layers.RQD[k]) * weight;
        means.modulus += mean(run.layers.EROCK[k]) * weight;
    }
    return means;
}

// The walk up the soil above the rock through one pass of side curves. A layer whose type has no curve of its
// own reads the value its lookup produced last in this case (0 at first).
class LayerWalk {
public:
    LayerWalk(const Profile& profile, SidePass pass, float stemDiameter, float shaftModulus)
        : profile_(profile), pass_(pass), diameter_(stemDiameter), modulus_(shaftModulus)
    {
    }

    struct Result {
        float load;
        float settlement;
    };

    Result Run(float startLoad, float startSettlement)
    {
        float Q = startLoad;
        const float r0 = startSettlement / diameter_;
        float r = r0;
        for (int i = profile_.rockTop; i >= 1; --i) {
            const float Li = i > 1 ? profile_.depth[i] - profile_.depth[i - 1] : profile_.depth[1];
            float Qsi = i > 1 ? profile_.side[i] - profile_.side[i - 1] : profile_.side[1];
            if (Qsi < 1e-20f)
                Qsi = 0.0f;
            const int32_t type = profile_.type[i];
            const float fb = Read(type, r, lastBottom_);
            float Q1 = Q + fb * Qsi;
            const float tolerance = 0.1f * fb * Qsi;
            float rt = r;
            float Q2 = Q1;
            for (int iteration = 0; iteration < kMaxWalkIterations; ++iteration) {
                rt = r + Shortening(Q1, Li);
                const float ft = Read(type, rt, lastTop_);
                Q2 = Q + 0.5f * (fb + ft) * Qsi;
                if (!(std::fabs(Q2 - Q1) > tolerance && Qsi > 1e-20f))
                    break;
                Q1 = Q2;
            }
            Q = Q2;
            r = rt;
        }
        return {Q, startSettlement + (r - r0) * diameter_};
    }

private:
    float Read(int32_t type, float ratio, float& last) const
    {
        if (type == kSand)
            last = ReadSideCurve(pass_, SideSoil::Sand, ratio);
        else if (type == kClay || type == kShale)
            last = ReadSideCurve(pass_, SideSoil::Clay, ratio);
        return last;
    }

    // Settlement ratio gained over a layer by the elastic shortening of the shaft.
    float Shortening(float load, float thickness) const
    {
        return modulus_ > 0.0f ? load * thickness / (kQuarterPi * modulus_ * diameter_ * diameter_ * diameter_) : 0.0f;
    }

    const Profile& profile_;
    SidePass pass_;
    float diameter_;
    float modulus_;
    float lastBottom_ = 0.0f;
    float lastTop_ = 0.0f;
};

} // namespace

void ComputeStrongRockSettlement(RunState& run, float tipDepth, float stemDiameter)
{
    SetLayerDepthsAboveTip(run);
    RockCurve& curve = FirstBoundLine(run);
    curve = RockCurve{};

    const Profile profile = ReadProfile(run, tipDepth);
    const int tip = profile.tip;
    const float rockTop = profile.depth[profile.rockTop];
    const float socketLength = std::max(profile.depth[tip] - rockTop, 0.0f);
    const BlockMeans means = AverageBlock(run, profile);

    const float Ds = SocketDiameterLine(run.layers.DSOCK[tip].top * run.cases.DRATIO, stemDiameter);
    run.cases.DBASE = Ds;
    const float Em = means.modulus * RockMassModulusFactor(means.rqd);
    const float Ec = run.input.EPILE;
    if (!(Em > 0.0f))
        NoteRockInputGap(run, tip, RockInputGap::StrongRockModulus);
    if (!(Ec > 0.0f))
        NoteRockInputGap(run, tip, RockInputGap::ShaftModulus);
    const float I = SettlementInfluenceFactor(socketLength / Ds, Em > 0.0f ? Ec / Em : 0.0f);
    const float capacity = run.layerResults.QBTIP + profile.side[tip] - profile.side[profile.rockTop];
    const float yieldRatio = Em > 0.0f ? capacity * I / (Em * Ds * Ds) : 0.0f;
    const float soilSide = profile.side[profile.rockTop];
    const bool soilAbove = tip > 2;

    LayerWalk firstPass(profile, SidePass::First, stemDiameter, Ec);
    LayerWalk secondPass(profile, SidePass::Second, stemDiameter, Ec);
    const auto ratios = SettlementRatios(0.00018f, {0.025f, 0.05f, 0.1f});
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const float r = Em > 0.0f ? std::min(ratios[k], yieldRatio) : ratios[k];
        const float Qb = Em > 0.0f ? Em * Ds * Ds * r / I : 0.0f;
        const float shortening = Ec > 0.0f ? (rockTop + socketLength) * Qb / (Ec * kQuarterPi * Ds * Ds) : 0.0f;
        const float S = shortening + r * Ds;
        const float S1 = soilAbove ? firstPass.Run(Qb, S).settlement : S;
        const float Qsa = S1 <= kFullSoilSideSettlement ? soilSide * S1 / kFullSoilSideSettlement : soilSide;
        SettlementPoint& point = curve[k];
        point.topLoad = Qb + Qsa;
        point.topMovement = S;
        if (soilAbove) {
            const LayerWalk::Result tipSide = secondPass.Run(Qb, S);
            point.tipLoad = tipSide.load;
            point.tipMovement = tipSide.settlement;
        } else {
            point.tipLoad = point.topLoad;
            point.tipMovement = S;
        }
    }
    WriteLoadSettlementHeading(run);
    ConvertRockCurveToReportUnits(run, true);
}

} // namespace engine
