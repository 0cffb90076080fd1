/*
 * Draws the 3-D view through a legacy OpenGL context on an offscreen surface: the first
 * makeCurrent makes the context, the glyph lists and the scene list names, and later calls reuse
 * them. paintEvent renders a frame into a framebuffer object by emitting Render, reads it back as
 * an image and paints that, or white when no context can be made. getInitKode returns 0 once after
 * the context is made and once after each resize, telling the owner to set its scene up again.
 * Mouse events are passed on as signals.
 */
#include "gl_window.h"

#include "glyph_font.h"

#include <QDebug>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <GL/gl.h>

#include <cmath>

namespace {

// A bitmap of one blank pixel, to move the raster position.
constexpr GLubyte kNoPixel[1] = {0};

} // namespace

TglWindow::TglWindow(int sceneListCount, QWidget* parent) : QWidget(parent), fSceneListCount(sceneListCount)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TglWindow::~TglWindow()
{
    // Lists can be deleted only with their context current; with no context there is nothing to
    // delete.
    if (!fContext || !fContext->makeCurrent(fSurface.get()))
        return;
    if (fGlyphBase != 0)
        glDeleteLists(fGlyphBase, kGlyphCount);
    if (fSceneBase != 0)
        glDeleteLists(fSceneBase, fSceneListCount);
    // Freed while the context is still current, since a framebuffer object belongs to its context.
    fFramebuffer.reset();
    fContext->doneCurrent();
}

QSurfaceFormat TglWindow::SurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setAlphaBufferSize(0);
    format.setStencilBufferSize(0);
    return format;
}

int TglWindow::getInitKode()
{
    const int code = fInitKode;
    // So 0 comes back exactly once after each reset.
    fInitKode = 1;
    return code;
}

unsigned TglWindow::SceneList(int index) const
{
    // E.g. base 7 and index 1 give 8.
    return fSceneBase == 0 ? 0 : fSceneBase + static_cast<unsigned>(index);
}

void TglWindow::WriteText(const std::string& text, const TPoint3& at, int line) const
{
    if (fGlyphBase == 0)
        return;
    glRasterPos3d(at.x, at.y, at.z);
    if (line != 0)
        glBitmap(1, 1, 0, 0, 0, static_cast<float>(-line * kLabelLineHeight), kNoPixel);
    for (const char c : text)
        if (HasGlyph(c))
            glCallList(fGlyphBase + static_cast<unsigned>(static_cast<unsigned char>(c) - kFirstGlyph));
}

// The context and its lists, made once; a failure is reported once.
bool TglWindow::MakeContext()
{
    if (fGlyphBase != 0)
        return true;
    // After one failure no further attempt is made, so ContextFailed is emitted once.
    if (fFailed)
        return false;
    const QSurfaceFormat format = SurfaceFormat();
    fContext = std::make_unique<QOpenGLContext>();
    fContext->setFormat(format);
    fSurface = std::make_unique<QOffscreenSurface>(screen());
    fSurface->setFormat(format);
    fSurface->create();
    // The checks run in order, and makeCurrent is tried only when the rest pass; ES and
    // core-profile contexts lack the display lists and glBitmap the scene relies on.
    const bool usable = fContext->create() && !fContext->isOpenGLES() &&
                        fContext->format().profile() != QSurfaceFormat::CoreProfile &&
                        fSurface->isValid() && fContext->makeCurrent(fSurface.get());
    if (!usable) {
        fFailed = true;
        fContext.reset();
        fSurface.reset();
        emit ContextFailed(kContextFailedMessage);
        return false;
    }
    fGlyphBase = glGenLists(kGlyphCount);
    fSceneBase = glGenLists(fSceneListCount);
    BuildGlyphLists(fGlyphBase);
    // 0 so the owner sets its scene up at the first paint.
    fInitKode = 0;
    DiscardErrors();
    return true;
}

bool TglWindow::makeCurrent()
{
    return MakeContext() && fContext->makeCurrent(fSurface.get());
}

void TglWindow::doneCurrent()
{
    if (fContext)
        fContext->doneCurrent();
}

// One frame into the framebuffer, kept as the picture the window shows.
bool TglWindow::DrawFrame()
{
    if (!makeCurrent())
        return false;
    const qreal ratio = devicePixelRatioF();
    // Device pixels, at least 1 by 1 so a zero-sized widget still gets a framebuffer; e.g. 300 by
    // 200 at ratio 1.5 gives 450 by 300.
    const QSize pixels(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(height() * ratio))));
    // Without alpha, as a window's framebuffer: blending leaves no translucent pixels in the picture.
    if (!fFramebuffer || fFramebuffer->size() != pixels)
        fFramebuffer = std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::Depth,
                                                                  GL_TEXTURE_2D, GL_RGB8);
    fFramebuffer->bind();
    glViewport(0, 0, pixels.width(), pixels.height());
    emit Render();
    DiscardErrors();
    glFlush();
    fFrame = fFramebuffer->toImage();
    // With the ratio set, the painter draws the image at the widget's logical size.
    fFrame.setDevicePixelRatio(ratio);
    fFramebuffer->release();
    doneCurrent();
    return true;
}

QImage TglWindow::grabFramebuffer()
{
    DrawFrame();
    return fFrame;
}

void TglWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (DrawFrame())
        painter.drawImage(QPoint(0, 0), fFrame);
    else
        painter.fillRect(rect(), Qt::white);
}

void TglWindow::resizeEvent(QResizeEvent* event)
{
    // The owner then sets its view up again for the new size at the next paint.
    ResetInitKode();
    QWidget::resizeEvent(event);
}

void TglWindow::DiscardErrors() const
{
    // glGetError reports one error per call, so the loop runs until all are cleared.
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
