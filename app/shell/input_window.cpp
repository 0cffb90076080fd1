/*
 * Forwards project, tables and change marking to the main form. It wraps the subclasses' load and
 * store in a busy flag, so nested calls do nothing.
 */
#include "input_window.h"

#include "main_form.h"
#include "project_document.h"

#include <QCloseEvent>

TInputWindow::TInputWindow(TMainForm& main, QWidget* parent) : QWidget(parent), fMain(main) {}

TProgramData& TInputWindow::Project() const
{
    return fMain.Project();
}

TProjectTables& TInputWindow::Tables() const
{
    return fMain.Tables();
}

void TInputWindow::MarkChanged()
{
    fMain.SetDataChanged(true);
}

void TInputWindow::Load()
{
    if (fBusy)
        return;
    fBusy = true;
    LoadFromProject();
    fBusy = false;
}

bool TInputWindow::Store()
{
    // A nested store reports success without storing, so a close or deactivation raised during a
    // running store is not refused.
    if (fBusy)
        return true;
    fBusy = true;
    const bool stored = StoreToProject();
    fBusy = false;
    return stored;
}

void TInputWindow::closeEvent(QCloseEvent* event)
{
    if (Store())
        event->accept();
    else
        event->ignore();
}
