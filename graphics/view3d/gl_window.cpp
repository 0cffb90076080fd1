#include "gl_window.h"

#include "glyph_font.h"

#include <QDebug>
#include <QMouseEvent>
#include <QOpenGLContext>

#include <GL/gl.h>

namespace {

constexpr int kGlyphCount = 96;
constexpr int kFirstGlyph = 32;

} // namespace

TglWindow::TglWindow(int sceneListCount, QWidget* parent) : QOpenGLWidget(parent), fSceneListCount(sceneListCount)
{
    setFormat(SurfaceFormat());
    setMouseTracking(true);
}

TglWindow::~TglWindow()
{
    disconnect(fContextGoing);
    if (fGlyphBase != 0 && context()) {
        makeCurrent();
        ForgetLists();
        doneCurrent();
    }
}

QSurfaceFormat TglWindow::SurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(0);
    format.setStencilBufferSize(0);
    return format;
}

int TglWindow::getInitKode()
{
    const int code = fInitKode;
    fInitKode = 1;
    return code;
}

unsigned TglWindow::SceneList(int index) const
{
    return fSceneBase == 0 ? 0 : fSceneBase + static_cast<unsigned>(index);
}

void TglWindow::WriteText(const std::string& text, const TPoint3& at) const
{
    if (fGlyphBase == 0)
        return;
    glRasterPos3d(at.x, at.y, at.z);
    for (const char c : text) {
        const int code = static_cast<unsigned char>(c);
        if (code >= kFirstGlyph && code < kFirstGlyph + kGlyphCount)
            glCallList(fGlyphBase + static_cast<unsigned>(code - kFirstGlyph));
    }
}

void TglWindow::initializeGL()
{
    QOpenGLContext* current = context();
    if (current->isOpenGLES() || current->format().profile() == QSurfaceFormat::CoreProfile) {
        emit ContextFailed(kContextFailedMessage);
        return;
    }
    disconnect(fContextGoing);
    fContextGoing = connect(current, &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        ForgetLists();
        doneCurrent();
    }, Qt::DirectConnection);
    fGlyphBase = glGenLists(kGlyphCount);
    fSceneBase = glGenLists(fSceneListCount);
    BuildGlyphLists(fGlyphBase);
    fInitKode = 0;
    DiscardErrors();
}

void TglWindow::ForgetLists()
{
    if (fGlyphBase != 0)
        glDeleteLists(fGlyphBase, kGlyphCount);
    if (fSceneBase != 0)
        glDeleteLists(fSceneBase, fSceneListCount);
    fGlyphBase = 0;
    fSceneBase = 0;
}

void TglWindow::paintGL()
{
    if (fGlyphBase == 0)
        return;
    emit Render();
    DiscardErrors();
}

void TglWindow::resizeGL(int, int)
{
    ResetInitKode();
}

void TglWindow::DiscardErrors() const
{
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
#ifndef NDEBUG
        qDebug() << "OpenGL error" << error;
#endif
    }
}

void TglWindow::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event);
}

void TglWindow::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(event);
}

void TglWindow::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event);
}
