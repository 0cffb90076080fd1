/*
 * Checks that AxisTitle adds to a caption, in parentheses, the unit name that a unit code takes in
 * the given unit system.
 */
#include "axis_title.h"
#include "units.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisTitleTest, CaptionWithTheUnitNamesOfThePlotsSystem)
{
    struct TCase {
        std::string caption;
        std::string units;
        int system;
        std::string title;
    };
    // The same code names different units by system: F2 is tons in English and kN in SI, and L1 in
    // SI is mm. The symbolic system shows the code itself, an empty code adds nothing, and a
    // caption's trailing space stays before the parenthesis.
    const std::vector<TCase> cases{
        {"Depth", "L2", kEnglishUnits, "Depth (ft)"},
        {"Depth", "L2", kSIUnits, "Depth (m)"},
        {"Settlement", "L", kEnglishUnits, "Settlement (in)"},
        {"Ultimate Skin Friction ", "F2", kEnglishUnits, "Ultimate Skin Friction  (tons)"},
        {"Ultimate Skin Friction ", "F2", kSIUnits, "Ultimate Skin Friction  (kN)"},
        {"Load", "F1", kEnglishUnits, "Load (kips)"},
        {"Stress", "F/L2^2", kEnglishUnits, "Stress (lbs/ft^2)"},
        {"Stress", "F/L2^2", kSIUnits, "Stress (kN/m^2)"},
        {"Unit Load Transfer, t", "F/L^2", kEnglishUnits, "Unit Load Transfer, t (lbs/in^2)"},
        {"Unit Load Transfer, t", "F/L^2", kSIUnits, "Unit Load Transfer, t (kN/m^2)"},
        {"Length", "L1", kSIUnits, "Length (mm)"},
        {"Unit Load Transfer, t", "F/L^2", kSymbolicUnits, "Unit Load Transfer, t (F/L^2)"},
        {"Axial Capacity", "", kEnglishUnits, "Axial Capacity"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(AxisTitle(c.caption, c.units, c.system), c.title) << c.units << " in system " << c.system;
}

}  // namespace
