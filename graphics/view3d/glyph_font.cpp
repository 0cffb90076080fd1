/*
 * Rasterizes the label font's characters 32 to 127 with QPainter into one-bit bitmaps and compiles
 * each into an OpenGL display list that draws it with glBitmap and moves the raster position by
 * its advance. TextAdvance measures with the same font and skips the same characters, so widths
 * computed for labels match what the lists draw.
 */
#include "glyph_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>

QFont LabelFont()
{
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(14);
    font.setBold(true);
    // Without antialiasing the threshold at 128 below gives clean one-bit edges.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

double TextAdvance(const std::string& text)
{
    const QFontMetrics metrics(LabelFont());
    double advance = 0;
    for (const char c : text)
        if (HasGlyph(c))
            advance += metrics.horizontalAdvance(QString(QLatin1Char(c)));
    return advance;
}

TGlyphBitmap RasterizeGlyph(const QFont& font, char character)
{
    const QFontMetrics metrics(font);
    const QString text = QString(QLatin1Char(character));
    const int margin = 2;
    TGlyphBitmap glyph;
    glyph.advance = static_cast<float>(metrics.horizontalAdvance(text));
    // The advance, at least 1, plus a 2-pixel margin each side; e.g. an advance of 7 gives a width
    // of 11.
    glyph.width = std::max(metrics.horizontalAdvance(text), 1) + 2 * margin;
    glyph.height = metrics.ascent() + metrics.descent();
    glyph.xOrigin = margin;
    // The descent as the y origin puts the baseline on the raster position.
    glyph.yOrigin = static_cast<float>(metrics.descent());

    QImage image(glyph.width, glyph.height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(margin, metrics.ascent(), text);
    }
    // Each row padded to whole bytes; a width of 11 gives 2 bytes per row.
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.bits.assign(static_cast<size_t>(rowBytes * glyph.height), 0);
    for (int y = 0; y < glyph.height; ++y) {
        // Image rows run top down and OpenGL bitmap rows bottom up, so bitmap row y reads image
        // row height - 1 - y.
        const uchar* line = image.constScanLine(glyph.height - 1 - y);
        for (int x = 0; x < glyph.width; ++x) {
            if (line[x] < 128)
                glyph.bits[static_cast<size_t>(y * rowBytes + x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
    return glyph;
}

void BuildGlyphLists(unsigned base)
{
    const QFont font = LabelFont();
    // Alignment 1 matches rows packed to whole bytes rather than to 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int c = kFirstGlyph; c < kFirstGlyph + kGlyphCount; ++c) {
        const TGlyphBitmap glyph = RasterizeGlyph(font, static_cast<char>(c));
        glNewList(base + static_cast<unsigned>(c - kFirstGlyph), GL_COMPILE);
        glBitmap(glyph.width, glyph.height, glyph.xOrigin, glyph.yOrigin, glyph.advance, 0, glyph.bits.data());
        glEndList();
    }
}
