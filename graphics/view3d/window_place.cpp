/*
 * Computes where the Combined Plots window goes: a default spot in the main window's right half,
 * then, where needed, alternatives tried in a fixed order until one stays inside the main window
 * and clear of the tool buttons and the scene content.
 */
#include "window_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kGap = 8;

bool Covers(const TWindowPlace& place, int width, int height, const TWindowRect& r)
{
    // Only a rectangle with positive size can be covered, and the overlap must be strict, so
    // windows that merely touch at an edge do not cover.
    return r.width > 0 && r.height > 0 && place.left < r.left + r.width && r.left < place.left + width &&
           place.top < r.top + r.height && r.top < place.top + height;
}

bool Inside(const TWindowPlace& place, int width, int height, const TWindowRect& r)
{
    return place.left >= r.left && place.left + width <= r.left + r.width && place.top >= r.top &&
           place.top + height <= r.top + r.height;
}

} // namespace

TWindowPlace PlaceCombinedPlots(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width, int height)
{
    const auto half = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    // e.g. a main window at 0, 0 sized 1000 x 800 and a 300 x 200 window give left 750 - 150 = 600
    // and top 400 - 100 = 300.
    TWindowPlace place{mainLeft + half(mainWidth * 3.0 / 4) - half(width / 2.0),
                       mainTop + half(mainHeight / 2.0) - half(height / 2.0)};
    if (place.top + height > mainTop + mainHeight)
        place.top = mainTop + mainHeight - height;
    if (place.left + width > mainLeft + mainWidth)
        place.left = mainLeft + mainWidth - width;
    return place;
}

TWindowPlace PlaceBesideScene(const TWindowRect& main, const TWindowRect& content, const TWindowRect& toolButtons,
                              int width, int height)
{
    const TWindowPlace place = PlaceCombinedPlots(main.left, main.top, main.width, main.height, width, height);
    // Never above the default top.
    const int belowButtons = std::max(place.top, toolButtons.top + toolButtons.height);
    std::vector<TWindowPlace> candidates;
    for (const int top : {place.top, belowButtons})
        for (const int left : {place.left, content.left + content.width + kGap, content.left - kGap - width})
            candidates.push_back({left, top});
    const auto fits = [&](const TWindowPlace& p) {
        return Inside(p, width, height, main) && !Covers(p, width, height, toolButtons);
    };
    // The first pass also keeps the content free; candidates run default spot, right of the
    // content, left of the content, then the same three lower down.
    for (const TWindowPlace& p : candidates)
        if (fits(p) && !Covers(p, width, height, content))
            return p;
    for (const TWindowPlace& p : {place, TWindowPlace{place.left, belowButtons}})
        if (fits(p))
            return p;
    return place;
}
