/*
 * Computes child-window rectangles in the document area. PlaceInside clamps one window,
 * FirstMainWindowSize sizes the main window, and CascadeRects lays out a cascade through
 * PlaceInside.
 */
#include "child_placement.h"

#include <algorithm>

QSize FirstMainWindowSize(QSize documentArea, QSize chrome, QSize screen)
{
    return (documentArea + chrome).boundedTo(screen);
}

QRect PlaceInside(QRect window, QSize area, bool resizable)
{
    if (resizable)
        window.setSize(window.size().boundedTo(area));
    // With an area 600 wide, a window 200 wide at x 500 gets min(500, 400), so 400. A window 700
    // wide gets min(x, -100), and then max(0, …) gives 0.
    const int x = std::max(0, std::min(window.x(), area.width() - window.width()));
    const int y = std::max(0, std::min(window.y(), area.height() - window.height()));
    window.moveTopLeft({x, y});
    return window;
}

std::vector<QRect> CascadeRects(QSize area, int step, const std::vector<TCascadeWindow>& windows)
{
    const int count = static_cast<int>(windows.size());
    const int shortest = std::min(area.width(), area.height());
    // With an area of 900x600, step 20 and 15 windows: 600/3/20+1 is 11 places, resizable windows
    // are 700x400, and window 11 starts again at (0, 0). A step of zero or less gives one place,
    // so every window sits at (0, 0).
    const int places = std::max(1, std::min(count, step > 0 ? shortest / 3 / step + 1 : 1));
    const QSize cascaded = area - QSize(step * (places - 1), step * (places - 1));
    std::vector<QRect> rects;
    rects.reserve(windows.size());
    for (int i = 0; i < count; ++i) {
        const TCascadeWindow& window = windows[static_cast<size_t>(i)];
        const QPoint corner(i % places * step, i % places * step);
        rects.push_back(PlaceInside(QRect(corner, window.resizable ? cascaded : window.size), area, window.resizable));
    }
    return rects;
}
