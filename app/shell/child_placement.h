#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Where the child windows of the main window's document area go. Rectangles are child frames in the
// area's coordinates; the area's top left corner is (0, 0).

// The main window's first size: large enough that its document area holds `documentArea`, the main window
// adding `chrome` around it (menu bar, tool bar), but never larger than the screen's available `screen`.
QSize FirstMainWindowSize(QSize documentArea, QSize chrome, QSize screen);

// A child window where it can be used: one that can be resized is cut to the area; then every window is
// moved the least so that it lies wholly inside the area. A window larger than the area keeps its top left
// corner (title bar and system menu) in the area's.
QRect PlaceInside(QRect window, QSize area, bool resizable);

struct TCascadeWindow {
    QSize size;
    bool resizable = true;
};

// Window > Cascade, the windows from the back to the front: each one title bar (`step`) lower and further
// right than the one before. Windows that can be resized all get the size that keeps the cascade inside the
// area; the cascade begins again at the top left before that size would drop below two thirds of the area.
// Fixed-size windows keep their size, moved inside the area.
std::vector<QRect> CascadeRects(QSize area, int step, const std::vector<TCascadeWindow>& windows);
