/*
 * Brings the main form's actions into line with the current state: project data, result flags,
 * files on disk and the open 3-D view. The rules come from helpers such as ResultButtons,
 * DataMenuRules and PlotAvailability. This code only applies their answers to enabled, checked,
 * visible and text states. ResultsState packs the flags those helpers read, and it is also used
 * when exporting plots.
 */
#include "main_form.h"

#include "action_rules.h"
#include "data_edit.h"
#include "dlg_block.h"
#include "scene_builder.h"
#include "plot_availability.h"
#include "result_plots.h"
#include "engine_run.h"
#include "main_actions.h"
#include "project_document.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>

namespace {

bool ProjectFileExists(const TProgramData& project, const char* extension)
{
    // An empty extension checks the project file itself. Any other extension checks the sibling
    // file with that extension.
    const std::string file = *extension ? ReplaceExtension(project.FileName, extension) : project.FileName;
    // An untitled project, with an empty FileName, counts as having no files, even if a path built
    // from the empty name exists.
    return !project.FileName.empty() && QFileInfo(QString::fromStdString(file)).isFile();
}

void SetCheck(QAction* action, std::optional<bool> checked)
{
    // An empty optional leaves the check state as the user last set it. Only a value forces the
    // state.
    if (checked)
        action->setChecked(*checked);
}

} // namespace

TResultsState TMainForm::ResultsState()
{
    const TProgramData& project = Project();
    // The flags are read on each call. The plot file's existence is checked on disk, so a file
    // removed outside the program disables its actions at the next update.
    return {fShowOutput, ProjectFileExists(project, ".kq8p"), project.ID2, fShowTzCurves, project.PrintTZCurves,
            project.IChart, project.NPOINTPD};
}

void TMainForm::UpdateActions()
{
    TMainActions& a = *fActions;
    const TProgramData& project = Project();

    const TResultButtons results = ResultButtons(fReportExists, fShowOutput, fShowTzCurves);
    a.ViewOutput->setEnabled(results.viewOutput);
    for (QAction* action : {a.CombinedUltimate, a.CombinedDesign, a.LoadSettlement})
        action->setEnabled(results.combinedPlots);
    a.TzCurves->setEnabled(results.tzQwCurves);
    a.QwCurves->setEnabled(results.tzQwCurves);

    const QStringList recent = RecentFileCaptions(fSettings.PrevFile, QDir::currentPath());
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* item = a.RecentFiles[static_cast<size_t>(i)];
        // Slots past the list are hidden. value(i) returns an empty string past the end, so hidden
        // slots also drop their old captions.
        item->setVisible(i < recent.size());
        item->setText(recent.value(i));
    }
    a.RecentSeparator->setVisible(!recent.isEmpty());

    // Units 1 checks English and 2 checks SI. Any other value leaves both unchecked.
    a.UnitsEnglish->setChecked(project.Units() == 1);
    a.UnitsSI->setChecked(project.Units() == 2);
    a.MethodLrfd->setChecked(IsLrfd(project));
    a.MethodAsd->setChecked(!IsLrfd(project));
    // METHOD 1 checks the load method. Every other value checks the length method.
    a.ShaftLoad->setChecked(project.METHOD == 1);
    a.ShaftLength->setChecked(project.METHOD != 1);
    const TDataMenuRules data = DataMenuRules(project);
    a.SafetyFactor->setEnabled(data.safetyFactorEnabled);
    a.VaryLength->setEnabled(data.varyLengthEnabled);
    SetCheck(a.VaryLength, data.varyLengthChecked);
    a.DesignCharts->setEnabled(data.designChartsEnabled);
    SetCheck(a.DesignCharts, data.designChartsChecked);

    // The comparison items follow the files that exist on disk at the moment of this call.
    a.CompInput->setEnabled(ProjectFileExists(project, ""));
    a.CompKernel->setEnabled(ProjectFileExists(project, ".kq8r"));
    a.CompOutput->setEnabled(ProjectFileExists(project, ".kq8o"));

    const TGraphicsMenuAvailability graphics = PlotAvailability(ResultsState(), *fPlots);
    for (int i = 0; i < kGraphicsPlotItems; ++i) {
        // Each menu slot is mapped to its plot through fPlots, and then to the menu number that
        // PlotAvailability keys on.
        const TPlotAvailability& plot = graphics.Plot(MenuNumber(*fPlots, TMainActions::PlotOfItem(*fPlots, i)));
        a.PlotItems[static_cast<size_t>(i)]->setEnabled(plot.Enabled);
        a.PlotItems[static_cast<size_t>(i)]->setVisible(plot.Visible);
    }
    for (int item : TMainActions::kCombinedDepthItems)
        a.PlotItems[static_cast<size_t>(item)]->setText(CombinedDepthCaption(project.IPENT));
    a.PlotItems[TMainActions::kCombinedSettlementItem]->setText(CombinedSettlementCaption(project.IPENT));
    for (int n = 0; n < kDesignChartItems; ++n) {
        const TPlotAvailability& chart = graphics.Plot(kFirstChartNumber + n);
        QAction* item = a.ChartItems[static_cast<size_t>(n)];
        item->setVisible(chart.Visible);
        item->setEnabled(chart.Enabled);
        item->setText(DesignChartCaption(project.PDSETT[static_cast<size_t>(n)], project.Units(),
                                         TDataEdit::UserDecimalSeparator()));
    }
    a.ChartSeparator->setVisible(graphics.ChartSeparatorVisible);
    a.ExportExcel->setEnabled(graphics.ExportEnabled);

    const TDlgBlock* view = View3D();
    // The pointer converts to bool, so the 3-D menu and buttons are shown only while a 3-D view is
    // open.
    a.Show3DMenuAction->setVisible(view);
    for (QAction* button : a.View3DButtons())
        button->setVisible(view);
    // With no view open, the 3-D option actions keep their previous check states.
    if (!view)
        return;
    const TSceneOptions& options = view->Options();
    a.ShowShaft->setChecked(options.ShowShaft);
    a.ShowSoilLayers->setChecked(options.ShowSoilLayers);
    a.ShowWaterLevel->setChecked(options.ShowWaterLevel);
    a.ShowLayerLabels->setChecked(options.ShowSoilLayerLabels);
    a.ShowLayerDepths->setChecked(options.ShowSoilLayerDepthLabels);
    a.ShowGlobalAxes->setChecked(options.ShowLocalAxes);
    // Labels and depths only apply while soil layers are drawn. They are disabled otherwise, but
    // their check states are kept.
    a.ShowLayerLabels->setEnabled(options.ShowSoilLayers);
    a.ShowLayerDepths->setEnabled(options.ShowSoilLayers);
    // Combined plots in the 3-D view need loaded output, a visible shaft, the plot file on disk
    // and diagrams in the project's units.
    const bool diagrams = fShowOutput && options.ShowShaft && ProjectFileExists(project, ".kq8p") &&
                          DiagramsMatchProjectUnits(fPlots->pltCombine, project);
    a.ShowCombinedPlots->setEnabled(diagrams);
    // The action is checked only while enabled, so disabling it also clears the check.
    a.ShowCombinedPlots->setChecked(diagrams && options.ShowUltimateEffects);
}
