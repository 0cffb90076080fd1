/*
 * Scales the screen's sizes to a device's resolution and clamps points into a pixel rectangle.
 */
#include "plot_area.h"

#include <algorithm>

QPoint TPixelRect::Clamp(QPoint p) const
{
    return QPoint(std::clamp(p.x(), Left, std::max(Left, Right)), std::clamp(p.y(), Top, std::max(Top, Bottom)));
}

int BaseFontPixels(int pixelsPerInchY)
{
    // The +48 rounds to nearest. Example: 600 pixels per inch gives (8400 + 48) / 96 = 88.
    return std::max(1, (14 * pixelsPerInchY + 48) / 96);
}

int LinePixels(QPoint pixelsPerInch)
{
    return std::max(1, (pixelsPerInch.x() + 48) / 96);
}

QRect FrameInside(const TDrawArea& area)
{
    const int pen = LinePixels(area.PixelsPerInch);
    return area.GraphArea.Pixels().adjusted(pen, pen, -pen, -pen);
}
