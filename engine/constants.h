#pragma once

// The constants of the computations, with their units. Every value is used exactly as written here, in single
// precision. Where one quantity has two values, each belongs to the methods named beside it and both are kept:
// the results depend on them.

namespace engine {

// Pi. The capacity computation (stem and base areas, perimeter, bell volume, the socket perimeter of the depth
// pass) uses 3.142; the weak-rock socket and the t-z shaft solution use 3.1416; the circle areas of the t-z case,
// the rock base resistances and the rock shortening use 0.7854 for a quarter of pi.
inline constexpr float kPi = 3.142f;
inline constexpr float kPiSocketAndTz = 3.1416f;
inline constexpr float kQuarterPi = 0.7854f;
// Friction angles in the slice resistance.
inline constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

// Atmospheric pressure (lb/ft²). The alpha estimate of clay and shale uses 2116.8; the decomposed-rock friction
// angle and the weak-rock adhesion and softening charts use 2115.7.
inline constexpr float kAtmosphericPressurePsf = 2116.8f;
inline constexpr float kRockAtmosphericPressurePsf = 2115.7f;

// The engine computes in feet, pounds and tons. A ton is the short ton of 2000 lb: loads in lb against tons,
// stresses in lb/ft² against tons/ft².
inline constexpr float kPoundsPerTon = 2000.0f;
inline constexpr float kSquareInchesPerSquareFoot = 144.0f;
// The t-z listing's forces in kN.
inline constexpr float kNewtonsPerPound = 4.448f;

// Conversion factors of SI input to the engine's English units.
inline constexpr float kFeetPerMetre = 3.2808f;
inline constexpr float kTonsPerKilonewton = 0.1124f;
inline constexpr float kPcfPerKilonewtonPerCubicMetre = 6.3659f;
inline constexpr float kPsfPerKilopascal = 20.885f;

} // namespace engine
