#pragma once

#include "exceptions.h"

#include <cstdint>
#include <string>

// Raises an error of class E with the message when the condition holds.
template <class E = EAssertionFailed>
void RaiseIf(bool condition, const std::string& message)
{
    if (condition)
        throw E(message);
}

// Raises an error of class E with the message when the condition fails.
template <class E = EAssertionFailed>
void RaiseUnless(bool condition, const std::string& message)
{
    RaiseIf<E>(!condition, message);
}

// True when x is a whole number within the 32-bit integer range.
bool IsIntegral(long double x);

// lo <= x <= hi.
constexpr bool InRange(int64_t x, int64_t lo, int64_t hi)
{
    return lo <= x && x <= hi;
}
