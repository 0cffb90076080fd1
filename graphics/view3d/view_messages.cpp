/*
 * Shows the view's error boxes as Qt critical message boxes titled with the application's display
 * name, through one shared instance.
 */
#include "view_messages.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

class TQtViewMessages : public IViewMessages {
public:
    void ShowError(QWidget* parent, const QString& text) override
    {
        QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
    }
};

} // namespace

IViewMessages& QtViewMessages()
{
    static TQtViewMessages messages;
    return messages;
}
