#pragma once

#include <string_view>

// Evaluates an arithmetic entry: numbers in the user's number format (decimal separator given),
// the constants pi and e, functions (sin, sqrt, ln, round, ...), "!" factorial, "$" hexadecimal,
// and the operators ^; * / % &; + - |; = by falling precedence, all left-associative, with
// parentheses. Blanks and tabs are ignored. Raises EAssignError with a message that begins with
// "Entry could not be evaluated:" and a carriage return. Results that are not finite numbers are
// refused as well.
long double EvaluateExpression(std::string_view text, char decimalSeparator = '.');

// Value of one operand: a constant, a function name followed by its argument operand, an operand
// followed by "!", "$" and a hexadecimal integer, or a number.
long double EvaluateOperand(std::string_view operand, char decimalSeparator = '.');

// True when the text, in any case, is a function name, "!" or "$".
bool IsFunctionName(std::string_view text);

// |x|·(|x|−1)·…·1 with the sign of x, 1 for 0; EAssignError for a non-integral x or a result
// beyond the range of long double.
long double Factorial(long double x);
long double Sec(long double x);
long double Csc(long double x);
