#include "input_bounds.h"

#include "number_fields.h"
#include "run_status.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
namespace {

// A closed range in the input's units.
struct Range {
    float low;
    float high;
};

// The range of a kind of quantity in an English and in an SI input, with the units named in messages.
struct Bounds {
    Range english;
    Range si;
    const char* englishUnit;
    const char* siUnit;
};

// The deepest depth row is 503 ft (153 m); no real shaft is wider than 100 ft (30 m).
constexpr Bounds kDepth{{0.0f, 503.0f}, {0.0f, 153.0f}, "ft", "m"};
constexpr Bounds kIncrement{{0.1f, 503.0f}, {0.03f, 153.0f}, "ft", "m"};
constexpr Bounds kDiameter{{0.1f, 100.0f}, {0.03f, 30.0f}, "ft", "m"};
constexpr Bounds kThickness{{0.0f, 100.0f}, {0.0f, 30.0f}, "ft", "m"};
// Spacing enters only the discontinuity factor, (3 + spacing / socket) / (10 sqrt(1 + 300 thickness / spacing)),
// which every spacing above 0 defines, spacing / socket taken at most 2; massive rock is often entered as 999 or
// more, up to 1.0E10 (the engine's "no limit").
constexpr Bounds kSpacing{{0.0f, 1.0E10f}, {0.0f, 1.0E10f}, "ft", "m"};
constexpr Bounds kSettlement{{0.0f, 100.0f}, {0.0f, 2.5f}, "in", "m"};
constexpr Bounds kSlump{{0.0f, 100.0f}, {0.0f, 2.5f}, "in", "m"};
constexpr Bounds kDesignLoad{{0.0f, 1.0E7f}, {0.0f, 1.0E8f}, "tons", "kN"};
constexpr Bounds kUnitWeight{{0.0f, 1000.0f}, {0.0f, 157.0f}, "lb/ft3", "kN/m3"};
constexpr Bounds kStrength{{0.0f, 1.0E7f}, {0.0f, 480000.0f}, "lb/ft2", "kN/m2"};
// 1.0E10 is the engine's "no limit"; a negative end-bearing limit is the unit end bearing itself.
constexpr Bounds kSideLimit{{0.0f, 1.0E10f}, {0.0f, 1.0E10f}, "lb/ft2", "kN/m2"};
constexpr Bounds kEndLimit{{-1.0E7f, 1.0E10f}, {-480000.0f, 1.0E10f}, "lb/ft2", "kN/m2"};
constexpr Bounds kShaftModulus{{1000.0f, 3.0E8f}, {1000.0f, 3.0E8f}, "lb/in2", "kN/m2"};
constexpr Bounds kRockModulus{{0.0f, 3.0E8f}, {0.0f, 3.0E8f}, "lb/in2", "kN/m2"};
constexpr Bounds kAngle{{0.0f, 89.0f}, {0.0f, 89.0f}, "degrees", "degrees"};
constexpr Bounds kBlowCount{{0.0f, 1000.0f}, {0.0f, 1000.0f}, "", ""};
constexpr Bounds kPercent{{0.0f, 100.0f}, {0.0f, 100.0f}, "percent", "percent"};
constexpr Bounds kFactor{{0.0f, 1.0f}, {0.0f, 1.0f}, "", ""};
constexpr Bounds kPoissonRatio{{0.0f, 0.5f}, {0.0f, 0.5f}, "", ""};
constexpr Bounds kCoefficient{{0.0f, 100.0f}, {0.0f, 100.0f}, "", ""};
constexpr Bounds kBaseRatio{{0.0f, 10.0f}, {0.0f, 10.0f}, "", ""};
constexpr Bounds kSafetyFactor{{0.1f, 99.0f}, {0.1f, 99.0f}, "", ""};

// A per-layer quantity read on both type lines: the soil types that read it and its bounds. A blank (0) may
// stand for "none" where the range does not hold 0.
struct LayerQuantity {
    const char* name;
    LayerArray<TopBot> LayerState::*values;
    unsigned types; // bit t for soil type t
    const Bounds* bounds;
    bool blankAllowed = false;
};

constexpr unsigned Types(std::initializer_list<SoilType> types)
{
    unsigned bits = 0;
    for (SoilType type : types)
        bits |= 1u << type;
    return bits;
}

constexpr unsigned kAllTypes = Types({kSand, kClay, kShale, kStrongRock, kDecomposedRock, kWeakRock, kStrongRockBoth,
                                      kGravellySand, kGravel});

const LayerQuantity kLayerQuantities[] = {
    {"unit weight", &LayerState::GAMMA, Types({kSand, kClay, kShale, kDecomposedRock, kGravellySand, kGravel}), &kUnitWeight},
    {"friction angle", &LayerState::PHI, Types({kSand}), &kAngle},
    {"interface friction angle", &LayerState::COHES, Types({kSand}), &kAngle},
    {"cohesion", &LayerState::COHES, Types({kClay, kShale}), &kStrength},
    {"bearing capacity coefficient Nc", &LayerState::XNC, Types({kClay, kShale}), &kCoefficient},
    {"blow count", &LayerState::SPTN, Types({kSand, kClay, kShale, kDecomposedRock, kGravellySand, kGravel}), &kBlowCount},
    {"side-friction coefficient", &LayerState::SFPAR, Types({kSand, kClay, kShale, kGravellySand, kGravel}), &kCoefficient},
    {"maximum side resistance", &LayerState::FMAX, kAllTypes, &kSideLimit},
    {"maximum end bearing", &LayerState::QMAX, kAllTypes, &kEndLimit},
    {"rock compressive strength", &LayerState::QU, Types({kStrongRock, kWeakRock, kStrongRockBoth}), &kStrength},
    {"concrete compressive strength", &LayerState::FCCON, Types({kStrongRock, kStrongRockBoth}), &kStrength},
    {"discontinuity spacing", &LayerState::SPACE, Types({kStrongRock, kStrongRockBoth}), &kSpacing},
    {"discontinuity thickness", &LayerState::THICK, Types({kStrongRock, kStrongRockBoth}), &kThickness},
    {"socket diameter", &LayerState::DSOCK, Types({kStrongRock, kDecomposedRock, kWeakRock, kStrongRockBoth}), &kDiameter,
     true},
    {"elastic modulus", &LayerState::EROCK, Types({kStrongRock, kDecomposedRock, kWeakRock, kStrongRockBoth}),
     &kRockModulus},
    {"RQD", &LayerState::RQD, Types({kStrongRock, kWeakRock, kStrongRockBoth}), &kPercent},
    {"Poisson's ratio", &LayerState::POISS, Types({kDecomposedRock}), &kPoissonRatio},
    {"concrete slump", &LayerState::SLUMP, Types({kWeakRock}), &kSlump},
    {"interface friction angle", &LayerState::DELTR, Types({kWeakRock}), &kAngle},
};

[[noreturn]] void Refuse(const std::string& message) { throw RunStop(kStatusInputRefused, message); }

class BoundsCheck {
public:
    explicit BoundsCheck(bool si) : si_(si) {}

    // `where` leads the message ("soil layer 2, top line: "); `blankAllowed` accepts 0 outside the range.
    void Check(const std::string& where, const std::string& name, float value, const Bounds& bounds,
               bool blankAllowed = false) const
    {
        CheckDerived(where, name, value, ShortestText(value), bounds, blankAllowed);
    }

    // A value the engine derived from entered ones, shown as `valueText`, which names them.
    void CheckDerived(const std::string& where, const std::string& name, float value, const std::string& valueText,
                      const Bounds& bounds, bool blankAllowed = false) const
    {
        const Range& range = si_ ? bounds.si : bounds.english;
        if ((value >= range.low && value <= range.high) || (blankAllowed && value == 0.0f))
            return;
        const std::string unit = si_ ? bounds.siUnit : bounds.englishUnit;
        Refuse(where + "the " + name + " (" + valueText + ") must " + (blankAllowed ? "be 0 or " : "") +
               "lie between " + ShortestText(range.low) + " and " + ShortestText(range.high) +
               (unit.empty() ? "" : " " + unit));
    }

private:
    bool si_;
};

bool Reads(const LayerQuantity& quantity, int32_t type) { return (quantity.types >> type) & 1u; }

void CheckShaft(const BoundsCheck& check, const InputState& in)
{
    check.Check("", "output increment", in.PINC, kIncrement);
    check.Check("", "smallest shaft diameter", in.DSTART, kDiameter);
    check.Check("", "largest shaft diameter", in.DIALIM, kDiameter);
    check.Check("", "base/shaft diameter ratio", in.RATIO, kBaseRatio);
    check.Check("", "bell angle", in.BELANGL, kAngle);
    check.Check("", "ignored top portion", in.TOPLENG, kDepth);
    check.Check("", "ignored bottom portion", in.BS, kDepth);
    check.Check("", "elastic modulus of the shaft", in.EPILE, kShaftModulus);
    if (in.METHOD == 2)
        check.Check("", "proposed shaft length", in.P, kDepth);
    else
        check.Check("", "design load", in.P, kDesignLoad);
    if (in.KCYCL == 2)
        check.Check("", "reduction factor for uplift", in.RCYCL, kFactor);
    if (in.NLRFD != 1) {
        check.Check("", "factor of safety on side resistance", in.FST, kSafetyFactor);
        check.Check("", "factor of safety on base resistance", in.FSB, kSafetyFactor);
    }
}

// The shortest shaft length as the entered values that give it: as entered, a share of the load item when it was
// left blank, or six smallest stem diameters with the ignored portions when that is longer.
std::string ShortestLengthText(const InputState& in)
{
    const std::string value = ShortestText(in.PDMIN);
    if (in.PDMIN == in.PDMININ)
        return value;
    if (in.PDMIN == ShortestLengthOfShaft(in))
        return "6 x the smallest shaft diameter " + ShortestText(in.DSTART) + " + the ignored top portion " +
               ShortestText(in.TOPLENG) + " + the ignored bottom portion " + ShortestText(in.BS) + " = " + value;
    return ShortestText(ShortestLengthShare(in)) + " x the " +
           (in.METHOD == 2 ? "proposed shaft length " : "design load ") + ShortestText(in.P) + " = " + value;
}

void CheckRunOptions(const BoundsCheck& check, const InputState& in)
{
    if (in.IPENT > 0 || in.IChart > 0) {
        check.CheckDerived("", "shortest shaft length", in.PDMIN, ShortestLengthText(in), kDepth);
        check.Check("", "shaft length increment", in.PDINCR, kIncrement);
    }
    if (in.IChart > 0) {
        check.Check("", "diameter increment", in.DIAMINCR, kDiameter);
        for (int k = 1; k <= in.NPOINTPD; ++k)
            check.Check("", "design-chart settlement " + std::to_string(k), in.PDSETT[static_cast<size_t>(k)],
                        kSettlement);
    }
    for (int k = 1; k <= in.NTZ; ++k)
        check.Check("", "t-z curve depth " + std::to_string(k), in.TZDEPTH[static_cast<size_t>(k)], kDepth);
}

void CheckLayer(const BoundsCheck& check, const InputState& in, const LayerState& layers, int i)
{
    const std::string layer = "soil layer " + std::to_string(i - 1);
    const int32_t type = layers.ITYPE[i];
    for (const LayerQuantity& quantity : kLayerQuantities) {
        if (!Reads(quantity, type))
            continue;
        const TopBot& pair = (layers.*quantity.values)[static_cast<size_t>(i)];
        check.Check(layer + ", top line: ", quantity.name, pair.top, *quantity.bounds, quantity.blankAllowed);
        check.Check(layer + ", bottom line: ", quantity.name, pair.bot, *quantity.bounds, quantity.blankAllowed);
    }
    if (in.NLRFD == 1) {
        check.Check(layer + ": ", "LRFD resistance factor for side resistance", layers.RFSIDE[i], kFactor);
        check.Check(layer + ": ", "LRFD resistance factor for end bearing", layers.RFTIP[i], kFactor);
    }
    if (type == kWeakRock)
        for (auto [line, condition] : {std::pair{", top line: ", layers.IFACE[i].top}, {", bottom line: ", layers.IFACE[i].bot}})
            if (condition < 1 || condition > 4)
                Refuse(layer + line + "the interface condition (" + std::to_string(condition) +
                       ") must be 1, 2, 3 or 4");
}

} // namespace

void RefuseValuesOutOfBounds(const RunState& run)
{
    const InputState& in = run.input;
    const BoundsCheck check(in.IsSI());
    CheckShaft(check, in);
    CheckRunOptions(check, in);
    for (int i = 2; i <= in.NLAYER; ++i)
        CheckLayer(check, in, run.layers, i);
}

} // namespace engine
