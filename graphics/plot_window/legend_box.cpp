/*
 * Sizes and places the legend box inside the plotting frame. PlaceLegendBox scales the legend's
 * on-screen corner into the frame and gives FitLegendBox a size function built from BoxSize and
 * the text measure. FitLegendBox looks for the largest font that fits, then moves the box's corner
 * inside the frame.
 */
#include "legend_box.h"

#include <algorithm>

namespace {

QSize BoxSize(const TDrawArea& area, int entries, QSize text)
{
    const int px = area.PixelsPerInch.x();
    const int py = area.PixelsPerInch.y();
    // The 3/16 inch of width holds the 1/16-inch gaps at either side of the marker column. Example
    // at 96 pixels per inch, text 100 by 14, 3 entries: width 100 + 18 = 118; height 3 + 3 * (3 +
    // 14) = 54.
    return {text.width() + 3 * px / 16, py / 32 + entries * (py / 32 + text.height())};
}

}  // namespace

std::optional<TLegendBox> FitLegendBox(const QRect& inside, QPoint wanted, int font, int smallest,
                                       const std::function<QSize(int)>& sizeAt)
{
    const auto fits = [&](int size) {
        const QSize box = sizeAt(size);
        return box.width() <= inside.width() && box.height() <= inside.height();
    };
    const std::optional<int> fitted = LargestFittingFont(font, smallest, fits);
    if (!fitted)
        return std::nullopt;
    const QSize box = sizeAt(*fitted);
    // The size is measured again at the chosen font so that the box matches the font it is drawn
    // with.
    return TLegendBox{QRect(KeepInside(wanted, box, inside), box), *fitted};
}

std::optional<TLegendBox> PlaceLegendBox(const TDrawArea& area, const TLegendPlace& place, int entries,
                                         int fontPixels, const TTextMeasure& measure)
{
    const TPixelRect& g = area.GraphArea;
    // The divisors are at least 1, so an empty window cannot divide by zero. The long long
    // products keep large frames from overflowing int.
    const long long w = std::max(1, place.Window.width());
    const long long h = std::max(1, place.Window.height());
    // Example: frame Left 100, Width 1600, window 800 wide, corner x 200: 100 + 1600 * 200 / 800 =
    // 500.
    const QPoint scaled(g.Left + static_cast<int>(1LL * g.Width() * place.TopLeft.x() / w),
                        g.Top + static_cast<int>(1LL * g.Height() * place.TopLeft.y() / h));
    // The lambda holds area, entries and measure by reference, so it is only valid during this
    // call.
    return FitLegendBox(FrameInside(area), scaled, fontPixels, SmallestTextPixels(area.FontPixels),
                        [&](int pixels) { return BoxSize(area, entries, measure(pixels)); });
}
