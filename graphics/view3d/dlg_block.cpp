/*
 * Hosts a TglWindow and draws the pile scene in it. glSetupRC builds the scene from the project
 * data, tables and result plots into two display lists, and DrawFigure replays them each frame
 * under the navigator's saved view matrix, then draws the axes and any drag box. Mouse events go
 * to the navigator, which owns the camera. Changes that reshape the scene (results loaded, units)
 * first recompute fExtents through GetMaxDims, because the navigator, the fit scale and the scene
 * all read it. RedrawFigure only repaints; RedrawComplete also resets the window's init code so
 * the lists are rebuilt.
 */
#include "dlg_block.h"

#include "gl_window.h"
#include "glyph_font.h"
#include "plot_depths.h"
#include "project_tables.h"
#include "scene_painter.h"
#include "soil_types.h"
#include "view_messages.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <algorithm>

namespace {

TShiftState ShiftStateOf(const QMouseEvent& event)
{
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Fields in the order left, right and middle button, then Shift, Control and Alt.
    return {buttons.testFlag(Qt::LeftButton),      buttons.testFlag(Qt::RightButton),
            buttons.testFlag(Qt::MiddleButton),    modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
}

TPixel PixelOf(const QMouseEvent& event)
{
    // The event position is rounded to whole pixels.
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

TDlgBlock::TDlgBlock(const TProgramData& data, const TProjectTables& tables, const TResultPlots& plots,
                     QWidget* parent, IViewMessages* messages)
    : QWidget(parent),
      fData(data),
      fTables(tables),
      fPlots(plots),
      fMessages(messages ? *messages : QtViewMessages()),
      fGL(new TglWindow(kSceneListCount, this))
{
    setWindowTitle("3-D View");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fGL);
    resize(891, 542);

    connect(fGL, &TglWindow::Render, this, &TDlgBlock::DrawFigure);
    connect(fGL, &TglWindow::MouseDown, this, &TDlgBlock::GLMouseDown);
    connect(fGL, &TglWindow::MouseMove, this, &TDlgBlock::GLMouseMove);
    connect(fGL, &TglWindow::MouseUp, this, &TDlgBlock::GLMouseUp);
    // The connection is queued, so the error box and the close run from the event loop after the
    // GL window's signal has returned.
    connect(fGL, &TglWindow::ContextFailed, this, &TDlgBlock::ContextFailed, Qt::QueuedConnection);
    // Extents are set before the first frame, which needs them for the ortho depth and the fit
    // scale.
    GetMaxDims();
}

TDlgBlock::~TDlgBlock() = default;

void TDlgBlock::GetMaxDims()
{
    // Extents depend on the designed length, which counts only once results are loaded; the
    // navigator then gets the new scene bounds.
    fExtents = ::GetMaxDims(fData, fTables, DesignedLengthShown());
    fNavigator.SetScene(fExtents);
}

std::optional<double> TDlgBlock::DesignedLengthShown() const
{
    // There is no designed length until results are loaded.
    return fResultsLoaded ? DesignedLength(fPlots, fData) : std::nullopt;
}

double TDlgBlock::ShaftLength() const
{
    return GetWallLength(fData, fTables, DesignedLengthShown());
}

void TDlgBlock::SetResultsLoaded(bool loaded)
{
    // The loaded flag changes the designed length, so extents are redone before the full rebuild.
    fResultsLoaded = loaded;
    GetMaxDims();
    RedrawComplete();
}

void TDlgBlock::Zooming(double factor)
{
    // Camera changes only repaint and reuse the compiled lists.
    fNavigator.Zooming(factor);
    RedrawFigure();
}

void TDlgBlock::RestartViewButtonClick()
{
    fNavigator.RestartView();
    RedrawFigure();
}

void TDlgBlock::Toggle(bool TSceneOptions::*option)
{
    // option points at one bool member of TSceneOptions; flipping it changes the scene's content,
    // so the lists are rebuilt.
    fOptions.*option = !(fOptions.*option);
    RedrawComplete();
}

void TDlgBlock::ShowShaftOption() { Toggle(&TSceneOptions::ShowShaft); }
void TDlgBlock::ShowWaterLevelOption() { Toggle(&TSceneOptions::ShowWaterLevel); }
void TDlgBlock::ShowSoilLayersOption() { Toggle(&TSceneOptions::ShowSoilLayers); }
void TDlgBlock::ShowSoilLayerLabelsOption() { Toggle(&TSceneOptions::ShowSoilLayerLabels); }
void TDlgBlock::ShowSoilLayerDepthLabelsOption() { Toggle(&TSceneOptions::ShowSoilLayerDepthLabels); }
void TDlgBlock::ShowLocalAxesOption() { Toggle(&TSceneOptions::ShowLocalAxes); }
void TDlgBlock::ShowSkinFrictionOption() { Toggle(&TSceneOptions::ShowSkinFriction); }
void TDlgBlock::ShowTipResistanceOption() { Toggle(&TSceneOptions::ShowTipResistance); }
void TDlgBlock::ShowTotalCapacityOption() { Toggle(&TSceneOptions::ShowTotalCapacity); }

void TDlgBlock::UltimateEffectsWindow()
{
    // The diagrams window is made once, parented to this view, and reused; later calls only bring
    // it forward.
    if (!fDiagramsWindow)
        fDiagramsWindow = new TDlgPileDiagrams(*this, fMessages, this);
    fDiagramsWindow->show();
    fDiagramsWindow->raise();
    fDiagramsWindow->activateWindow();
}

void TDlgBlock::SetOptions(const TSceneOptions& options)
{
    fOptions = options;
    RedrawComplete();
}

QRect TDlgBlock::SceneContent() const
{
    const TViewMatrix view = fNavigator.ModelView();
    QRectF content;
    // The eight corners of the scene box, from ZMin up to 0, are projected through the current
    // view. Each adds a one-pixel rect at its window position, with y flipped: eye (10, 20) in a
    // 400×300 window lands at (210, 130).
    for (const double x : {fExtents.XMin, fExtents.XMax})
        for (const double y : {fExtents.YMin, fExtents.YMax})
            for (const double z : {fExtents.ZMin, 0.0}) {
                const TPoint3 eye = view.Times({x, y, z});
                content |= QRectF(fGL->width() / 2.0 + eye.x, fGL->height() / 2.0 - eye.y, 1, 1);
            }
    double names = 0;
    // The box is widened on the right by the widest soil layer name, as measured by TextAdvance.
    for (int row = 0; row < fTables.D.RowCount(); ++row)
        names = std::max(names, TextAdvance(LayerName(fTables.D.GetIntValue(LayerColumn::kSoilType, row), row)));
    content.setRight(content.right() + names);
    // The box is clipped to the GL widget; an empty result gives a null QRect, otherwise the box
    // is returned in global screen coordinates.
    const QRect local = content.toAlignedRect().intersected(fGL->rect());
    return local.isEmpty() ? QRect() : QRect(fGL->mapToGlobal(local.topLeft()), local.size());
}

void TDlgBlock::UnitsChanged()
{
    // Unit changes alter the scene's numbers, so both the extents and the lists are redone.
    GetMaxDims();
    RedrawComplete();
}

void TDlgBlock::RedrawFigure()
{
    fGL->update();
}

void TDlgBlock::RedrawComplete()
{
    fGL->ResetInitKode();
    RedrawFigure();
}

void TDlgBlock::closeEvent(QCloseEvent* event)
{
    // The diagrams window closes together with the view, before Closed is emitted.
    if (fDiagramsWindow)
        fDiagramsWindow->close();
    emit Closed();
    QWidget::closeEvent(event);
}

// Scene setup: the fit of the scene into the window and the two display lists.
void TDlgBlock::glSetupRC()
{
    // Window size and fit scale are set before ModelView is read for the label view below.
    fNavigator.SetWindowSize(fGL->width(), fGL->height());
    fNavigator.SetFitScale(FitScale(fGL->width(), fGL->height(), fExtents));
    const TSceneSource source{fData,
                              fTables,
                              fPlots,
                              fExtents,
                              QLocale().decimalPoint().at(0).toLatin1(),
                              DesignedLengthShown(),
                              {fNavigator.ModelView(), TextAdvance}};
    const TScene scene = BuildScene(source, fOptions);
    // The layer and shaft primitives are compiled into the window's two lists, which DrawFigure
    // replays.
    glNewList(fGL->SceneList(kLayersList), GL_COMPILE);
    PaintPrimitives(scene.layers, *fGL);
    glEndList();
    glNewList(fGL->SceneList(kShaftList), GL_COMPILE);
    PaintPrimitives(scene.shaft, *fGL);
    glEndList();
}

// One frame: the shaft first, the translucent soil over it, the axes over everything.
void TDlgBlock::DrawFigure()
{
    // The lists are rebuilt only when the window's init code reads 0.
    if (fGL->getInitKode() == 0)
        glSetupRC();
    const double width = fGL->width();
    const double height = fGL->height();
    const double depth = OrthoDepth(width, height, fExtents);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The projection is in pixel units, centred on the window, with a depth range from OrthoDepth.
    glOrtho(-width / 2, width / 2, -height / 2, height / 2, -depth, depth);

    glMatrixMode(GL_MODELVIEW);
    // The navigator saves its view matrix for this frame, and that saved matrix is what gets
    // loaded.
    fNavigator.SaveViewMatrix();
    glLoadMatrixd(fNavigator.SavedViewMatrix().m.data());
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCallList(fGL->SceneList(kShaftList));
    glCallList(fGL->SceneList(kLayersList));
    // Depth testing is off for the axes, so no part of the scene hides them.
    glDisable(GL_DEPTH_TEST);
    if (fOptions.ShowLocalAxes)
        PaintPrimitives(DrawAxes(fNavigator.PixelsPerUnit()), *fGL);
    // The selection box is drawn under an identity model view, in the window's centred pixel
    // coordinates.
    glLoadIdentity();
    if (fNavigator.BoxDragging())
        DrawSelectionBox(fNavigator.DragOrigin(), fNavigator.BoxCorner(), fGL->width(), fGL->height());
}

void TDlgBlock::GLMouseDown(QMouseEvent* event)
{
    // Press is told only whether the left button started the press.
    fNavigator.Press(PixelOf(*event), event->button() == Qt::LeftButton);
}

void TDlgBlock::GLMouseMove(QMouseEvent* event)
{
    // Move reports whether the view changed, so moves that change nothing cause no repaint.
    if (fNavigator.Move(PixelOf(*event), ShiftStateOf(*event)))
        RedrawFigure();
}

void TDlgBlock::GLMouseUp(QMouseEvent* event)
{
    // Unlike Move, Release is followed by a repaint whatever it did.
    fNavigator.Release(PixelOf(*event), ShiftStateOf(*event));
    RedrawFigure();
}

void TDlgBlock::ContextFailed(const QString& message)
{
    // Only the first failure shows an error; the close it triggers cannot repeat the message.
    if (fFailed)
        return;
    fFailed = true;
    fMessages.ShowError(this, message);
    close();
}
