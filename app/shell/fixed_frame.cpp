#include "fixed_frame.h"

#include <QEvent>
#include <QMdiSubWindow>

TFixedFrame::TFixedFrame(QMdiSubWindow& frame) : QObject(&frame), fFrame(frame) {}

void TFixedFrame::Install(QMdiSubWindow& frame)
{
    auto* fixer = new TFixedFrame(frame);
    fixer->Fit();
    frame.installEventFilter(fixer);
}

bool TFixedFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &fFrame && event->type() == QEvent::LayoutRequest)
        Fit();
    return QObject::eventFilter(watched, event);
}

void TFixedFrame::Fit()
{
    const QSize size = fFrame.sizeHint();
    if (fFrame.isMinimized() || (size == fFrame.minimumSize() && size == fFrame.maximumSize()))
        return;
    fFrame.setFixedSize(size);
    // The content is laid out anew before the frame follows it, and Qt does not draw again the part of an opaque
    // control (a grid's heading) that lay beyond the old frame then: every control is drawn anew.
    for (QWidget* child : fFrame.findChildren<QWidget*>())
        child->update();
}
