#include "child_kind.h"
#include "compatibility_profile.h"
#include "elevation_view.h"
#include "main_actions.h"
#include "main_form_fixture.h"
#include "result_plots.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QtTest>

#include <cmath>

namespace {

const TChildKind kInputWindows[] = {TChildKind::Title,       TChildKind::ShaftProps,   TChildKind::SoilLayers,
                                    TChildKind::SafetyFactor, TChildKind::WaterTable,  TChildKind::ShaftLength,
                                    TChildKind::Options,     TChildKind::SideView};

// The main window at its first size on the screen, opened on a copy of a sample.
struct TFirstSizeMainForm : TMainFormFixture {
    explicit TFirstSizeMainForm(const std::string& sample)
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the main window was not shown");
        form->Start({});
        form->OpenProject(Sample(sample), 1);
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
    }

    QRect Area() const { return QRect(QPoint(0, 0), form->MdiArea().viewport()->size()); }

    QMdiSubWindow* Show(TChildKind kind)
    {
        QWidget* window = form->ShowChild(kind);
        Settle();
        return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    }

    QMdiSubWindow* ShowPlot(TGraphPlot& plot)
    {
        form->ShowPlot(plot);
        Settle();
        return form->MdiArea().activeSubWindow();
    }

    void Run()
    {
        settings.WordProcessor = "/usr/bin/true";
        form->RunCommand([this] { form->CompRun(); });
        Settle();
        QVERIFY(form->ShowOutput());
    }
};

QString Describe(const QMdiSubWindow& window, const QRect& area)
{
    QString text;
    QDebug(&text) << window.windowTitle() << window.geometry() << "in" << area;
    return text;
}

// A press and a release through the window system at a point of a widget.
void ClickAt(QWidget& widget, QPoint point)
{
    QWidget& top = *widget.window();
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&top, point));
    QApplication::processEvents();
}

// Clicks one end of a scroll bar (its end, or its start) until it stands there; false when it never gets there.
bool ScrollTo(QScrollBar& bar, bool toEnd)
{
    const bool across = bar.orientation() == Qt::Horizontal;
    const int along = toEnd ? (across ? bar.width() : bar.height()) - 4 : 4;
    const QPoint arrow = across ? QPoint(along, bar.height() / 2) : QPoint(bar.width() / 2, along);
    const int target = toEnd ? bar.maximum() : bar.minimum();
    for (int click = 0; click < 200 && bar.value() != target; ++click)
        ClickAt(bar, arrow);
    return bar.value() == target;
}

// Where a child window's title bar shows its close button, in the window's coordinates.
QRect TitleBarCloseButton(const QMdiSubWindow& window)
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window.windowFlags();
    option.titleBarState = window.windowState();
    option.rect = QRect(0, 0, window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
    return window.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, &window);
}

} // namespace

class ChildWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseCompatibilityProfile(); }

    // At its first size the main window lies on the 1280 x 800 screen and every input window, in both unit
    // systems and both design methods, opens wholly inside the document area at the size its controls need.
    void everyInputWindowOpensInsideTheFirstSize()
    {
        TFirstSizeMainForm f("design_chart.kq8d");
        QVERIFY(QRect(QPoint(0, 0), f.form->screen()->availableGeometry().size()).contains(f.form->frameGeometry()));
        TMainActions& a = f.form->Actions();
        for (QAction* units : {a.UnitsEnglish, a.UnitsSI})
            for (QAction* method : {a.MethodAsd, a.MethodLrfd}) {
                units->trigger();
                method->trigger();
                for (TChildKind kind : kInputWindows) {
                    QMdiSubWindow* sub = f.Show(kind);
                    QVERIFY(sub);
                    QVERIFY2(f.Area().contains(sub->geometry()), qPrintable(Describe(*sub, f.Area())));
                    if (kind != TChildKind::SideView)
                        QCOMPARE(sub->widget()->size(), sub->widget()->sizeHint());
                    QVERIFY(f.form->CloseChild(kind));
                }
            }
    }

    // Windows opened one after the other stay inside the area; the 3D view opened after four others too, at a
    // size where its scene can be seen.
    void theThreeDViewAfterFourWindowsOpensInside()
    {
        TFirstSizeMainForm f("sand.kq8d");
        for (TChildKind kind : {TChildKind::Title, TChildKind::ShaftProps, TChildKind::SoilLayers,
                                TChildKind::WaterTable})
            QVERIFY(f.Show(kind));
        f.form->Open3DView();
        f.Settle();
        auto* sub = qobject_cast<QMdiSubWindow*>(f.form->Child(TChildKind::Block)->parentWidget());
        QVERIFY2(f.Area().contains(sub->geometry()), qPrintable(Describe(*sub, f.Area())));
        QVERIFY(sub->width() >= f.Area().width() * 3 / 4 && sub->height() >= f.Area().height() * 3 / 4);
        for (QMdiSubWindow* window : f.form->MdiArea().subWindowList())
            QVERIFY2(f.Area().contains(window->geometry()), qPrintable(Describe(*window, f.Area())));
    }

    // A plot window opens maximized; restored, it lies inside the area; an input window opened over it opens
    // inside the area at its own size.
    void plotWindowsOpenMaximized()
    {
        TFirstSizeMainForm f("sand.kq8d");
        f.Run();
        QMdiSubWindow* plot = f.ShowPlot(f.form->Plots().pltTotal);
        QVERIFY(plot->isMaximized());
        QCOMPARE(plot->geometry(), f.Area());
        QMdiSubWindow* second = f.ShowPlot(f.form->Plots().pltSkin);
        QVERIFY(second != plot && second->isMaximized());
        QMdiSubWindow* input = f.Show(TChildKind::ShaftProps);
        QVERIFY(!input->isMaximized());
        QCOMPARE(input->widget()->size(), input->widget()->sizeHint());
        QVERIFY2(f.Area().contains(input->geometry()), qPrintable(Describe(*input, f.Area())));
        QCOMPARE(f.ShowPlot(f.form->Plots().pltTotal), plot);
        QVERIFY(plot->isMaximized());
        f.form->FillWindowMenu();
        f.form->Actions().WindowMenu->actions().last()->trigger();
        f.Settle();
        QCOMPARE(f.form->MdiArea().activeSubWindow(), input);
        QVERIFY(!input->isMaximized());
        plot->showNormal();
        f.Settle();
        QVERIFY2(f.Area().contains(plot->geometry()), qPrintable(Describe(*plot, f.Area())));
        QVERIFY(plot->width() >= f.Area().width() / 2 && plot->height() >= f.Area().height() / 2);
    }

    // Window > Cascade keeps every window inside the area: plot windows and the 3D view at two thirds of the area
    // at least, input windows at their own size, none maximized.
    void cascadeKeepsEveryWindowReadable()
    {
        TFirstSizeMainForm f("sand.kq8d");
        f.Run();
        for (TChildKind kind : {TChildKind::Title, TChildKind::ShaftProps, TChildKind::SoilLayers})
            QVERIFY(f.Show(kind));
        for (TGraphPlot* plot : {&f.form->Plots().pltTotal, &f.form->Plots().pltSkin, &f.form->Plots().pltTip})
            QVERIFY(f.ShowPlot(*plot));
        f.form->Open3DView();
        f.Settle();
        f.form->Actions().WindowCascade->trigger();
        f.Settle();
        const QList<QMdiSubWindow*> windows = f.form->MdiArea().subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(windows.size(), 7);
        for (QMdiSubWindow* window : windows) {
            const QString what = Describe(*window, f.Area());
            QVERIFY2(!window->isMaximized(), qPrintable(what));
            QVERIFY2(f.Area().contains(window->geometry()), qPrintable(what));
            if (qobject_cast<TInputWindow*>(window->widget()))
                QCOMPARE(window->widget()->size(), window->widget()->sizeHint());
            else
                QVERIFY2(window->width() >= f.Area().width() * 2 / 3 && window->height() >= f.Area().height() * 2 / 3,
                         qPrintable(what));
        }
        QVERIFY(windows[1]->pos().x() > windows[0]->pos().x() && windows[1]->pos().y() > windows[0]->pos().y());
    }

    // An input window that needs more room after it opened (a switch that adds columns) stays inside the area.
    void aWindowThatGrowsStaysInside()
    {
        TFirstSizeMainForm f("sand.kq8d");
        QMdiSubWindow* sub = f.Show(TChildKind::SoilLayers);
        sub->move(f.Area().width() - sub->width(), f.Area().height() - sub->height());
        sub->setFixedSize(sub->size() + QSize(100, 40));
        f.Settle();
        QVERIFY2(f.Area().contains(sub->geometry()), qPrintable(Describe(*sub, f.Area())));
    }

    // In a main window of 500 x 350 the "Drilled-Shaft Properties" window and an LRFD "Soil Layers" window are
    // larger than the document area: they open at its top left corner and the area's scroll bars, clicked to their
    // ends, bring the title bar's close button and the "Close" button into the area, where a click closes them and
    // the scroll bars go.
    void aSmallMainWindowScrollsToEveryCloseButton()
    {
        TFirstSizeMainForm f("design_chart.kq8d");
        QCOMPARE(f.form->Project().NLRFD, 1);
        f.form->resize(500, 350);
        f.Settle();
        QMdiArea& area = f.form->MdiArea();
        for (TChildKind kind : {TChildKind::ShaftProps, TChildKind::SoilLayers}) {
            QMdiSubWindow* sub = f.Show(kind);
            QVERIFY(sub);
            const QString what = Describe(*sub, f.Area());
            QVERIFY2(sub->width() > f.Area().width() && sub->height() > f.Area().height(), qPrintable(what));
            QCOMPARE(sub->pos(), QPoint(0, 0));
            QVERIFY2(area.horizontalScrollBar()->isVisible() && area.verticalScrollBar()->isVisible(), qPrintable(what));
            QVERIFY(ScrollTo(*area.horizontalScrollBar(), true));
            QVERIFY(ScrollTo(*area.verticalScrollBar(), true));
            f.Settle();
            QCOMPARE(sub->geometry().right(), f.Area().right());
            QCOMPARE(sub->geometry().bottom(), f.Area().bottom());
            if (kind == TChildKind::SoilLayers) {
                QPushButton* close = nullptr;
                for (QPushButton* button : sub->widget()->findChildren<QPushButton*>())
                    if (button->text() == "Close")
                        close = button;
                QVERIFY(close);
                const QRect inArea(close->mapTo(area.viewport(), QPoint(0, 0)), close->size());
                QVERIFY2(f.Area().contains(inArea), qPrintable(what));
                ClickAt(*close, close->rect().center());
            } else {
                QVERIFY(ScrollTo(*area.verticalScrollBar(), false));
                f.Settle();
                QCOMPARE(sub->y(), 0);
                const QRect button = TitleBarCloseButton(*sub);
                QVERIFY2(f.Area().contains(button.translated(sub->pos())), qPrintable(what));
                ClickAt(*sub, button.center());
            }
            QTRY_VERIFY2(!f.form->ChildExists(kind), qPrintable(what));
            f.Settle();
            // Scrolled away from its origin, the emptied area goes back to it: no scroll bar is left.
            QVERIFY2(!area.horizontalScrollBar()->isVisible() && !area.verticalScrollBar()->isVisible(), qPrintable(what));
        }
    }

    // The elevation view has a maximize box; maximized, it fills the area and its x range widens with it while
    // its depths keep their scale.
    void elevationViewMaximizes()
    {
        TFirstSizeMainForm f("clay.kq8d");
        QMdiSubWindow* sub = f.Show(TChildKind::SideView);
        auto* view = qobject_cast<TDlgSideView*>(sub->widget());
        QVERIFY(sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(view->size(), QSize(632, 422));
        const TWorldBounds before = view->MappedBounds();
        sub->showMaximized();
        f.Settle();
        QCOMPARE(sub->geometry(), f.Area());
        const TWorldBounds after = view->MappedBounds();
        QVERIFY(after.right - after.left > before.right - before.left);
        const long double scales = (after.right - after.left) / view->width() / ((after.bottom - after.top) / view->height());
        QVERIFY(std::fabs(scales - 1) < 1e-9L);
        sub->showNormal();
        f.Settle();
        QCOMPARE(view->size(), QSize(632, 422));
    }
};

QTEST_MAIN(ChildWindowsTest)
#include "child_windows_test.moc"
