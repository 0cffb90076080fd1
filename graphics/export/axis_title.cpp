/*
 * Joins a plot's axis caption with its unit names in brackets, or returns the caption alone.
 */
#include "axis_title.h"

#include "units.h"

std::string AxisTitle(const std::string& caption, const std::string& unitsString, int unitSystem)
{
    if (unitsString.empty())
        return caption;
    return caption + " (" + UnitsCaptionText(unitsString, unitSystem) + ")";
}
