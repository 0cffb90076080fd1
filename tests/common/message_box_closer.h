/*
 * Polls every 10 ms for the active modal widget and, when it is a visible message box, records its
 * text and clicks its Ok button.
 */
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Closes every message box that opens while it lives, keeping their texts.
class TMessageBoxCloser {
public:
    TMessageBoxCloser()
    {
        fTimer.setInterval(10);
        // The timeout fires only while an event loop runs, such as a modal box's own.
        QObject::connect(&fTimer, &QTimer::timeout, [this] { CloseActiveBox(); });
        fTimer.start();
    }
    const QStringList& Texts() const { return fTexts; }

private:
    void CloseActiveBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        fTexts << box->text();
        box->button(QMessageBox::Ok)->click();
    }

    QTimer fTimer;
    QStringList fTexts;
};
