/*
 * Gives each curve its colour and marker shape. Indices wrap onto the 17-colour palette and onto
 * ten marker shapes, and MarkerVertices turns a shape into pixel offsets scaled by the device
 * resolution.
 */
#include "plot_style.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr std::array<QRgb, 17> kPalette{
    qRgb(0, 0, 0),       qRgb(0, 0, 255),     qRgb(255, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 0, 128),
    qRgb(128, 0, 0),     qRgb(0, 0, 128),     qRgb(255, 0, 255),   qRgb(128, 128, 0), qRgb(0, 128, 128),
    qRgb(128, 128, 128), qRgb(0, 255, 0),     qRgb(128, 128, 128), qRgb(192, 192, 192),
    qRgb(192, 192, 192), qRgb(255, 255, 0),   qRgb(0, 255, 255),
};

}  // namespace

QColor PaletteColour(int index)
{
    const int n = static_cast<int>(kPalette.size());
    // The double modulo keeps negative indices in range: -1 maps to entry 16.
    return QColor(kPalette[static_cast<size_t>(((index % n) + n) % n)]);
}

int MarkerShape(int curveIndex)
{
    // Shapes wrap the same way: 0 gives 1, 9 gives 10 and -1 gives 10.
    return ((curveIndex % 10) + 10) % 10 + 1;
}

std::vector<QPoint> MarkerVertices(int shape, QPoint pixelsPerInch)
{
    double first = 0;
    double step = 360.0 / shape;
    int sides = shape;
    // Shapes 1 and 2 replace the n-gon rule. Shape 1 is a triangle starting at 180° (the bottom
    // vertex) in 120° steps; shape 2 is a square starting at 45°, so its sides are level.
    if (shape == 1) {
        first = 180;
        step = 120;
        sides = 3;
    } else if (shape == 2) {
        first = 45;
        step = 90;
        sides = 4;
    }
    // At 96 ppi both radii are 3 pixels.
    const int rx = pixelsPerInch.x() / 32;
    const int ry = pixelsPerInch.y() / 32;
    std::vector<QPoint> vertices;
    // Offsets rounded half away from zero once the noise of sin and cos is gone, so that shapes
    // stay symmetric.
    const auto offset = [](double v) { return static_cast<int>(std::lround(std::round(v * 1E6) / 1E6)); };
    // k runs up to sides inclusive, so the last vertex closes the outline.
    for (int k = 0; k <= sides; ++k) {
        const double a = (first + k * step) * std::numbers::pi / 180;
        // Cos is negated because screen y grows downward, which puts angle 0 at the top.
        vertices.emplace_back(offset(std::sin(a) * rx), -offset(std::cos(a) * ry));
    }
    return vertices;
}
