#pragma once

#include "scene_primitives.h"

#include <array>

// A 4 x 4 matrix as OpenGL keeps it: value 4c + r is row r of column c. The operations multiply on
// the right, as glRotated, glScaled and glTranslated do.
struct TViewMatrix {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double At(int row, int column) const { return m[static_cast<size_t>(4 * column + row)]; }
    void Multiply(const TViewMatrix& right);
    // Angle in degrees about the axis (x, y, z), a unit axis.
    void Rotate(double angle, double x, double y, double z);
    void Scale(double factor);
    void Translate(double x, double y, double z);
    // The upper-left 3 x 3 part transposed, applied to v.
    TPoint3 TransposedTimes(const TPoint3& v) const;
    TPoint3 Times(const TPoint3& v) const;  // the point v, moved by the translation part too
};
