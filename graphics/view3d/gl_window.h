#pragma once

#include "scene_primitives.h"

#include <QOpenGLWidget>
#include <QString>
#include <QSurfaceFormat>

#include <string>

class QMouseEvent;

// The OpenGL drawing surface of the 3-D view: a legacy-GL compatibility context, 96 glyph display
// lists for the characters 32 to 127, and display-list names for the owner's scene. Every list name
// is reserved inside the context; when the context goes, the names are forgotten and reserved and
// built again in the next one, whose first paint then sets the scene up again.
class TglWindow : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit TglWindow(int sceneListCount, QWidget* parent = nullptr);
    ~TglWindow() override;

    // The surface the window asks for: compatibility profile, double buffer, a depth buffer.
    static QSurfaceFormat SurfaceFormat();

    // 0 when the owner must set its scene up at this paint; reading it makes it 1.
    int getInitKode();
    void ResetInitKode() { fInitKode = 0; }

    // Name of scene list `index`; 0 while the context has no lists.
    unsigned SceneList(int index) const;
    // First of the 96 glyph list names; 0 while the context has none.
    unsigned GlyphBase() const { return fGlyphBase; }

    // Text at a model point in the current colour, at its pixel size; characters outside 32..127
    // draw nothing. Only while the context is current (painting or compiling a list).
    void WriteText(const std::string& text, const TPoint3& at) const;

signals:
    // A frame is to be drawn; the context is current.
    void Render();
    void MouseDown(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);
    // The context cannot draw the scene: none was made, or it offers no legacy GL.
    void ContextFailed(const QString& message);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int width, int height) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ForgetLists();
    void DiscardErrors() const;

    QMetaObject::Connection fContextGoing;
    int fSceneListCount;
    int fInitKode = 0;
    unsigned fGlyphBase = 0;
    unsigned fSceneBase = 0;
};

// The message shown when no usable OpenGL context can be made.
inline constexpr const char* kContextFailedMessage = "ChoosePixelFormat failed";
