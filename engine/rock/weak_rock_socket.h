#pragma once

#include "run_state.h"

namespace engine {

// The weak-rock socket model: side and base resistance of a socket in weak rock (a cohesive intermediate
// geomaterial) at one point and one settlement. Units: ft, psf, tons/ft^2 for moduli, pounds for loads.

// Where the concrete pressure is taken: the middle between the top of the weak rock and the shaft tip (slices
// of the capacity pass), or the middle of the socket below the tip (load-settlement curve).
enum class ConcreteDepth { MiddleOfRock, MiddleOfSocket };

struct WeakRockPoint {
    int layer = 0;                  // layer entry of the point (type 6)
    float z = 0.0f;                 // depth below the ground surface
    float dz = 0.0f;                // depth below the top of the layer
    float shaftLength = 0.0f;       // the case's shaft length
    float stemDiameter = 0.0f;      // the case's stem diameter
    float meanIntactModulus = 0.0f; // mean intact modulus Ei of the socket, tons/ft^2
    float settlementRatio = 0.0f;   // settlement over socket diameter
    ConcreteDepth concreteDepth = ConcreteDepth::MiddleOfRock;
};

struct WeakRockSocket {
    float top = 0.0f;           // zw: top of the first weak or strong rock layer
    float length = 0.0f;        // Ls
    float fullLength = 0.0f;    // Lf: shaft length below zw
    float diameter = 0.0f;      // Ds
    float settlement = 0.0f;    // wt
    float massModulus = 0.0f;   // Em, tons/ft^2
    float peakSide = 0.0f;      // fa, psf
    float mobilizedSide = 0.0f; // fs, psf
    float baseLoad = 0.0f;      // Qb, pounds
    int32_t condition = 0;      // interface condition 1..4
};

// The mean intact modulus the point's model uses is given in `point`; an intact modulus of the layer at the
// point is `IntactModulusAt`. Inputs the model cannot do without are noted in the run notes
// (NoteRockInputGap) and the resistance they control is zero.
WeakRockSocket EvaluateWeakRockSocket(RunState& run, const WeakRockPoint& point);

// The intact modulus Ei of a layer at dz below its top, tons/ft^2.
float IntactModulusAt(const RunState& run, int layer, float dz);

} // namespace engine
