#pragma once

#include "bitmap_attributes.h"
#include "plot_area.h"
#include "plot_layout.h"

#include <QImage>

class QPrinter;
class TGraphPlot;

// The plot on paper and in bitmaps, with the legend box drawn in.

// The output area of a bitmap of `size` pixels at the attributes' resolution, laid out as on screen.
TDrawArea BitmapArea(const TGraphPlot& plot, QSize size, const TBitmapAttributes& attributes);

// The plot drawn into a new image of `size` pixels at the attributes' resolution, laid out as on
// screen, in the attributes' colours. A null image when the memory for it cannot be had.
QImage RenderPlotImage(const TGraphPlot& plot, const TFloatRect& view, const TLegendPlace& legend, QSize size,
                       const TBitmapAttributes& attributes);

// The page margins that a printer holds, in thousandths of an inch.
TPageMargins PrinterMargins(const QPrinter& printer);

// A printer as a plot window keeps it: full pages, a Letter sheet and margins of an inch.
void SetUpPlotPrinter(QPrinter& printer);

// Prints the plot on one page of the printer, within its margins; the job is named after the
// plot's caption. False when the printer cannot start the job.
bool PrintPlot(QPrinter& printer, const TGraphPlot& plot, const TFloatRect& view, const TLegendPlace& legend);
