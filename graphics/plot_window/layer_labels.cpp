/*
 * Trims a layer name for display and centres it in the visible part of a band, at the font size
 * LargestFittingFont chooses with a test that the measured text fits.
 */
#include "layer_labels.h"

std::string LayerLabelText(const std::string& name)
{
    // " WEAK ROCK " becomes "WEAK ROCK"; an empty or all-blank name gives an empty string.
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::optional<TLayerLabel> PlaceLayerLabel(const QRect& visible, int fontPixels, int smallest,
                                           const TTextMeasure& measure)
{
    const auto fits = [&](int pixels) {
        const QSize text = measure(pixels);
        return text.width() <= visible.width() && text.height() <= visible.height();
    };
    // An empty rectangle gets no label, and LargestFittingFont is not called.
    const std::optional<int> font = visible.isEmpty() ? std::nullopt : LargestFittingFont(fontPixels, smallest, fits);
    if (!font)
        return std::nullopt;
    const QSize text = measure(*font);
    // For example, a visible area 100 wide from x 10 and text 60 wide put the text at x 30.
    const QPoint topLeft(visible.left() + (visible.width() - text.width()) / 2,
                         visible.top() + (visible.height() - text.height()) / 2);
    return TLayerLabel{QRect(topLeft, text), *font};
}
