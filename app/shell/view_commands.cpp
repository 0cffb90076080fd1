/*
 * Main form commands for result plot windows, the export dialog and the 3-D view. Each plot gets
 * at most one TPlotForm, kept in fPlotWindows under the plot's address. Its QPointer becomes null
 * when the form is destroyed, and the form is then built again on next use. The 3-D view lives in
 * the child slot TChildKind::Block. Every 3-D command goes through View3D() and does nothing while
 * no view is open. The menu bar's plot menu follows the active sub-window.
 */
#include "main_form.h"

#include "graph_plot.h"
#include "about_box.h"
#include "app_export_prompts.h"
#include "app_view_messages.h"
#include "dlg_block.h"
#include "dlg_export.h"
#include "main_actions.h"
#include "plot_form.h"
#include "plot_availability.h"
#include "program_data.h"
#include "result_plots.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

void TMainForm::ShowPlot(TGraphPlot& plot)
{
    // operator[] inserts a null pointer the first time a plot is shown. A destroyed form also
    // reads as null, so both cases build a new window.
    QPointer<TPlotForm>& form = fPlotWindows[&plot];
    if (!form) {
        form = new TPlotForm(plot);
        QMdiSubWindow* sub = AddChildWindow(form);
        // The size it takes when restored; it opens maximized.
        sub->resize(fMdiArea->width() * 3 / 4, fMdiArea->height() * 9 / 10);
        sub->showMaximized();
        // The update is queued so it runs after the sub-window is fully gone and the MDI area has
        // chosen its next current window.
        connect(sub, &QObject::destroyed, this, &TMainForm::UpdatePlotMenu, Qt::QueuedConnection);
    }
    // This relies on the form's parent being the sub-window that AddChildWindow wrapped it in.
    BringForward(*qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    UpdatePlotMenu();
}

void TMainForm::UpdatePlotMenu()
{
    QMdiSubWindow* current = fMdiArea->currentSubWindow();
    auto* form = current ? qobject_cast<TPlotForm*>(current->widget()) : nullptr;
    QAction* shown = form ? form->PlotMenu()->menuAction() : nullptr;
    // The same menu is already shown, or no plot window is active and none is shown, so nothing
    // changes.
    if (shown == fPlotMenuAction)
        return;
    if (fPlotMenuAction)
        menuBar()->removeAction(fPlotMenuAction);
    fPlotMenuAction = shown;
    if (shown)
        menuBar()->insertAction(fActions->WindowMenu->menuAction(), shown);
}

void TMainForm::ExportPlots()
{
    // The dialog is built once and reused. Its list is refreshed on each call from the current
    // availability and project file name.
    if (!fExport)
        fExport = std::make_unique<TDlgExport>(*fPlots, this, std::make_unique<TAppExportPrompts>(fDialogs));
    fExport->ListPlots(PlotAvailability(ResultsState(), *fPlots), QString::fromStdString(Project().FileName));
    fDialogs.Exec(*fExport);
}

TDlgBlock* TMainForm::View3D() const
{
    return qobject_cast<TDlgBlock*>(Child(TChildKind::Block));
}

QWidget* TMainForm::Create3DView()
{
    auto* view = new TDlgBlock(Project(), Tables(), *fPlots, nullptr, fViewMessages.get());
    view->setWindowTitle("3-D View");
    connect(view, &TDlgBlock::Closed, this, &TMainForm::Close3DView);
    view->SetResultsLoaded(fShowOutput);
    const QList<QAction*> modes = fActions->MouseModes->actions();
    // The index is 0-based, while mouse options are 1-based, hence down + 1. Index 3 is the
    // zoom-window mode, matching mode 4 in Set3DMouseMode.
    const int down = static_cast<int>(modes.indexOf(fActions->MouseModes->checkedAction()));
    view->SetMouseOption(down + 1);
    view->SetZoomWindowBoxEnabled(down == 3);
    return view;
}

void TMainForm::Open3DView()
{
    if (QWidget* view = ShowChild(TChildKind::Block))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
            sub->resize(fMdiArea->size() * 0.9);
}

void TMainForm::Close3DView()
{
    // Clearing the slot lets View3D and ShowChild see that no view exists. UpdateActions then
    // hides the 3-D controls.
    fChildren[static_cast<size_t>(TChildKind::Block)] = nullptr;
    UpdateActions();
}

void TMainForm::Toggle3DOption(TView3DOption option)
{
    TDlgBlock* view = View3D();
    if (!view)
        return;
    switch (option) {
    case TView3DOption::Shaft: view->ShowShaftOption(); break;
    case TView3DOption::WaterLevel: view->ShowWaterLevelOption(); break;
    case TView3DOption::SoilLayers: view->ShowSoilLayersOption(); break;
    case TView3DOption::LayerLabels: view->ShowSoilLayerLabelsOption(); break;
    case TView3DOption::LayerDepths: view->ShowSoilLayerDepthLabelsOption(); break;
    case TView3DOption::GlobalAxes: view->ShowLocalAxesOption(); break;
    }
}

void TMainForm::Show3DCombinedPlots()
{
    if (TDlgBlock* view = View3D())
        view->UltimateEffectsWindow();
}

void TMainForm::Set3DMouseMode(int mode)
{
    if (TDlgBlock* view = View3D()) {
        view->SetMouseOption(mode);
        view->SetZoomWindowBoxEnabled(mode == 4);
    }
}

void TMainForm::Zoom3D(double factor)
{
    if (TDlgBlock* view = View3D())
        view->Zooming(factor);
}

void TMainForm::Restart3DView()
{
    if (TDlgBlock* view = View3D())
        view->RestartViewButtonClick();
}

void TMainForm::ShowAbout()
{
    ShowAboutBox(this, fDialogs);
}
