#include "main_form.h"

#include "graph_plot.h"
#include "main_actions.h"

#include <QMdiSubWindow>

void TMainForm::ShowPlot(TGraphPlot&) {}

void TMainForm::ExportPlots() {}

void TMainForm::Open3DView()
{
    ShowChild(TChildKind::Block);
}

void TMainForm::Close3DView() {}

void TMainForm::Toggle3DOption(TView3DOption) {}

void TMainForm::Show3DCombinedPlots() {}

void TMainForm::Set3DMouseMode(int) {}

void TMainForm::Zoom3D(double) {}

void TMainForm::Restart3DView() {}

void TMainForm::ShowAbout() {}
