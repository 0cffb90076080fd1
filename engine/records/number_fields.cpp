#include "number_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

void AppendStars(std::string& out, int width) { out.append(static_cast<size_t>(std::max(width, 0)), '*'); }

std::string ToChars(double value, std::chars_format format, int precision)
{
    // Field texts fit the stack buffer; only an exact expansion of a double (up to 767 digits) needs more.
    std::array<char, 512> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (result.ec == std::errc())
        return std::string(buffer.data(), result.ptr);
    std::string large(1700, '\0');
    result = std::to_chars(large.data(), large.data() + large.size(), value, format, precision);
    if (result.ec != std::errc())
        throw std::length_error("number too long to format");
    large.resize(static_cast<size_t>(result.ptr - large.data()));
    return large;
}

// Splits "1.25e+03" into mantissa "1.25" and exponent "e+03"; a fixed text has no exponent part.
std::pair<std::string, std::string> SplitExponent(const std::string& text)
{
    size_t e = text.find('e');
    if (e == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, e), text.substr(e)};
}

// Fast rounding. A magnitude scaled by a power of ten of at most 22 (exact in a double) to below 2^40 lies
// within 2^-13 of the exact product; when its fraction is farther than 2^-11 from one half, rounding it to a whole
// number gives the correctly rounded digits. Otherwise (a possible tie, or a scale out of reach) the callers take
// the exact route.
constexpr double kFastLimit = 1099511627776.0; // 2^40

constexpr std::array<double, 23> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitude times 10^exponent (|exponent| <= 22).
double Scaled(double magnitude, int exponent)
{
    return exponent >= 0 ? magnitude * kPowersOfTen[static_cast<size_t>(exponent)]
                         : magnitude / kPowersOfTen[static_cast<size_t>(-exponent)];
}

std::optional<unsigned long long> RoundedAwayFromTie(double scaled)
{
    if (!(scaled < kFastLimit))
        return std::nullopt;
    // Truncation is the floor of a magnitude (and exact below 2^40).
    const auto whole = static_cast<long long>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= 1.0 / 2048.0)
        return std::nullopt;
    return static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1u : 0u);
}

// The first `count` significant digits of a positive magnitude, rounded half away from zero, and the power of
// ten of the first (magnitude ~ d.ddd x 10^exponent).
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

// The same digits as a whole number (of exactly `count` digits), when the fast rounding settles them.
struct FastSignificant {
    unsigned long long digits = 0;
    int exponent = 0;
};

std::optional<FastSignificant> FastSignificantDigits(double magnitude, int count)
{
    if (!(magnitude > 0.0) || count < 1 || count > 12)
        return std::nullopt;
    const int precision = count - 1;
    const double low = kPowersOfTen[static_cast<size_t>(precision)];
    const double high = low * 10.0;
    // log10(2) times the binary exponent: the decimal exponent or one below it (far off only for a subnormal
    // magnitude, which the exact route then takes).
    const int binaryExponent = static_cast<int>(std::bit_cast<unsigned long long>(magnitude) >> 52) - 1023;
    int exponent = static_cast<int>(std::floor(binaryExponent * 0.30102999566398120));
    double scaled = 0.0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::abs(precision - exponent) > 22)
            return std::nullopt;
        scaled = Scaled(magnitude, precision - exponent);
        if (scaled >= high)
            ++exponent;
        else if (scaled < low)
            --exponent;
        else
            break;
    }
    if (!(scaled >= low && scaled < high))
        return std::nullopt;
    std::optional<unsigned long long> rounded = RoundedAwayFromTie(scaled);
    if (!rounded)
        return std::nullopt;
    if (static_cast<double>(*rounded) >= high) {
        *rounded /= 10;
        ++exponent;
    }
    return FastSignificant{*rounded, exponent};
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

SignificantDigits ExactSignificant(double magnitude, int count)
{
    auto [text, exponentText] = SplitExponent(RoundedText(magnitude, std::chars_format::scientific, count - 1));
    return {text.substr(0, 1) + (text.size() > 2 ? text.substr(2) : std::string()), DecimalExponent(exponentText)};
}

int SignificantExponent(double magnitude, int count)
{
    if (std::optional<FastSignificant> fast = FastSignificantDigits(magnitude, count))
        return fast->exponent;
    return ExactSignificant(magnitude, count).exponent;
}

bool AllZeroDigits(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// "00", "01", ... "99": digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (size_t k = 0; k < 100; ++k) {
        pairs[2 * k] = static_cast<char>('0' + k / 10);
        pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// Writes the digits of a fixed text so that they end at `end`, the last first: `fractionDigits` digits of `units`,
// the point, then the whole digits unless `withWhole` is false; returns where the text starts.
template <typename Whole>
char* WriteDigits(char* end, Whole units, size_t fractionDigits, bool withWhole)
{
    char* place = end;
    auto putPair = [&place](Whole pair) {
        place -= 2;
        place[0] = kDigitPairs[2 * pair];
        place[1] = kDigitPairs[2 * pair + 1];
    };
    size_t left = fractionDigits;
    for (; left >= 2; left -= 2) {
        putPair(units % 100);
        units /= 100;
    }
    if (left == 1) {
        *--place = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    *--place = '.';
    if (!withWhole)
        return place;
    for (; units >= 100; units /= 100)
        putPair(units % 100);
    if (units >= 10)
        putPair(units);
    else
        *--place = static_cast<char>('0' + units);
    return place;
}

char* WriteFixedDigits(char* end, unsigned long long units, size_t fractionDigits, bool withWhole)
{
    // 32-bit arithmetic is the faster.
    return units <= 0xFFFFFFFFu ? WriteDigits(end, static_cast<uint32_t>(units), fractionDigits, withWhole)
                                : WriteDigits(end, units, fractionDigits, withWhole);
}

// The end of a blank field appended for a text of `length` characters (sign aside) that starts with "0." when
// `zeroFirst`, and whether that zero is left out for want of room.
struct FieldRoom {
    char* end;
    bool dropZero;
};

// Appends the blank field, or asterisks (and returns nothing) when the text does not fit.
std::optional<FieldRoom> MakeRoom(std::string& out, size_t length, bool negative, bool zeroFirst, int width)
{
    const auto fieldWidth = static_cast<size_t>(std::max(width, 0));
    length += negative ? 1 : 0;
    const bool dropZero = zeroFirst && length > fieldWidth;
    if (dropZero)
        --length;
    if (length > fieldWidth) {
        AppendStars(out, width);
        return std::nullopt;
    }
    const size_t at = out.size();
    out.resize(at + fieldWidth, ' ');
    return FieldRoom{out.data() + at + fieldWidth, dropZero};
}

// Places sign and digits in the field, dropping a leading "0" before the point when needed.
void PlaceInField(std::string& out, bool negative, std::string_view digits, int width)
{
    if (const std::optional<FieldRoom> room = MakeRoom(out, digits.size(), negative, digits.starts_with("0."), width)) {
        if (room->dropZero)
            digits.remove_prefix(1);
        char* const first = room->end - digits.size();
        digits.copy(first, digits.size());
        if (negative)
            first[-1] = '-';
    }
}

// A fixed text in the field: negative when the value is and a digit other than zero shows.
void PlaceFixed(std::string& out, double value, std::string_view digits, int width)
{
    PlaceInField(out, std::signbit(value) && !AllZeroDigits(digits), digits, width);
}

// The number of decimal digits of a whole number (1 for zero).
size_t DigitCount(unsigned long long value)
{
    size_t count = 1;
    for (unsigned long long power = 10; count < 20 && value >= power; power *= 10)
        ++count;
    return count;
}

// Writes the field of a value whose fixed text the fast rounding settles straight into `out`, the way PlaceFixed
// places the text; returns false, having written nothing, when the fast rounding does not settle it or the text,
// sign included, takes more than `room` columns.
// Inlined into both callers: it is the path of nearly every field.
[[gnu::always_inline]] inline bool AppendFastFixedField(std::string& out, double value, int width, int decimals,
                                                        size_t room)
{
    if (decimals < 0 || decimals > 22)
        return false;
    const std::optional<unsigned long long> rounded = RoundedAwayFromTie(Scaled(std::fabs(value), decimals));
    if (!rounded)
        return false;
    // The text: the digits, one at least before the point, and the point ("0.05", "12.").
    const auto fractionDigits = static_cast<size_t>(decimals);
    const size_t digits = DigitCount(*rounded);
    const bool zeroBeforePoint = *rounded == 0 || digits <= fractionDigits;
    const bool negative = std::signbit(value) && *rounded != 0;
    const size_t length = std::max(digits, fractionDigits + 1) + 1;
    if (length + (negative ? 1 : 0) > room)
        return false;
    if (const std::optional<FieldRoom> field = MakeRoom(out, length, negative, zeroBeforePoint, width)) {
        char* const first = WriteFixedDigits(field->end, *rounded, fractionDigits, !field->dropZero);
        if (negative)
            first[-1] = '-';
    }
    return true;
}

// Writes the field 0.ddddE+xx straight into `out` when the fast rounding settles the digits and the exponent
// has two digits; returns false, having written nothing, otherwise.
bool AppendFastExponentField(std::string& out, double value, int width, int decimals)
{
    const double magnitude = std::fabs(value);
    unsigned long long digits = 0;
    int exponent = 0;
    if (magnitude != 0.0) {
        const std::optional<FastSignificant> fast = FastSignificantDigits(magnitude, decimals);
        if (!fast)
            return false;
        digits = fast->digits;
        exponent = fast->exponent + 1;
    }
    const int exponentMagnitude = std::abs(exponent);
    if (exponentMagnitude > 99)
        return false;
    const bool negative = std::signbit(value) && magnitude != 0.0;
    const auto mantissaDigits = static_cast<size_t>(decimals);
    if (const std::optional<FieldRoom> room = MakeRoom(out, mantissaDigits + 6, negative, true, width)) {
        char* const exponentText = room->end - 4;
        exponentText[0] = 'E';
        exponentText[1] = exponent < 0 ? '-' : '+';
        exponentText[2] = static_cast<char>('0' + exponentMagnitude / 10);
        exponentText[3] = static_cast<char>('0' + exponentMagnitude % 10);
        // The mantissa is a fixed text of no whole digits: 0.ddd.
        char* const first = WriteFixedDigits(exponentText, digits, mantissaDigits, !room->dropZero);
        if (negative)
            first[-1] = '-';
    }
    return true;
}

// A character a number's field ends with: a digit, the point of a field without decimals, an asterisk.
bool EndsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '*'; }

} // namespace

void AppendFixedFieldKeptApart(std::string& out, double value, int width, int decimals, size_t recordStart)
{
    // Most texts leave a blank in their field, whatever stands before it.
    if (width > 0 && AppendFastFixedField(out, value, width, decimals, static_cast<size_t>(width - 1)))
        return;
    const bool afterNumber = out.size() > recordStart && EndsNumber(out.back());
    if (!afterNumber && AppendFastFixedField(out, value, width, decimals, static_cast<size_t>(width)))
        return;
    const int room = afterNumber ? std::max(width - 1, 0) : width;
    std::string text = FixedField(value, room, decimals);
    while (decimals > 0 && text.starts_with('*'))
        text = FixedField(value, room, --decimals);
    out.append(static_cast<size_t>(width - room), ' ');
    out += text;
}

void AppendIntegerField(std::string& out, long long value, int width)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto length = static_cast<int>(result.ptr - buffer);
    if (length > width)
        return AppendStars(out, width);
    out.append(static_cast<size_t>(width - length), ' ');
    out.append(buffer, result.ptr);
}

void AppendFixedField(std::string& out, double value, int width, int decimals)
{
    const double magnitude = std::fabs(value);
    // A magnitude of 10^width or more has more digits than the field holds, which the placing below turns into
    // stars; the bound only keeps huge values from being written out.
    if (!std::isfinite(value) || magnitude >= 1e300)
        return AppendStars(out, width);
    if (AppendFastFixedField(out, value, width, decimals, SIZE_MAX))
        return;
    std::string digits = RoundedText(magnitude, std::chars_format::fixed, decimals);
    // Without decimals the point follows the whole digits: "12.".
    if (decimals == 0)
        digits += '.';
    PlaceFixed(out, value, digits, width);
}

void AppendExponentField(std::string& out, double value, int width, int decimals)
{
    if (!std::isfinite(value) || decimals < 1)
        return AppendStars(out, width);
    if (AppendFastExponentField(out, value, width, decimals))
        return;
    // The exact route, for a magnitude other than zero.
    const double magnitude = std::fabs(value);
    const SignificantDigits significant = ExactSignificant(magnitude, decimals);
    const int exponent = significant.exponent + 1;
    const int exponentMagnitude = std::abs(exponent);
    if (exponentMagnitude > 999)
        return AppendStars(out, width);
    // 0.ddd, then E+xx, or +xxx beyond 99.
    std::string body = "0.";
    body += significant.digits;
    if (exponentMagnitude <= 99)
        body += 'E';
    body += exponent < 0 ? '-' : '+';
    if (exponentMagnitude > 99)
        body += static_cast<char>('0' + exponentMagnitude / 100);
    body += static_cast<char>('0' + exponentMagnitude / 10 % 10);
    body += static_cast<char>('0' + exponentMagnitude % 10);
    PlaceInField(out, std::signbit(value), body, width);
}

void AppendGeneralField(std::string& out, double value, int width, int decimals)
{
    double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude == 0.0)
        return AppendExponentField(out, value, width, decimals);
    const int exponent = SignificantExponent(magnitude, decimals);
    // d.ddd e X: the rounded magnitude lies in [0.1, 10^d) when -1 <= X < d.
    if (exponent < -1 || exponent >= decimals)
        return AppendExponentField(out, value, width, decimals);
    AppendFixedField(out, value, width - 4, decimals - 1 - exponent);
    out.append(4, ' ');
}

std::string IntegerField(long long value, int width)
{
    std::string field;
    AppendIntegerField(field, value, width);
    return field;
}

std::string FixedField(double value, int width, int decimals)
{
    std::string field;
    AppendFixedField(field, value, width, decimals);
    return field;
}

std::string ExponentField(double value, int width, int decimals)
{
    std::string field;
    AppendExponentField(field, value, width, decimals);
    return field;
}

std::string GeneralField(double value, int width, int decimals)
{
    std::string field;
    AppendGeneralField(field, value, width, decimals);
    return field;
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
