/*
 * Draws a whole plot on any QPainter (screen, printer page or bitmap) from the layout in a
 * TDrawArea. DrawPlot builds one TPlotCanvas with the painter, the area, the view-to-frame
 * mapping, the text height, the resolution and the pen widths, and passes it to each step. The
 * steps run in a fixed order, so later ones paint over earlier ones: white background, captions,
 * tick grid, curves, soil-layer column, frame outline, then the legend box when printing. Steps
 * that draw inside the frame or the column save the painter, clip, and restore it afterwards.
 */
#include "plot_drawing.h"

#include "active_curves.h"
#include "axis_scale.h"
#include "data_edit.h"
#include "graph_plot.h"
#include "layer_fills.h"
#include "layer_labels.h"
#include "legend_box.h"
#include "plot_fonts.h"
#include "plot_mapping.h"
#include "plot_style.h"
#include "plot_texts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QStringList>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// What every step of the drawing needs.
struct TPlotCanvas {
    QPainter& Painter;
    const TDrawArea& Area;
    const TGraphPlot& Plot;
    TPlotMapping Mapping;
    // The text height of captions and labels, taken from the area's TextPixels.
    int H;
    // Pixels per inch on each axis; fractions of these set inch-based lengths, for example Py / 16
    // for a tick.
    int Px;
    int Py;
    // The pen width of the frame, ticks, grid and outlines, and that of curves and markers.
    int Pen;
    // The frame pen multiplied by the plot's WidthLine.
    int CurvePen;
    // The user's decimal separator, used in tick labels.
    char Separator;

    // Captions, tick labels and legend entries.
    QFont TextFont(bool bold = false) const { return PlotFont(H, bold); }
};

// A black outline `pen` pixels wide on the inner edge of `r`.
void DrawOutline(QPainter& painter, const QRect& r, int pen)
{
    // The outline is four filled bars, not a pen stroke, so it stays inside r on whole pixels
    // whatever the antialiasing. Example: rows 10 to 19 with pen 2 put the bottom bar on rows 18
    // and 19.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), pen), Qt::black);
    painter.fillRect(QRect(r.left(), r.bottom() - pen + 1, r.width(), pen), Qt::black);
    painter.fillRect(QRect(r.left(), r.top(), pen, r.height()), Qt::black);
    painter.fillRect(QRect(r.right() - pen + 1, r.top(), pen, r.height()), Qt::black);
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Text with its top-left corner at `topLeft`.
void DrawTextAt(QPainter& painter, QPoint topLeft, const QString& text)
{
    // drawText places text by its baseline; adding the ascent makes topLeft the top of the text.
    painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), text);
}

// Text rotated to read upward, the top of its letters facing left: it starts at `start` and runs up.
void DrawUpwardText(QPainter& painter, QPoint start, const QString& text)
{
    painter.save();
    painter.translate(start);
    // After the turn, local x points up the screen and local up points left, so the glyphs span
    // rightward from `start` by one text height.
    painter.rotate(-90);
    DrawTextAt(painter, QPoint(0, 0), text);
    painter.restore();
}

void DrawCaptions(const TPlotCanvas& c)
{
    QPainter& p = c.Painter;
    const TGraphPlot& plot = c.Plot;
    const TPixelRect& b = c.Area.Bounds;
    p.setFont(c.TextFont(true));
    const QFontMetrics metrics = p.fontMetrics();
    const int centre = b.Left + b.Width() / 2;
    const bool title = !plot.UserCaption.empty();
    // One text height plus an eighth of it. Example: H 14 gives 15.
    const int titleRoom = c.H / 8 + c.H;

    const QString x = Text(AxisCaption(plot.XCaption, plot.XUnits, plot.Units()));
    const int xWidth = metrics.horizontalAdvance(x);
    int xTop = plot.XOnTop ? b.Top : b.Bottom - metrics.height();
    // When the axis caption and the user title share an edge, the title keeps the edge and the
    // axis caption moves inward by titleRoom.
    if (title && plot.XOnTop == plot.UserCaptionOnTop)
        xTop += plot.XOnTop ? titleRoom : -titleRoom;
    DrawTextAt(p, QPoint(centre - xWidth / 2, xTop), x);

    if (title) {
        const QString t = Text(plot.UserCaption);
        const int top = plot.UserCaptionOnTop ? b.Top : b.Bottom - metrics.height();
        DrawTextAt(p, QPoint(centre - metrics.horizontalAdvance(t) / 2, top), t);
    }

    const QString y = Text(AxisCaption(plot.YCaption, plot.YUnits, plot.Units()));
    // Upward text starts at its bottom, so starting half its width below the middle centres it
    // vertically.
    DrawUpwardText(p, QPoint(b.Left, b.Top + b.Height() / 2 + metrics.horizontalAdvance(y) / 2), y);
}

// A tick inside the frame: its pixel column or row and its value; every fifth is a major one, with a grid
// line and a label.
struct TTick {
    int At;
    long double Value;
    bool Major;
};

std::vector<TTick> FrameTicks(const TAxisTicks& ticks, int first, int last, const std::function<int(long double)>& pixel)
{
    std::vector<TTick> inside;
    if (!ticks.Any())
        return inside;
    // Each value is k times Minor, not a running sum, so no error builds up. Because k % 5 is 0
    // for negative multiples of 5 too, major ticks fall on both sides of zero.
    for (long long k = ticks.Start; k <= ticks.Finish; ++k) {
        const long double value = k * ticks.Minor;
        const int at = pixel(value);
        if (at >= first && at <= last)
            inside.push_back({at, value, k % 5 == 0});
    }
    return inside;
}

// What is drawn inside the frame is clipped to the inside of its outline, which is drawn over the edges later:
// a line on one of the frame's edges would otherwise reach beyond the outline by half its width, and a renderer
// that widens lines to whole pixels of its own would still put ink beside it.
void ClipInsideFrame(const TPlotCanvas& c)
{
    c.Painter.setClipRect(FrameInside(c.Area));
}

void DrawTickGrid(const TPlotCanvas& c, const TAxisTicks& xTicks, const TAxisTicks& yTicks)
{
    QPainter& p = c.Painter;
    const TPixelRect& g = c.Area.GraphArea;
    const TFloatRect& view = c.Mapping.View;
    const std::vector<TTick> columns =
        FrameTicks(xTicks, g.Left, g.Right, [&](long double x) { return c.Mapping.DataToPixel(x, view.Top).x(); });
    const std::vector<TTick> rows =
        FrameTicks(yTicks, g.Top, g.Bottom, [&](long double y) { return c.Mapping.DataToPixel(view.Left, y).y(); });
    // Flat caps end the tick and grid lines exactly at their end points.
    const QPen solid(Qt::black, c.Pen, Qt::SolidLine, Qt::FlatCap);
    const QPen dotted(Qt::black, c.Pen, Qt::DotLine, Qt::FlatCap);

    p.save();
    ClipInsideFrame(c);
    for (const TTick& col : columns) {
        if (col.Major) {
            p.setPen(dotted);
            p.drawLine(col.At, g.Top, col.At, g.Bottom);
        }
        p.setPen(solid);
        // Column ticks are 1/16 inch long, on the edge next to the x axis; row ticks are always on
        // the left edge.
        if (c.Plot.XOnTop)
            p.drawLine(col.At, g.Top, col.At, g.Top + c.Py / 16);
        else
            p.drawLine(col.At, g.Bottom, col.At, g.Bottom - c.Py / 16);
    }
    for (const TTick& row : rows) {
        if (row.Major) {
            p.setPen(dotted);
            p.drawLine(g.Left, row.At, g.Right, row.At);
        }
        p.setPen(solid);
        p.drawLine(g.Left, row.At, g.Left + c.Px / 16, row.At);
    }
    // Restoring here removes the clip before the labels, which lie outside the frame.
    p.restore();

    p.setPen(solid);
    p.setFont(c.TextFont());
    const QFontMetrics metrics = p.fontMetrics();
    const int labelHeight = metrics.height();
    for (const TTick& col : columns) {
        if (!col.Major)
            continue;
        const QString label = Text(TickLabel(col.Value, c.Separator));
        // Labels sit 1/32 inch above the frame or 1/16 inch below it, centred on their tick.
        const int top = c.Plot.XOnTop ? g.Top - labelHeight - c.Py / 32 : g.Bottom + c.Py / 16;
        DrawTextAt(p, QPoint(col.At - metrics.horizontalAdvance(label) / 2, top), label);
    }
    for (const TTick& row : rows) {
        if (!row.Major)
            continue;
        const QString label = Text(TickLabel(row.Value, c.Separator));
        // The upward label ends Px / 32 left of the frame and is centred on its row.
        DrawUpwardText(p, QPoint(g.Left - labelHeight - c.Px / 32, row.At + metrics.horizontalAdvance(label) / 2), label);
    }
}

void DrawMarker(const TPlotCanvas& c, QPointF at, int curveIndex)
{
    const std::vector<QPoint> vertices = MarkerVertices(MarkerShape(curveIndex), c.Area.PixelsPerInch);
    QPolygonF outline;
    for (const QPoint& v : vertices)
        outline << at + QPointF(v);
    c.Painter.drawPolyline(outline);
}

QPointF CurvePoint(const TPlotCanvas& c, const TFloatPoint& point)
{
    const QPointF p = c.Mapping.DataToPoint(point.x, point.y);
    // Without smoothing, points are rounded to whole pixels, like the frame and ticks.
    return c.Area.SmoothCurves ? p : QPointF(std::round(p.x()), std::round(p.y()));
}

void DrawLines(const TPlotCanvas& c)
{
    const TGraphPlot& plot = c.Plot;
    if (!plot.HasSomethingToDraw() || plot.Count() <= 1)
        return;
    QPainter& p = c.Painter;
    p.save();
    ClipInsideFrame(c);
    p.setRenderHint(QPainter::Antialiasing, c.Area.SmoothCurves);
    // The colour counts active curves only: inactive curves use no colour, while active hidden
    // ones still take their slot. Marker shapes follow the curve index i.
    int colour = 0;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        if (!line.Active)
            continue;
        if (line.Visible) {
            p.setPen(QPen(PaletteColour(colour), c.CurvePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygonF polyline;
            for (const TFloatPoint& point : line.Points())
                polyline << CurvePoint(c, point);
            p.drawPolyline(polyline);
            if (plot.Markers > 0)
                for (int j = 0; j < polyline.size(); j += plot.Markers)
                    DrawMarker(c, polyline[j], i);
        }
        ++colour;
    }
    p.restore();
}

void DrawLegendBox(const TPlotCanvas& c, const TLegendPlace& place)
{
    QPainter& p = c.Painter;
    const TGraphPlot& plot = c.Plot;
    const std::vector<TLegendBoxEntry> entries = LegendBoxEntries(plot);
    if (entries.empty())
        return;
    QStringList names;
    for (const TLegendBoxEntry& entry : entries)
        names << Text(plot.Lines(entry.Curve).LineName());
    // Both the legend box and its font come from PlaceLegendBox; nothing is drawn when not even
    // the smallest font fits.
    const auto legend = PlaceLegendBox(c.Area, place, static_cast<int>(names.size()), c.H, PlotTextMeasure(names, p.device()));
    if (!legend)
        return;
    p.fillRect(legend->Box, Qt::white);
    DrawOutline(p, legend->Box, c.Pen);
    p.setFont(PlotFont(legend->Font));
    const int th = p.fontMetrics().height();
    // The marker column is 1/16 inch in from the left and the names 1/16 inch further. The rows
    // step by 1/32 inch plus a text height, the same spacing BoxSize measures.
    const int x = legend->Box.left() + c.Px / 16;
    int y = legend->Box.top() + c.Py / 32;
    for (size_t i = 0; i < entries.size(); ++i) {
        p.setPen(QPen(Qt::black, c.CurvePen));
        DrawMarker(c, QPointF(x, y + th / 2), entries[i].Curve);
        // A name's colour follows its Position, while its marker follows its Curve.
        p.setPen(PaletteColour(entries[i].Position));
        DrawTextAt(p, QPoint(x + c.Px / 16, y), names.at(static_cast<qsizetype>(i)));
        y += c.Py / 32 + th;
    }
}

void DrawLayerLabel(const TPlotCanvas& c, const QRect& visible, const std::string& name)
{
    QPainter& p = c.Painter;
    const QString text = Text(LayerLabelText(name));
    if (text.isEmpty())
        return;
    // The search starts at the device's base font, not the layout's text height.
    const auto label = PlaceLayerLabel(visible, c.Area.FontPixels, SmallestTextPixels(c.Area.FontPixels), PlotTextMeasure({text}, p.device()));
    if (!label)
        return;
    p.setFont(PlotFont(label->FontPixels));
    p.setPen(Qt::black);
    // Opaque mode fills the text's background with the white set in DrawLayerColumn, so the name
    // stays readable over the fill.
    p.setBackgroundMode(Qt::OpaqueMode);
    DrawTextAt(p, label->Box.topLeft(), text);
    p.setBackgroundMode(Qt::TransparentMode);
}

// A soil-layer band: its rectangle, outline included, its fill code and its name.
struct TBand {
    QRect Outline;
    int Code;
    std::string Name;
};

std::vector<TBand> LayerBands(const TPlotCanvas& c, const QRect& column)
{
    const TGraphPlot& plot = c.Plot;
    std::vector<TBand> bands;
    // Bands stack down from LayersTop: each band ends at its first point's y, and the next band
    // begins there.
    int top = c.Mapping.DataToPixel(0, plot.LayersTop).y();
    for (int i = 0; i < plot.LayerLineCount(); ++i) {
        const TLine& band = plot.LayerLines(i);
        if (band.Count() == 0)
            continue;
        const TFloatPoint& point = band.Point(0);
        const int bottom = c.Mapping.DataToPixel(0, point.y).y();
        const bool last = i == plot.LayerLineCount() - 1;
        // The fill code is the first point's x, rounded; a value that is not finite gives 0.
        const int code = std::isfinite(point.x) ? static_cast<int>(std::lround(point.x)) : 0;
        // min and max keep the rectangle ordered whichever way y maps. The right edge stops 2
        // pixels short of the column, and the last band stops one pixel higher.
        bands.push_back({QRect(QPoint(column.left(), std::min(top, bottom)),
                               QPoint(column.right() - 2, std::max(top, bottom) - (last ? 1 : 0))),
                         code, band.LineName()});
        top = bottom;
    }
    return bands;
}

// Every fill first, then the outlines and names, so that no fill covers a neighbour's outline.
void DrawLayerColumn(const TPlotCanvas& c)
{
    const TGraphPlot& plot = c.Plot;
    // Nothing is drawn when there are no layer lines or no layers.
    if (plot.LayerLineCount() == 0 || plot.LayerCount() == 0)
        return;
    QPainter& p = c.Painter;
    const QRect column = c.Area.LayersArea.Pixels();
    // Printer patterns are used only when printing or saving, and not when drawing into a bitmap.
    const bool printerPictures = c.Area.PrintLegend && !c.Area.MessedUp;
    const std::vector<TBand> bands = LayerBands(c, column);
    p.save();
    p.setClipRect(column);
    p.setBackground(Qt::white);
    for (const TBand& band : bands)
        p.fillRect(band.Outline, LayerFillBrush(band.Code, printerPictures, c.Px));
    const int gap = 2 * c.Pen;
    for (const TBand& band : bands) {
        DrawOutline(p, band.Outline, c.Pen);
        // The label's room is the band cut to the column, shrunk by two pen widths so the name
        // keeps clear of the outline.
        DrawLayerLabel(c, band.Outline.intersected(column).adjusted(gap, gap, -gap, -gap), band.Name);
    }
    p.restore();
}

void DrawFrame(QPainter& p, const TPixelRect& g, int pen)
{
    DrawOutline(p, g.Pixels(), pen);
}

}  // namespace

void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TFloatRect& view,
              const TLegendPlace& legend)
{
    const int px = area.PixelsPerInch.x();
    const int py = area.PixelsPerInch.y();
    const int pen = LinePixels(area.PixelsPerInch);
    const TPlotCanvas c{painter, area, plot, TPlotMapping{view, area.GraphArea, plot.XOnTop},
                        area.TextPixels, px, py, pen, pen * plot.WidthLine, TDataEdit::UserDecimalSeparator()};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area.Bounds.Pixels(), Qt::white);
    // An area smaller than an inch either way gets only the white background.
    if (area.Bounds.Width() >= px && area.Bounds.Height() >= py) {
        painter.setPen(Qt::black);
        DrawCaptions(c);
        const TPixelRect& g = area.GraphArea;
        // min and max give AxisTicks an ascending range even when the view is reversed.
        const TAxisTicks xTicks = AxisTicks(std::min(view.Left, view.Right), std::max(view.Left, view.Right),
                                            g.Width(), c.H);
        const TAxisTicks yTicks = AxisTicks(std::min(view.Top, view.Bottom), std::max(view.Top, view.Bottom),
                                            g.Height(), c.H);
        // The tick grid is drawn only when the frame is at least six text heights on each side.
        if (g.Width() >= 6 * c.H && g.Height() >= 6 * c.H)
            DrawTickGrid(c, xTicks, yTicks);
        DrawLines(c);
        if (ShowsLayerColumn(plot))
            DrawLayerColumn(c);
        // The frame comes after the curves and layers, so its outline covers the edges where they
        // were clipped.
        DrawFrame(painter, g, pen);
        if (area.PrintLegend)
            DrawLegendBox(c, legend);
    }
    painter.restore();
}
