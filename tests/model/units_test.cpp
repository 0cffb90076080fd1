/*
 * Tests how a units string from a column is turned into a conversion factor, display text and
 * caption text. A units string joins tokens such as L2 or F1 with "/", "-" and "^" exponents. The
 * factor is built by multiplying, dividing and raising the per-token factors, and the English to
 * SI factor is exactly the reciprocal of the SI to English one. Malformed strings throw
 * EAssertionFailed when converting between SI and English. Display text replaces every token,
 * while caption text replaces only the first numbered force token and the first numbered length
 * token.
 */
#include <gtest/gtest.h>

#include "exceptions.h"
#include "units.h"

TEST(Units, ConversionFactorsOfUnitsStrings)
{
    struct Case {
        const char* units;
        long double factor;  // SI to English
    };
    // The checks use EXPECT_EQ, so each expected factor is built from these constants with the
    // same products and quotients. For example, "F1-L2" is 0.2248089237 × ft, since "-"
    // multiplies, and "^2" squares only the token before it.
    const long double ft = 3.280839895L, in = 39.37007874L, lbs = 224.8089237L;
    const Case cases[] = {
        {"L2", ft},
        {"L", in},
        {"L0", in},
        {"L1", 0.03937007874L},
        {"L3", 1.0L},
        {"F", lbs},
        {"F0", lbs},
        {"F1", 0.2248089237L},
        {"F2", 0.1124044745L},
        {"F4", 5.7101483L},
        {"F5", 1.0L},
        {"F6", 68.364249L},
        {"F/L2^2", lbs / (ft * ft)},
        {"F/L2^3", lbs / (ft * ft * ft)},
        {"F/L^2", lbs / (in * in)},
        {"F^2", lbs * lbs},
        {"L^2", in * in},
        {"F1-L2", 0.2248089237L * ft},
        {"F2/L2", 0.1124044745L / ft},
        {"", 1.0L},
        {"deg", 1.0L},
        {"Deg", 1.0L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitConversionFactor(kSIUnits, kEnglishUnits, c.units), c.factor) << c.units;
        EXPECT_EQ(UnitConversionFactor(kEnglishUnits, kSIUnits, c.units), 1.0L / c.factor) << c.units;
    }
    // The rounded values the tables are known by.
    EXPECT_NEAR(double(UnitConversionFactor(kSIUnits, kEnglishUnits, "F/L2^2")), 20.88543, 1e-5);
    EXPECT_NEAR(double(UnitConversionFactor(kSIUnits, kEnglishUnits, "F/L2^3")), 6.365880, 1e-6);
    EXPECT_NEAR(double(UnitConversionFactor(kSIUnits, kEnglishUnits, "F/L^2")), 0.1450377, 1e-7);
}

TEST(Units, OnlySIAndEnglishConvert)
{
    for (int from : {1, 2, 3}) {
        for (int to : {1, 2, 3}) {
            // Only the pairs 1 to 2 and 2 to 1 are skipped, because those are the ones that
            // convert. Every other pair, including conversions to the same system and any
            // involving code 3, gives a factor of 1.
            if (from + to != 3) {
                EXPECT_EQ(UnitConversionFactor(from, to, "L2"), 1.0L) << from << " to " << to;
            }
        }
    }
}

TEST(Units, MalformedUnitsStringsAreRefused)
{
    // Each string breaks the token grammar: trailing letters, two tokens without an operator, "^"
    // without digits, a second exponent, a second "/" or a dangling "-".
    for (const char* units : {"L2x", "FL2", "FL", "F2L", "F^", "F^x", "L2^3^2", "F/L2/L", "F-"})
        EXPECT_THROW(UnitConversionFactor(kSIUnits, kEnglishUnits, units), EAssertionFailed) << units;
    // Nothing to convert, nothing to check.
    EXPECT_EQ(UnitConversionFactor(kEnglishUnits, kEnglishUnits, "L2x"), 1.0L);
}

TEST(Units, DisplayTextReplacesEveryToken)
{
    struct Case {
        const char* units;
        const char* english;
        const char* si;
        const char* symbolic;
    };
    // Symbolic text drops token digits and maps tokens to dimensions: L1, L2 and L3 all become L,
    // F4 becomes M, F5 becomes T and F6 becomes F. L3 shows "rad" in both unit systems.
    const Case cases[] = {
        {"F/L2^2", "lbs/ft^2", "kN/m^2", "F/L^2"},
        {"F/L2^3", "lbs/ft^3", "kN/m^3", "F/L^3"},
        {"F/L^2", "lbs/in^2", "kN/m^2", "F/L^2"},
        {"L2", "ft", "m", "L"},
        {"L1", "in", "mm", "L"},
        {"L3", "rad", "rad", "L"},
        {"F4/L2", "lb-sec2/in/ft", "Mg/m", "M/L"},
        {"F5", "sec", "sec", "T"},
        {"F6", "slug", "Mg", "F"},
        {"F1/F2", "kips/tons", "kN/kN", "F/F"},
        {"", "", "", ""},
        {"deg", "deg", "deg", "deg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitsDisplayText(c.units, kEnglishUnits), c.english) << c.units;
        EXPECT_EQ(UnitsDisplayText(c.units, kSIUnits), c.si) << c.units;
        EXPECT_EQ(UnitsDisplayText(c.units, kSymbolicUnits), c.symbolic) << c.units;
    }
}

TEST(Units, CaptionTextReplacesOneForceAndOneLengthTokenKind)
{
    struct Case {
        const char* units;
        const char* english;
        const char* si;
    };
    const Case cases[] = {
        {"F/L2^2", "lbs/ft^2", "kN/m^2"},
        {"F/L2^3", "lbs/ft^3", "kN/m^3"},
        {"F/L\xC2\xB2", "lbs/in\xC2\xB2", "kN/m\xC2\xB2"},  // F/L²
        {"F2", "tons", "kN"},
        {"L1", "in", "mm"},
        {"L3", "rad", "rad"},
        {"F6", "slug", "Mg"},
        {"F5", "sec", "sec"},
        {"F4", "lb-sec2/in", "Mg"},
        // Once a numbered token is found, lone letters of its kind stay.
        {"F2/F", "tons/F", "kN/F"},
        {"L2*L", "ft*L", "m*L"},
        {"deg", "deg", "deg"},
        {"in", "in", "in"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitsCaptionText(c.units, kEnglishUnits), c.english) << c.units;
        EXPECT_EQ(UnitsCaptionText(c.units, kSIUnits), c.si) << c.units;
        // Caption text for symbolic units returns the string unchanged.
        EXPECT_EQ(UnitsCaptionText(c.units, kSymbolicUnits), c.units) << c.units;
    }
}
