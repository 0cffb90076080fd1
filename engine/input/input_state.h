#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

inline constexpr int kMaxSettlements = 10;
inline constexpr int kMaxTzDepths = 22;

// The run's scalars as the input stage reads them. Internal units after the conversion steps: ft, tons,
// lb/ft^3, lb/ft^2; EPILE in tons/ft^2 after the third step. Member initialisers are the starting values
// set before the first read.
struct InputState {
    std::string Title;        // line 1, 72 characters, blank-padded
    int32_t IUNIT = 0;        // 2 SI, anything else English
    std::string UNITCODE;     // "SI" or "EN"

    int32_t METHOD = 0;       // 1 design load given, 2 shaft length given
    int32_t KCYCL = 1;        // 1 compression, 2 uplift
    float RCYCL = 0.7f;       // uplift reduction factor
    float PINC = 1.0f;        // report output increment, never converted
    int32_t IMOD = 1;
    int32_t NLRFD = 0;        // 1 LRFD, otherwise ASD
    int32_t IPENT = 0;        // > 0: length variation
    int32_t IChart = 0;       // > 0: design charts
    int32_t UseElevation = 0; // read, not used
    float ValElevation = 0.0f;
    int32_t PrintTZCurves = 0;

    float DSTART = 0.0f;
    float DIALIM = 0.0f;
    float RATIO = 0.0f;       // 1.0 read becomes 0.0 (no bell)
    float BELANGL = 0.0f;
    float TOPLENG = 0.0f;
    float BS = 0.0f;
    float EPILE = 0.0f;
    float EPILEIN = 0.0f;     // EPILE as read, in the input's units

    int32_t NLAYIN = 0;       // layers as read
    int32_t NLAYER = 0;       // NLAYIN + 1 (the ground-surface entry)
    float WTD = 0.0f;
    float P = 0.0f;           // line 5 item 3 whatever METHOD is
    float DGH = 0.0f;         // proposed shaft length (METHOD 2), else 0
    float FST = 0.0f;
    float FSB = 0.0f;

    float PDMIN = 0.0f;
    float PDMININ = 0.0f;     // PDMIN as read, before its defaults, in the input's units
    float PDINCR = 0.0f;
    float DIAMINCR = 0.0f;
    int32_t NPOINTPD = 0;
    std::array<float, kMaxSettlements + 1> PDSETT{}; // entries 1..NPOINTPD, in the input's units, never converted

    int32_t NROCK = 0;        // layers of type 4, 6 or 7
    int32_t NTZ = 0;
    std::array<float, kMaxTzDepths + 1> TZDEPTH{};   // entries 1..NTZ

    bool IsSI() const { return UNITCODE == "SI" || UNITCODE == "si"; }
};

// Share of the load item (line 5 item 3) that a blank shortest shaft length takes: the design charts' share
// replaces that of a length variation.
inline float ShortestLengthShare(const InputState& in) { return in.IChart > 0 ? 0.3f : 0.7f; }

// The least shortest shaft length of a length variation or the design charts: six smallest stem diameters with
// the ignored top and bottom portions.
inline float ShortestLengthOfShaft(const InputState& in) { return 6.0f * in.DSTART + in.TOPLENG + in.BS; }

} // namespace engine
