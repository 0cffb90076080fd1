#include "plot_layout.h"

#include "graph_plot.h"
#include "text_fit.h"

#include <algorithm>

namespace {

// An inch at the right, or a quarter of a narrower area: a gap of a fifth, then the column.
void PlaceLayerColumn(TDrawArea& area, const TGraphPlot& plot)
{
    area.LayersArea = {};
    if (!ShowsLayerColumn(plot))
        return;
    const int width = std::min(area.PixelsPerInch.x(), area.Bounds.Width() / 4);
    const int oldRight = area.GraphArea.Right;
    area.GraphArea.Right -= width;
    area.LayersArea = {area.GraphArea.Right + width / 5, area.GraphArea.Top, oldRight, area.GraphArea.Bottom};
}

// Room for an axis caption and the tick labels beside the frame.
int AxisMargin(int h, int pixelsPerInch)
{
    return 2 * h + pixelsPerInch / 8 + h / 8;
}

// The frame for a layout unit h on a screen or a bitmap.
void ScreenFrame(TDrawArea& area, const TGraphPlot& plot, int h)
{
    const int px = area.PixelsPerInch.x();
    const int py = area.PixelsPerInch.y();
    const TPixelRect& b = area.Bounds;
    TPixelRect& g = area.GraphArea;
    g.Left = b.Left + AxisMargin(h, px);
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
}

// The same on a printer page.
void PrintedFrame(TDrawArea& area, const TGraphPlot& plot, int h)
{
    const int px = area.PixelsPerInch.x();
    const int py = area.PixelsPerInch.y();
    const TPixelRect& b = area.Bounds;
    TPixelRect& g = area.GraphArea;
    g.Left = b.Left + AxisMargin(h, px);
    g.Right = b.Right;
    g.Top = plot.XOnTop ? b.Top + AxisMargin(h, py) : b.Top;
    g.Bottom = plot.XOnTop ? b.Bottom : b.Bottom - AxisMargin(h, py);
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            g.Top += py / 4;
        else
            g.Bottom -= py / 2;
    }
}

// The frame of the largest layout unit, up to the plot's own, that leaves the frame at least half
// of Bounds each way, so that a small area with large text keeps its captions apart.
void LayoutFitted(TDrawArea& area, const TGraphPlot& plot, void (*frame)(TDrawArea&, const TGraphPlot&, int))
{
    const int unit = LayoutUnit(area, plot);
    const int smallest = SmallestTextPixels(area.FontPixels);
    const auto roomy = [&](int h) {
        frame(area, plot, h);
        return 2 * area.GraphArea.Width() >= area.Bounds.Width() && 2 * area.GraphArea.Height() >= area.Bounds.Height();
    };
    area.TextPixels = LargestFittingFont(unit, smallest, roomy).value_or(std::min(unit, smallest));
    frame(area, plot, area.TextPixels);
    PlaceLayerColumn(area, plot);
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
    LayoutFitted(area, plot, ScreenFrame);
}

void LayoutPrinted(TDrawArea& area, const TGraphPlot& plot)
{
    LayoutFitted(area, plot, PrintedFrame);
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

QPoint KeepInside(QPoint topLeft, QSize size, const QRect& area)
{
    const int left = std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - size.width()));
    const int top = std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - size.height()));
    return QPoint(left, top);
}
