#pragma once

#include "plot_area.h"

#include <QMargins>
#include <QRect>
#include <QSize>

class TGraphPlot;

// The layout unit h asked for: the device's base font height times the plot's text size factor.
int LayoutUnit(const TDrawArea& area, const TGraphPlot& plot);

// The soil-layer column is drawn: asked for and the plot has soil-layer bands.
bool ShowsLayerColumn(const TGraphPlot& plot);

// The frame and the soil-layer column inside Bounds on a screen or a bitmap: room for the captions
// and tick labels at the side of each axis, for the user title, and a 4/5 inch column after a gap
// of 1/5 inch at the right (column and gap a quarter of an area narrower than 4 inches). The
// layout unit is made smaller, down to half the base font, where it would leave the frame less
// than half of Bounds either way; TextPixels holds the one used.
void LayoutScreen(TDrawArea& area, const TGraphPlot& plot);

// The same on a printer page, where the frame reaches the page's margins on the far sides.
void LayoutPrinted(TDrawArea& area, const TGraphPlot& plot);

// Page margins in thousandths of an inch.
struct TPageMargins {
    int Left = 1000;
    int Right = 1000;
    int Top = 1000;
    int Bottom = 1000;
};

// The printed area on a sheet of `paper` pixels, in pixels from the sheet's top-left corner: the
// margins count from the paper's edges, and a margin inside the unprintable border is taken as
// that border.
TPixelRect PrintBounds(const TPageMargins& margins, QPoint pixelsPerInch, const QMargins& unprintable, QSize paper);

// A box of `size` moved back inside `area`: right and bottom edges inside it, then left and top edges
// (a box larger than the area stays at its top-left corner).
QPoint KeepInside(QPoint topLeft, QSize size, const QRect& area);

// Where the on-screen legend lies in its window, for placing the legend box on paper.
struct TLegendPlace {
    QPoint TopLeft;
    QSize Window{1, 1};
};

