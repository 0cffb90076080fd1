#pragma once

#include "graph_plot.h"
#include "plot_area.h"

#include <optional>

// Zooming and panning inside the full range. Each result keeps the orientation of the full range
// on each axis (a reversed y range keeps its high end in Top).

// The view spanned by two corners in data units: on each axis from the smaller to the larger
// value, never narrower than 1/20 of the full extent (then centred on the chosen range) and shifted
// back inside the full range. No view when the corners share an x or a y.
std::optional<TFloatRect> ZoomView(const TFloatRect& full, TFloatPoint corner1, TFloatPoint corner2);

// The view doubled around `at` on each axis, up to the full extent and never leaving the full range.
TFloatRect PanView(const TFloatRect& view, const TFloatRect& full, TFloatPoint at);
