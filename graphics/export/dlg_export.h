#pragma once

#include "export_prompts.h"
#include "plot_availability.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

// The modal "Export to Excel" dialog: lists the result plots the export may take, lets the user
// choose some and writes them to a workbook file.
class TDlgExport : public QDialog {
    Q_OBJECT

public:
    // A null prompts object means the Qt file dialog, message boxes and desktop.
    explicit TDlgExport(TResultPlots& plots, QWidget* parent = nullptr,
                        std::unique_ptr<IExportPrompts> prompts = nullptr);
    ~TDlgExport() override;

    // Lists the plots marked Listed, all checked; call it each time before the dialog is shown. The
    // first file name offered is the project's name with ".xlsx"; later ones are the last workbook
    // written for the same project.
    void ListPlots(const TGraphicsMenuAvailability& availability, const QString& projectFileName);
    // Number of checked plots.
    int GetNPlots() const;

private:
    void SetAllChecked(bool checked);
    void CheckGenerateBtn();
    void Generate();
    std::vector<const TGraphPlot*> ChosenPlots() const;

    TResultPlots& fPlots;
    std::unique_ptr<IExportPrompts> fPrompts;
    QListWidget* CheckListBoxPlots;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    // The plot number of each list position.
    std::vector<int> indices;
    QString fProjectFileName;
    QString fLastWorkbook;
};
