#pragma once

#include "plot_area.h"
#include "plot_layout.h"

class QPainter;
class TGraphPlot;

// Draws a plot into an output area laid out beforehand (LayoutScreen or LayoutPrinted): white
// background, axis captions and user title, ticks with grid lines and labels, the active and
// visible curves with their markers, the soil-layer column with each layer's name where it fits
// whole, the frame, and last the legend box when the area prints it. `view` is the data range
// shown; `legend` is where the on-screen legend lies, which places the legend box. Pens are as
// wide on every device as the screen's, at its resolution. Nothing but the background when the
// area is less than an inch wide or high. The painter's own render hints are left as they are.
void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TFloatRect& view,
              const TLegendPlace& legend);
