/*
 * Keeps a 4 x 4 matrix in column-major order and builds transforms by multiplying rotation, scale
 * and translation matrices onto its right, so the last one added is the first applied to a point.
 * Times and TransposedTimes then apply the result to points and directions.
 */
#include "view_matrix.h"

#include <cmath>
#include <numbers>

void TViewMatrix::Multiply(const TViewMatrix& right)
{
    // The product is built in a separate matrix and copied back at the end, so right may be this
    // same matrix without its values being overwritten while they are still read.
    TViewMatrix product;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(r, k) * right.At(k, c);
            product.m[static_cast<size_t>(4 * c + r)] = sum;
        }
    }
    m = product.m;
}

void TViewMatrix::Rotate(double angle, double x, double y, double z)
{
    const double radians = angle * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double t = 1 - c;
    TViewMatrix rotation;
    // Entries are listed column by column; e.g. Rotate(90, 0, 0, 1) gives c = 0, s = 1, t = 1, so
    // column 0 is (0, 1, 0) and x turns into y.
    rotation.m = {t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0,
                  t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0,
                  t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0,
                  0,                 0,                 0,                 1};
    Multiply(rotation);
}

void TViewMatrix::Scale(double factor)
{
    TViewMatrix scale;
    scale.m[0] = scale.m[5] = scale.m[10] = factor;
    Multiply(scale);
}

void TViewMatrix::Translate(double x, double y, double z)
{
    TViewMatrix translation;
    translation.m[12] = x;
    translation.m[13] = y;
    translation.m[14] = z;
    Multiply(translation);
}

TPoint3 TViewMatrix::TransposedTimes(const TPoint3& v) const
{
    return {At(0, 0) * v.x + At(1, 0) * v.y + At(2, 0) * v.z,
            At(0, 1) * v.x + At(1, 1) * v.y + At(2, 1) * v.z,
            At(0, 2) * v.x + At(1, 2) * v.y + At(2, 2) * v.z};
}

TPoint3 TViewMatrix::Times(const TPoint3& v) const
{
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3),
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3),
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3)};
}
