/*
 * Converts values between English and SI units by parsing units strings such as "F1/L2^2", and
 * shows those strings with unit names for headings and labels. Each token carries a factor in
 * English units per SI unit. DimensionFactor multiplies the factors of a force part and a length
 * part, and UnitConversionFactor divides the numerator's factor by the denominator's. The display
 * functions replace numbered tokens before the lone letters F and L.
 */
#include "units.h"

#include "checks.h"
#include "text_helpers.h"

#include <array>

namespace {

struct TUnitToken {
    const char* token;
    const char* english;
    const char* si;
    const char* symbolic;
    long double factor;  // English units per SI unit
};

// F and L alone stand for F0 and L0.
constexpr std::array<TUnitToken, 10> kTokens{{
    {"F0", "lbs", "kN", "F", 224.8089237L},
    {"F1", "kips", "kN", "F", 0.2248089237L},
    {"F2", "tons", "kN", "F", 0.1124044745L},
    {"F4", "lb-sec2/in", "Mg", "M", 5.7101483L},
    {"F5", "sec", "sec", "T", 1.0L},
    {"F6", "slug", "Mg", "F", 68.364249L},
    {"L0", "in", "m", "L", 39.37007874L},
    {"L1", "in", "mm", "L", 0.03937007874L},
    {"L2", "ft", "m", "L", 3.280839895L},
    {"L3", "rad", "rad", "L", 1.0L},
}};

// Linear search of the ten entries; an unknown name is an assertion failure, not a default.
const TUnitToken& Token(std::string_view name)
{
    for (const TUnitToken& token : kTokens)
        if (name == token.token)
            return token;
    throw EAssertionFailed("Unknown unit token " + std::string(name));
}

const char* NameIn(const TUnitToken& token, int unitSystem)
{
    switch (unitSystem) {
    case kEnglishUnits: return token.english;
    case kSIUnits: return token.si;
    // Any system other than English or SI, the symbolic one included, gets the dimension letter.
    default: return token.symbolic;
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads one part ("F" or "L", an optional token digit, an optional "^" and exponent digit) at the
// start of `rest`, consumes it and returns its factor raised to its exponent.
long double ReadPart(std::string_view& rest, char letter, std::string_view tokenDigits, std::string_view side)
{
    // Starts as token 0 of the letter, so a bare "F" reads as F0.
    std::string name{letter, '0'};
    rest.remove_prefix(1);
    // Only the digits in tokenDigits count. In "F3" the 3 stays in rest, and DimensionFactor then
    // takes it as the separator, finds no L after it, and raises.
    if (!rest.empty() && tokenDigits.find(rest.front()) != std::string_view::npos) {
        name[1] = rest.front();
        rest.remove_prefix(1);
    }
    int exponent = 1;
    if (!rest.empty() && rest.front() == '^') {
        // The exponent is one digit: "L^2" squares, while "L^12" leaves "2" behind, which
        // DimensionFactor rejects.
        RaiseUnless(rest.size() >= 2 && IsDigit(rest[1]), "Invalid units string " + std::string(side));
        exponent = rest[1] - '0';
        rest.remove_prefix(2);
    }
    long double factor = 1.0L;
    // Repeated multiplication: L2^2 gives 3.280839895 squared, about 10.764, and exponent 0 gives
    // 1.
    for (int i = 0; i < exponent; ++i)
        factor *= Token(name).factor;
    return factor;
}

// Replaces every occurrence of the first of `tokens` that occurs, or else every lone letter, which
// stands for token `lone` ("F" for "F0").
std::string ReplaceFirstTokenKind(const std::string& text, std::initializer_list<const char*> tokens,
                                  const char* lone, int unitSystem)
{
    // Tokens are tried in the given order and only the first one found is replaced; the lone
    // letter is replaced only when none of them occurs.
    for (const char* token : tokens)
        if (text.find(token) != std::string::npos)
            return ReplaceAll(text, token, NameIn(Token(token), unitSystem));
    return ReplaceAll(text, std::string_view(lone, 1), NameIn(Token(lone), unitSystem));
}

} // namespace

long double DimensionFactor(std::string_view side)
{
    if (side.empty() || (side.front() != 'F' && side.front() != 'L'))
        return 1.0L;
    std::string_view rest = side;
    long double factor = 1.0L;
    if (rest.front() == 'F') {
        factor = ReadPart(rest, 'F', "012456", side);
        if (rest.empty())
            return factor;
        // The character after the force part is skipped whatever it is, as the "-" in "F1-L2".
        rest.remove_prefix(1);  // the separating character
        RaiseUnless(!rest.empty() && rest.front() == 'L', "Invalid units string " + std::string(side));
    }
    factor *= ReadPart(rest, 'L', "0123", side);
    RaiseUnless(rest.empty(), "Invalid units string " + std::string(side));
    return factor;
}

long double UnitConversionFactor(int from, int to, std::string_view unitsString)
{
    bool siToEnglish = from == kSIUnits && to == kEnglishUnits;
    bool englishToSI = from == kEnglishUnits && to == kSIUnits;
    if (!siToEnglish && !englishToSI)
        return 1.0L;
    // Without a slash, substr(0, npos) takes the whole string as the numerator.
    size_t slash = unitsString.find('/');
    long double factor = DimensionFactor(unitsString.substr(0, slash));
    if (slash != std::string_view::npos)
        factor /= DimensionFactor(unitsString.substr(slash + 1));
    // "F1/L2^2" gives 0.2248089237 / 10.76391, about 0.020885, from SI to English; English to SI
    // uses the reciprocal, about 47.88.
    return siToEnglish ? factor : 1.0L / factor;
}

std::string UnitsDisplayText(std::string_view unitsString, int unitSystem)
{
    std::string text(unitsString);
    for (const char* token : {"F2", "F1", "F4", "F5", "F6"})
        text = ReplaceAll(text, token, NameIn(Token(token), unitSystem));
    text = ReplaceAll(text, "F", NameIn(Token("F0"), unitSystem));
    for (const char* token : {"L3", "L2", "L1"})
        text = ReplaceAll(text, token, NameIn(Token(token), unitSystem));
    return ReplaceAll(text, "L", NameIn(Token("L0"), unitSystem));
}

std::string UnitsCaptionText(std::string_view unitsString, int unitSystem)
{
    std::string text(unitsString);
    // The symbolic system and any other value return the string untouched.
    if (unitSystem != kEnglishUnits && unitSystem != kSIUnits)
        return text;
    text = ReplaceFirstTokenKind(text, {"F6", "F5", "F4", "F2", "F1"}, "F0", unitSystem);
    return ReplaceFirstTokenKind(text, {"L2", "L1", "L3"}, "L0", unitSystem);
}
