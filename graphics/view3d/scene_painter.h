#pragma once

#include "scene_primitives.h"
#include "view_navigator.h"

class TglWindow;

// Draws recorded primitives with legacy OpenGL in the current model-view frame: solid faces wound
// counter-clockwise seen from outside (back faces are culled), translucent ones blended, labels over
// everything. The context of `gl` must be current.
void PaintPrimitives(const TPrimitives& primitives, const TglWindow& gl);

// The zoom-window box in green, in the pixel-unit projection with the identity model-view matrix.
void DrawSelectionBox(TPixel from, TPixel to, int width, int height);
