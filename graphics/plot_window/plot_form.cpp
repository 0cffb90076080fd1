/*
 * Runs the window of one plot. The constructor sets the full and current view, the menu, the
 * floating legend and the rubber band, then lays out the screen. Layout fills fArea from the
 * widget's size and resolution, and paintEvent passes fArea, fView and the legend's place to
 * DrawPlot. Mouse handlers turn pixels into data through TPlotMapping to zoom, pan and show the
 * cursor value in the title. Menu actions change options held in the plot, then rebuild the curve
 * items and legend, redo the layout or only repaint, as each option needs. Printing and saving go
 * through the given or owned dialogs.
 */
#include "plot_form.h"

#include "active_curves.h"
#include "data_edit.h"
#include "graph_plot.h"
#include "legend_box.h"
#include "logic_bounds.h"
#include "plot_dialogs.h"
#include "plot_drawing.h"
#include "plot_legend.h"
#include "plot_mapping.h"
#include "plot_output.h"
#include "plot_texts.h"
#include "plot_zoom.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRubberBand>

namespace {

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

// fOwnDialogs is declared before fDialogs, so without caller dialogs the owned Qt dialogs exist by
// the time fDialogs binds to them; with caller dialogs fOwnDialogs stays empty.
TPlotForm::TPlotForm(TGraphPlot& plot, IPlotDialogs* dialogs, QWidget* parent)
    : QWidget(parent), fPlot(plot), fOwnDialogs(dialogs ? nullptr : std::make_unique<TQtPlotDialogs>()),
      fDialogs(dialogs ? *dialogs : *fOwnDialogs), fMenu(BuildPlotMenu(this)), fLegend(new TPlotLegend(this)),
      fRubberBand(new QRubberBand(QRubberBand::Rectangle, this))
{
    setWindowTitle(Text(plot.Caption));
    setMouseTracking(true);
    // DrawPlot fills the whole window with its background, so Qt need not erase it before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    // Both views start at the plot's logic bounds; fFullView stays there and is handed to ZoomView
    // and PanView with every later change.
    fFullView = fView = GetLogicBounds(plot);
    ActivateForNewWindow(plot);
    // The legend's base point size is the one that gives about 15 pixels on this screen: at 96
    // dpi, 15 * 72 / 96 = 11 points.
    fPlot.LegendFont = 15 * 72 / logicalDpiY();
    RefreshCurveEntries();
    fLegend->setVisible(plot.HasSomethingToDraw() && plot.ShowLegend);
    // Legend entries are built in ActiveCurves order, so an entry index picks its curve number
    // from the same list.
    connect(fLegend, &TPlotLegend::EntryDoubleClicked, this,
            [this](int entry) { ToggleLineVisible(ActiveCurves(fPlot).at(static_cast<size_t>(entry))); });
    ConnectMenu();
    // Comes last, once the font, entries and view are set; true puts the legend at the frame's
    // corner.
    Layout(true);
}

TPlotForm::~TPlotForm() = default;

void TPlotForm::ConnectMenu()
{
    // The check marks are refreshed just before the menu opens, so they follow plot state changed
    // by any other path.
    connect(fMenu.Menu, &QMenu::aboutToShow, this, &TPlotForm::UpdateMenu);
    connect(fMenu.ShowLegend, &QAction::triggered, this, &TPlotForm::ToggleLegend);
    connect(fMenu.ShowSoilLayer, &QAction::triggered, this, &TPlotForm::ToggleSoilLayer);
    connect(fMenu.Markers, &QMenu::triggered, this, [this](QAction* item) { SetMarkers(item->data().toInt()); });
    connect(fMenu.FontSize, &QMenu::triggered, this, [this](QAction* item) { SetFontSize(item->data().toInt()); });
    connect(fMenu.LineWidth, &QMenu::triggered, this, [this](QAction* item) { SetLineWidth(item->data().toInt()); });
    connect(fMenu.GraphTitle, &QAction::triggered, this, &TPlotForm::EditGraphTitle);
    connect(fMenu.EditLegend, &QAction::triggered, this, &TPlotForm::EditLegend);
    connect(fMenu.ActiveCurves, &QAction::triggered, this, &TPlotForm::EditActiveCurves);
    connect(fMenu.Print, &QAction::triggered, this, &TPlotForm::PrintPlot);
    connect(fMenu.PageSetup, &QAction::triggered, this, &TPlotForm::PageSetup);
    connect(fMenu.Save, &QAction::triggered, this, &TPlotForm::SaveToDisk);
}

void TPlotForm::UpdateMenu()
{
    const bool hasCurves = fPlot.HasSomethingToDraw();
    fMenu.ShowLegend->setVisible(hasCurves);
    fMenu.ShowLegend->setChecked(fPlot.ShowLegend);
    fMenu.ShowSoilLayer->setVisible(fPlot.LayerLineCount() > 0);
    fMenu.ShowSoilLayer->setChecked(fPlot.ShowLayers);
    fMenu.FontSize->menuAction()->setVisible(fPlot.ShowFontWidth);
    fMenu.LineWidth->menuAction()->setVisible(fPlot.ShowFontWidth);
    fMenu.EditLegend->setEnabled(hasCurves);
    fMenu.ActiveCurves->setEnabled(hasCurves);
    for (QAction* item : fMenu.Markers->actions())
        item->setChecked(!item->isSeparator() && item->data().toInt() == fPlot.Markers);
    for (QAction* item : fMenu.CurveItems)
        item->setChecked(fPlot.Lines(item->data().toInt()).Visible);
}

void TPlotForm::PlaceLegend()
{
    // Once dragged, the legend stops following the corner; the flag is cleared so a later drag is
    // noticed anew.
    if (fLegend->Dragged())
        fLegendAtCorner = false;
    fLegend->ClearDragged();
    const QRect inside = FrameInside(fArea);
    fLegend->SetArea(inside);
    const QPoint wanted = fLegendAtCorner ? inside.bottomRight() : fLegend->pos();
    // For example, a size factor of 15 with a base of 11 points asks for 16 points, and the legend
    // may shrink to 5; when nothing fits, the smaller of the two is used.
    const int asked = fPlot.SizeFont * fPlot.LegendFont / 10;
    const int smallest = std::max(1, fPlot.LegendFont / 2);
    const auto fitted =
        FitLegendBox(inside, wanted, asked, smallest, [this](int points) { return fLegend->SizeFor(points); });
    fLegend->SetFontPoints(fitted ? fitted->Font : std::min(asked, smallest));
    // At the corner the wanted top-left is the frame's bottom-right, and KeepInside pulls the box
    // back: in a 400x300 frame at the origin a 100x50 legend lands at (300, 250).
    fLegend->move(KeepInside(wanted, fLegend->size(), inside));
}

void TPlotForm::RefreshCurveEntries()
{
    // Deleting an action also takes it out of the menu, so stale curve items vanish before the new
    // list is appended.
    for (QAction* item : fMenu.CurveItems)
        delete item;
    fMenu.CurveItems.clear();
    for (int curve : ActiveCurves(fPlot)) {
        QAction* item = fMenu.Menu->addAction(Text(fPlot.Lines(curve).LineName()));
        item->setCheckable(true);
        // The curve number rides in the item's data for UpdateMenu's check mark.
        item->setData(curve);
        connect(item, &QAction::triggered, this, [this, curve] { ToggleLineVisible(curve); });
        fMenu.CurveItems << item;
    }
    RefreshLegend();
    UpdateMenu();
}

void TPlotForm::RefreshLegend()
{
    QStringList names;
    std::vector<bool> visible;
    for (int curve : ActiveCurves(fPlot)) {
        names << Text(fPlot.Lines(curve).LineName());
        visible.push_back(fPlot.Lines(curve).Visible);
    }
    fLegend->SetEntries(names, visible);
    PlaceLegend();
}

void TPlotForm::Layout(bool placeLegend)
{
    // The plot fills the whole widget; the base font height and pixels per inch follow this
    // screen's logical resolution.
    fArea.Bounds = {0, 0, width(), height()};
    fArea.PixelsPerInch = QPoint(logicalDpiX(), logicalDpiY());
    fArea.FontPixels = BaseFontPixels(logicalDpiY());
    fArea.SmoothCurves = true;
    LayoutScreen(fArea, fPlot);
    if (placeLegend) {
        // Forgets any drag so the legend returns to the frame's corner.
        fLegend->ClearDragged();
        fLegendAtCorner = true;
    }
    PlaceLegend();
    update();
}

TLegendPlace TPlotForm::LegendPlace() const
{
    // The window size goes with the position so the legend's place can be scaled to another
    // output.
    return {fLegend->pos(), size()};
}

void TPlotForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawPlot(painter, fArea, fPlot, fView, LegendPlace());
}

void TPlotForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout(false);
}

void TPlotForm::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Presses outside the frame are ignored by both buttons.
    if (!fArea.GraphArea.Contains(at))
        return;
    if (event->button() == Qt::LeftButton) {
        fZooming = true;
        fZoomOrigin = at;
        fRubberBand->setGeometry(QRect(at, QSize()));
        fRubberBand->show();
    } else if (event->button() == Qt::RightButton) {
        const TPlotMapping mapping{fView, fArea.GraphArea, fPlot.XOnTop};
        // The clicked data point is handed to PanView together with the current and full views.
        fView = PanView(fView, fFullView, mapping.PixelToData(at));
        update();
    }
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event)
{
    // The point is held inside the frame, so the rubber band and the read-out never leave it.
    const QPoint at = fArea.GraphArea.Clamp(event->position().toPoint());
    if (fZooming)
        fRubberBand->setGeometry(QRect(fZoomOrigin, at).normalized());
    const TFloatPoint value = TPlotMapping{fView, fArea.GraphArea, fPlot.XOnTop}.PixelToData(at);
    setWindowTitle(Text(ReadoutTitle(fPlot.Caption, value.x, value.y, TDataEdit::UserDecimalSeparator())));
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!fZooming)
        return;
    fZooming = false;
    fRubberBand->hide();
    const QPoint end = fArea.GraphArea.Clamp(event->position().toPoint());
    // A drag with no width or no height, such as a plain click, ends without zooming.
    if (end.x() == fZoomOrigin.x() || end.y() == fZoomOrigin.y())
        return;
    const TPlotMapping mapping{fView, fArea.GraphArea, fPlot.XOnTop};
    // When ZoomView yields nothing the view is kept; the repaint still clears the band's trace.
    if (const auto zoomed = ZoomView(fFullView, mapping.PixelToData(fZoomOrigin), mapping.PixelToData(end)))
        fView = *zoomed;
    update();
}

void TPlotForm::ToggleLegend()
{
    fPlot.ShowLegend = !fPlot.ShowLegend;
    fLegend->setVisible(fPlot.HasSomethingToDraw() && fPlot.ShowLegend);
    UpdateMenu();
}

void TPlotForm::ToggleSoilLayer()
{
    fPlot.ShowLayers = !fPlot.ShowLayers;
    UpdateMenu();
    // The layer column takes width from the frame, so the layout is redone and the legend goes
    // back to its corner.
    Layout(true);
}

void TPlotForm::SetMarkers(int markers)
{
    fPlot.Markers = markers;
    UpdateMenu();
    update();
}

void TPlotForm::SetFontSize(int sizeFont)
{
    fPlot.SizeFont = sizeFont;
    // Text size changes the margins around the frame, so the screen is laid out again.
    Layout(true);
}

void TPlotForm::SetLineWidth(int widthLine)
{
    fPlot.WidthLine = widthLine;
    // Line width affects no margin, so a repaint is enough.
    update();
}

void TPlotForm::ToggleLineVisible(int curve)
{
    TLine& line = fPlot.Lines(curve);
    line.Visible = !line.Visible;
    // Updates the visibility mark shown after the entry's name.
    RefreshLegend();
    UpdateMenu();
    update();
}

void TPlotForm::EditGraphTitle()
{
    const TGraphTitle title = fDialogs.GraphTitle({fPlot.UserCaption, fPlot.UserCaptionOnTop}, this);
    fPlot.UserCaption = title.Caption;
    fPlot.UserCaptionOnTop = title.OnTop;
    // The title takes room above or below the frame, so the layout is redone with the legend left
    // where it is.
    Layout(false);
}

void TPlotForm::EditLegend()
{
    const auto names = fDialogs.LegendNames(CurveNames(fPlot), this);
    if (!names)
        return;
    // Names are applied by position up to the shorter of the curve count and the returned list.
    for (int i = 0; i < fPlot.LineCount() && i < static_cast<int>(names->size()); ++i)
        fPlot.Lines(i).SetLineName((*names)[static_cast<size_t>(i)]);
    RefreshCurveEntries();
    update();
}

void TPlotForm::EditActiveCurves()
{
    std::vector<bool> active;
    // Flags are gathered for every curve, not only the active ones, since the dialog chooses among
    // all of them.
    for (int i = 0; i < fPlot.LineCount(); ++i)
        active.push_back(fPlot.Lines(i).Active);
    const auto chosen = fDialogs.ActiveCurves(CurveNames(fPlot), active, this);
    if (!chosen)
        return;
    for (int i = 0; i < fPlot.LineCount() && i < static_cast<int>(chosen->size()); ++i)
        fPlot.Lines(i).Active = (*chosen)[static_cast<size_t>(i)];
    RefreshCurveEntries();
    update();
}

QPrinter& TPlotForm::Printer()
{
    // The printer is made on first use and kept, so page setup and print choices carry over for
    // the window's lifetime.
    if (!fPrinter) {
        fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetUpPlotPrinter(*fPrinter);
    }
    return *fPrinter;
}

void TPlotForm::PrintPlot()
{
    QPrinter& printer = Printer();
    // A failure is reported only when the print dialog was accepted and the printing itself
    // failed.
    if (fDialogs.Print(printer, this) && !::PrintPlot(printer, fPlot, fView, LegendPlace()))
        fDialogs.Message(tr("The plot could not be printed."), QMessageBox::Warning, this);
    update();
}

void TPlotForm::PageSetup()
{
    fDialogs.PageSetup(Printer(), this);
}

void TPlotForm::SaveToDisk()
{
    const QString file = fDialogs.BitmapFileName(this);
    if (file.isEmpty())
        return;
    const auto attributes = fDialogs.BitmapAttributes(this);
    if (!attributes)
        return;
    const auto size = BitmapPixelSize(*attributes);
    // A size that cannot be computed leaves a null image, which gets the same out-of-memory
    // message as a failed render.
    const QImage image = size ? RenderPlotImage(fPlot, fView, LegendPlace(), *size, *attributes) : QImage();
    if (image.isNull()) {
        fDialogs.Message(tr("There is not enough memory to complete this task."), QMessageBox::Information, this);
        return;
    }
    // Written as BMP whatever extension the chosen file name has.
    if (!image.save(file, "BMP"))
        fDialogs.Message(tr("The bitmap could not be written to %1.").arg(file), QMessageBox::Warning, this);
}
