#pragma once

#include "scene_primitives.h"
#include "view_matrix.h"

#include <functional>
#include <string>
#include <vector>

// A label's box on the screen, in pixels with y downwards: from its anchor, the start of its base line,
// `width` to the right and one text line (kLabelLineHeight) up.
struct TLabelBox {
    double x = 0;
    double y = 0;
    double width = 0;
};

// The text lines each label moves down so that no two boxes overlap. Labels are placed from the top of
// the screen down, labels at one height in their order; each takes the first line (0, 1, ...) at which
// its box overlaps none of the boxes placed before it. As labels only move down, below the labels above
// them, enlarging the view keeps them apart.
std::vector<int> LabelLines(const std::vector<TLabelBox>& boxes);

// How the scene's labels will be seen: the model-view matrix, in pixels from the window's centre with y
// upwards, and the width of a text in pixels. Without a width no two labels are taken to overlap.
struct TLabelView {
    TViewMatrix modelView;
    std::function<double(const std::string&)> textWidth;
};

// Sets each label's line so that labels whose boxes would overlap in this view stand apart.
void SeparateLabels(std::vector<TLabelPrimitive>& labels, const TLabelView& view);
