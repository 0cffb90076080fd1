#pragma once

#include <QSurfaceFormat>

// The OpenGL the 3D view draws with (fixed-function calls); set before the first window is made.
inline void UseCompatibilityProfile()
{
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    QSurfaceFormat::setDefaultFormat(format);
}
