#pragma once

#include "bitmap_attributes.h"

#include <QMessageBox>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

// The user title of a graph and where it goes.
struct TGraphTitle {
    std::string Caption;
    bool OnTop = false;
};

// Every modal question, message and file dialog of the plot windows. TQtPlotDialogs shows the real
// dialogs; the application may put its own in their place, and tests script the answers.
class IPlotDialogs {
public:
    virtual ~IPlotDialogs() = default;
    // The print dialog on the printer (printing to a PDF file is always offered); true when confirmed.
    virtual bool Print(QPrinter& printer, QWidget* parent) = 0;
    // The page setup dialog on the printer's page and margins.
    virtual void PageSetup(QPrinter& printer, QWidget* parent) = 0;
    // The name of a bitmap file to save; empty when cancelled.
    virtual QString BitmapFileName(QWidget* parent) = 0;
    // The "Save Attributes" dialog; nothing when cancelled.
    virtual std::optional<TBitmapAttributes> BitmapAttributes(QWidget* parent) = 0;
    // The "Legend" dialog over the names of every curve; the new names, or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> LegendNames(const std::vector<std::string>& names,
                                                                QWidget* parent) = 0;
    // The "Active Curves" dialog; the new activity of every curve, or nothing when cancelled.
    virtual std::optional<std::vector<bool>> ActiveCurves(const std::vector<std::string>& names,
                                                          const std::vector<bool>& active, QWidget* parent) = 0;
    // The "Graph Caption" dialog; its values however it was closed.
    virtual TGraphTitle GraphTitle(const TGraphTitle& title, QWidget* parent) = 0;
    // A message box with an OK button.
    virtual void Message(const QString& text, QMessageBox::Icon icon, QWidget* parent) = 0;
};

class TQtPlotDialogs : public IPlotDialogs {
public:
    bool Print(QPrinter& printer, QWidget* parent) override;
    void PageSetup(QPrinter& printer, QWidget* parent) override;
    QString BitmapFileName(QWidget* parent) override;
    std::optional<TBitmapAttributes> BitmapAttributes(QWidget* parent) override;
    std::optional<std::vector<std::string>> LegendNames(const std::vector<std::string>& names,
                                                        QWidget* parent) override;
    std::optional<std::vector<bool>> ActiveCurves(const std::vector<std::string>& names,
                                                  const std::vector<bool>& active, QWidget* parent) override;
    TGraphTitle GraphTitle(const TGraphTitle& title, QWidget* parent) override;
    void Message(const QString& text, QMessageBox::Icon icon, QWidget* parent) override;
};
