#pragma once

#include "stress_table.h"

#include <cstdint>

namespace engine {

// Quantities of the one-foot slice being evaluated by the capacity pass, overwritten slice by slice.
// Depths in ft, stresses in psf, unit resistances in tsf, loads in tons.
struct SliceState {
    int32_t ILAY = 0;       // layer entry of the slice (2..NLAYER)
    float dz = 0.0f;        // depth of the slice below the top of its layer
    float ZCUR = 0.0f;      // depth of the slice below the ground surface
    float t = 0.0f;         // dz / layer thickness, the interpolation fraction
    int32_t row = 0;        // depth row of the slice: its shaft length rounded to whole feet

    float N = 0.0f;         // blow count at the slice
    float phi = 0.0f;       // friction angle, degrees
    float delta = 0.0f;     // interface friction angle, degrees
    float c = 0.0f;         // cohesion, psf
    float gamma = 0.0f;     // total unit weight, pcf

    float SIGV = 0.0f;      // vertical effective stress
    float SIGVH = 0.0f;     // interface shear strength (rock routines: unit side resistance, psf)
    float SFCOEF = 0.0f;    // side coefficient of the slice
    float f = 0.0f;         // unit side resistance
    float XNCZ = 0.0f;      // bearing factor Nc
    float q = 0.0f;         // unit base resistance
    float QB = 0.0f;        // base resistance of a base at the slice depth
    float FMAXZ = 0.0f;     // side and base limits, tsf
    float QMAXZ = 0.0f;

    bool rock = false;      // the slice lies in rock (types 4 to 7)
    float Ds = 0.0f;        // rock socket diameter at the slice, scaled by DRATIO, ft

    StressTable stress;     // depth table of the effective stress
};

} // namespace engine
