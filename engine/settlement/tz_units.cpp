/*
 * Turns the t-z method's inches, pounds and psi into listing units, English or SI by the si flag,
 * and sets the matching unit labels.
 */
#include "tz_units.h"

#include "constants.h"

namespace engine {

void SetUnitLabels(TzUnitLabels& labels, bool si)
{
    if (si)
        labels = {" M.", " M.", "KN.", "KPA"};
    else
        labels = {"IN.", "IN.", "TON", "PSI"};
}

float ListingDepth(float inches, bool si)
{
    // Depths: 120 in lists as 10 ft, or as 3.048 m in SI.
    return si ? inches * 0.0254f : inches / 12.0f;
}

float ListingMovement(float inches, bool si)
{
    return si ? inches * 0.0254f : inches;
}

float ListingForce(float pounds, bool si)
{
    return si ? pounds * kNewtonsPerPound / 1000.0f : pounds / kPoundsPerTon;
}

float ListingPressure(float psi, bool si)
{
    return si ? psi * 6.895f : psi;
}

float SettlementMovement(float inches, bool si)
{
    return si ? inches / 39.37f : inches;
}

} // namespace engine
