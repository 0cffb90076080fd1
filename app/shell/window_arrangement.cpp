/*
 * Keeps MDI child windows inside the visible area and cascades them on request. PlaceInside and
 * CascadeRects compute the geometry. This code collects the windows' sizes and applies the
 * results. KeepInside attaches a TInsideKeeper, so a window is placed again after every resize it
 * gets while visible.
 */
#include "main_form.h"

#include "child_placement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace {

bool IsResizable(const QMdiSubWindow& window)
{
    // A fixed-size window has equal minimum and maximum sizes, so placement may only move it, not
    // resize it.
    return window.minimumSize() != window.maximumSize();
}

// Places a child window anew whenever its size changes (an input window that lays itself out anew, a window
// restored from maximized).
class TInsideKeeper : public QObject {
public:
    // The keeper is a child of the window, so it is deleted together with the window.
    TInsideKeeper(TMainForm& main, QMdiSubWindow& window) : QObject(&window), fMain(main), fWindow(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Resizes of hidden windows are ignored. Returning false lets the resize go on to the
        // window as normal.
        if (watched == &fWindow && event->type() == QEvent::Resize && fWindow.isVisible())
            fMain.PlaceChild(fWindow);
        return false;
    }

private:
    TMainForm& fMain;
    QMdiSubWindow& fWindow;
};

} // namespace

void TMainForm::PlaceChild(QMdiSubWindow& window)
{
    // The MDI area manages the geometry of maximized and minimized windows, so those are left
    // alone.
    if (!window.isMaximized() && !window.isMinimized())
        window.setGeometry(PlaceInside(window.geometry(), fMdiArea->viewport()->size(), IsResizable(window)));
}

void TMainForm::BringForward(QMdiSubWindow& window)
{
    if (window.isMinimized())
        window.showNormal();
    fMdiArea->setActiveSubWindow(&window);
}

void TMainForm::KeepInside(QMdiSubWindow& window)
{
    new TInsideKeeper(*this, window);
    PlaceChild(window);
}

void TMainForm::CascadeChildren()
{
    QList<QMdiSubWindow*> windows;
    std::vector<TCascadeWindow> wanted;
    // The list runs from bottom to top. Raising the windows in this order keeps their stacking.
    // Hidden and minimized windows are skipped. Maximized ones are restored first so that their
    // normal size is what gets cascaded.
    for (QMdiSubWindow* window : fMdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows.append(window);
        wanted.push_back({window->size(), IsResizable(*window)});
    }
    // Each cascade step is one title bar high, so every title bar stays visible.
    const int step = fMdiArea->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fMdiArea);
    const std::vector<QRect> places = CascadeRects(fMdiArea->viewport()->size(), step, wanted);
    // This relies on CascadeRects returning one rectangle for each entry of wanted, in the same
    // order.
    for (qsizetype i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(places[static_cast<size_t>(i)]);
        windows[i]->raise();
    }
}
