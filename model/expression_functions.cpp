/*
 * Maps function names to one-argument functions on long double. FunctionAtStart finds the function
 * whose name begins an operand, which lets EvaluateOperand read "sin0.5" without a separator.
 * FunctionNamed only matches a whole name and serves IsFunctionName when a minus is classified.
 */
#include "expression_functions.h"

#include "expression.h"
#include "expression_messages.h"
#include "integer_conversion.h"

#include "exceptions.h"

#include <array>
#include <cmath>

namespace {

long double RoundFunction(long double x)
{
    // Rounds into 64 bits and refuses values that do not fit, even though the result is returned
    // as a real.
    auto rounded = RoundToInt64(x);
    if (!rounded)
        throw EAssignError(ExpressionMessage::kOutOfIntegerRange);
    return static_cast<long double>(*rounded);
}

long double WholeInt32(long double whole)
{
    // The ceil and floor results must fit in 32 bits, so floor(3e9) is refused, but the value
    // returned keeps its long double type.
    if (!WholeToInt32(whole))
        throw EAssignError(ExpressionMessage::kOutOfIntegerRange);
    return whole;
}

// Angles in radians.
const std::array<TExpressionFunction, 25> kFunctions{{
    {"arctanh", [](long double x) { return std::atanh(x); }},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", [](long double x) { return 1.0L / std::tan(x); }},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return std::tan(x); }},
    {"arccosh", [](long double x) { return std::acosh(x); }},
    {"arccos", [](long double x) { return std::acos(x); }},
    {"cosh", [](long double x) { return std::cosh(x); }},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", Sec},
    {"arcsinh", [](long double x) { return std::asinh(x); }},
    {"arcsin", [](long double x) { return std::asin(x); }},
    {"sinh", [](long double x) { return std::sinh(x); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"cosec", Csc},
    {"csc", Csc},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", [](long double x) { return x - std::trunc(x); }},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", [](long double x) { return std::log(x); }},
    {"round", RoundFunction},
    {"ceil", [](long double x) { return WholeInt32(std::ceil(x)); }},
    {"floor", [](long double x) { return WholeInt32(std::floor(x)); }},
    {"log", [](long double x) { return std::log10(x); }},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
}};

} // namespace

const TExpressionFunction* FunctionAtStart(std::string_view operand)
{
    // The longest matching name wins, so "cosec2" takes cosec; otherwise cos would be applied to
    // "ec2". Likewise "cosh1" takes cosh over cos.
    const TExpressionFunction* longest = nullptr;
    for (const TExpressionFunction& function : kFunctions)
        if (operand.starts_with(function.name) && (!longest || function.name.size() > longest->name.size()))
            longest = &function;
    return longest;
}

const TExpressionFunction* FunctionNamed(std::string_view name)
{
    // Only an exact, case-sensitive match counts here; IsFunctionName lower-cases the text before
    // calling it.
    for (const TExpressionFunction& function : kFunctions)
        if (function.name == name)
            return &function;
    return nullptr;
}
