/*
 * Formats the texts around a plot: unit placeholders go to UnitsCaptionText, and numbers go to
 * FormatGeneral with 4 significant digits for ticks and 5 for the cursor read-out.
 */
#include "plot_texts.h"

#include "number_text.h"
#include "units.h"

namespace {
constexpr int kTickDigits = 4;
constexpr int kReadoutDigits = 5;
}  // namespace

std::string SubstituteUnitSymbols(const std::string& units, int unitSystem)
{
    return UnitsCaptionText(units, unitSystem);
}

std::string AxisCaption(const std::string& caption, const std::string& units, int unitSystem)
{
    // With no units there are no empty brackets; the caption comes back unchanged.
    if (units.empty())
        return caption;
    return caption + " (" + SubstituteUnitSymbols(units, unitSystem) + ")";
}

std::string TickLabel(long double value, char decimalSeparator)
{
    return FormatGeneral(value, kTickDigits, decimalSeparator);
}

std::string ReadoutTitle(const std::string& caption, long double x, long double y, char decimalSeparator)
{
    return caption + " X: " + FormatGeneral(x, kReadoutDigits, decimalSeparator) + " Y: "
        + FormatGeneral(y, kReadoutDigits, decimalSeparator);
}
