/*
 * Table-driven tests of EvaluateExpression and its helpers IsFunctionName, Factorial, Sec, Csc and
 * EvaluateOperand. Each Case gives an entry and a decimal separator, and then either the expected
 * value or the reason that follows the common prefix of the EAssignError message. A value is
 * compared exactly, or within a relative tolerance where library rounding may differ. Together the
 * rows fix precedence, sign handling, function and constant names in any case, hex and factorial
 * syntax, and which results are refused as non-finite or outside integer range.
 */
#include <gtest/gtest.h>

#include "exceptions.h"
#include "expression.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Each refusal in the table starts with this line, and \r separates it from the specific reason.
const std::string kPrefix = "Entry could not be evaluated:\r";

struct Case {
    const char* entry;
    std::optional<long double> value;  // the result, or none when the entry is refused
    const char* message = "";           // the refusal's text after the common first line
    long double tolerance = 0;          // relative; 0 for an exact result
    char separator = '.';
};

// Builds a refused case: no value and no tolerance, with the separator kept so refusals that
// depend on it can be tested.
Case Refused(const char* entry, const char* message, char separator = '.')
{
    return {entry, std::nullopt, message, 0, separator};
}

// Results of the functions, in long double, as the evaluator computes them.
const long double kPi = 3.1415926535897932385L;
const long double kE = std::exp(1.0L);
// Library functions need not round their last bit as the compiler does.
const long double kNear = 1e-17L;

// Reading guide: ^ groups from the right (2^3^2 is 2^9 = 64); % truncates both operands and keeps
// the dividend's sign (-7%3 is -1); = & | give 1 or 0, with & binding tighter than | (1|0&0 is 1).
// A function takes the operand right after it without parentheses and binds tighter than ^
// (sin30^2 is sin(30) squared), and round goes to even (2.5 to 2, 3.5 to 4). A leading + or a
// minus before a function is refused, but a minus after an operator is a sign.
const Case kCases[] = {
    // Precedence and associativity.
    {"2^3^2", 64},
    {"2+3*4", 14},
    {"2*3^2", 18},
    {"8/2/2", 2},
    {"10-2-3", 5},
    {"10/4", 2.5L},
    {"7%3", 1},
    {"-7%3", -1},
    {"7%-3", 1},
    {"7.9%3.9", 1},  // operands truncated
    {"1=1", 1},
    {"2=3", 0},
    {"1+2=3", 1},
    {"0|3", 1},
    {"0|0", 0},
    {"2&0", 0},
    {"0&2", 0},
    {"2&3", 1},
    {"1|0&0", 1},
    // Signs and parentheses.
    {"5-(-3)", 8},
    {"2*-3", -6},
    {"-(2+3)", -5},
    {"--4", 4},
    {"---4", -4},
    {"2^-1", 0.5L},
    {"2^(0-1)", 0.5L},
    {"((1+2)*3)", 9},
    {"(2)", 2},
    {"1.5E-3*2", 0.003L},
    {"1e3", 1000},
    {"1.5e-3", 0.0015L},
    // Blanks and tabs are removed anywhere.
    {"1 2", 12},
    {"\t3 +\t4 ", 7},
    // Intermediate results carry 18 significant digits.
    {"(1/3)*3", 0.999999999999999999L},
    {"1/3", 0.333333333333333333L},
    // Constants and functions, any case.
    {"PI", kPi},
    {"Pi", kPi},
    {"-pi", -kPi},
    {"e", kE},
    {"-E", -kE},
    {"sin(-1)", std::sin(-1.0L), "", kNear},
    {"sin30^2", std::sin(30.0L) * std::sin(30.0L), "", kNear},
    {"2*sin(1)", 2 * std::sin(1.0L), "", kNear},
    {"cosec(1)", 1 / std::sin(1.0L), "", kNear},
    {"csc(1)", 1 / std::sin(1.0L), "", kNear},
    {"sec0", 1},
    {"cos0", 1},
    {"cosh0", 1},
    {"tan1", std::tan(1.0L), "", kNear},
    {"tanh1", std::tanh(1.0L), "", kNear},
    {"cotan1", 1 / std::tan(1.0L), "", kNear},
    {"arctan1", kPi / 4, "", kNear},
    {"arctanh0.5", std::atanh(0.5L), "", kNear},
    {"arccos0", kPi / 2, "", kNear},
    {"arccosh2", std::acosh(2.0L), "", kNear},
    {"arcsin1", kPi / 2, "", kNear},
    {"arcsinh1", std::asinh(1.0L), "", kNear},
    {"sinh1", std::sinh(1.0L), "", kNear},
    {"sqrtsqrt16", 2},
    {"abs-3", 3},
    {"frac-2.75", -0.75L},
    {"int-2.75", -2},
    {"ln1", 0},
    {"LOG1000", 3, "", kNear},
    {"round2.5", 2},
    {"round3.5", 4},
    {"round-2.5", -2},
    {"ceil2.1", 3},
    {"floor-2.1", -3},
    // Factorial and hexadecimal.
    {"5!", 120},
    {"0!", 1},
    {"-3!", -6},
    {"sqrt16!", std::sqrt(20922789888000.0L), "", kNear},
    {"$FF", 255},
    {"$00ff", 255},
    {"$7FFFFFFF", 2147483647},
    {"$FFFFFFFF", -1},
    // The user's decimal separator.
    {"1,5*2", 3, "", 0, ','},
    {"(1/4)*2", 0.5L, "", 0, ','},
    {"1.5E-3*2", 0.003L},
    // Refusals of the entry itself.
    Refused("", "entry cannot be blank"),
    Refused("()", "entry cannot be blank"),
    Refused("1+2)", "() (parentheses) do not match"),
    Refused("(1+2", "invalid character(s) in expression"),
    Refused("5+", "invalid expression"),
    Refused("   ", "invalid expression"),
    Refused("5+*3", "invalid character(s) in expression"),
    Refused("+5", "invalid character(s) in expression"),
    Refused("-sin(1)", "invalid character(s) in expression"),
    Refused("sin", "invalid character(s) in expression"),
    Refused("2x", "invalid character(s) in expression"),
    Refused("1.5", "invalid character(s) in expression", ','),
    Refused("2.5!", "! (factoral) applicable to integers only"),
    Refused("e!", "! (factoral) applicable to integers only"),
    Refused("$", "invalid use of $ (hex function)"),
    Refused("$G1", "invalid use of $ (hex function)"),
    Refused("$123456789", "invalid use of $ (hex function)"),
    Refused("$-1", "invalid use of $ (hex function)"),
    // Results that are not finite numbers, and integer operations out of range.
    Refused("1/0", "result is not a finite number"),
    Refused("0/0", "result is not a finite number"),
    Refused("sqrt(-4)", "result is not a finite number"),
    Refused("ln0", "result is not a finite number"),
    Refused("ln-1", "result is not a finite number"),
    Refused("arcsin2", "result is not a finite number"),
    Refused("(-8)^(1/3)", "result is not a finite number"),
    Refused("0^-1", "result is not a finite number"),
    Refused("1e5000", "result is not a finite number"),
    Refused("1e4000*1e4000", "result is not a finite number"),
    Refused("1755!", "result is not a finite number"),
    Refused("1e300!", "result is not a finite number"),  // refused at once, no endless product
    Refused("5%0", "% (remainder) by zero"),
    Refused("5%0.5", "% (remainder) by zero"),
    Refused("1e30%7", "value out of integer range"),
    Refused("round1e19", "value out of integer range"),
    Refused("ceil3e9", "value out of integer range"),
    Refused("floor-3e9", "value out of integer range"),
    // A negative argument after an operator, and e minus a number.
    {"2*sin(-1)", 2 * std::sin(-1.0L), "", kNear},
    {"2*cosec(-1)", 2 / std::sin(-1.0L), "", kNear},
    {"e-1", kE - 1, "", kNear},
    {"2*e-1", 2 * kE - 1, "", kNear},
    {"E-1", kE - 1, "", kNear},
    {"1e--3", 1000},   // a minus after a number's exponent letter stays a sign
    {"2.e-1", 0.2L},
    {"2*sin-1", 2 * std::sin(-1.0L), "", kNear},
    {"9223372036854775807%2", 1},
    {"-9223372036854775808%-1", 0},
};

} // namespace

TEST(Expression, TableOfEntries)
{
    // Each row runs under a trace that names its entry and separator, so a failing row can be told
    // apart from the others.
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("entry '") + c.entry + "' separator '" + c.separator + "'");
        try {
            // A refused entry throws EAssignError; an exception of any other type is not caught
            // and fails the test.
            long double value = EvaluateExpression(c.entry, c.separator);
            // ASSERT returns from the whole test at the first entry that evaluates where a refusal
            // was expected.
            ASSERT_TRUE(c.value.has_value()) << "evaluated to " << double(value) << ", expected: " << c.message;
            // Exact rows compare with ==; rows with a tolerance compare the ratio to 1, so kNear
            // allows a relative error of 1e-17.
            if (c.tolerance == 0)
                EXPECT_EQ(value, *c.value) << double(value) << " instead of " << double(*c.value);
            else
                EXPECT_NEAR(double(value / *c.value), 1.0, double(c.tolerance));
        } catch (const EAssignError& e) {
            EXPECT_FALSE(c.value.has_value()) << "refused: " << e.Message();
            EXPECT_EQ(e.Message(), kPrefix + c.message);
        }
    }
}

TEST(Expression, FunctionNamesAndHelpers)
{
    // Only whole names count, in any case: prefixes, longer words, constants and names with text
    // attached are rejected, while ! and $ count as functions.
    for (const char* name : {"sin", "SIN", "arcsinh", "cosec", "csc", "round", "!", "$", "log", "int"})
        EXPECT_TRUE(IsFunctionName(name)) << name;
    for (const char* name : {"", "si", "sine", "pi", "e", "exp", "sin1", "-sin"})
        EXPECT_FALSE(IsFunctionName(name)) << name;
    // Factorial keeps the sign of a negative integer (-3 gives -6) and refuses fractions; 1754 is
    // the largest argument with a finite result.
    EXPECT_EQ(Factorial(-3), -6);
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_THROW(Factorial(2.5L), EAssignError);
    EXPECT_GT(Factorial(1754), 1e4930L);  // the largest finite one; 1755! is refused
    EXPECT_THROW(Factorial(1755), EAssignError);
    EXPECT_EQ(Sec(0), 1);
    EXPECT_EQ(Csc(kPi / 2), 1);
    // EvaluateOperand cancels a pair of minus signs and reads the given separator.
    EXPECT_EQ(EvaluateOperand("--4"), 4);
    EXPECT_EQ(EvaluateOperand("2,5", ','), 2.5L);
}
