#include "main_form.h"

#include "child_placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace {

bool IsResizable(const QMdiSubWindow& window)
{
    return window.minimumSize() != window.maximumSize();
}

} // namespace

void TMainForm::PlaceChild(QMdiSubWindow& window)
{
    if (!window.isMaximized())
        window.setGeometry(PlaceInside(window.geometry(), fMdiArea->viewport()->size(), IsResizable(window)));
}

void TMainForm::CascadeChildren()
{
    QList<QMdiSubWindow*> windows;
    std::vector<TCascadeWindow> wanted;
    for (QMdiSubWindow* window : fMdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows.append(window);
        wanted.push_back({window->size(), IsResizable(*window)});
    }
    const int step = fMdiArea->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fMdiArea);
    const std::vector<QRect> places = CascadeRects(fMdiArea->viewport()->size(), step, wanted);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(places[static_cast<size_t>(i)]);
        windows[i]->raise();
    }
}
