#include "main_form.h"

#include "action_rules.h"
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
    const std::string file = *extension ? ReplaceExtension(project.FileName, extension) : project.FileName;
    return !project.FileName.empty() && QFileInfo(QString::fromStdString(file)).isFile();
}

void SetCheck(QAction* action, std::optional<bool> checked)
{
    if (checked)
        action->setChecked(*checked);
}

} // namespace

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
        item->setVisible(i < recent.size());
        item->setText(recent.value(i));
    }
    a.RecentSeparator->setVisible(!recent.isEmpty());

    a.UnitsEnglish->setChecked(project.Units() == 1);
    a.UnitsSI->setChecked(project.Units() == 2);
    a.MethodLrfd->setChecked(IsLrfd(project));
    a.MethodAsd->setChecked(!IsLrfd(project));
    a.ShaftLoad->setChecked(project.METHOD == 1);
    a.ShaftLength->setChecked(project.METHOD != 1);
    const TDataMenuRules data = DataMenuRules(project);
    a.SafetyFactor->setEnabled(data.safetyFactorEnabled);
    a.VaryLength->setEnabled(data.varyLengthEnabled);
    SetCheck(a.VaryLength, data.varyLengthChecked);
    a.DesignCharts->setEnabled(data.designChartsEnabled);
    SetCheck(a.DesignCharts, data.designChartsChecked);

    a.CompInput->setEnabled(ProjectFileExists(project, ""));
    a.CompKernel->setEnabled(ProjectFileExists(project, ".kq8r"));
    a.CompOutput->setEnabled(ProjectFileExists(project, ".kq8o"));

    const bool plotFile = ProjectFileExists(project, ".kq8p");
    for (QAction* item : a.PlotItems)
        item->setEnabled(fShowOutput && plotFile);
    for (QAction* item : a.ChartItems) {
        item->setEnabled(fShowOutput && plotFile && project.IChart == 1);
        item->setVisible(project.IChart == 1);
    }
    a.ChartSeparator->setVisible(project.IChart == 1);
    a.ExportExcel->setEnabled(fShowOutput && plotFile);

    const bool view3D = ChildExists(TChildKind::Block);
    a.Show3DMenuAction->setVisible(view3D);
    for (QAction* button : a.View3DButtons())
        button->setVisible(view3D);
}
