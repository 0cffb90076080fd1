#pragma once

#include <QPoint>
#include <QRect>

// A range in data units: Left..Right on the x axis, Top..Bottom on the y axis. Top is the end of
// the y range drawn next to the x axis.
struct TFloatRect {
    long double Left = 0;
    long double Right = 0;
    long double Top = 0;
    long double Bottom = 0;
};

// A rectangle of pixels whose edges are pixel rows and columns: Right and Bottom are the last
// column and row, so Width is Right - Left.
struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(QPoint p) const { return p.x() >= Left && p.x() <= Right && p.y() >= Top && p.y() <= Bottom; }
    QPoint Clamp(QPoint p) const;
    // The QRect covering every pixel from Left to Right and Top to Bottom.
    QRect Pixels() const { return QRect(QPoint(Left, Top), QPoint(Right, Bottom)); }
};

// The output area that the screen, a printer page and a bitmap each fill in: the whole area, the
// plotting frame, the soil-layer column, the resolution and the base font height of the device.
struct TDrawArea {
    TPixelRect Bounds;
    TPixelRect GraphArea;
    TPixelRect LayersArea;
    QPoint PixelsPerInch{96, 96};
    // Height in pixels of the device's base font, before the plot's text size factor.
    int FontPixels = 14;
    // The layout unit the layout chose: the text height of captions, tick labels and the legend box.
    int TextPixels = 14;
    // Drawing into a bitmap.
    bool MessedUp = false;
    // Printing or saving: the legend box is drawn onto the page.
    bool PrintLegend = false;
    // Curves and markers drawn antialiased; frame, ticks and hatches always stay on whole pixels.
    bool SmoothCurves = false;
};

// The base font height of a device: the screen's 14 pixels at 96 pixels per inch, scaled.
int BaseFontPixels(int pixelsPerInchY);

// The width of the frame, tick, grid and outline pens: the screen's 1 pixel at 96 pixels per inch,
// scaled, so that paper and bitmaps look like the screen.
int LinePixels(QPoint pixelsPerInch);

// The pixels inside the frame's outline.
QRect FrameInside(const TDrawArea& area);
