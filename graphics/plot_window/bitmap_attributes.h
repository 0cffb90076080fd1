#pragma once

#include <QSize>

#include <optional>

// The colour formats offered for a saved bitmap.
enum class TBitmapColours { BlackAndWhite, Colours16, Colours256, HighColour, TrueColour };

// What the Save Attributes dialog asks: the size in inches, the resolution and the colours.
struct TBitmapAttributes {
    double HeightInches = 4;
    double WidthInches = 6;
    int PixelsPerInch = 72;
    TBitmapColours Colours = TBitmapColours::Colours16;
};

// The bitmap's size in pixels, each side rounded from inches times pixels per inch in 64 bits; no
// size when a side is below 1 pixel or beyond 32767 pixels, or the whole beyond 2^28 pixels.
std::optional<QSize> BitmapPixelSize(const TBitmapAttributes& attributes);
