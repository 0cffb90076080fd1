/*
 * Formats and parses decimal numbers without the process locale. A value is first expanded to many
 * exact decimal digits with std::to_chars, then rounded half away from zero to the wanted
 * significant digits or decimal places, and then laid out in fixed or scientific notation with the
 * caller's separator. Parsing checks the text's grammar by hand, rebuilds the text with "." and
 * "e" for std::from_chars, and settles overflow and underflow from the decimal exponent.
 */
#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Decimal digits of a positive finite value: value = 0.d1d2d3... x 10^pointPosition.
struct TDecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

// Significant digits of a project value shown in a caption or a cell, and of a single-precision value.
constexpr int kProjectDigits = 10;
constexpr int kSingleDigits = 7;

// More digits than any long double needs to tell a tie at the last kept digit from its neighbours.
constexpr int kExactDigits = 60;

// Precondition: the value is positive and finite. to_chars writes "d.ddd…e±XX" with kExactDigits-1
// places. The exponent is read after 'e', and a '+' is skipped because from_chars for integers
// refuses it. For example, 0.0254 gives "2.54000…e-02", so digits is "254000…" and pointPosition
// is -1.
TDecimalDigits ExactDigits(long double positive)
{
    char buffer[kExactDigits + 16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, positive, std::chars_format::scientific,
                                kExactDigits - 1);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);

    TDecimalDigits decimal;
    decimal.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// Keeps the first `significant` digits (1 or more, fewer than kExactDigits), rounded half away from zero,
// and drops trailing zeros.
TDecimalDigits Rounded(TDecimalDigits decimal, int significant)
{
    // The first dropped digit decides the rounding. That index exists because ExactDigits yields
    // kExactDigits digits and significant stays below that.
    bool roundUp = decimal.digits[static_cast<size_t>(significant)] >= '5';
    decimal.digits.resize(static_cast<size_t>(significant));
    if (roundUp) {
        int i = significant - 1;
        for (; i >= 0 && decimal.digits[static_cast<size_t>(i)] == '9'; --i)
            decimal.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++decimal.digits[static_cast<size_t>(i)];
        } else {
            // Every kept digit was 9 and carried over. For example, "9996…" kept to 3 digits
            // becomes "100" with pointPosition raised by one, and the trailing-zero loop then
            // leaves "1", that is 0.1 x 10^1.
            decimal.digits.insert(decimal.digits.begin(), '1');
            decimal.digits.pop_back();
            ++decimal.pointPosition;
        }
    }
    // At least one digit is kept, so a result that is all zeros stays "0". This can happen only
    // with the leading '0' that FormatDecimals inserts.
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

// For example, digits "15" with pointPosition -5 give "1.5E-6".
std::string Scientific(const TDecimalDigits& decimal, char separator)
{
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1)
        text += separator + decimal.digits.substr(1);
    return text + "E" + std::to_string(decimal.pointPosition - 1);
}

// Digits "254" give "0.0254" at pointPosition -1, "2.54" at 1 and "25400" at 5.
std::string Fixed(const TDecimalDigits& decimal, char separator)
{
    int size = static_cast<int>(decimal.digits.size());
    if (decimal.pointPosition <= 0)
        return std::string("0") + separator + std::string(static_cast<size_t>(-decimal.pointPosition), '0')
               + decimal.digits;
    if (decimal.pointPosition >= size)
        return decimal.digits + std::string(static_cast<size_t>(decimal.pointPosition - size), '0');
    return decimal.digits.substr(0, static_cast<size_t>(decimal.pointPosition)) + separator
           + decimal.digits.substr(static_cast<size_t>(decimal.pointPosition));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipDigits(std::string_view text, size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// Decimal exponent of the first nonzero digit of a number that has one.
long long DecimalExponent(std::string_view integerDigits, std::string_view fractionDigits,
                          std::string_view exponentText)
{
    // kHuge caps an exponent that does not parse or is very large, so adding the digit counts
    // cannot overflow; the caller looks only at the sign.
    constexpr long long kHuge = 1'000'000'000'000LL;
    long long exponent = 0;
    if (!exponentText.empty()) {
        bool negative = exponentText[0] == '-';
        size_t start = exponentText[0] == '-' || exponentText[0] == '+' ? 1 : 0;
        auto result = std::from_chars(exponentText.data() + start, exponentText.data() + exponentText.size(),
                                      exponent);
        if (result.ec != std::errc() || exponent > kHuge)
            exponent = kHuge;
        if (negative)
            exponent = -exponent;
    }
    // "120" gives 2; an integer part of "0" with fraction "0045" gives 0 - 2 - 1 = -3, the place
    // of the 4 in 0.0045.
    size_t firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return exponent + static_cast<long long>(integerDigits.size() - firstInteger) - 1;
    return exponent - static_cast<long long>(fractionDigits.find_first_not_of('0')) - 1;
}

} // namespace

std::string FormatGeneral(long double value, int digits, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // Capping at 30 keeps Rounded within the exact digits, which always include one past the kept
    // ones.
    digits = std::clamp(digits, 1, kExactDigits / 2);
    TDecimalDigits decimal = Rounded(ExactDigits(std::fabs(value)), digits);
    // Fixed notation is used while pointPosition runs from -4 to digits. So 0.00001 (pointPosition
    // -4) prints as "0.00001", 0.000001 (-5) as "1E-6", and 1E10 with 10 digits (pointPosition 11)
    // in scientific notation.
    bool fixed = decimal.pointPosition >= -4 && decimal.pointPosition <= digits;
    std::string text = fixed ? Fixed(decimal, decimalSeparator) : Scientific(decimal, decimalSeparator);
    return value < 0 ? "-" + text : text;
}

std::string FormatFileFloat(long double value)
{
    return FormatGeneral(value, kFileDigits, '.');
}

std::string FormatProjectValue(long double value, char decimalSeparator)
{
    return FormatGeneral(value, kProjectDigits, decimalSeparator);
}

std::string FormatSingleValue(long double value, char decimalSeparator)
{
    return FormatGeneral(value, kSingleDigits, decimalSeparator);
}

std::string FormatDecimals(long double value, int decimals, char decimalSeparator)
{
    if (!std::isfinite(value))
        return FormatGeneral(value, 1, decimalSeparator);
    if (value == 0)
        return "0";
    // A leading zero digit takes the carry of a value that rounds up to its first place, 0.9996 to 1.
    TDecimalDigits decimal = ExactDigits(std::fabs(value));
    decimal.digits.insert(decimal.digits.begin(), '0');
    ++decimal.pointPosition;
    // significant counts digits up to the last kept place. 1.2049 with 3 decimals becomes
    // "012049…" at pointPosition 2, so 5 digits are kept and rounding gives "01205". Removing the
    // leading zero leaves "1205" at pointPosition 1, which prints as "1.205".
    const int significant = std::min(decimal.pointPosition + std::max(decimals, 0), kExactDigits - 1);
    // The first digit lies beyond the place after the last decimal, so the value is less than half
    // a unit there. For example, 0.0004 with 2 decimals gives significant 0.
    if (significant < 1)
        return "0";
    decimal = Rounded(decimal, significant);
    while (decimal.digits.size() > 1 && decimal.digits.front() == '0') {
        decimal.digits.erase(decimal.digits.begin());
        --decimal.pointPosition;
    }
    // All kept digits are zero here, as with 0.004 at 2 decimals.
    if (decimal.digits == "0")
        return "0";
    const std::string text = Fixed(decimal, decimalSeparator);
    return value < 0 ? "-" + text : text;
}

std::string FileRealRefusal(long double value, char decimalSeparator)
{
    auto limit = [&](long double bound) { return FormatGeneral(bound, kFileDigits, decimalSeparator); };
    // The checks run in order: not finite, above the maximum, below its negative, then a nonzero
    // magnitude under the minimum. Zero always passes.
    if (!std::isfinite(value))
        return "Entry is not a finite number";
    if (value > kFileRealMax)
        return "Entry must be less than or equal to " + limit(kFileRealMax);
    if (value < -kFileRealMax)
        return "Entry must be greater than or equal to " + limit(-kFileRealMax);
    if (value != 0 && std::fabs(value) < kFileRealMin)
        return "Entry must be 0 or at least " + limit(kFileRealMin) + " in magnitude";
    return {};
}

// For example, "-1,5e3" with ',' as separator splits into "1", "5" and exponent "3", becomes
// "1.5e3", and returns -1500. The sign is applied only at the end.
std::optional<long double> ParseNumber(std::string_view text, char decimalSeparator)
{
    bool negative = !text.empty() && text[0] == '-';
    size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;

    size_t integerEnd = SkipDigits(text, at);
    std::string_view integerDigits = text.substr(at, integerEnd - at);
    std::string_view fractionDigits;
    size_t end = integerEnd;
    if (end < text.size() && text[end] == decimalSeparator) {
        end = SkipDigits(text, integerEnd + 1);
        fractionDigits = text.substr(integerEnd + 1, end - integerEnd - 1);
    }
    // A bare sign or a lone separator is refused; "5." and ".5" pass this check.
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;

    std::string_view exponentText;
    if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
        size_t exponentStart = end + 1;
        size_t digitsStart = exponentStart;
        if (digitsStart < text.size() && (text[digitsStart] == '-' || text[digitsStart] == '+'))
            ++digitsStart;
        end = SkipDigits(text, digitsStart);
        // An exponent marker with no digits, as in "1e" or "1e+", is refused.
        if (end == digitsStart)
            return std::nullopt;
        exponentText = text.substr(exponentStart, end - exponentStart);
    }
    // Any character left over, a blank included, refuses the whole text.
    if (end != text.size())
        return std::nullopt;

    std::string normalized(integerDigits);
    normalized += '.';
    normalized.append(fractionDigits);
    if (!exponentText.empty()) {
        normalized += 'e';
        normalized.append(exponentText);
    }
    long double value = 0;
    auto result = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // When from_chars reports out of range, the decimal exponent decides the result: "1e5000"
    // becomes infinity and "1e-5000" becomes zero.
    if (result.ec == std::errc::result_out_of_range)
        value = DecimalExponent(integerDigits, fractionDigits, exponentText) > 0
                    ? std::numeric_limits<long double>::infinity()
                    : 0.0L;
    else if (result.ec != std::errc() || result.ptr != normalized.data() + normalized.size())
        return std::nullopt;
    return negative ? -value : value;
}
