#include "number_fields.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

// The exact decimal expansion of |value| > 0: its significant digits and the power of ten of the first
// (|value| = 0.digits x 10^(point)). A double has at most 767 significant digits.
struct Expansion {
    std::string digits;
    int point = 0;
};

Expansion Exact(double value)
{
    std::string text(1000, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                      std::chars_format::scientific, 800);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t e = text.find('e');
    Expansion x;
    x.digits = text.substr(0, 1) + text.substr(2, e - 2);
    x.point = std::stoi(text.substr(e + 1)) + 1;
    return x;
}

// The first `keep` digits rounded half away from zero: up when the next digit is 5 or more. A leading zero takes
// a carry out of the first digit; it is dropped again when unused.
Expansion RoundedTo(const Expansion& x, int keep)
{
    const std::size_t zeros = keep < 0 ? static_cast<std::size_t>(-keep) : 0;
    std::string digits = std::string(1 + zeros, '0') + x.digits;
    const std::size_t kept = 1 + zeros + static_cast<std::size_t>(std::max(keep, 0));
    digits.resize(std::max(digits.size(), kept + 1), '0');
    bool up = digits[kept] >= '5';
    digits.resize(kept);
    for (std::size_t k = kept; up && k-- > 0;) {
        up = digits[k] == '9';
        digits[k] = up ? '0' : static_cast<char>(digits[k] + 1);
    }
    Expansion r{digits, x.point + 1 + static_cast<int>(zeros)};
    if (r.digits.front() == '0' && r.digits.size() > 1) {
        r.digits.erase(r.digits.begin());
        --r.point;
    }
    return r;
}

// Fw.d of a value written out in full from its exact expansion (no field width).
std::string ReferenceFixed(double value, int decimals)
{
    const Expansion exact = Exact(value);
    const Expansion r = RoundedTo(exact, exact.point + decimals);
    std::string digits = r.digits;
    const int whole = r.point;
    std::string text;
    if (whole > 0)
        text = digits.substr(0, static_cast<std::size_t>(whole));
    else
        text = "0";
    std::string fraction = whole >= 0 ? digits.substr(std::min(digits.size(), static_cast<std::size_t>(whole)))
                                      : std::string(static_cast<std::size_t>(-whole), '0') + digits;
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    text += "." + fraction;
    const bool zero = text.find_first_of("123456789") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + text;
}

// Ew.d of a value in full: 0.ddd E+xx.
std::string ReferenceExponent(double value, int decimals)
{
    const Expansion r = RoundedTo(Exact(value), decimals);
    std::string digits = r.digits;
    digits.resize(static_cast<std::size_t>(decimals), '0');
    std::string text = value < 0 ? "-0." : "0.";
    text += digits;
    text += r.point < 0 ? "E-" : "E+";
    if (std::abs(r.point) < 10)
        text += '0';
    text += std::to_string(std::abs(r.point));
    return text;
}

std::string PaddedTo(const std::string& text, std::size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// G15.7 of a value: fixed point in 11 columns and 4 blanks when it rounds to 7 digits within [0.1, 10^7), else
// E15.7.
std::string ReferenceGeneral(double value)
{
    const int exponent = RoundedTo(Exact(value), 7).point - 1;
    if (exponent < -1 || exponent >= 7)
        return PaddedTo(ReferenceExponent(value, 7), 15);
    return PaddedTo(ReferenceFixed(value, 6 - exponent), 11) + "    ";
}

std::string Trimmed(const std::string& field)
{
    return field.substr(field.find_first_not_of(' '));
}

TEST(NumberFields, FieldsRoundTheExactValueHalfAwayFromZero)
{
    // Engine values are floats: random floats over the magnitudes the reports print, both signs, and values
    // built to lie on a tie (a whole number of half units of the last decimal), checked against the exact
    // expansion rounded digit by digit.
    std::mt19937 random(20170803);
    std::uniform_real_distribution<double> logMagnitude(-6.0, 8.0);
    for (int n = 0; n < 200000; ++n) {
        const int decimals = n % 7;
        float value = static_cast<float>(std::pow(10.0, logMagnitude(random)));
        if (n % 5 == 0) {
            const double unit = std::pow(10.0, -decimals) / 2.0;
            value = static_cast<float>(std::round(value / unit) * unit);
        }
        if (n % 2 == 1)
            value = -value;
        if (value == 0.0f)
            continue;
        ASSERT_EQ(Trimmed(engine::FixedField(value, 40, decimals)), ReferenceFixed(value, decimals))
            << "F40." << decimals << " of " << value;
        ASSERT_EQ(Trimmed(engine::ExponentField(value, 40, decimals + 1)), ReferenceExponent(value, decimals + 1))
            << "E40." << decimals + 1 << " of " << value;
        ASSERT_EQ(engine::GeneralField(value, 15, 7), ReferenceGeneral(value)) << "G15.7 of " << value;
    }
}

TEST(NumberFields, TiesAndCarriesAtTheEdges)
{
    struct Case {
        std::string field;
        std::string expected;
    };
    const Case cases[] = {
        {engine::FixedField(0.125, 6, 2), "  0.13"},     // exact tie, away from zero
        {engine::FixedField(-0.125, 6, 2), " -0.13"},
        {engine::FixedField(2.5, 4, 0), "  3."},
        {engine::FixedField(0.05, 5, 1), "  0.1"},       // 0.05 lies a little above the tie
        {engine::FixedField(0.15f, 5, 1), "  0.2"},      // the float 0.15 lies a little above
        {engine::FixedField(9.995, 6, 2), "  9.99"},     // the double 9.995 lies a little below
        {engine::FixedField(99.96f, 5, 1), "100.0"},     // a carry into a new digit
        {engine::FixedField(-0.004, 5, 2), " 0.00"},     // a negative value that rounds to zero
        {engine::ExponentField(0.125, 9, 2), " 0.13E+00"},
        {engine::ExponentField(999.96, 10, 4), "0.1000E+04"},
        {engine::ExponentField(2116.8, 10, 3), " 0.212E+04"},
        {engine::ExponentField(1.0e-101, 10, 3), " 0.100-100"},
        {engine::GeneralField(25.0, 15, 7), "   25.00000    "},
        {engine::GeneralField(0.09999999, 15, 7), "  0.9999999E-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.field, c.expected);
}

// A field kept apart is the plain field of the most decimals whose text fits its room, the whole field or, right
// after a number, all of it but one blank; checked against trying every count of decimals after nothing, after a
// number (its digit, its point, asterisks) and after text, over magnitudes around every width's limit and the
// carries at 9.95, 99.95, ...
TEST(NumberFields, FieldsKeptApartGiveUpDecimalsUntilTheTextFitsItsRoom)
{
    std::mt19937 random(20170804);
    std::uniform_real_distribution<double> logMagnitude(-3.0, 10.0);
    const std::string before[] = {"", "7", "3.", "**", "=", " "};
    for (int n = 0; n < 100000; ++n) {
        const int width = 3 + n % 9;
        const int decimals = n % 5;
        const std::string& record = before[n % 6];
        double value = std::pow(10.0, logMagnitude(random));
        if (n % 7 == 0)
            value = std::pow(10.0, n % 10) - 0.5 * std::pow(10.0, -(n % 4));
        if (n % 3 == 0)
            value = -value;
        const bool afterNumber = !record.empty() && record.back() != '=' && record.back() != ' ';
        const int room = width - (afterNumber ? 1 : 0);
        int fitting = decimals;
        while (fitting > 0 && engine::FixedField(value, room, fitting).front() == '*')
            --fitting;
        const std::string expected =
            record + std::string(afterNumber ? 1 : 0, ' ') + engine::FixedField(value, room, fitting);
        std::string field = "previous record" + record;
        engine::AppendFixedFieldKeptApart(field, value, width, decimals, 15);
        ASSERT_EQ(field.substr(15), expected) << "F" << width << "." << decimals << " after \"" << record << "\" of "
                                              << value;
    }
}

} // namespace
