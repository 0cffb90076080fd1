// Every plot that a run of each sample project makes, read from its plot data file and driven
// through its window's own actions: drawn, zoomed, panned, printed to PDF and saved as a bitmap.

#include "plot_file_reader.h"
#include "plot_form.h"
#include "project_document.h"
#include "project_run.h"
#include "sample_projects.h"
#include "scripted_plot_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QtTest>


namespace {

// Returns the first action whose text matches exactly, mnemonic ampersand included, or nullptr
// when none does; the callers below trigger the result at once, so each text must match an item of
// the plot menu.
QAction* Item(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Samples two pixels on the middle row of the graph area, at its left and right edges, and needs
// both pure black; with Top 50 and Bottom 450 both are read on row 250.
bool FrameDrawn(const QImage& image, const TPixelRect& g)
{
    const QRgb black = qRgb(0, 0, 0);
    return image.pixel(g.Left, (g.Top + g.Bottom) / 2) == black && image.pixel(g.Right, (g.Top + g.Bottom) / 2) == black;
}

}  // namespace

class PlotSamplesTest : public QObject {
    Q_OBJECT

private slots:
    // One data row per sample name, each row named after its sample.
    void EverySamplePlotDrawsZoomsPansPrintsAndSaves_data()
    {
        QTest::addColumn<QString>("sample");
        for (const std::string& name : SampleNames())
            QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }

    void EverySamplePlotDrawsZoomsPansPrintsAndSaves()
    {
        QFETCH(QString, sample);
        TestFolder folder;
        const std::string name = sample.toStdString();
        // The run copies the sample project into the fresh folder and must exit with 0; the
        // project is then opened from the copy, and the plot file read is the .kq8p beside it.
        QCOMPARE(RunProjectCopy(folder, std::string(BORVIK_EXAMPLES) + "/" + name + ".kq8d", name), 0);
        const auto document = TProjectDocument::Open(folder / (name + ".kq8d"), kFilterCurrent);
        TResultPlots plots;
        const TPlotReadResult read =
            ReadPlotData(folder / (name + ".kq8p"), PlotReadSettingsOf(document->Project(), document->Tables()), plots);
        QVERIFY2(read.Ok, read.Error.c_str());

        int shown = 0;
        for (TGraphPlot* plot : plots.All()) {
            // Plots with nothing to draw or fewer than two points are skipped and not counted.
            if (!plot->HasSomethingToDraw() || plot->Count() < 2)
                continue;
            ++shown;
            // A fresh set of scripted dialogs per plot, so the file names and recorded messages
            // belong to this plot alone.
            TScriptedPlotDialogs dialogs;
            TPlotForm form(*plot, &dialogs);
            // A fixed size keeps the pixel offsets used below inside the graph area.
            form.resize(900, 650);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const QString caption = QString::fromStdString(plot->Caption);
            QCOMPARE(form.windowTitle(), caption);
            const TPixelRect g = form.ScreenArea().GraphArea;
            QVERIFY2(FrameDrawn(form.grab().toImage(), g), qPrintable(caption));

            const TFloatRect full = form.FullView();
            // A left-button drag over a 200 by 200 pixel box must narrow the horizontal span of
            // the view below the full view's.
            QTest::mousePress(&form, Qt::LeftButton, {}, {g.Left + 40, g.Top + 30});
            QTest::mouseMove(&form, {g.Left + 240, g.Top + 230});
            QTest::mouseRelease(&form, Qt::LeftButton, {}, {g.Left + 240, g.Top + 230});
            QVERIFY2(form.View().Right - form.View().Left < full.Right - full.Left, qPrintable(caption));
            // After the right click the view is only required to stay within the full view.
            QTest::mouseClick(&form, Qt::RightButton, {}, {g.Left + 100, g.Top + 100});
            QVERIFY(form.View().Left >= full.Left && form.View().Right <= full.Right);

            if (plot->LayerLineCount() > 0)
                Item(form.PlotMenu(), "Show &Soil Layer")->trigger();
            // The graph area is read again here instead of reusing g.
            QVERIFY(FrameDrawn(form.grab().toImage(), form.ScreenArea().GraphArea));

            dialogs.PrintFile = QString::fromStdString(folder / "plot.pdf");
            Item(form.PlotMenu(), "&Print...")->trigger();
            QProcess pdfinfo;
            // Needs the pdfinfo program on the path; its output must report exactly one page,
            // within 30 seconds.
            pdfinfo.start("pdfinfo", {dialogs.PrintFile});
            QVERIFY(pdfinfo.waitForFinished(30000));
            QVERIFY2(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")),
                     qPrintable(caption));

            dialogs.BitmapFile = QString::fromStdString(folder / "plot.bmp");
            Item(form.PlotMenu(), "&Save To Disk...")->trigger();
            // The saved bitmap is 432 by 288 whatever the window's size, and no message box may
            // have been raised for this plot.
            QCOMPARE(QImage(dialogs.BitmapFile).size(), QSize(432, 288));
            QVERIFY(dialogs.Messages.isEmpty());
        }
        // Fails the row when every plot of the sample was skipped.
        QVERIFY(shown > 0);
    }
};

QTEST_MAIN(PlotSamplesTest)
#include "plot_samples_test.moc"
