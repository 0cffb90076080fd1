#pragma once

#include <QString>

class QWidget;

// The message boxes of the 3-D view and its "Combined Plots" window go through this seam; tests
// script it.
class IViewMessages {
public:
    virtual ~IViewMessages() = default;
    // An error box with an OK button.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

// The application's own boxes.
IViewMessages& QtViewMessages();
