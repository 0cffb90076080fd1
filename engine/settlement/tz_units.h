#pragma once

#include "constants.h"
#include "tz_state.h"

namespace engine {

struct RunState;

// The t-z method works in inches, pounds and psi; these turn its values into the units of its listings.
// English: feet for depths and diameters, inches for movements, tons for loads, psi for load transfer.
// SI: metres, kN and kPa.

// Unit resistance from tons per square foot to psi.
inline float TsfToPsi(float tsf)
{
    return tsf * kPoundsPerTon / kSquareInchesPerSquareFoot;
}

// Sets the four labels: English "IN.", "IN.", "TON", "PSI"; SI " M.", " M.", "KN.", "KPA".
void SetUnitLabels(TzUnitLabels& labels, bool si);

float ListingDepth(float inches, bool si);      // ft or m
float ListingMovement(float inches, bool si);   // in or m
float ListingForce(float pounds, bool si);      // tons or kN
float ListingPressure(float psi, bool si);      // psi or kPa
// Movements of the load-settlement tables: in, or m as inches / 39.37.
float SettlementMovement(float inches, bool si);

} // namespace engine
