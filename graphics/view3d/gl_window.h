#pragma once

#include "scene_primitives.h"

#include <QImage>
#include <QString>
#include <QSurfaceFormat>
#include <QWidget>

#include <memory>
#include <string>

class QMouseEvent;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

// The OpenGL drawing surface of the 3-D view: a legacy-GL compatibility context that draws off screen,
// 96 glyph display lists for the characters 32 to 127, and display-list names for the owner's scene.
// Each frame is drawn into a framebuffer and painted as a picture, so the window holding the surface
// keeps its own kind of drawing surface: opening the first view never makes the window system build
// the main window again, which would show it black for a moment.
class TglWindow : public QWidget {
    Q_OBJECT
public:
    explicit TglWindow(int sceneListCount, QWidget* parent = nullptr);
    ~TglWindow() override;

    // The surface the window asks for: compatibility profile, a depth buffer.
    static QSurfaceFormat SurfaceFormat();

    // 0 when the owner must set its scene up at this paint; reading it makes it 1.
    int getInitKode();
    void ResetInitKode() { fInitKode = 0; }

    // Name of scene list `index`; 0 while the context has no lists.
    unsigned SceneList(int index) const;
    // First of the 96 glyph list names; 0 while the context has none.
    unsigned GlyphBase() const { return fGlyphBase; }

    // Text at a model point in the current colour, at its pixel size, `line` text lines below the
    // point; characters outside 32..127 draw nothing. Only while the context is current.
    void WriteText(const std::string& text, const TPoint3& at, int line = 0) const;

    // Makes the context (on first use) current; false when no usable context can be made.
    bool makeCurrent();
    void doneCurrent();
    bool isValid() const { return fGlyphBase != 0; }

    // Draws a frame now, as the window shows it.
    QImage grabFramebuffer();

signals:
    // A frame is to be drawn; the context is current.
    void Render();
    void MouseDown(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);
    // The context cannot draw the scene: none was made, or it offers no legacy GL.
    void ContextFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool MakeContext();
    bool DrawFrame();
    void DiscardErrors() const;

    std::unique_ptr<QOffscreenSurface> fSurface;
    std::unique_ptr<QOpenGLContext> fContext;
    std::unique_ptr<QOpenGLFramebufferObject> fFramebuffer;
    QImage fFrame;
    bool fFailed = false;
    int fSceneListCount;
    int fInitKode = 0;
    unsigned fGlyphBase = 0;
    unsigned fSceneBase = 0;
};

// The message shown when no usable OpenGL context can be made.
inline constexpr const char* kContextFailedMessage = "ChoosePixelFormat failed";
