/*
 * Implements the export dialog's prompts with Qt: a save dialog limited to .xlsx files, message
 * boxes titled "Export to Excel", and opening the written file through the desktop.
 */
#include "export_prompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {
const char* const kTitle = "Export to Excel";
}

QString TQtExportPrompts::SaveFileName(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, kTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("Excel Workbook (*.xlsx)");
    // A name typed without a suffix gets .xlsx added by the dialog.
    dialog.setDefaultSuffix("xlsx");
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    // Cancelling, or accepting with no file selected, returns an empty string, which the caller
    // treats as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TQtExportPrompts::ShowError(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, kTitle, message, QMessageBox::Ok);
}

bool TQtExportPrompts::AskToOpen(QWidget* parent, const QString& message)
{
    return QMessageBox::information(parent, kTitle, message, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

bool TQtExportPrompts::OpenFile(const QString& fileName)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}
