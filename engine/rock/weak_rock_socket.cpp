/*
 * Evaluates a weak-rock socket at one point and one settlement. It locates the socket among the
 * rock layers, reads the layer's inputs at the point's fraction of the layer, and from the charts
 * derives the concrete's normal stress, the peak and mobilized side resistance and the base load.
 * Missing strength or modulus ends the evaluation early with a note in the run notes, leaving the
 * later fields of the result at zero.
 */
#include "weak_rock_socket.h"

#include "constants.h"
#include "rock_layer_values.h"
#include "rock_notes.h"
#include "weak_rock_charts.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kConcreteUnitWeight = 150.0f;   // pcf
constexpr float kTan30 = 0.5773519f;
constexpr float kMaxConcreteDepth = 40.0f;      // ft

bool IsSocketRock(int32_t type)
{
    return type == kWeakRock || type == kStrongRockBoth;
}

// zw, Ls and Lf of the socket that holds a point at depth z.
void FindSocket(const RunState& run, const WeakRockPoint& point, WeakRockSocket& socket)
{
    const LayerState& layers = run.layers;
    int first = 0;
    int socketLayer = 0;
    // The first weak or strong-rock layer sets the socket top; the first one whose bottom reaches
    // z gives the diameter line taken as the shortest socket length.
    for (int j = 1; j <= run.input.NLAYER; ++j) {
        if (!IsSocketRock(layers.ITYPE[j]))
            continue;
        if (first == 0)
            first = j;
        if (socketLayer == 0 && layers.ZBOT[j] >= point.z)
            socketLayer = j;
    }
    // With no rock layer found, the point's own layer supplies the top and the diameter line.
    if (first == 0)
        first = point.layer;
    if (socketLayer == 0)
        socketLayer = point.layer;
    socket.top = layers.ZBOT[first - 1];
    const float shortest = SocketDiameterLine(layers.DSOCK[socketLayer].bot, point.stemDiameter);
    socket.length = std::max(shortest, point.z - socket.top);
    // A negative length is replaced by 1 ft.
    if (socket.length < 0.0f)
        socket.length = 1.0f;
    socket.fullLength = point.shaftLength - socket.top;
}

// Softening law: the mobilized fraction Kf of the peak side resistance at the normalized settlement theta.
float MobilizedFraction(float theta, float n)
{
    // Zero, negative or NaN theta mobilizes nothing.
    if (!(theta > 0.0f))
        return 0.0f;
    // Past n the fraction bends toward 1: n = 0.5 and theta = 1 give 0.5 + 0.5 × 0.5 / 1 = 0.75.
    if (theta > n)
        return n + (theta - n) * (1.0f - n) / (theta - 2.0f * n + 1.0f);
    return theta;
}

} // namespace

float IntactModulusAt(const RunState& run, int layer, float dz)
{
    return AtFraction(run.layers.EROCK[layer], LayerFraction(run.layers, layer, dz));
}

WeakRockSocket EvaluateWeakRockSocket(RunState& run, const WeakRockPoint& point)
{
    WeakRockSocket socket;
    FindSocket(run, point, socket);

    const LayerState& layers = run.layers;
    const int i = point.layer;
    const float t = LayerFraction(layers, i, point.dz);
    float slump = AtFraction(layers.SLUMP[i], t);
    if (run.input.IsSI())
        slump = slump * 1000.0f / 25.4f;
    const float rqd = AtFraction(layers.RQD[i], t);
    // The interface angle is turned from degrees to radians for std::tan.
    const float delta = AtFraction(layers.DELTR[i], t) * kPiSocketAndTz / 180.0f;
    const float qu = AtFraction(layers.QU[i], t);
    socket.diameter = SocketDiameter(run, i, t, point.stemDiameter);
    socket.settlement = point.settlementRatio * socket.diameter;
    socket.condition = layers.IFACE[i].top;
    // Conditions 1 and 3 are rough; 1 and 2 have closed joints.
    const bool rough = socket.condition == 1 || socket.condition == 3;
    const bool closedJoints = socket.condition == 1 || socket.condition == 2;

    // Normal stress of the fresh concrete on the socket wall.
    const float middle = point.concreteDepth == ConcreteDepth::MiddleOfSocket
                             ? point.shaftLength - socket.length / 2.0f
                             : (point.shaftLength + socket.top) / 2.0f;
    // Held within 0 to 40 ft, so a middle above the ground gives no negative pressure.
    const float zc = std::clamp(middle, 0.0f, kMaxConcreteDepth);
    const float sigmaN = kConcreteUnitWeight * zc * LookupNormalStressFactor(slump, zc);

    // Peak side resistance, reduced for jointing.
    const float modulusRatio = WeakRockModulusRatio(rqd, closedJoints);
    // A negative mean modulus counts as zero, which leads to the modulus note below.
    socket.massModulus = std::max(point.meanIntactModulus, 0.0f) * modulusRatio;
    const float Em = socket.massModulus;
    const float Ep = 2000.0f * Em;
    // Without qu neither side nor base can be formed; the result keeps only diameter, settlement
    // and Em.
    if (!(qu > 0.0f)) {
        NoteRockInputGap(run, i, RockInputGap::WeakRockStrength);
        return socket;
    }
    const float alpha = LookupAlphaFactor(sigmaN / kRockAtmosphericPressurePsf, qu);
    // Rough sockets take half of qu; smooth ones scale alpha qu by tan(delta) over tan 30 degrees,
    // so an angle of 30 degrees gives alpha qu.
    const float fa0 = rough ? 0.5f * qu : alpha * qu * std::tan(delta) / kTan30;
    socket.peakSide = JointReductionFactor(modulusRatio) * fa0;
    const float fa = socket.peakSide;
    if (!rough && !(fa > 0.0f))
        NoteRockInputGap(run, i, RockInputGap::WeakRockInterfaceAngle);

    // What follows rests on the moduli of rock and shaft.
    const float Ec = run.input.EPILE;
    if (!(Em > 0.0f))
        NoteRockInputGap(run, i, RockInputGap::WeakRockModulus);
    if (!(Ec > 0.0f))
        NoteRockInputGap(run, i, RockInputGap::ShaftModulus);
    if (!(Em > 0.0f) || !(Ec > 0.0f))
        return socket;

    // n is sigmaN over qu for rough sockets and read from the softening chart for smooth ones,
    // never above 1.
    const float n = std::min(rough ? sigmaN / qu : LookupWeakRockChart(Ep / sigmaN, qu / kRockAtmosphericPressurePsf), 1.0f);
    const float lambda = socket.length / socket.diameter;
    const float rootLambda = std::sqrt(lambda);
    // g is 0 when Ec equals Em, leaving omega = 1.14 sqrt(lambda) - 0.44 and gamma = 0.37
    // sqrt(lambda) + 0.13.
    const float g = std::log10(Ec / Em);
    const float omega = 1.14f * rootLambda - 0.44f - 0.05f * (rootLambda - 1.0f) * g;
    const float gamma = 0.37f * rootLambda + 0.13f - 0.15f * (rootLambda - 1.0f) * g;
    const float wt = socket.settlement;

    // With gamma or fa not positive the mobilized side stays 0.
    if (gamma > 0.0f && fa > 0.0f) {
        const float theta = Ep * omega * wt / (kPiSocketAndTz * socket.length * fa * gamma);
        socket.mobilizedSide = MobilizedFraction(theta, n) * fa;
    }

    float c = 0.0f;
    const float spread = rootLambda - omega;
    // The base coefficient needs sqrt(lambda) above omega; otherwise c, and with it the base load,
    // is 0.
    if (gamma > 0.0f && spread > 0.0f)
        c = 2.0f * Em * 0.641592f * lambda / (1.0f + lambda) *
            std::pow(200.0f * (1.0f + lambda) * spread / (957.5597f * socket.length * gamma), 0.67f);
    // The unit base resistance never exceeds 2.5 qu.
    const float qb = std::min(2.5f * qu, 20.88f * std::pow(304.8f * wt, 0.67f) * c);
    socket.baseLoad = kQuarterPi * socket.diameter * socket.diameter * qb;
    return socket;
}

} // namespace engine
