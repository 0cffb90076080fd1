#pragma once

#include <string_view>

// The named functions of expressions.
struct TExpressionFunction {
    std::string_view name;
    long double (*apply)(long double);
};

// The function whose name is the longest one that begins the (lower-case) operand, or nullptr.
const TExpressionFunction* FunctionAtStart(std::string_view operand);
// The function of exactly this (lower-case) name, or nullptr.
const TExpressionFunction* FunctionNamed(std::string_view name);
