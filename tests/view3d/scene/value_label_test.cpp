/*
 * Checks that GetValueLabel writes three decimals with the given separator, in fixed notation or,
 * for zero and for the values shown at 0.001 and below or at 100000 and above, in exponent
 * notation.
 */
#include <gtest/gtest.h>

#include "value_label.h"

TEST(ValueLabel, FixedOrExponentNotation)
{
    struct Case {
        double value;
        char separator;
        const char* text;
    };
    // Zero and negative zero print alike; 0.001 takes the exponent form while 0.0011 stays fixed.
    for (const Case c : {Case{0, '.', "0.000E+00"},
                         Case{-0.0, '.', "0.000E+00"},
                         Case{0.001, '.', "1.000E-03"},
                         Case{-0.001, '.', "-1.000E-03"},
                         Case{0.0011, '.', "0.001"},
                         Case{12.5, '.', "12.500"},
                         Case{-40, '.', "-40.000"},
                         Case{1234.5678, '.', "1234.568"},
                         Case{99999.5, '.', "99999.500"},
                         Case{100000, '.', "1.000E+05"},
                         Case{-2.5e7, '.', "-2.500E+07"},
                         Case{12.5, ',', "12,500"},
                         Case{1e-4, ',', "1,000E-04"}}) {
        EXPECT_EQ(GetValueLabel(c.value, c.separator), c.text) << c.value;
    }
}
