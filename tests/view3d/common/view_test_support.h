#pragma once

#include "dlg_block.h"
#include "gl_window.h"
#include "view_messages.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>

#include <string>
#include <vector>

// Message boxes of the view, kept instead of shown.
class TScriptedMessages : public IViewMessages {
public:
    void ShowError(QWidget*, const QString& text) override { errors << text; }
    QStringList errors;
};

// The pixel of the drawn frame where a model point appears.
inline QPoint PixelOfModelPoint(const TDlgBlock& view, const TPoint3& point)
{
    const TPoint3 eye = view.Navigator().SavedViewMatrix().Times(point);
    const TglWindow& gl = *view.Surface();
    return {static_cast<int>(gl.width() / 2.0 + eye.x), static_cast<int>(gl.height() / 2.0 - eye.y)};
}

// The frame as the user sees it; saved as a PNG when BORVIK_VIEW3D_PICTURES names a folder.
inline QImage Frame(TDlgBlock& view, const QString& pictureName = {})
{
    QImage frame = view.Surface()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QString folder = qEnvironmentVariable("BORVIK_VIEW3D_PICTURES");
    if (!folder.isEmpty() && !pictureName.isEmpty()) {
        QDir().mkpath(folder);
        frame.save(folder + "/" + pictureName + ".png");
    }
    return frame;
}

inline int Brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

inline bool IsWhite(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

inline bool Near(QRgb pixel, int r, int g, int b, int tolerance = 2)
{
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

// How many pixels of the frame have exactly this colour.
inline int CountColour(const QImage& frame, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            count += (frame.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

// Shows the view and waits for its first frame.
inline void ShowView(TDlgBlock& view)
{
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.Surface()->isValid());
}
