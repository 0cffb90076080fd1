#pragma once

#include "layer_array.h"

#include <cstdint>

namespace engine {

// Soil type codes.
enum SoilType : int32_t {
    kSand = 1,
    kClay = 2,
    kShale = 3,
    kStrongRock = 4,      // side friction or end bearing
    kDecomposedRock = 5,  // decomposed rock / gravel
    kWeakRock = 6,
    kStrongRockBoth = 7,  // side friction and end bearing
    kGravellySand = 8,
    kGravel = 9,
};

// Per-layer quantities, entries 1..NLAYER (entry 1 the ground surface, all zero). Internal units after the
// input stage: ft, lb/ft^3, lb/ft^2, degrees; EROCK in tons/ft^2 after the third conversion step.
struct LayerState {
    LayerArray<float> SOILTYP{};   // code as read (a real)
    LayerArray<int32_t> ITYPE{};   // the code truncated
    LayerArray<float> ZTOP{};
    LayerArray<float> ZBOT{};

    LayerArray<TopBot> GAMMA{};    // total unit weight
    LayerArray<TopBot> PHI{};      // friction angle (sand); placeholder item for clay and shale
    LayerArray<TopBot> DELTA{};    // interface friction angle (sand)
    LayerArray<TopBot> COHES{};    // cohesion (clay, shale); the interface-angle items for sand
    LayerArray<TopBot> XNC{};      // Nc (clay, shale); placeholder item for sand
    LayerArray<TopBot> SPTN{};     // blow count
    LayerArray<TopBot> FMAX{};     // side resistance limit; 1.0E10 means none
    LayerArray<TopBot> QMAX{};     // end bearing limit; 1.0E10 means none
    LayerArray<float> RFSIDE{};    // LRFD factors (the bottom line's values)
    LayerArray<float> RFTIP{};

    LayerArray<int32_t> SFMETH{};  // sand: 1 Ko, 2 Beta, 3 Chen and Kulhawy
    LayerArray<TopBot> SFPAR{};    // Ko, beta or M (sand), alpha (clay, shale), beta (gravelly sand, gravel)
    LayerArray<TopBot> SFREP{};    // side coefficient as reported
    LayerArray<TopBot> XMEXP{};    // exponent M (sand, SFMETH 3)
    LayerArray<TopBot> XNCK{};     // Nc as reported
    LayerArray<TopBot> PHIC{};     // friction angle as reported (sand)

    LayerArray<TopBot> QU{};       // rock compressive strength
    LayerArray<TopBot> FCCON{};    // concrete compressive strength (strong rock)
    LayerArray<TopBot> SPACE{};    // discontinuity spacing (strong rock)
    LayerArray<TopBot> THICK{};    // discontinuity thickness (strong rock)
    LayerArray<TopBot> DSOCK{};    // socket diameter
    LayerArray<TopBot> EROCK{};    // modulus of the intact rock (4, 6, 7) or of the gravel (5)
    LayerArray<TopBot> RQD{};      // percent
    LayerArray<TopBot> POISS{};    // Poisson's ratio (5)
    LayerArray<TopBottom<int32_t>> IFACE{}; // weak-rock interface condition 1..4
    LayerArray<TopBot> SLUMP{};    // weak-rock concrete slump, in the input's units
    LayerArray<TopBot> DELTR{};    // weak-rock interface friction angle
};

} // namespace engine
