#pragma once

#include "plot_area.h"
#include "plot_layout.h"
#include "text_fit.h"

#include <QRect>

#include <functional>
#include <optional>

// A legend inside the frame: every pixel it covers, its outline included, and the font size of its
// entries (pixels on paper and in bitmaps, points on the screen).
struct TLegendBox {
    QRect Box;
    int Font = 0;
};

// The legend of `sizeAt(font)` pixels inside the frame's outline `inside`: the largest font from `font`
// down to `smallest` at which it fits, its top-left corner `wanted` moved inside; none when even the
// smallest font does not fit. The one rule of the legend on the screen, on paper and in bitmaps.
std::optional<TLegendBox> FitLegendBox(const QRect& inside, QPoint wanted, int font, int smallest,
                                       const std::function<QSize(int)>& sizeAt);

// The legend box of printed and saved plots, of `entries` entries, `measure` giving the widest entry's
// width and the text height at a font size: the box is the entries' width plus 3/16 inch wide and 1/32
// inch plus 1/32 inch and a text height per entry high, its top-left corner the on-screen place scaled
// into the frame, fitted inside the frame down to half the device's base font.
std::optional<TLegendBox> PlaceLegendBox(const TDrawArea& area, const TLegendPlace& place, int entries,
                                         int fontPixels, const TTextMeasure& measure);
