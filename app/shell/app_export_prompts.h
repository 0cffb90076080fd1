#pragma once

#include "export_prompts.h"

class IAppDialogs;

// The export dialog's questions through the application's boxes and file dialogs.
class TAppExportPrompts : public IExportPrompts {
public:
    explicit TAppExportPrompts(IAppDialogs& dialogs) : fDialogs(dialogs) {}

    QString SaveFileName(QWidget* parent, const QString& suggested) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool AskToOpen(QWidget* parent, const QString& message) override;
    bool OpenFile(const QString& fileName) override;

private:
    IAppDialogs& fDialogs;
};
