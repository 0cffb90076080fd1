/*
 * Turns a TGraphPlot into output on two paths. RenderPlotImage sizes a draw area with BitmapArea,
 * paints the plot into a 32-bit image through DrawPlot and converts the result to the colour depth
 * asked for. PrintPlot builds its area from the printer's margins, unprintable border and paper
 * size, then paints straight onto the printer. SetUpPlotPrinter sets the page a printer starts
 * from, and PrinterMargins reads its margins back in thousandths of an inch for PrintBounds. On
 * both paths the area is laid out (LayoutScreen or LayoutPrinted) before DrawPlot uses it.
 */
#include "plot_output.h"

#include "graph_plot.h"
#include "plot_drawing.h"
#include "plot_style.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

// Turns pixels per inch into dots per metre: 96 ppi gives 96 × 39.37… ≈ 3780.
constexpr double kInchesPerMetre = 1 / 0.0254;

QImage InColours(const QImage& image, TBitmapColours colours)
{
    switch (colours) {
    case TBitmapColours::BlackAndWhite: return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    case TBitmapColours::Colours16: {
        // The palette repeats two greys, so these checks leave 15 distinct colours; adding white,
        // which the palette lacks, makes a table of 16 entries.
        QList<QRgb> table;
        for (int i = 0; i < 17; ++i)
            if (!table.contains(PaletteColour(i).rgb()))
                table << PaletteColour(i).rgb();
        table << qRgb(255, 255, 255);
        return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    }
    case TBitmapColours::Colours256: return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    case TBitmapColours::HighColour: return image.convertToFormat(QImage::Format_RGB16);
    case TBitmapColours::TrueColour: return image.convertToFormat(QImage::Format_RGB888);
    }
    // Reached only for a value outside the listed cases, and the image then stays 32-bit.
    return image;
}

int Thousandths(double inches)
{
    // Rounded to the nearest thousandth: 0.75 in gives 750.
    return static_cast<int>(std::lround(inches * 1000));
}

}  // namespace

TDrawArea BitmapArea(const TGraphPlot& plot, QSize size, const TBitmapAttributes& attributes)
{
    const int ppi = attributes.PixelsPerInch;
    TDrawArea area;
    area.Bounds = {0, 0, size.width(), size.height()};
    area.PixelsPerInch = QPoint(ppi, ppi);
    area.FontPixels = BaseFontPixels(ppi);
    area.MessedUp = true;
    area.PrintLegend = true;
    // Curves are smoothed only for 24-bit output; every other depth is converted from the drawn
    // image afterwards.
    area.SmoothCurves = attributes.Colours == TBitmapColours::TrueColour;
    LayoutScreen(area, plot);
    return area;
}

QImage RenderPlotImage(const TGraphPlot& plot, const TFloatRect& view, const TLegendPlace& legend, QSize size,
                       const TBitmapAttributes& attributes)
{
    QImage image(size, QImage::Format_RGB32);
    // A null image is handed straight back, before any painter touches it.
    if (image.isNull())
        return image;
    const int ppi = attributes.PixelsPerInch;
    image.setDotsPerMeterX(static_cast<int>(std::lround(ppi * kInchesPerMetre)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(ppi * kInchesPerMetre)));
    {
        QPainter painter(&image);
        DrawPlot(painter, BitmapArea(plot, size, attributes), plot, view, legend);
    }
    return InColours(image, attributes.Colours);
}

TPageMargins PrinterMargins(const QPrinter& printer)
{
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Inch);
    return {Thousandths(m.left()), Thousandths(m.right()), Thousandths(m.top()), Thousandths(m.bottom())};
}

void SetUpPlotPrinter(QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
}

bool PrintPlot(QPrinter& printer, const TGraphPlot& plot, const TFloatRect& view, const TLegendPlace& legend)
{
    printer.setDocName(QString::fromStdString(plot.Caption));
    // In full-page mode the painter's origin is the paper's corner, not the printable area, so the
    // unprintable border is worked out here and passed to PrintBounds.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printer's logical resolution is the pixel unit for every length below: a 0.25 in minimum
    // margin at 600 dpi becomes 150 pixels.
    const QPoint ppi(printer.logicalDpiX(), printer.logicalDpiY());
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF border = layout.minimumMargins();
    const QMargins unprintable(static_cast<int>(std::lround(border.left() * ppi.x())),
                               static_cast<int>(std::lround(border.top() * ppi.y())),
                               static_cast<int>(std::lround(border.right() * ppi.x())),
                               static_cast<int>(std::lround(border.bottom() * ppi.y())));
    // The paper size in pixels, taken at the horizontal resolution.
    const QSize paper = layout.fullRectPixels(ppi.x()).size();
    TDrawArea area;
    area.Bounds = PrintBounds(PrinterMargins(printer), ppi, unprintable, paper);
    area.PixelsPerInch = ppi;
    area.FontPixels = BaseFontPixels(ppi.y());
    area.PrintLegend = true;
    area.SmoothCurves = true;
    LayoutPrinted(area, plot);
    DrawPlot(painter, area, plot, view, legend);
    return painter.end();
}
