/*
 * Converts between data values and frame pixels by linear interpolation across the view, working
 * in long double so extreme values can be clamped instead of overflowing the double and int
 * results.
 */
#include "plot_mapping.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixel positions are held within this distance of the origin.
constexpr long double kFarPixel = 1E7L;

long double Scaled(long double value, long double from, long double to, int pixels)
{
    const long double extent = to - from;
    // A view with no extent maps every value to the frame's starting edge.
    if (extent == 0)
        return 0;
    const long double d = (value - from) / extent * pixels;
    // NaN also maps to the starting edge, and distances are held to plus or minus kFarPixel.
    return std::isnan(d) ? 0 : std::clamp(d, -kFarPixel, kFarPixel);
}

}  // namespace

QPointF TPlotMapping::DataToPoint(long double x, long double y) const
{
    const long double px = Graph.Left + Scaled(x, View.Left, View.Right, Graph.Width());
    const long double d = Scaled(y, View.Top, View.Bottom, Graph.Height());
    const long double py = XOnTop ? Graph.Top + d : Graph.Bottom - d;
    return QPointF(static_cast<double>(px), static_cast<double>(py));
}

QPoint TPlotMapping::DataToPixel(long double x, long double y) const
{
    const QPointF p = DataToPoint(x, y);
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

TFloatPoint TPlotMapping::PixelToData(QPoint pixel) const
{
    if (pixel.x() < Graph.Left || pixel.x() > Graph.Right || Graph.Width() <= 0 || Graph.Height() <= 0)
        return {};
    const long double fx = static_cast<long double>(pixel.x() - Graph.Left) / Graph.Width();
    // Only x is checked against the frame; y is interpolated even outside it. With the x axis at
    // the bottom, Bottom 300 and Height 200, pixel y 200 gives d = 100 and the middle of the
    // view's y range.
    const long double d = XOnTop ? pixel.y() - Graph.Top : Graph.Bottom - pixel.y();
    const long double fy = d / Graph.Height();
    return {View.Left + fx * (View.Right - View.Left), View.Top + fy * (View.Bottom - View.Top)};
}
