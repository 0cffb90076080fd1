#pragma once

#include "plot_area.h"

class TGraphPlot;

// The full range of a plot's curves, every curve and point counted whether shown or not. The x
// range, and the y range unless the plot's y axis is reversed, include 0; a reversed y range starts
// from the first point (0 when there is none). Equal bounds are widened by 0.01 each way; the low
// bound is rounded down and the high bound up to a multiple of the range's step. A reversed y range
// ends with Top as its high end. Points that are not finite are left out, and an axis whose range
// cannot be formed (overflow) becomes 0 to 1, so the bounds are always finite and apart.
TFloatRect GetLogicBounds(const TGraphPlot& plot);
