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
    if (!fFrame.isMinimized() && (size != fFrame.minimumSize() || size != fFrame.maximumSize()))
        fFrame.setFixedSize(size);
}
