/*
 * Paints the soil-pile elevation from a prepared scene and layout, so one routine serves both the
 * window and the printer. DrawElevation fills the background and draws the ground line with its
 * hatch at the first layer's top. It then draws each layer's bottom line and label, and finally
 * the shaft outlines filled with the shaft colour. PrintElevation sets up a landscape page and a
 * print layout and then calls DrawElevation.
 */
#include "elevation_drawing.h"

#include "data_edit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QPrinter>

namespace {

QPoint Map(const TElevationLayout& layout, const TWorldPoint& point)
{
    return {layout.x(point.x), layout.y(point.y)};
}

void DrawGround(QPainter& painter, const TElevationLayout& layout, int row)
{
    // Hatch ticks start one step right of hatchFirstX, e.g. on screen at 120, 140 up to 500, each
    // running hatchWidth right and hatchDrop down.
    painter.drawLine(layout.lineLeft, row, layout.lineRight, row);
    for (int k = 1; k <= layout.hatchCount; ++k) {
        const int x = layout.hatchFirstX + k * layout.hatchStep;
        painter.drawLine(x, row, x + layout.hatchWidth, row + layout.hatchDrop);
    }
}

} // namespace

void DrawElevation(QPainter& painter, const TElevationScene& scene, const TElevationLayout& layout,
                   const TElevationColours& colours)
{
    painter.save();
    painter.fillRect(layout.background, colours.background);
    if (!scene.drawable) {
        painter.restore();
        return;
    }
    painter.setPen(QPen(colours.lines, layout.penWidth, Qt::SolidLine));
    painter.setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics(painter.font(), painter.device());
    const char separator = TDataEdit::UserDecimalSeparator();
    for (size_t i = 0; i < scene.layers.size(); ++i) {
        const TElevationLayer& layer = scene.layers[i];
        // Layer depths are measured from the ground, which lies headHeight below the shaft's top
        // at world y 0, so the head is added before mapping.
        const int topRow = layout.y(layer.topDepth + scene.headHeight);
        const int bottomRow = layout.y(layer.bottomDepth + scene.headHeight);
        if (i == 0)
            DrawGround(painter, layout, topRow);
        painter.drawLine(layout.lineLeft, bottomRow, layout.lineRight, bottomRow);
        // A label that shows depths is moved one more text line down; a name alone sits directly
        // under the top line.
        const int textTop = topRow + (LabelBelowTopLine(layer.soilType, layout.labelStyle) ? metrics.height() : 0);
        painter.drawText(layout.labelX, textTop + metrics.ascent(), LayerLabel(layer, layout.labelStyle, separator));
    }
    painter.setBrush(colours.shaft);
    for (const TShaftOutline& outline : scene.outlines)
        painter.drawPolygon(QPolygon({Map(layout, outline.topLeft), Map(layout, outline.topRight),
                                      Map(layout, outline.bottomRight), Map(layout, outline.bottomLeft)}));
    painter.restore();
}

void PrintElevation(QPrinter& printer, const TElevationScene& scene, const TWorldBounds& mapped, const QFont& font,
                    const QColor& background, const QColor& shaft)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Soil-Pile Profile"));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The font is rebuilt for the printer so its size follows the printer's resolution.
    painter.setFont(QFont(font, &printer));
    const QSize page(printer.width(), printer.height());
    DrawElevation(painter, scene, PrintLayout(scene, mapped, page), {background, Qt::black, shaft});
    painter.end();
}
