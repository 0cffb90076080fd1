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

// Where the "Combined Plots" window goes inside the main window so that it covers neither the scene's
// content (the drawn scene with its labels) nor the main window's tool buttons: where PlaceCombinedPlots
// puts it, else at that height beside the content, on its right or else on its left; each also moved
// down below the tool buttons. Where the content cannot be left free, where PlaceCombinedPlots puts it,
// moved below the tool buttons when that keeps it inside; where nothing fits, where PlaceCombinedPlots
// puts it.
TWindowPlace PlaceBesideScene(const TWindowRect& main, const TWindowRect& content, const TWindowRect& toolButtons,
                              int width, int height);
