#pragma once

#include "plot_area.h"
#include "plot_layout.h"
#include "text_fit.h"

#include <QRect>

#include <optional>

// The legend box of printed and saved plots: every pixel it covers, its outline included, and the
// text height of its entries.
struct TLegendBox {
    QRect Box;
    int FontPixels = 0;
};

// The legend box of `entries` entries, `measure` giving the widest entry's width and the text
// height at a font size: the box is the entries' width plus 3/16 inch wide and 1/32 inch plus
// 1/32 inch and a text height per entry high, its top-left corner the on-screen place scaled into
// the frame. It lies wholly inside the frame's outline, moved there and its text made smaller as
// far as needed; none when even the smallest text does not fit.
std::optional<TLegendBox> PlaceLegendBox(const TDrawArea& area, const TLegendPlace& place, int entries,
                                         int fontPixels, const TTextMeasure& measure);
