#pragma once

#include <QColor>
#include <QPoint>

#include <vector>

// Colours and marker shapes of the curves.

// The curve palette of 17 colours, chosen by index mod 17.
QColor PaletteColour(int index);

// The marker shape of a curve index: 1 to 10, repeating every ten curves.
int MarkerShape(int curveIndex);

// The closed outline of marker shape 1 (triangle pointing down), 2 (square) or n = 3 to 10 (a
// regular n-gon with a vertex at the top), as offsets from the point: vertex k at
// (round(sin a_k * px/32), -round(cos a_k * py/32)), angles clockwise from straight up; the last
// vertex repeats the first.
std::vector<QPoint> MarkerVertices(int shape, QPoint pixelsPerInch);
