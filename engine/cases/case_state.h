#pragma once

#include <cstdint>

namespace engine {

// What filled the current case's load-settlement tables: nothing (a case without result rows), the t-z method
// (three bound lines) or a rock method (the first bound line).
enum class SettlementSource { None, TzMethod, RockMethod };

// Quantities of the case loops: the current case's geometry and the counters carried from case to case.
// Internal units: ft, sq ft, cu yd, tons.
struct CaseState {
    float DIAM = 0.0f;       // stem diameter
    float DBASE = 0.0f;      // base diameter
    float HBELL = 0.0f;      // end of stem to base; 0 without a bell
    float ABASE = 0.0f;      // base area
    float VUNDER = 0.0f;     // underream volume, cu yd
    float ASTEM = 0.0f;
    float PERIM = 0.0f;
    float ASTEEL = 0.0f;     // one percent steel, sq in
    float DRATIO = 1.0f;     // DIAM / DSTART
    float BSR = 0.0f;        // bottom exclusion rounded to whole feet
    float DGH0 = 0.0f;       // input shaft length at the start of the case loops

    int32_t ICASE = 1;       // length counter
    int32_t IDIAM = 1;       // diameter counter within one length
    int32_t caseNumber = 0;  // cases analysed so far
    int32_t NCASE = 0;       // case blocks of the plot data file
    int32_t NBASEROWS = 0;
    int32_t IDTIP = 0;       // layer holding the tip of the finished case
    int32_t ID2 = 0;         // bound-line selector: 1 trend, 2 upper, 3 lower
    bool FOUND = false;      // METHOD 1: the design load has been reached

    // Results of the current case's passes.
    int32_t RLAST = 0;       // last depth row of the first pass
    bool foundInCase = false; // METHOD 1: this case reached the design load
    float tipLength = 0.0f;  // last result row (the tip row): length ft, volume cu yd, QU tons
    float tipVolume = 0.0f;
    float tipQU = 0.0f;
    bool profileCutNoted = false; // the note on a profile deeper than the depth rows has been written
    SettlementSource settlementSource = SettlementSource::None;
};

// The most efficient shaft so far (largest QU/VOLUME; a tie keeps the earlier case), internal units.
struct BestShaft {
    float stemDiameter = 0.0f;
    float baseDiameter = 0.0f;
    float length = 0.0f;
    float volume = 0.0f;
    float QU = 0.0f;
    float QUperVolume = 0.0f;
};

} // namespace engine
