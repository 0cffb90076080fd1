/*
 * Holds the empirical tables of the weak-rock socket model and reads them through ReadCurve and
 * ReadChart. Each two-way table is stored row by row, one row per point of the first axis passed
 * to ReadChart, with as many columns as the second axis has points.
 */
#include "weak_rock_charts.h"

#include "rock_lookup.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<float, 4> kStressDepths{0.0f, 13.12f, 26.25f, 39.37f};
constexpr std::array<float, 3> kSlumps{5.0f, 6.89f, 8.86f};
// 4 rows of 3: at depth 0 every slump reads 1.0, and at 39.37 ft a 5 in slump reads 0.35.
constexpr std::array<float, 12> kStressFactors{
    1.0f,  1.0f,  1.0f,
    0.52f, 0.96f, 1.0f,
    0.47f, 0.75f, 1.0f,
    0.35f, 0.65f, 0.9f,
};

constexpr std::array<float, 7> kAlphaStressRatios{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
constexpr std::array<float, 6> kAlphaStrengths{10415.0f, 20830.0f, 41660.0f, 62490.0f, 83320.0f, 104150.0f};
// 7 rows of 6, one per stress ratio; at a stress ratio of 1 alpha falls from 0.2 to 0.066 as qu
// rises.
constexpr std::array<float, 42> kAlphas{
    0.2f,  0.145f, 0.107f, 0.085f, 0.07f,  0.066f,
    0.34f, 0.235f, 0.16f,  0.14f,  0.118f, 0.1f,
    0.45f, 0.3f,   0.208f, 0.16f,  0.14f,  0.122f,
    0.5f,  0.36f,  0.245f, 0.185f, 0.155f, 0.14f,
    0.5f,  0.4f,   0.26f,  0.21f,  0.16f,  0.15f,
    0.5f,  0.44f,  0.275f, 0.22f,  0.168f, 0.153f,
    0.5f,  0.47f,  0.29f,  0.225f, 0.172f, 0.156f,
};

constexpr std::array<float, 7> kSofteningModulusRatios{400.0f, 500.0f, 600.0f, 1000.0f, 1500.0f, 2000.0f, 3000.0f};
constexpr std::array<float, 6> kSofteningStrengthRatios{5.0f, 14.0f, 24.0f, 28.0f, 36.0f, 48.0f};
// Rows run by Em over normal stress; the last row reaches 0 at the three highest strength ratios,
// so n can come out 0 there.
constexpr std::array<float, 42> kSofteningParameters{
    0.5f,   0.5f,   0.472f, 0.458f, 0.43f, 0.4f,
    0.5f,   0.48f,  0.42f,  0.4f,   0.36f, 0.3f,
    0.5f,   0.45f,  0.375f, 0.345f, 0.29f, 0.21f,
    0.46f,  0.38f,  0.29f,  0.26f,  0.18f, 0.08f,
    0.42f,  0.35f,  0.255f, 0.22f,  0.15f, 0.05f,
    0.405f, 0.375f, 0.145f, 0.11f,  0.04f, 0.018f,
    0.4f,   0.24f,  0.075f, 0.0f,   0.0f,  0.0f,
};

constexpr std::array<float, 4> kRqds{20.0f, 50.0f, 70.0f, 100.0f};
// At RQD 100 closed joints give 1.0 where open joints give 0.6; both hold 0.05 below RQD 20.
constexpr std::array<float, 4> kClosedJointRatios{0.05f, 0.15f, 0.7f, 1.0f};
constexpr std::array<float, 4> kOpenJointRatios{0.05f, 0.1f, 0.3f, 0.6f};

constexpr std::array<float, 6> kReductionModulusRatios{0.02f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f};
// An Em/Ei of 1 leaves the side resistance unreduced; ratios at or below 0.02 keep 0.3.
constexpr std::array<float, 6> kReductionFactors{0.3f, 0.45f, 0.55f, 0.7f, 0.8f, 1.0f};

} // namespace

float LookupNormalStressFactor(float slumpIn, float depthFt)
{
    return ReadChart({kStressDepths, kSlumps, kStressFactors}, depthFt, slumpIn);
}

float LookupAlphaFactor(float stressRatio, float quPsf)
{
    return ReadChart({kAlphaStressRatios, kAlphaStrengths, kAlphas}, stressRatio, quPsf);
}

float LookupWeakRockChart(float modulusRatio, float strengthRatio)
{
    return ReadChart({kSofteningModulusRatios, kSofteningStrengthRatios, kSofteningParameters}, modulusRatio,
                     strengthRatio);
}

float WeakRockModulusRatio(float rqd, bool closedJoints)
{
    return ReadCurve(kRqds, closedJoints ? kClosedJointRatios : kOpenJointRatios, rqd);
}

float JointReductionFactor(float modulusRatio)
{
    return ReadCurve(kReductionModulusRatios, kReductionFactors, modulusRatio);
}

} // namespace engine
