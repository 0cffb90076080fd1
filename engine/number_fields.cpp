#include "number_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

std::string Stars(int width) { return std::string(static_cast<size_t>(std::max(width, 0)), '*'); }

std::string PadLeft(const std::string& text, int width)
{
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string ToChars(double value, std::chars_format format, int precision)
{
    std::string buffer(1700, '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (result.ec != std::errc())
        throw std::length_error("number too long to format");
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return buffer;
}

// Splits "1.25e+03" into mantissa "1.25" and exponent "e+03"; a fixed text has no exponent part.
std::pair<std::string, std::string> SplitExponent(const std::string& text)
{
    size_t e = text.find('e');
    if (e == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, e), text.substr(e)};
}

// True when |value| lies exactly halfway between the two texts of `precision` digits, that is when its exact
// decimal expansion ends with the digit 5 right after the last digit kept.
bool IsExactTie(double magnitude, std::chars_format format, int precision)
{
    auto [near, nearExponent] = SplitExponent(ToChars(magnitude, format, precision + 3));
    if (near.size() < 3 || near.compare(near.size() - 3, 3, "500") != 0)
        return false;
    // A double's exact expansion has at most 1074 fractional and 767 significant digits.
    auto [exact, exactExponent] = SplitExponent(ToChars(magnitude, format, precision + 1100));
    if (exactExponent != nearExponent || exact.compare(0, near.size(), near) != 0)
        return false;
    return std::all_of(exact.begin() + static_cast<long>(near.size()), exact.end(), [](char c) { return c == '0'; });
}

// to_chars of a non-negative value, with exact ties rounded away from zero instead of to even.
std::string RoundedText(double magnitude, std::chars_format format, int precision)
{
    if (IsExactTie(magnitude, format, precision))
        magnitude = std::nextafter(magnitude, INFINITY);
    return ToChars(magnitude, format, precision);
}

// The power of ten of an exponent part "e+03" / "e-12".
int DecimalExponent(const std::string& exponentText)
{
    int exponent = 0;
    std::from_chars(exponentText.data() + 2, exponentText.data() + exponentText.size(), exponent);
    return exponentText[1] == '-' ? -exponent : exponent;
}

bool AllZeroDigits(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Places sign and digits in the field, dropping a leading "0" before the point when needed.
std::string PlaceInField(bool negative, const std::string& digits, int width)
{
    bool dropZero = static_cast<int>(digits.size()) + (negative ? 1 : 0) > width && digits.starts_with("0.");
    std::string text(negative ? "-" : "");
    text.append(digits, dropZero ? 1 : 0);
    if (static_cast<int>(text.size()) > width)
        return Stars(width);
    return PadLeft(text, width);
}

} // namespace

std::string IntegerField(long long value, int width)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (static_cast<int>(text.size()) > width)
        return Stars(width);
    return PadLeft(text, width);
}

std::string FixedField(double value, int width, int decimals)
{
    double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= std::pow(10.0, std::min(width, 300)))
        return Stars(width);
    std::string digits = RoundedText(magnitude, std::chars_format::fixed, decimals);
    if (decimals == 0)
        digits += '.';
    bool negative = std::signbit(value) && !AllZeroDigits(digits);
    return PlaceInField(negative, digits, width);
}

std::string ExponentField(double value, int width, int decimals)
{
    if (!std::isfinite(value) || decimals < 1)
        return Stars(width);
    double magnitude = std::fabs(value);
    std::string mantissa(static_cast<size_t>(decimals), '0');
    int exponent = 0;
    if (magnitude != 0.0) {
        auto [digits, exponentText] = SplitExponent(RoundedText(magnitude, std::chars_format::scientific, decimals - 1));
        mantissa = digits.substr(0, 1) + (digits.size() > 2 ? digits.substr(2) : std::string());
        exponent = DecimalExponent(exponentText) + 1;
    }
    int exponentMagnitude = std::abs(exponent);
    if (exponentMagnitude > 999)
        return Stars(width);
    std::string exponentDigits = IntegerField(exponentMagnitude, exponentMagnitude > 99 ? 3 : 2);
    std::replace(exponentDigits.begin(), exponentDigits.end(), ' ', '0');
    std::string exponentPart = std::string(exponentMagnitude > 99 ? "" : "E") + (exponent < 0 ? "-" : "+") + exponentDigits;
    bool negative = std::signbit(value) && magnitude != 0.0;
    return PlaceInField(negative, "0." + mantissa + exponentPart, width);
}

std::string GeneralField(double value, int width, int decimals)
{
    double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude == 0.0)
        return ExponentField(value, width, decimals);
    auto [digits, exponentText] = SplitExponent(RoundedText(magnitude, std::chars_format::scientific, decimals - 1));
    int exponent = DecimalExponent(exponentText);
    // d.ddd e X: the rounded magnitude lies in [0.1, 10^d) when -1 <= X < d.
    if (exponent < -1 || exponent >= decimals)
        return ExponentField(value, width, decimals);
    return FixedField(value, width - 4, decimals - 1 - exponent) + "    ";
}

} // namespace engine

namespace engine {

std::string ShortestText(float value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace engine
