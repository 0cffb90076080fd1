#include "plot_layout.h"

#include "graph_plot.h"

#include <algorithm>

namespace {

void PlaceLayerColumn(TDrawArea& area, const TGraphPlot& plot)
{
    area.LayersArea = {};
    if (!ShowsLayerColumn(plot))
        return;
    const int px = area.PixelsPerInch.x();
    const int oldRight = area.GraphArea.Right;
    area.GraphArea.Right -= px;
    area.LayersArea = {area.GraphArea.Right + px / 5, area.GraphArea.Top, oldRight, area.GraphArea.Bottom};
}

// Room for an axis caption and the tick labels beside the frame.
int AxisMargin(int h, int pixelsPerInch)
{
    return 2 * h + pixelsPerInch / 8 + h / 8;
}

// The resolution and the layout unit of a layout, with the frame's left edge already placed.
struct TLayoutUnits {
    int Px;
    int Py;
    int H;
};

TLayoutUnits StartLayout(TDrawArea& area, const TGraphPlot& plot)
{
    const TLayoutUnits units{area.PixelsPerInch.x(), area.PixelsPerInch.y(), LayoutUnit(area, plot)};
    area.GraphArea.Left = area.Bounds.Left + AxisMargin(units.H, units.Px);
    return units;
}

}  // namespace

int LayoutUnit(const TDrawArea& area, const TGraphPlot& plot)
{
    return area.FontPixels * plot.SizeFont / 10;
}

bool ShowsLayerColumn(const TGraphPlot& plot)
{
    return plot.ShowLayers && plot.LayerLineCount() > 0;
}

void LayoutScreen(TDrawArea& area, const TGraphPlot& plot)
{
    const auto [px, py, h] = StartLayout(area, plot);
    const TPixelRect& b = area.Bounds;
    TPixelRect& g = area.GraphArea;
    g.Right = b.Right - px / 4 - h / 2;
    if (plot.XOnTop) {
        g.Top = b.Top + AxisMargin(h, py);
        g.Bottom = b.Bottom - py / 4 - h / 2;
    } else {
        g.Top = b.Top + h / 2 + py / 4;
        g.Bottom = b.Bottom - AxisMargin(h, py);
    }
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            g.Top += h / 8 + h;
        else
            g.Bottom -= h;
    }
    PlaceLayerColumn(area, plot);
}

void LayoutPrinted(TDrawArea& area, const TGraphPlot& plot)
{
    const auto [px, py, h] = StartLayout(area, plot);
    const TPixelRect& b = area.Bounds;
    TPixelRect& g = area.GraphArea;
    g.Right = b.Right;
    g.Top = plot.XOnTop ? b.Top + AxisMargin(h, py) : b.Top;
    g.Bottom = plot.XOnTop ? b.Bottom : b.Bottom - AxisMargin(h, py);
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            g.Top += py / 4;
        else
            g.Bottom -= py / 2;
    }
    PlaceLayerColumn(area, plot);
}

TPixelRect PrintBounds(const TPageMargins& margins, QPoint pixelsPerInch, const QMargins& unprintable, QSize paper)
{
    const auto pixels = [](int thousandths, int ppi) { return static_cast<int>((1LL * thousandths * ppi + 500) / 1000); };
    const int left = std::max(pixels(margins.Left, pixelsPerInch.x()), unprintable.left());
    const int right = std::max(pixels(margins.Right, pixelsPerInch.x()), unprintable.right());
    const int top = std::max(pixels(margins.Top, pixelsPerInch.y()), unprintable.top());
    const int bottom = std::max(pixels(margins.Bottom, pixelsPerInch.y()), unprintable.bottom());
    return {left, top, paper.width() - right, paper.height() - bottom};
}

QPoint KeepInside(QPoint topLeft, QSize size, QSize client)
{
    const int left = std::max(0, std::min(topLeft.x(), client.width() - size.width()));
    const int top = std::max(0, std::min(topLeft.y(), client.height() - size.height()));
    return QPoint(left, top);
}

QPoint LegendBoxOrigin(const TDrawArea& area, const TLegendPlace& place, QSize box)
{
    const TPixelRect& g = area.GraphArea;
    const long long w = std::max(1, place.Window.width());
    const long long hgt = std::max(1, place.Window.height());
    const int x0 = g.Left + static_cast<int>(1LL * g.Width() * place.TopLeft.x() / w);
    const int y0 = g.Top + static_cast<int>(1LL * g.Height() * place.TopLeft.y() / hgt);
    const TPixelRect& b = area.Bounds;
    const QPoint inside = KeepInside(QPoint(x0 - b.Left, y0 - b.Top), box, QSize(b.Width(), b.Height()));
    return inside + QPoint(b.Left, b.Top);
}
