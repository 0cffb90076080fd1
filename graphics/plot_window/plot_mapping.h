#pragma once

#include "graph_plot.h"
#include "plot_area.h"

#include <QPointF>

// Data values to pixels of the frame and back. With the x axis on top, Top is drawn at the top of
// the frame and y grows downward; otherwise Top is drawn at the bottom.
struct TPlotMapping {
    TFloatRect View;
    TPixelRect Graph;
    bool XOnTop = true;

    // The pixel position; far points are held a long way outside the frame, never overflowed.
    QPointF DataToPoint(long double x, long double y) const;
    // The same, to the nearest pixel.
    QPoint DataToPixel(long double x, long double y) const;
    // The inverse inside the frame; (0, 0) for a pixel left or right of it.
    TFloatPoint PixelToData(QPoint pixel) const;
};
