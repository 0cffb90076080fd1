#pragma once

#include <QObject>

class QMdiSubWindow;

// Keeps a child window's frame at its content's size: fixed now and again whenever the content is laid out
// anew (a unit or design-method switch changes its headings and columns).
class TFixedFrame : public QObject {
public:
    static void Install(QMdiSubWindow& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFixedFrame(QMdiSubWindow& frame);
    void Fit();

    QMdiSubWindow& fFrame;
};
