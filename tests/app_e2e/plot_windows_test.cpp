#include "compatibility_profile.h"
#include "main_actions.h"
#include "main_form_fixture.h"
#include "plot_area.h"
#include "plot_form.h"
#include "plot_legend.h"
#include "result_plots.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The length-variation sample at 28 lengths, 50 ft down to 23 ft, run, its total-capacity plot shown
// maximized in a main window of `size`.
struct TLengthsPlot : TMainFormFixture {
    TPlotForm* plot = nullptr;

    explicit TLengthsPlot(QSize size)
    {
        const QString project = Sample("length_variation.kq8d");
        {
            auto document = TProjectDocument::Open(project.toStdString(), kFilterCurrent);
            document->Project().PD = 50;
            document->Project().PDMIN = 23;
            document->Project().PDINCR = 1;
            document->Save();
        }
        form->resize(size);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the main window was not shown");
        form->Start({});
        form->OpenProject(project, 1);
        settings.WordProcessor = "/usr/bin/true";
        form->Actions().CompRun->trigger();
        form->ShowPlot(form->Plots().pltTotal);
        QApplication::processEvents();
        plot = qobject_cast<TPlotForm*>(form->MdiArea().activeSubWindow()->widget());
    }

    // Triggers the plot menu's item, answering the modal dialog it opens with `answer`.
    void Command(const QString& item, const std::function<void(QWidget&)>& answer) const
    {
        QTimer::singleShot(0, [answer] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            answer(*QApplication::activeModalWidget());
        });
        const QList<QAction*> items = plot->PlotMenu()->actions();
        const auto found = std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == item; });
        QVERIFY(found != items.end());
        (*found)->trigger();
        QApplication::processEvents();
    }

    // The legend lies inside the window and inside the frame.
    void ExpectLegendInside() const
    {
        const QRect legend = plot->Legend()->geometry();
        QVERIFY(plot->Legend()->isVisible());
        QVERIFY2(plot->rect().contains(legend), qPrintable(Describe(legend, plot->rect())));
        QVERIFY2(FrameInside(plot->ScreenArea()).contains(legend),
                 qPrintable(Describe(legend, FrameInside(plot->ScreenArea()))));
    }

    static QString Describe(const QRect& legend, const QRect& area)
    {
        QString text;
        QDebug(&text) << "legend" << legend << "outside" << area;
        return text;
    }
};

void Click(QWidget& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace

class PlotWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseCompatibilityProfile(); }

    // Active Curves > Activate All on 28 length curves: the legend grows to 28 entries and stays inside the
    // window's frame, its lowest entry "L =23 ft" included.
    void activatingEveryCurveKeepsTheLegendInside()
    {
        TLengthsPlot f({1400, 900});
        QVERIFY(f.plot);
        QCOMPARE(f.plot->Legend()->Entries().size(), 20);
        f.ExpectLegendInside();
        f.Command("&Active Curves", [](QWidget& dialog) {
            Click(dialog, "ActivateButton");
            Click(dialog, "btnOK");
        });
        QCOMPARE(f.plot->Legend()->Entries().size(), 28);
        QCOMPARE(f.plot->Legend()->Entries().last(), QString("L =23 ft"));
        f.ExpectLegendInside();
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
    }

    // A curve renamed through the Legend dialog to a long name: the wider legend stays inside the window's
    // frame, in a large main window and in a small one.
    void aLongCurveNameKeepsTheLegendInside()
    {
        for (const QSize size : {QSize(1400, 900), QSize(700, 450)}) {
            TLengthsPlot f(size);
            QVERIFY(f.plot);
            f.ExpectLegendInside();
            const int width = f.plot->Legend()->width();
            f.Command("&Edit Legend", [](QWidget& dialog) {
                auto* lines = dialog.findChild<QListWidget*>("lbLines");
                QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(0)).center());
                auto* line = dialog.findChild<QLineEdit*>("edLine");
                QTest::mouseClick(line, Qt::LeftButton);
                QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(line, "D=42 in (pier P3 alternative)");
                QTest::keyClick(line, Qt::Key_Return);
                Click(dialog, "btnOK");
            });
            QCOMPARE(f.plot->Legend()->Entries().first(), QString("D=42 in (pier P3 alternative)"));
            QVERIFY(f.plot->Legend()->width() > width);
            f.ExpectLegendInside();
        }
    }
};

QTEST_MAIN(PlotWindowsTest)
#include "plot_windows_test.moc"
