#pragma once

#include <QSize>

#include <functional>
#include <optional>

// The size a text takes in a font of the given pixel height.
using TTextMeasure = std::function<QSize(int fontPixels)>;

// The largest font from `start` down to `smallest` pixels for which `fits` holds, `fits` being
// false for every font above some size and true below it; none when even `smallest` does not fit.
std::optional<int> LargestFittingFont(int start, int smallest, const std::function<bool(int)>& fits);

// The smallest text a plot shrinks its texts to: half the device's base font.
int SmallestTextPixels(int fontPixels);
