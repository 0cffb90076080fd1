/*
 * Shows the application's real boxes and file dialogs, all under one title. The information box
 * comes from a free function, so other IAppDialogs implementations can show the same box without
 * running it modally.
 */
#include "app_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const QString kBoxTitle = QStringLiteral("Borvik 2017");
}

std::unique_ptr<QMessageBox> InformationBox(QWidget* parent, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, kBoxTitle, text, QMessageBox::Ok, parent);
    // Enter presses OK.
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void TQtAppDialogs::Information(QWidget* parent, const QString& text)
{
    // exec blocks until the box closes; the temporary pointer then deletes the box at the end of
    // the statement.
    InformationBox(parent, text)->exec();
}

IAppDialogs::TAnswer TQtAppDialogs::Question(QWidget* parent, const QString& text, bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(parent, kBoxTitle, text, buttons)) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    // Any other result, such as closing the box, answers Cancel when Cancel is offered and No
    // otherwise.
    default: return withCancel ? TAnswer::Cancel : TAnswer::No;
    }
}

QString TQtAppDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QStringList& filters, int& filterIndex)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    // filterIndex is 1-based; 0 or an index past the list keeps the dialog's own first filter.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Turns the chosen filter back into a 1-based position, so choosing the second filter writes
    // 2.
    filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().first();
}

QString TQtAppDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                    const QStringList& filters, const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title, proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without an extension gets this suffix, so "report" with "xlsx" is saved as
    // "report.xlsx".
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

int TQtAppDialogs::Exec(QDialog& dialog)
{
    return dialog.exec();
}
