/*
 * Keeps a scene built from the project and draws it to scale, fitted to the current client area.
 * LoadFromProject rebuilds the scene and asks for a repaint. Painting, the mouse read-out and
 * printing each compute the mapped bounds again from the current size, so all three use the same
 * scale. The label and the Print button are moved to the top right on every resize.
 */
#include "elevation_view.h"

#include "elevation_drawing.h"
#include "main_form.h"
#include "project_tables.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

TDlgSideView::TDlgSideView(TMainForm& main)
    : TInputWindow(main), Button1(new QPushButton("Print", this)), fLabel(new QLabel("Pile Geometry", this))
{
    setWindowTitle("Elevation View");
    // Mouse tracking makes move events arrive without a pressed button, so the caption follows the
    // pointer at all times.
    setMouseTracking(true);
    // Qt does not erase the widget before painting; the drawing is expected to cover the client
    // area with its own background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(Button1, &QPushButton::clicked, this, &TDlgSideView::Print);
}

void TDlgSideView::LoadFromProject()
{
    // The layers come from the project's D table; the scene is kept until the next load.
    fScene = BuildElevationScene(ElevationInputOf(Project(), Tables().D));
    update();
}

TWorldBounds TDlgSideView::MappedBounds() const
{
    return FitToClient(fScene.bounds, size());
}

void TDlgSideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawElevation(painter, fScene, ScreenLayout(MappedBounds(), size()),
                  {palette().color(QPalette::Window), palette().color(QPalette::WindowText),
                   palette().color(QPalette::WindowText)});
}

void TDlgSideView::resizeEvent(QResizeEvent* event)
{
    TInputWindow::resizeEvent(event);
    PlaceControls();
}

void TDlgSideView::PlaceControls()
{
    const QSize button = Button1->sizeHint();
    const QSize label = fLabel->sizeHint();
    // Both controls are right-aligned 12 pixels from the right edge. The button sits 4 pixels
    // below the label: with a label 16 pixels high, the label is at y 10 and the button at y 30.
    const int right = width() - 12;
    fLabel->move(right - label.width(), 10);
    Button1->move(right - button.width(), 14 + label.height());
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event)
{
    // Without layers or a depth span, the caption is left unchanged.
    if (!fScene.drawable)
        return;
    const long double y = ClientRowToWorldY(MappedBounds(), size(), event->position().toPoint().y());
    // World y is measured from the shaft head, which is 2B above the ground, so the head height is
    // subtracted. For example, with B = 3 a world y of 20 reads as depth 14.
    setWindowTitle(DepthReadout(y - fScene.headHeight));
}

void TDlgSideView::PrintOn(QPrinter& printer) const
{
    PrintElevation(printer, fScene, MappedBounds(), fLabel->font(), palette().color(QPalette::Window),
                   palette().color(QPalette::WindowText));
}

void TDlgSideView::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    // Nothing is printed unless the print dialog is accepted.
    if (Main().Dialogs().Exec(dialog) == QDialog::Accepted)
        PrintOn(printer);
}
