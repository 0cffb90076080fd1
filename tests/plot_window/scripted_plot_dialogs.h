/*
 * Stands in for the plot window's dialogs so tests can drive printing, page setup, bitmap saving,
 * legend names, curve activity and titles without a user. A test sets the public fields before
 * triggering a window action; each asking method adds one to Asked and answers from those fields
 * or callbacks. Message does not count as asking: it only appends its text to Messages, so an
 * empty list means no message box was raised.
 */
#pragma once

#include "plot_dialogs.h"

#include <QPrinter>
#include <QStringList>

#include <functional>

// Answers the plot window's dialogs from fields set by a test and records the messages.
class TScriptedPlotDialogs : public IPlotDialogs {
public:
    // Print: the PDF file to print to; empty cancels the print dialog.
    QString PrintFile;
    // Page setup: the margins it sets, in inches.
    QMarginsF PageMargins{1, 1, 1, 1};
    // Returned as the bitmap file name.
    QString BitmapFile;
    // Handed back unchanged; starts as a default-constructed attribute set.
    std::optional<TBitmapAttributes> Attributes = TBitmapAttributes{};
    // When unset, LegendNames answers nullopt; when set, it receives the current names.
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>&)> Names;
    std::function<std::optional<std::vector<bool>>(const std::vector<bool>&)> Activity;
    TGraphTitle Title;
    QStringList Messages;
    // Counts calls of every method except Message.
    int Asked = 0;

    bool Print(QPrinter& printer, QWidget*) override
    {
        ++Asked;
        // An empty PrintFile returns false before the printer is touched, so its settings stay as
        // they were.
        if (PrintFile.isEmpty())
            return false;
        // Sending the print to a PDF file lets a test inspect the result.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintFile);
        return true;
    }
    void PageSetup(QPrinter& printer, QWidget*) override
    {
        ++Asked;
        // Margins are applied in inches, one inch on each side unless the test changes them.
        printer.setPageMargins(PageMargins, QPageLayout::Inch);
    }
    QString BitmapFileName(QWidget*) override
    {
        ++Asked;
        return BitmapFile;
    }
    std::optional<TBitmapAttributes> BitmapAttributes(QWidget*) override
    {
        ++Asked;
        return Attributes;
    }
    std::optional<std::vector<std::string>> LegendNames(const std::vector<std::string>& names, QWidget*) override
    {
        ++Asked;
        return Names ? Names(names) : std::nullopt;
    }
    std::optional<std::vector<bool>> ActiveCurves(const std::vector<std::string>&, const std::vector<bool>& active,
                                                  QWidget*) override
    {
        ++Asked;
        return Activity ? Activity(active) : std::nullopt;
    }
    // The current title is ignored; the answer is always Title.
    TGraphTitle GraphTitle(const TGraphTitle&, QWidget*) override
    {
        ++Asked;
        return Title;
    }
    // Records the text without counting it in Asked.
    void Message(const QString& text, QMessageBox::Icon, QWidget*) override { Messages << text; }
};
