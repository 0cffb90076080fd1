/*
 * EvaluateExpression removes blanks and tabs, then repeatedly replaces the innermost parenthesised
 * group with its value written as text. The flat text that remains is split into operands and
 * binary operators. Four passes then fold the operators by precedence, left to right, and each
 * result becomes an operand again as text with 18 significant digits. EvaluateOperand turns one
 * operand into a number and handles constants, function prefixes, factorial, hexadecimal and plain
 * numbers. Every failure is raised as EAssignError.
 */
#include "expression.h"

#include "exceptions.h"
#include "expression_functions.h"
#include "expression_messages.h"
#include "integer_conversion.h"
#include "number_text.h"
#include "text_helpers.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace ExpressionMessage;

// Intermediate results are carried as text with this many significant digits.
constexpr int kIntermediateDigits = 18;

constexpr long double kPi = 3.1415926535897932385L;
// These are the binary operators; a minus is only an operator when IsSign rejects it.
const std::string_view kOperators = "^*/%&+|=-";

long double Finite(long double value)
{
    if (!std::isfinite(value))
        throw EAssignError(kNotFinite);
    return value;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

long double HexOperand(std::string_view digits)
{
    size_t first = digits.find_first_not_of('0');
    std::string_view significant = first == std::string_view::npos ? std::string_view() : digits.substr(first);
    // EvaluateOperand has already lower-cased the text. Leading zeros do not count toward the 8
    // digits, so "$000000FF" is accepted.
    if (digits.empty() || significant.size() > 8
        || digits.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        throw EAssignError(kHex);
    uint32_t pattern = static_cast<uint32_t>(std::stoul(std::string(digits), nullptr, 16));
    // The pattern is read back as signed, so "$FFFFFFFF" gives -1, matching what FormatEditNumber
    // writes for -1.
    return static_cast<int32_t>(pattern);  // the 32-bit pattern, as the hexadecimal display writes it
}

// Operands and the operators between them.
struct TTerms {
    std::vector<std::string> operands;
    std::vector<char> operators;
};

bool IsDigitOrPoint(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// A minus is a sign when it starts an operand, follows another minus or the exponent letter of a
// number ("1.5E-3"), or follows a function name that is all of the operand so far ("sin-1",
// "2*sin-1"); otherwise it subtracts ("e-1").
bool IsSign(const std::string& text, size_t at, size_t operandStart)
{
    if (at == operandStart)
        return true;
    char before = text[at - 1];
    if (before == '-')
        return true;
    // The E must not start the operand and must follow a digit or a point, so in "1e-3" the minus
    // is a sign, while in "e-1" the constant e is followed by a subtraction.
    if ((before == 'E' || before == 'e') && at - 1 > operandStart && IsDigitOrPoint(text[at - 2]))
        return true;
    return IsFunctionName(std::string_view(text).substr(operandStart, at - operandStart));
}

TTerms SplitTerms(const std::string& text)
{
    TTerms terms;
    size_t operandStart = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (kOperators.find(c) == std::string_view::npos || (c == '-' && IsSign(text, at, operandStart)))
            continue;
        // A trailing operator, as in "2*", leaves no final operand, so the count check below
        // refuses the expression.
        terms.operands.push_back(text.substr(operandStart, at - operandStart));
        terms.operators.push_back(c);
        operandStart = at + 1;
    }
    if (operandStart < text.size())
        terms.operands.push_back(text.substr(operandStart));
    if (terms.operands.size() != terms.operators.size() + 1)
        throw EAssignError(kInvalidExpression);
    return terms;
}

std::string ValueText(long double value, char decimalSeparator)
{
    // Intermediate values go back to text so they can be parsed again as operands; infinities and
    // NaN are refused here.
    return FormatGeneral(Finite(value), kIntermediateDigits, decimalSeparator);
}

int64_t RemainderOperand(long double value)
{
    auto whole = TruncToInt64(value);
    if (!whole)
        throw EAssignError(kOutOfIntegerRange);
    return *whole;
}

std::string Apply(char op, long double left, long double right, char decimalSeparator)
{
    auto truth = [](bool condition) { return std::string(condition ? "1" : "0"); };
    switch (op) {
    case '^': return ValueText(std::pow(left, right), decimalSeparator);
    case '*': return ValueText(left * right, decimalSeparator);
    case '/': return ValueText(left / right, decimalSeparator);
    case '+': return ValueText(left + right, decimalSeparator);
    case '-': return ValueText(left - right, decimalSeparator);
    case '%': {
        int64_t dividend = RemainderOperand(left);
        int64_t divisor = RemainderOperand(right);
        if (divisor == 0)
            throw EAssignError(kRemainderByZero);
        // A divisor of -1 returns 0 directly, which avoids the overflow of INT64_MIN % -1.
        // Otherwise the sign follows C++ truncation: -7 % 3 gives -1.
        return std::to_string(divisor == -1 ? 0 : dividend % divisor);
    }
    case '&': return truth(left != 0 && right != 0);
    case '|': return truth(left != 0 || right != 0);
    // The only operator left for the default branch is '=', which yields 1 or 0.
    default: return truth(left == right);
    }
}

} // namespace

bool IsFunctionName(std::string_view text)
{
    std::string lower = Lower(text);
    return lower == "!" || lower == "$" || FunctionNamed(lower) != nullptr;
}

long double Sec(long double x)
{
    return 1.0L / std::cos(x);
}

long double Csc(long double x)
{
    return 1.0L / std::sin(x);
}

long double Factorial(long double x)
{
    if (std::trunc(x) != x)
        throw EAssignError(kFactorial);
    long double product = 1;
    // The product overflows long before a huge argument could make this loop long.
    for (long double factor = 2; factor <= std::fabs(x); ++factor)
        product = Finite(product * factor);
    return x < 0 ? -product : product;
}

long double EvaluateOperand(std::string_view operand, char decimalSeparator)
{
    // Removing "--" cancels double signs, so "--5" reads as "5". Parenthesised values such as
    // "5-(0-3)" produce "5--3".
    std::string text = ReplaceAll(Lower(operand), "--", "");
    if (text == "pi" || text == "-pi")
        return text[0] == '-' ? -kPi : kPi;
    if (text == "e" || text == "-e")
        return text[0] == '-' ? -std::exp(1.0L) : std::exp(1.0L);
    // The rest of the operand after the function name is evaluated recursively, so names can be
    // chained: "sinsqrt4" is sin(2). Because function prefixes are tested before the trailing '!',
    // "sin3!" is sin(6).
    if (const TExpressionFunction* function = FunctionAtStart(text)) {
        long double argument = EvaluateOperand(std::string_view(text).substr(function->name.size()), decimalSeparator);
        return Finite(function->apply(argument));
    }
    if (!text.empty() && text.back() == '!')
        return Factorial(EvaluateOperand(std::string_view(text).substr(0, text.size() - 1), decimalSeparator));
    if (!text.empty() && text.front() == '$')
        return HexOperand(std::string_view(text).substr(1));
    auto number = ParseNumber(text, decimalSeparator);
    if (!number)
        throw EAssignError(kInvalidCharacters);
    return Finite(*number);
}

long double EvaluateExpression(std::string_view entry, char decimalSeparator)
{
    if (entry.empty())
        throw EAssignError(kBlank);
    std::string text;
    for (char c : entry)
        if (c != ' ' && c != '\t')
            text += c;

    // The first ')' paired with the nearest '(' before it is always an innermost group. For
    // example "2*(3+(1-4))" becomes "2*(3+-3)" and then "2*0".
    for (size_t close = text.find(')'); close != std::string::npos; close = text.find(')')) {
        size_t open = text.rfind('(', close);
        if (open == std::string::npos)
            throw EAssignError(kParentheses);
        long double inner = EvaluateExpression(std::string_view(text).substr(open + 1, close - open - 1),
                                               decimalSeparator);
        text.replace(open, close - open + 1, ValueText(inner, decimalSeparator));
    }

    TTerms terms = SplitTerms(text);
    // In "2+3*4", the second pass gives "2+12" and the third gives "14". Within a pass the order
    // is left to right, so "2^3^2" is 8^2 = 64.
    for (std::string_view pass : {"^", "*/%&", "+-|", "="}) {
        for (size_t i = 0; i < terms.operators.size();) {
            if (pass.find(terms.operators[i]) == std::string_view::npos) {
                ++i;
                continue;
            }
            long double left = EvaluateOperand(terms.operands[i], decimalSeparator);
            long double right = EvaluateOperand(terms.operands[i + 1], decimalSeparator);
            // The result replaces the left operand and the right one is removed. i is not
            // advanced, so the next operator in the same pass takes the new result as its left
            // operand.
            terms.operands[i] = Apply(terms.operators[i], left, right, decimalSeparator);
            terms.operands.erase(terms.operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            terms.operators.erase(terms.operators.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // After the passes one operand remains; an entry with no operators reaches this line directly.
    return EvaluateOperand(terms.operands.front(), decimalSeparator);
}
