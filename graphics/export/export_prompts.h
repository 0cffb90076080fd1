#pragma once

#include <QString>

class QWidget;

// What the export dialog asks of the user and the desktop: the file dialog, message boxes and
// opening the written file. Tests put a scripted one in place of the Qt one.
class IExportPrompts {
public:
    virtual ~IExportPrompts() = default;
    // The workbook's file name; empty when the user cancels.
    virtual QString SaveFileName(QWidget* parent, const QString& suggested) = 0;
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // Tells that the export is done and asks whether to open the file.
    virtual bool AskToOpen(QWidget* parent, const QString& message) = 0;
    // Opens the file with the desktop's program for it; false when none could.
    virtual bool OpenFile(const QString& fileName) = 0;
};

class TQtExportPrompts : public IExportPrompts {
public:
    QString SaveFileName(QWidget* parent, const QString& suggested) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool AskToOpen(QWidget* parent, const QString& message) override;
    bool OpenFile(const QString& fileName) override;
};
