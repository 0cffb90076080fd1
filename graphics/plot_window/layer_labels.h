#pragma once

#include "text_fit.h"

#include <QRect>

#include <optional>
#include <string>

// A soil-layer name in its band: the pixels its text covers and its font height.
struct TLayerLabel {
    QRect Box;
    int FontPixels = 0;
};

// The name of a layer as its band shows it: without the blanks around it.
std::string LayerLabelText(const std::string& name);

// The label centred in `visible`, the room inside the outline of the part of a band that the column shows, in
// the largest font up to `fontPixels` that fits it whole, `measure` giving the text's size at a
// font height; none when even a font of `smallest` pixels does not fit.
std::optional<TLayerLabel> PlaceLayerLabel(const QRect& visible, int fontPixels, int smallest,
                                           const TTextMeasure& measure);
