/*
 * TQtPlotDialogs answers each IPlotDialogs question with a modal Qt dialog. Each dialog is built
 * on the stack and run with exec, and its outcome becomes the interface's result: a flag, an empty
 * string or nothing on cancel, or the dialog's values.
 */
#include "plot_dialogs.h"

#include "active_curves_dialog.h"
#include "graph_caption_dialog.h"
#include "legend_names_dialog.h"
#include "save_attributes_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

bool TQtPlotDialogs::Print(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TQtPlotDialogs::PageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

QString TQtPlotDialogs::BitmapFileName(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QObject::tr("Bitmap (*.bmp)"));
    // A typed name without a suffix gets ".bmp".
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    // Cancelling, or accepting with no file, returns an empty string, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

std::optional<TBitmapAttributes> TQtPlotDialogs::BitmapAttributes(QWidget* parent)
{
    TdlgFormat dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Attributes();
}

std::optional<std::vector<std::string>> TQtPlotDialogs::LegendNames(const std::vector<std::string>& names,
                                                                    QWidget* parent)
{
    // The dialog's empty-name message goes through this same object's Message.
    TfrmLineNames dialog(names, *this, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Names();
}

std::optional<std::vector<bool>> TQtPlotDialogs::ActiveCurves(const std::vector<std::string>& names,
                                                              const std::vector<bool>& active, QWidget* parent)
{
    TfrmActiveLines dialog(names, active, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Active();
}

TGraphTitle TQtPlotDialogs::GraphTitle(const TGraphTitle& title, QWidget* parent)
{
    TfrmGraphCaption dialog(title, parent);
    // The exec result is ignored: the caption dialog's values come back whether it was accepted or
    // not.
    dialog.exec();
    return dialog.Title();
}

void TQtPlotDialogs::Message(const QString& text, QMessageBox::Icon icon, QWidget* parent)
{
    // Every message box carries the application's name as its title.
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}
