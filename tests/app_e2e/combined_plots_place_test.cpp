/*
 * Checks where the "Combined Plots" window opens when the main window is small, and that the tool
 * bar still works once it is open. The test opens the mixed-rock sample, runs it and opens the 3D
 * view, each through its tool button. It then picks "Combined Plots" from the "Show 3D View" menu
 * with real mouse clicks. Finally it checks that the new window's frame lies inside the main
 * window, covers no visible tool button, and leaves those buttons and its own check boxes
 * clickable. Settle runs between steps so each window's layout has finished before anything is
 * measured.
 */
#include "compatibility_profile.h"
#include "dlg_block.h"
#include "main_actions.h"
#include "main_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Three rounds of event processing with 20 ms waits, so that shows, moves and resizes queued by
// one step have taken effect before the next step reads any geometry.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void ClickToolButton(TMainForm& form, QAction* action)
{
    // A failed QVERIFY here returns only from this helper; the failure is still recorded against
    // the running test.
    QWidget* button = form.Actions().ToolBar->widgetForAction(action);
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

} // namespace

class CombinedPlotsPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseCompatibilityProfile(); }

    // In a main window of 700 x 450, the mixed-rock sample run and its 3D view opened by the tool bar, "Combined
    // Plots" chosen in the "Show 3D View" menu opens inside the main window and below the tool buttons (the 3D
    // view's among them, the last behind the tool bar's extension button), which take the next click.
    void insideASmallMainWindow()
    {
        TMainFormFixture f;
        // Points the word-processor setting at a program that exits at once.
        f.settings.WordProcessor = "/usr/bin/true";
        TMainForm& form = *f.form;
        form.resize(700, 450);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Start({});
        form.OpenProject(f.Sample("mixed_rock.kq8d"), 1);
        Settle();
        // Every placement check below assumes the 700 x 450 frame was kept as asked.
        QCOMPARE(form.frameGeometry().size(), QSize(700, 450));
        TMainActions& a = form.Actions();
        ClickToolButton(form, a.CompRun);
        QVERIFY(form.ShowOutput());
        ClickToolButton(form, a.View3D);
        auto* view = qobject_cast<TDlgBlock*>(form.Child(TChildKind::Block));
        QVERIFY(view);

        QMenuBar* bar = form.menuBar();
        // Opens the menu by clicking the middle of its title in the menu bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a.Show3DMenuAction).center());
        QTRY_VERIFY(a.Show3DMenu->isVisible());
        QTest::mouseClick(a.Show3DMenu, Qt::LeftButton, {}, a.Show3DMenu->actionGeometry(a.ShowCombinedPlots).center());
        QTRY_VERIFY(view->DiagramsWindow() && view->DiagramsWindow()->isVisible());
        QWidget& window = *view->DiagramsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Settle();

        const QRect placed = window.frameGeometry();
        QVERIFY2(form.frameGeometry().contains(placed),
                 qPrintable(QString("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
        // Each visible button adds 1, because the bool converts to 0 or 1.
        int shown3DButtons = 0;
        for (QAction* action : a.View3DButtons())
            shown3DButtons += a.ToolBar->widgetForAction(action)->isVisible();
        QVERIFY(shown3DButtons >= 6);
        for (QToolButton* button : a.ToolBar->findChildren<QToolButton*>()) {
            if (!button->isVisible())
                continue;
            // Button geometry in global coordinates, to match the frame geometry of the top-level
            // plots window.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(!placed.intersects(onScreen), qPrintable(button->toolTip()));
            // The button itself must be the widget under its centre, so nothing else is drawn over
            // it.
            QCOMPARE(QApplication::widgetAt(onScreen.center()), button);
        }

        ClickToolButton(form, a.MouseMode[1]);
        QVERIFY(a.MouseMode[1]->isChecked());
        // MouseMode[1] corresponds to mouse option 2.
        QCOMPARE(view->MouseOption(), 2);
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            if (box->text() == "Show Plots" || box->text() == "Show Maximum Values")
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
        QVERIFY(view->Options().ShowUltimateEffects && view->Options().ShowUltimateEffectsValues);
    }
};

QTEST_MAIN(CombinedPlotsPlaceTest)
#include "combined_plots_place_test.moc"
