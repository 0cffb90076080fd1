#pragma once

#include "view_messages.h"

class IAppDialogs;

// The 3D view's messages through the application's boxes.
class TAppViewMessages : public IViewMessages {
public:
    explicit TAppViewMessages(IAppDialogs& dialogs) : fDialogs(dialogs) {}
    void ShowError(QWidget* parent, const QString& text) override;

private:
    IAppDialogs& fDialogs;
};
