/*
 * Shows 3D-view errors in the application's information box.
 */
#include "app_view_messages.h"

#include "app_dialogs.h"

void TAppViewMessages::ShowError(QWidget* parent, const QString& text)
{
    fDialogs.Information(parent, text);
}
