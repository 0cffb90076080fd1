#include "window_place.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int kGap = 8;

bool Overlap(int from1, int length1, int from2, int length2)
{
    return from1 < from2 + length2 && from2 < from1 + length1;
}

} // namespace

TWindowPlace PlaceCombinedPlots(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width, int height)
{
    const auto half = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    TWindowPlace place{mainLeft + half(mainWidth * 3.0 / 4) - half(width / 2.0),
                       mainTop + half(mainHeight / 2.0) - half(height / 2.0)};
    if (place.top + height > mainTop + mainHeight)
        place.top = mainTop + mainHeight - height;
    if (place.left + width > mainLeft + mainWidth)
        place.left = mainLeft + mainWidth - width;
    return place;
}

TWindowPlace PlaceBesideScene(const TWindowRect& main, const TWindowRect& screen, const TWindowRect& content,
                              int width, int height)
{
    const TWindowPlace place = PlaceCombinedPlots(main.left, main.top, main.width, main.height, width, height);
    const bool covers = content.width > 0 && content.height > 0 &&
                        Overlap(place.left, width, content.left, content.width) &&
                        Overlap(place.top, height, content.top, content.height);
    if (!covers)
        return place;
    const int right = content.left + content.width + kGap;
    const int left = content.left - kGap - width;
    for (const TWindowRect& bounds : {main, screen}) {
        if (right + width <= bounds.left + bounds.width)
            return {right, place.top};
        if (left >= bounds.left)
            return {left, place.top};
    }
    return place;
}
