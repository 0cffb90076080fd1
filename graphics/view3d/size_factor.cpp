#include "size_factor.h"

#include <cmath>

long double StepSizeFactor(long double value, int direction)
{
    if (value <= 0)
        return 1;
    const long double power = std::pow(10.0L, std::floor(std::log10(value)));
    const long double quotient = value / power;
    // A quotient a rounding step away from a whole number counts as that number.
    const long double nearest = std::round(quotient);
    const long double digit = std::fabs(quotient - nearest) < 1e-9L ? nearest : std::floor(quotient);
    if (direction > 0)
        return digit >= 10 ? 20 * power : (digit + 1) * power;
    return digit <= 1 ? 0.9L * power : (digit - 1) * power;
}
