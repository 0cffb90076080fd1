/*
 * Turns the Save Attributes dialog's inches and resolution into a bitmap's pixel size, or no size
 * when the bitmap would be too small or too large.
 */
#include "bitmap_attributes.h"

#include <cmath>

namespace {

constexpr long long kLargestSide = 32767;
// A gigabyte of 32-bit pixels: larger bitmaps are refused before any memory is asked for.
constexpr long long kLargestArea = 1LL << 28;

std::optional<long long> Pixels(double inches, int pixelsPerInch)
{
    const double pixels = std::round(inches * pixelsPerInch);
    // The negated test also rejects NaN. For example, 6 by 4 inches at 72 pixels per inch gives
    // 432 by 288.
    if (!(pixels >= 1) || pixels > kLargestSide)
        return std::nullopt;
    return static_cast<long long>(pixels);
}

}  // namespace

std::optional<QSize> BitmapPixelSize(const TBitmapAttributes& attributes)
{
    const auto width = Pixels(attributes.WidthInches, attributes.PixelsPerInch);
    const auto height = Pixels(attributes.HeightInches, attributes.PixelsPerInch);
    // Both sides are at most 32767 here, so their product fits in long long before it is compared.
    if (!width || !height || *width * *height > kLargestArea)
        return std::nullopt;
    return QSize(static_cast<int>(*width), static_cast<int>(*height));
}
