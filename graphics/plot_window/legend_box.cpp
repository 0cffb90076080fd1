#include "legend_box.h"

#include <algorithm>

namespace {

QSize BoxSize(const TDrawArea& area, int entries, QSize text)
{
    const int px = area.PixelsPerInch.x();
    const int py = area.PixelsPerInch.y();
    return {text.width() + 3 * px / 16, py / 32 + entries * (py / 32 + text.height())};
}

}  // namespace

std::optional<TLegendBox> PlaceLegendBox(const TDrawArea& area, const TLegendPlace& place, int entries,
                                         int fontPixels, const TTextMeasure& measure)
{
    const QRect inside = FrameInside(area);
    const auto fits = [&](int pixels) {
        const QSize box = BoxSize(area, entries, measure(pixels));
        return box.width() <= inside.width() && box.height() <= inside.height();
    };
    const std::optional<int> font = LargestFittingFont(fontPixels, SmallestTextPixels(area.FontPixels), fits);
    if (!font)
        return std::nullopt;
    const QSize box = BoxSize(area, entries, measure(*font));
    const TPixelRect& g = area.GraphArea;
    const long long w = std::max(1, place.Window.width());
    const long long h = std::max(1, place.Window.height());
    const QPoint scaled(g.Left + static_cast<int>(1LL * g.Width() * place.TopLeft.x() / w),
                        g.Top + static_cast<int>(1LL * g.Height() * place.TopLeft.y() / h));
    const QPoint origin = KeepInside(scaled - inside.topLeft(), box, inside.size()) + inside.topLeft();
    return TLegendBox{QRect(origin, box), *font};
}
