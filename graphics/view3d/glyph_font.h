#pragma once

#include <QFont>

#include <string>
#include <vector>

// One character as an OpenGL bitmap: rows from the bottom up, each row whole bytes, the most
// significant bit leftmost, and where the bitmap sits against the raster position.
struct TGlyphBitmap {
    int width = 0;
    int height = 0;
    float xOrigin = 0;
    float yOrigin = 0;
    float advance = 0;
    std::vector<unsigned char> bits;
};

// The font of the 3-D view's labels: bold, 14 pixels high, a serif face ("Times New Roman" or its
// metric twin).
QFont LabelFont();

// The characters with a glyph: 32 to 127.
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 96;
constexpr bool HasGlyph(char c)
{
    const int code = static_cast<unsigned char>(c);
    return code >= kFirstGlyph && code < kFirstGlyph + kGlyphCount;
}

// How far a text written with the glyph lists advances, in pixels: characters outside 32..127 draw
// nothing.
double TextAdvance(const std::string& text);

// The character drawn by QPainter and thresholded to one bit per pixel.
TGlyphBitmap RasterizeGlyph(const QFont& font, char character);

// Compiles the glyphs of the characters 32..127 into the display lists base..base+95. The context
// must be current.
void BuildGlyphLists(unsigned base);
