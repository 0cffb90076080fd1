#pragma once

#include "elevation_geometry.h"

#include <QColor>
#include <QFont>

class QPainter;
class QPrinter;

struct TElevationColours {
    QColor background;  // the area behind the drawing
    QColor lines;       // ground and layer lines, labels and outlines
    QColor shaft;       // the fill of the shaft
};

// The elevation on any device: background, ground line with its hatch, every layer's bottom line and label,
// and the filled shaft. Without a drawable scene only the background.
void DrawElevation(QPainter& painter, const TElevationScene& scene, const TElevationLayout& layout,
                   const TElevationColours& colours);

// Prints the elevation on one landscape page of a job named "Soil-Pile Profile", in `font`, with x mapped
// as the window maps it.
void PrintElevation(QPrinter& printer, const TElevationScene& scene, const TWorldBounds& mapped, const QFont& font,
                    const QColor& background, const QColor& shaft);
