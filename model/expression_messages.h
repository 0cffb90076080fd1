/*
 * Fixed texts shown when an entry cannot be evaluated. Each message is kPrefix followed by one
 * specific reason, so the reader gets a common first line and then, after the carriage return, the
 * cause.
 */
#pragma once

#include <string>

// Messages of entries that cannot be evaluated.
namespace ExpressionMessage {
inline const std::string kPrefix = "Entry could not be evaluated:\r";
inline const std::string kBlank = kPrefix + "entry cannot be blank";
inline const std::string kParentheses = kPrefix + "() (parentheses) do not match";
inline const std::string kInvalidExpression = kPrefix + "invalid expression";
inline const std::string kFactorial = kPrefix + "! (factoral) applicable to integers only";
inline const std::string kHex = kPrefix + "invalid use of $ (hex function)";
inline const std::string kInvalidCharacters = kPrefix + "invalid character(s) in expression";
inline const std::string kNotFinite = kPrefix + "result is not a finite number";
inline const std::string kRemainderByZero = kPrefix + "% (remainder) by zero";
inline const std::string kOutOfIntegerRange = kPrefix + "value out of integer range";
} // namespace ExpressionMessage
