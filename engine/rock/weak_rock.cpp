/*
 * Drives the weak-rock socket model for the capacity pass and for the load-settlement curve. Each
 * capacity slice adds its intact modulus to a running mean kept in run.rock, evaluates the socket
 * at a fixed settlement ratio, writes the slice's side and base resistance and issues range
 * warnings. The settlement pass evaluates the socket at the tip for a series of settlement ratios,
 * adds the side resistance above the rock and the elastic shortening of the shaft above the
 * socket, and fills the first bound line before converting it to report units.
 */
#include "weak_rock.h"

#include "constants.h"
#include "record_format.h"
#include "rock_curve.h"
#include "rock_notes.h"
#include "weak_rock_socket.h"

#include <algorithm>

namespace engine {

namespace {

// Capacity slices read the socket at a settlement of 5 percent of the socket diameter.
constexpr float kSliceSettlementRatio = 0.05f;

constexpr const char* kWarningHeading = "'                     WARNING MESSAGE                ' / "
                                        "'   ------------------------------------------------------------' / ";

// One warning block: to the run notes every time, to "ROCKMSG.DAT" while its kind is not yet there.
void Warn(RunState& run, bool& warned, const std::string& format, float value)
{
    WriteFormatted(run.files.notes, format, {value});
    // The flag is kept per warning kind, so the two length checks share one flag and only the
    // first of them to fire reaches ROCKMSG.DAT.
    if (warned)
        return;
    WriteFormatted(run.files.rockMessages, format, {value});
    warned = true;
}

void WriteRangeWarnings(RunState& run, const WeakRockSocket& socket)
{
    const std::string heading = std::string("( ") + kWarningHeading;
    const std::string lengthBlock = heading + "'                SOCKET LENGTH/SOCKET DIAMETER = ' F9.2 / "
                                              "'     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0' / / )";
    const std::string modulusBlock = heading + "'                         Ec/Em = ' F9.2 / "
                                               "'     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0' / / )";
    const std::string diameterBlock = heading + "'                         Diameter (FT) = ' F9.2 / "
                                                "'     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft' / "
                                                "'     AND LESS THAN 1.53 m or 5 ft.' / / )";
    RockState& rock = run.rock;
    const float Ds = socket.diameter;
    // The lower length bound is checked on Lf, the shaft length below the rock top, and the upper
    // bound on the socket length Ls.
    if (socket.fullLength / Ds <= 2.0f)
        Warn(run, rock.lengthWarned, lengthBlock, socket.fullLength / Ds);
    if (socket.length / Ds > 20.0f)
        Warn(run, rock.lengthWarned, lengthBlock, socket.length / Ds);
    const float Ec = run.input.EPILE;
    // Both moduli must be positive before the ratio is formed, so a missing modulus gives no
    // modulus warning.
    if (socket.massModulus > 0.0f && Ec > 0.0f) {
        const float ratio = Ec / socket.massModulus;
        if (ratio < 10.0f || ratio > 500.0f)
            Warn(run, rock.modulusRatioWarned, modulusBlock, ratio);
    }
    if (Ds < 1.64f || Ds > 5.0f)
        Warn(run, rock.diameterWarned, diameterBlock, Ds);
}

} // namespace

void ComputeWeakRockSideResistance(RunState& run)
{
    const int i = run.slice.ILAY;
    const float dz = run.slice.dz;
    RockState& rock = run.rock;
    const float Ei = IntactModulusAt(run, i, dz);
    // Every slice is counted, even one with a zero modulus: Ei values of 100 and then 0 give a
    // mean of 50 and a note for the second slice.
    rock.weakRockModulusSum += Ei;
    rock.weakRockModulusCount += 1;
    const float meanIntactModulus = rock.weakRockModulusSum / static_cast<float>(rock.weakRockModulusCount);
    if (!(Ei > 0.0f) && meanIntactModulus > 0.0f)
        NoteRockInputGap(run, i, RockInputGap::WeakRockModulusInMean);
    WeakRockPoint point;
    point.layer = i;
    // The top of layer i is the bottom of layer i - 1, so z is the slice depth below the ground
    // surface.
    point.z = run.layers.ZBOT[i - 1] + dz;
    point.dz = dz;
    point.shaftLength = run.input.DGH;
    point.stemDiameter = run.cases.DIAM;
    point.meanIntactModulus = meanIntactModulus;
    point.settlementRatio = kSliceSettlementRatio;
    point.concreteDepth = ConcreteDepth::MiddleOfRock;
    const WeakRockSocket socket = EvaluateWeakRockSocket(run, point);

    WriteRangeWarnings(run, socket);
    // The socket model gives the base load in pounds; QB is kept in tons.
    run.slice.QB = socket.baseLoad / kPoundsPerTon;
    // Conditions 2 and 4 are the interfaces the socket model does not treat as rough; they take
    // the peak side resistance, the rough ones the side resistance mobilized at the slice
    // settlement.
    run.slice.SIGVH = socket.condition == 2 || socket.condition == 4 ? socket.peakSide : socket.mobilizedSide;
}

void ComputeWeakRockSettlement(RunState& run, float shaftLength, float stemDiameter)
{
    const int i = run.cases.IDTIP;
    SetLayerDepthsAboveTip(run);
    RockCurve& curve = FirstBoundLine(run);

    WeakRockPoint point;
    point.layer = i;
    point.z = shaftLength;
    // dz is the tip's depth below the top of the tip layer, so the modulus is the one at the tip
    // itself rather than a mean over slices.
    point.dz = shaftLength - run.layers.ZBOT[i - 1];
    point.shaftLength = shaftLength;
    point.stemDiameter = stemDiameter;
    point.meanIntactModulus = IntactModulusAt(run, i, point.dz);
    point.concreteDepth = ConcreteDepth::MiddleOfSocket;

    // Both side totals are turned from tons into pounds to match the loads of the socket model.
    const float sideOfShaft = kPoundsPerTon * run.layerResults.QSLAY[i];
    const float sideAboveRock = kPoundsPerTon * run.rock.QSw;
    const float Ec = run.input.EPILE;
    const auto ratios = SettlementRatios(0.00009f, {0.0125f, 0.025f, 0.05f});
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        point.settlementRatio = ratios[k];
        const WeakRockSocket socket = EvaluateWeakRockSocket(run, point);
        const float Ds = socket.diameter;
        // The side load grows with the socket side mobilized at this settlement but never passes
        // QSLAY of the tip layer.
        const float side = std::min(sideOfShaft, sideAboveRock + kPiSocketAndTz * Ds * socket.length * socket.mobilizedSide);
        const float load = (side + socket.baseLoad) / kPoundsPerTon;
        const float lengthAbove = std::max(shaftLength - socket.length, 0.0f);
        // Shortening of the shaft above the socket, load times length over Ec times the area at
        // Ds; with load in tons and Ec in tons/ft^2 this is in ft. Without Ec the head movement is
        // the socket settlement alone.
        const float shortening = Ec > 0.0f ? lengthAbove * load / (Ec * kQuarterPi * Ds * Ds) : 0.0f;
        curve[k] = {load, socket.settlement + shortening, 0.0f, 0.0f};
    }
    // The heading goes out before the curve is converted to report units.
    WriteLoadSettlementHeading(run);
    ConvertRockCurveToReportUnits(run, false);
}

} // namespace engine
