/*
 * Holds a numeric entry as text and evaluates it with EvaluateExpression whenever a value is
 * needed, so the text stays the single source of the number. The limits pass through StoreLimit,
 * which keeps each one on its side of the other, applies the integer and file-real bounds, and
 * pulls the current number inside. SetNumber and Validate both write the text back in the display
 * format, with FormatEditNumber. The loading flag lets a stored definition set the limits and the
 * number in any order without clamping them against each other.
 */
#include "data_edit_core.h"

#include "exceptions.h"
#include "expression.h"
#include "integer_conversion.h"
#include "number_text.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

constexpr long double kIntMin = std::numeric_limits<int32_t>::min();
constexpr long double kIntMax = std::numeric_limits<int32_t>::max();

} // namespace

std::string FormatEditNumber(bool hex, long double value, char decimalSeparator)
{
    // Hex display is used only when the value rounds into 32 bits; any other value falls back to
    // the general format even when hex is set.
    auto whole = RoundToInt32(value);
    if (!hex || !whole)
        return FormatGeneral(value, kFileDigits, decimalSeparator);
    char digits[16];
    // The cast shows a negative value as its two's-complement pattern, so -1 gives "$FFFFFFFF",
    // and %04X pads small values, so 255 gives "$00FF".
    std::snprintf(digits, sizeof digits, "$%04X", static_cast<uint32_t>(*whole));
    return digits;
}

TDataEditCore::TDataEditCore(char decimalSeparator) : fDecimalSeparator(decimalSeparator) {}

void TDataEditCore::SetIntegerOnly(bool integerOnly)
{
    fIntegerOnly = integerOnly;
    if (integerOnly) {
        // Each limit is stored again through StoreLimit so that the new 32-bit bounds and the
        // number's position are applied to both.
        SetMaxVal(fMaxVal);
        SetMinVal(fMinVal);
    }
}

void TDataEditCore::SetFileReal(bool fileReal)
{
    fFileReal = fileReal;
    if (fileReal) {
        SetMaxVal(fMaxVal);
        SetMinVal(fMinVal);
    }
}

long double TDataEditCore::NumberOr(long double fallback) const
{
    try {
        return Number();
    } catch (const EAssignError&) {
        return fallback;
    }
}

void TDataEditCore::StoreLimit(long double& limit, long double value, bool upper)
{
    // While loading, the limit is stored as given: it is not ordered against the other limit and
    // not clamped, and the text is left as it is.
    if (fLoading) {
        limit = value;
        return;
    }
    // An upper limit never drops below the lower one, and the reverse also holds: with a minimum
    // of 10, SetMaxVal(5) stores 10.
    value = upper ? std::max(value, fMinVal) : std::min(value, fMaxVal);
    if (fIntegerOnly)
        value = std::clamp(value, kIntMin, kIntMax);
    if (fFileReal)
        value = std::clamp(value, -kFileRealMax, kFileRealMax);
    limit = value;
    // When the text cannot be evaluated, the fallback equals the limit, so neither comparison
    // holds and the unreadable text is kept.
    long double number = NumberOr(value);
    if (upper ? number > value : number < value)
        SetNumber(value);
}

void TDataEditCore::SetMaxVal(long double value)
{
    StoreLimit(fMaxVal, value, true);
}

void TDataEditCore::SetMinVal(long double value)
{
    StoreLimit(fMinVal, value, false);
}

long double TDataEditCore::Number() const
{
    return EvaluateExpression(fText, fDecimalSeparator);
}

void TDataEditCore::SetNumber(long double value)
{
    // Not std::clamp: the limits may be crossed while they are loaded or re-applied.
    if (!fLoading && value < fMinVal)
        value = fMinVal;
    else if (!fLoading && value > fMaxVal)
        value = fMaxVal;
    fText = FormatEditNumber(fHex, value, fDecimalSeparator);
}

void TDataEditCore::SetUnits(int units)
{
    fUnits = std::clamp(units, kEnglishUnits, kSymbolicUnits);
}

std::string TDataEditCore::UnitsCaptionText() const
{
    return ::UnitsCaptionText(fUnitsString, fUnits);
}

std::string TDataEditCore::LabelCaption() const
{
    return fUnitsString.empty() ? fCaption : fCaption + " (" + UnitsCaptionText() + ")";
}

std::string TDataEditCore::Validate()
{
    // The flag is cleared first, so every early return below leaves the entry marked as not
    // accepted.
    fOK = false;
    long double value = 0;
    try {
        value = Number();
    } catch (const EAssignError& error) {
        return fIntegerOnly ? "Entry must be a valid integer." : error.Message();
    }
    if (fIntegerOnly && std::trunc(value) != value)
        return "Entry must be an integer.";
    // An out-of-range value is replaced by the limit in the text, but the message is still
    // returned and fOK stays false.
    if (value < fMinVal) {
        SetNumber(fMinVal);
        return "Entry must be greater than or equal to " + FormatEditNumber(fHex, fMinVal, fDecimalSeparator);
    }
    if (!(value <= fMaxVal)) {
        SetNumber(fMaxVal);
        return "Entry must be less than or equal to " + FormatEditNumber(fHex, fMaxVal, fDecimalSeparator);
    }
    if (fFileReal) {
        if (std::string refusal = FileRealRefusal(value, fDecimalSeparator); !refusal.empty())
            return refusal;
    }
    // An accepted entry is rewritten as its value, so "2*3" becomes "6".
    fText = FormatEditNumber(fHex, value, fDecimalSeparator);
    fOK = true;
    return {};
}
