#include "scene_builder.h"

#include "program_data.h"

#include <algorithm>

namespace {

constexpr TRgba kRing{1, 0.5f, 0, 1};
constexpr TRgba kBody{0.25f, 0.25f, 0.25f, 1};
constexpr TRgba kBelledZone{0.25f, 0.25f, 0, 1};
constexpr TRgba kStraightZone{0.5f, 0.5f, 0, 1};

// Records the shaft from the ground surface down to its length; every depth is kept inside [0, L],
// so exclusion zones and a bell longer than the shaft never draw above the ground or below the tip.
class TShaftRecorder {
public:
    TShaftRecorder(double length, TPrimitives& out) : fLength(length), fOut(out) {}

    double Clamp(double depth) const { return std::clamp(depth, 0.0, std::max(fLength, 0.0)); }

    void Ring(double depth, double diameter) { fOut.push_back(TRingPrimitive{-Clamp(depth), diameter, kRing}); }

    void Disc(double depth, double diameter, bool facesUp)
    {
        fOut.push_back(TDiscPrimitive{-Clamp(depth), diameter, kBody, facesUp});
    }

    // A side surface from depth `top` to depth `bottom`; nothing when it has no height.
    void Side(double top, double bottom, double diameterTop, double diameterBottom, TRgba colour)
    {
        const double from = Clamp(top);
        const double to = Clamp(bottom);
        if (to > from)
            fOut.push_back(TFrustumPrimitive{-from, -to, diameterTop, diameterBottom, colour});
    }

private:
    double fLength;
    TPrimitives& fOut;
};

} // namespace

TPrimitives DrawShaft(const TProgramData& data, const TProjectTables& tables, std::optional<double> designed)
{
    const double d = GetWallWidth(data);
    const double upper = GetTopLength(data);
    const double lower = GetBotLength(data);
    const double length = GetWallLength(data, tables, designed);
    const bool belled = data.RATIO > 0 && data.BELANGL > 0;
    const double bell = belled ? GetBellLength(data) : 0.0;
    const TRgba zone = belled ? kBelledZone : kStraightZone;

    TPrimitives out;
    TShaftRecorder shaft(length, out);
    shaft.Ring(0, d);
    shaft.Disc(0, d, true);
    if (upper > 0) {
        shaft.Ring(upper, d);
        shaft.Side(0, upper, d, d, zone);
    }
    const double stemEnd = length - lower - bell;
    shaft.Side(upper, stemEnd, d, d, kBody);
    if (lower > 0) {
        shaft.Ring(stemEnd, d);
        shaft.Side(stemEnd, length - bell, d, d, zone);
    }
    if (belled) {
        const double db = d * static_cast<double>(data.RATIO);
        shaft.Side(length - bell, length, d, db, kBody);
        shaft.Disc(length, db, false);
        shaft.Ring(length, db);
        shaft.Ring(length - bell, d);
    } else {
        shaft.Disc(length, d, false);
        shaft.Ring(length, d);
    }
    return out;
}
