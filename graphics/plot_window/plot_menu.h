#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The "&Plot" menu of a plot window with its fixed items; the curve items follow its last separator.
// Items of the three submenus carry the value they store as their data.
struct TPlotMenu {
    QMenu* Menu = nullptr;
    QAction* ShowLegend = nullptr;
    QAction* ShowSoilLayer = nullptr;
    QMenu* Markers = nullptr;
    QMenu* FontSize = nullptr;
    QMenu* LineWidth = nullptr;
    QAction* GraphTitle = nullptr;
    QAction* EditLegend = nullptr;
    QAction* ActiveCurves = nullptr;
    QAction* Print = nullptr;
    QAction* PageSetup = nullptr;
    QAction* Save = nullptr;
    QList<QAction*> CurveItems;
};

TPlotMenu BuildPlotMenu(QWidget* parent);
