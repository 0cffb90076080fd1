#pragma once

#include "plot_area.h"
#include "plot_layout.h"

class QPainter;
class TGraphPlot;

// Draws a plot into an output area laid out beforehand (LayoutScreen or LayoutPrinted): white
// background, axis captions and user title, ticks with grid lines and labels, the active and
// visible curves with their markers, the legend box when the area prints it, the soil-layer
// column, and the frame. `view` is the data range shown; `legend` is where the on-screen legend
// lies, which places the legend box. Nothing but the background when the area is less than an
// inch wide or high. The painter's own render hints are left as they are.
void DrawPlot(QPainter& painter, const TDrawArea& area, const TGraphPlot& plot, const TFloatRect& view,
              const TLegendPlace& legend);
