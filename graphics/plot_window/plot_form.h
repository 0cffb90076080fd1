#pragma once

#include "plot_area.h"
#include "plot_layout.h"
#include "plot_menu.h"

#include <QWidget>

#include <memory>

class IPlotDialogs;
class QPrinter;
class QRubberBand;
class TGraphPlot;
class TPlotLegend;

// The window of one result plot: the plot drawn over the whole window with its floating legend,
// the cursor read-out in the title, zooming with a rubber band (left button), panning (right
// button), and the "&Plot" menu of display options, dialogs, printing and bitmaps. A child widget:
// the application puts it into a sub-window and merges PlotMenu() into its menu bar while it is
// active. The options it sets are stored in the plot; the view, the legend's place and the page
// margins live as long as the window. Close the window before the plot's curves change.
class TPlotForm : public QWidget {
    Q_OBJECT

public:
    // Without dialogs of the caller's, the window shows Qt's own.
    explicit TPlotForm(TGraphPlot& plot, IPlotDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TPlotForm() override;

    QMenu* PlotMenu() const { return fMenu.Menu; }
    TGraphPlot& Plot() const { return fPlot; }
    const TFloatRect& View() const { return fView; }
    const TFloatRect& FullView() const { return fFullView; }
    const TDrawArea& ScreenArea() const { return fArea; }
    TPlotLegend* Legend() const { return fLegend; }
    // Where the on-screen legend lies, which places the legend box on paper and in bitmaps.
    TLegendPlace LegendPlace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ConnectMenu();
    // The screen layout; with placeLegend the legend goes to the frame's bottom-right corner.
    void Layout(bool placeLegend);
    // The curve items and legend entries of the active curves.
    void RefreshCurveEntries();
    // The legend's entries and their visibility marks.
    void RefreshLegend();
    void UpdateMenu();
    // The legend inside the frame, at its corner or where it was dragged: the plot's size factor,
    // made smaller, down to half, as far as it needs to fit.
    void PlaceLegend();
    QPrinter& Printer();

    void ToggleLegend();
    void ToggleSoilLayer();
    void SetMarkers(int markers);
    void SetFontSize(int sizeFont);
    void SetLineWidth(int widthLine);
    void ToggleLineVisible(int curve);
    void EditGraphTitle();
    void EditLegend();
    void EditActiveCurves();
    void PrintPlot();
    void PageSetup();
    void SaveToDisk();

    TGraphPlot& fPlot;
    std::unique_ptr<IPlotDialogs> fOwnDialogs;
    IPlotDialogs& fDialogs;
    TPlotMenu fMenu;
    TPlotLegend* fLegend;
    QRubberBand* fRubberBand;
    std::unique_ptr<QPrinter> fPrinter;
    TDrawArea fArea;
    TFloatRect fFullView;
    TFloatRect fView;
    // The legend follows the frame's corner until it is dragged.
    bool fLegendAtCorner = true;
    bool fZooming = false;
    QPoint fZoomOrigin;
};
