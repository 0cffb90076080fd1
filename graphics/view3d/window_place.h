#pragma once

struct TWindowPlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const TWindowPlace&, const TWindowPlace&) = default;
};

struct TWindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the "Combined Plots" window goes: centred at three quarters of the main window's width and
// half its height, moved back inside the main window's right and bottom edges.
TWindowPlace PlaceCombinedPlots(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width, int height);

// Where the "Combined Plots" window goes so that it does not cover the scene's content (the drawn
// scene with its labels): where PlaceCombinedPlots puts it when that leaves the content free, else
// at that height beside the content, on its right or else on its left: inside the main window where
// there is room, else inside the screen; where neither side has room, where PlaceCombinedPlots puts it.
TWindowPlace PlaceBesideScene(const TWindowRect& main, const TWindowRect& screen, const TWindowRect& content,
                              int width, int height);
