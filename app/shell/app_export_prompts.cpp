/*
 * Routes the export dialog's file choice, errors and open question through the application's
 * dialogs, and opens the exported file with the desktop's program.
 */
#include "app_export_prompts.h"

#include "app_dialogs.h"

#include <QDesktopServices>
#include <QUrl>

QString TAppExportPrompts::SaveFileName(QWidget* parent, const QString& suggested)
{
    return fDialogs.SaveFileName(parent, "Export to Excel", suggested, {"Excel Workbook (*.xlsx)", "All Files (*)"},
                                 "xlsx");
}

void TAppExportPrompts::ShowError(QWidget* parent, const QString& message)
{
    fDialogs.Information(parent, message);
}

bool TAppExportPrompts::AskToOpen(QWidget* parent, const QString& message)
{
    // No Cancel is offered; only Yes opens the file.
    return fDialogs.Question(parent, message, false) == IAppDialogs::TAnswer::Yes;
}

bool TAppExportPrompts::OpenFile(const QString& fileName)
{
    // False when no program opens the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}
