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

TWindowPlace PlaceCombinedPlots(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width, int height)
{
    const auto half = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    TWindowPlace place{mainLeft + half(mainWidth * 3.0 / 4) - half(width / 2.0),
                       mainTop + half(mainHeight / 2.0) - half(height / 2.0)};
    if (place.top + height > mainTop + mainHeight)
        place.top = mainTop + mainHeight - height;
    if (place.left + width > mainLeft + mainWidth)
        place.left = mainLeft + mainWidth - width;
    return place;
}
