#include "checks.h"

#include <cmath>
#include <limits>

bool IsIntegral(long double x)
{
    // NaN and infinities fail the range test and give false.
    return x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max()
           && std::trunc(x) == x;
}
