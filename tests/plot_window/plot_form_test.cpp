/*
 * Drives a shown TPlotForm through Qt Test and checks what it does to the window and to the
 * TGraphPlot it was given. Each slot fills a plot with the fixtures and opens a TWindow over it.
 * It then triggers plot-menu items by their visible text, drags and clicks in the graph area, and
 * reads back the view, the screen layout, the legend and the plot's own fields. Answers for the
 * scripted dialogs are set before a command is triggered. Their Asked and Messages fields are read
 * afterwards. Several slots rely on the plot living longer than the window, so options written
 * into it can be checked after the form is gone.
 */
#include "logic_bounds.h"
#include "plot_layout.h"
#include "plot_fixtures.h"
#include "plot_form.h"
#include "plot_legend.h"
#include "plot_mapping.h"
#include "plot_zoom.h"
#include "scripted_plot_dialogs.h"
#include "test_folder.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Depth-first search by exact text, mnemonic ampersands included. A submenu's own action is
// compared before its contents, so the first match in menu order wins. Returns null when no action
// at any depth has the text.
QAction* Item(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction* inner = Item(action->menu(), text))
                return inner;
    }
    return nullptr;
}

QAction* SubmenuItem(QMenu* menu, const QString& submenu, const QString& text)
{
    // The search is narrowed to one submenu, so items with the same text in different submenus are
    // told apart, such as "4 * Default" under both "&Font Size" and "&Line Width".
    return Item(Item(menu, submenu)->menu(), text);
}

// The curve items: every item after the menu's last separator.
QList<QAction*> CurveItems(QMenu* menu)
{
    // Only top-level actions are scanned. Each separator empties the list, so what is left is
    // whatever follows the last separator. A menu of [Print, ---, Legend, ---, c0, c1] gives [c0,
    // c1]. A menu ending in a separator gives an empty list, and a menu with no separator gives
    // every action.
    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            items.clear();
        else
            items << action;
    }
    return items;
}

// A shown window over a plot, with scripted dialogs.
struct TWindow {
    // Declared before Form, so it is built first and destroyed after the form that holds its
    // address.
    TScriptedPlotDialogs Dialogs;
    std::unique_ptr<TPlotForm> Form;

    explicit TWindow(TGraphPlot& plot, QSize size = {800, 600})
    {
        Form = std::make_unique<TPlotForm>(plot, &Dialogs);
        Form->resize(size);
        Form->show();
        // Waits until the window is exposed, so the graph area and legend geometry are laid out
        // before a test reads them.
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    QMenu* Menu() const { return Form->PlotMenu(); }
    void Trigger(const QString& text) const { Item(Menu(), text)->trigger(); }
    void Choose(const QString& submenu, const QString& text) const { SubmenuItem(Menu(), submenu, text)->trigger(); }
    TPlotMapping Mapping() const
    {
        // Built from the form's current view, so pixel-to-data conversions made with it are only
        // valid until the view changes.
        return {Form->View(), Form->ScreenArea().GraphArea, Form->Plot().XOnTop};
    }
    void Drag(QPoint from, QPoint to) const
    {
        // Press, move and release all use the left button in the form's own coordinates, so a drag
        // is one complete zoom gesture.
        QTest::mousePress(Form.get(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Form.get(), to);
        QTest::mouseRelease(Form.get(), Qt::LeftButton, {}, to);
    }
};

QString PdfInfo(const QString& file)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    // Waits at most 30 seconds. An empty string comes back if the pdfinfo tool is absent or prints
    // nothing.
    pdfinfo.waitForFinished(30000);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

}  // namespace

class PlotFormTest : public QObject {
    Q_OBJECT

private slots:
    // Twenty-five curves are filled, but only the first 20 become active, get legend entries and
    // get curve items. Each item's data is its line index, from 0 to 19.
    void NewWindowIsTitledByTheCaptionAndShowsTwentyCurves()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 25, 5);
        TWindow w(plot);
        QCOMPARE(w.Form->windowTitle(), QString("Ultimate Total Capacity vs Depth"));
        QCOMPARE(w.Menu()->title(), QString("&Plot"));
        QCOMPARE(w.Form->Legend()->Entries().size(), 20);
        const QList<QAction*> curves = CurveItems(w.Menu());
        QCOMPARE(curves.size(), 20);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(curves[i]->data().toInt(), i);
        QVERIFY(plot.Lines(19).Active && !plot.Lines(20).Active && !plot.Lines(24).Active);
        QVERIFY(w.Form->Legend()->isVisible());
        QCOMPARE(plot.LegendFont, 11);
    }

    void PlotWithoutCurvesOffersNoLegendCommands()
    {
        TGraphPlot plot;
        plot.Caption = "Q-w curves (averaged)";
        TWindow w(plot);
        QVERIFY(!w.Form->Legend()->isVisible());
        QVERIFY(!Item(w.Menu(), "Show &Legend")->isVisible());
        QVERIFY(!Item(w.Menu(), "&Edit Legend")->isEnabled());
        QVERIFY(!Item(w.Menu(), "&Active Curves")->isEnabled());
        QVERIFY(CurveItems(w.Menu()).isEmpty());
        QVERIFY(!w.Form->grab().isNull());
        QCOMPARE(w.Dialogs.Asked, 0);
    }

    // The first drag is purely vertical and the second purely horizontal. Since neither spans both
    // axes, the view must keep its full right edge and its full bottom edge.
    void DragZoomsAndADegenerateDragIsRefused()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TWindow w(plot);
        const TFloatRect full = w.Form->FullView();
        const TPixelRect g = w.Form->ScreenArea().GraphArea;
        w.Drag({g.Left + 100, g.Top + 50}, {g.Left + 100, g.Top + 300});
        QCOMPARE(w.Form->View().Right, full.Right);
        w.Drag({g.Left + 100, g.Top + 50}, {g.Left + 300, g.Top + 50});
        QCOMPARE(w.Form->View().Bottom, full.Bottom);

        const QPoint a(g.Left + 300, g.Top + 250);
        const QPoint b(g.Left + 100, g.Top + 50);
        // Computed before the drag because Mapping reads the current view. Afterwards the zoomed
        // view would give different data points.
        const auto expected = ZoomView(full, w.Mapping().PixelToData(a), w.Mapping().PixelToData(b));
        w.Drag(a, b);
        QCOMPARE(w.Form->View().Left, expected->Left);
        QCOMPARE(w.Form->View().Bottom, expected->Bottom);
        QVERIFY(w.Form->View().Right < full.Right);

        // The press lands 10 pixels left of the graph area. The release inside the area must leave
        // the zoom from the previous drag in place.
        QTest::mousePress(w.Form.get(), Qt::LeftButton, {}, {g.Left - 10, g.Top + 10});
        QTest::mouseRelease(w.Form.get(), Qt::LeftButton, {}, {g.Left + 200, g.Top + 200});
        QCOMPARE(w.Form->View().Left, expected->Left);
    }

    // With Yreversed, the highest value is at the top. The 131 point gives a full-view top of 140,
    // and a zoom must still keep Top above Bottom.
    void ZoomOnAnElevationPlotKeepsHighElevationsOnTop()
    {
        TGraphPlot plot;
        plot.Yreversed = true;
        FillCurves(plot, {{{0, 131}, {10, 92.5L}}});
        TWindow w(plot);
        QCOMPARE(static_cast<double>(w.Form->FullView().Top), 140.0);
        const TPixelRect g = w.Form->ScreenArea().GraphArea;
        w.Drag({g.Left + 50, g.Top + 40}, {g.Left + 400, g.Top + 300});
        QVERIFY(w.Form->View().Top > w.Form->View().Bottom);
        QVERIFY(w.Form->View().Top < 140);
    }

    void RightClickDoublesTheViewUpToTheFullRange()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TWindow w(plot);
        const TPixelRect g = w.Form->ScreenArea().GraphArea;
        w.Drag({g.Left + 10, g.Top + 10}, {g.Left + 300, g.Top + 200});
        // Width of the view after the zoom drag, used to check that one right-click exactly
        // doubles it.
        const long double zoomedWidth = w.Form->View().Right - w.Form->View().Left;
        QTest::mouseClick(w.Form.get(), Qt::RightButton, {}, {g.Left + 100, g.Top + 100});
        // Compared with a tolerance because the widths are long doubles passed through pixel
        // mapping.
        QVERIFY(std::fabs(static_cast<double>(w.Form->View().Right - w.Form->View().Left - 2 * zoomedWidth)) < 1E-9);
        // Six more doublings would overshoot, so the view must stop at the full range on every
        // side.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(w.Form.get(), Qt::RightButton, {}, {g.Left + 5, g.Top + 5});
        QCOMPARE(w.Form->View().Left, w.Form->FullView().Left);
        QCOMPARE(w.Form->View().Right, w.Form->FullView().Right);
        QCOMPARE(w.Form->View().Bottom, w.Form->FullView().Bottom);
    }

    void MouseMoveShowsTheReadOut()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TWindow w(plot);
        const TPixelRect g = w.Form->ScreenArea().GraphArea;
        // Curve 2 ends at 3 * 10 * 1 * (0.6 + 0.4) = 30 across and 60 down. Halfway across and a
        // quarter down the graph area therefore reads 15 and 15.
        QTest::mouseMove(w.Form.get(), {g.Left + g.Width() / 2, g.Top + g.Height() / 4});
        QCOMPARE(w.Form->windowTitle(), QString("Ultimate Total Capacity vs Depth X: 15 Y: 15"));
        // The window's top-left corner lies outside the graph area, and the read-out there is
        // expected as X: 0 Y: 0.
        QTest::mouseMove(w.Form.get(), {1, 1});
        QCOMPARE(w.Form->windowTitle(), QString("Ultimate Total Capacity vs Depth X: 0 Y: 0"));
    }

    void LegendIsDraggedInsideTheFrameAndDoubleClickTogglesACurve()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TWindow w(plot);
        TPlotLegend* legend = w.Form->Legend();
        const TPixelRect g = w.Form->ScreenArea().GraphArea;
        // The legend opens with its bottom-right corner one pixel inside the graph area's right
        // and bottom edges.
        QCOMPARE(legend->geometry().bottomRight() + QPoint(1, 1), QPoint(g.Right, g.Bottom));
        QTest::mousePress(legend, Qt::LeftButton, {}, {5, 5});
        // A drag far past the left edge must stop the legend one pixel inside the graph area.
        QTest::mouseMove(legend, {-2000, 5});
        QTest::mouseRelease(legend, Qt::LeftButton, {}, {-2000, 5});
        QCOMPARE(legend->x(), g.Left + 1);
        QTest::mousePress(legend, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(legend, {5000, 5000});
        QTest::mouseRelease(legend, Qt::LeftButton, {}, {5000, 5000});
        QCOMPARE(legend->geometry().bottomRight(), FrameInside(w.Form->ScreenArea()).bottomRight());
        // After a resize the legend must stay pinned to the inner frame's bottom-right corner. The
        // frame must also have shrunk with the window.
        w.Form->resize(700, 500);
        QCOMPARE(legend->geometry().bottomRight(), FrameInside(w.Form->ScreenArea()).bottomRight());
        QVERIFY(FrameInside(w.Form->ScreenArea()).bottomRight().x() < 699);

        // A trailing " *" marks a visible curve.
        QCOMPARE(legend->EntryText(1), QString("D = 36 in *"));
        // The y is one item height plus a few pixels down, which lands on entry 1 and toggles that
        // curve's visibility.
        QTest::mouseDClick(legend, Qt::LeftButton, {}, {10, 1 + legend->ItemHeight() + 3});
        QVERIFY(!plot.Lines(1).Visible);
        QCOMPARE(legend->EntryText(1), QString("D = 36 in"));
        QVERIFY(!CurveItems(w.Menu()).at(1)->isChecked());
        // The curve item's check mirrors visibility, and triggering it toggles the same curve back
        // on.
        CurveItems(w.Menu()).at(1)->trigger();
        QVERIFY(plot.Lines(1).Visible);
        QCOMPARE(legend->EntryText(1), QString("D = 36 in *"));
    }

    void OptionsAreStoredInThePlotAndOutliveTheWindow()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        FillLayers(plot, {{7, 20}, {9, 60}});
        {
            TWindow w(plot);
            const TPixelRect g = w.Form->ScreenArea().GraphArea;
            // This zoom is made only to check that a later window does not inherit it.
            w.Drag({g.Left + 10, g.Top + 10}, {g.Left + 200, g.Top + 200});
            w.Choose("Show &Markers", "Every &5 Increments");
            w.Choose("&Font Size", "2 * Default");
            w.Choose("&Line Width", "4 * Default");
            w.Trigger("Show &Soil Layer");
            w.Trigger("Show &Legend");
            QVERIFY(!w.Form->Legend()->isVisible());
            QVERIFY(w.Form->ScreenArea().LayersArea.Width() > 0);
            // With layers shown, the graph's left edge moves to 2 * 28 + 12 + 3 = 71 pixels.
            QCOMPARE(w.Form->ScreenArea().GraphArea.Left, 2 * 28 + 12 + 3);
            // Emitting aboutToShow refreshes the menu's check marks from the plot before they are
            // read.
            emit w.Menu()->aboutToShow();
            QVERIFY(SubmenuItem(w.Menu(), "Show &Markers", "Every &5 Increments")->isChecked());
            QVERIFY(!SubmenuItem(w.Menu(), "Show &Markers", "&Never")->isChecked());
            QVERIFY(Item(w.Menu(), "Show &Soil Layer")->isChecked());
            QVERIFY(!w.Form->grab().isNull());
        }
        // The window has been destroyed by now, so these values come from the plot alone.
        QCOMPARE(plot.Markers, 5);
        QCOMPARE(plot.SizeFont, 20);
        QCOMPARE(plot.WidthLine, 4);
        QVERIFY(plot.ShowLayers);
        QVERIFY(!plot.ShowLegend);
        // Seven matches no entry under "Show &Markers", so the new window must check none of them.
        plot.Markers = 7;
        TWindow again(plot);
        // A new window opens at the full logic bounds, not at the earlier zoom.
        QCOMPARE(again.Form->View().Right, GetLogicBounds(plot).Right);
        QVERIFY(Item(again.Menu(), "Show &Legend")->isVisible());
        QVERIFY(!Item(again.Menu(), "Show &Legend")->isChecked());
        for (QAction* item : Item(again.Menu(), "Show &Markers")->menu()->actions())
            QVERIFY(!item->isChecked());
        again.Trigger("Show &Legend");
        QVERIFY(again.Form->Legend()->isVisible());
    }

    void PrintsOnePageOfPdfNamedByTheCaption()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        FillLayers(plot, {{11, 20}, {12, 60}});
        plot.ShowLayers = true;
        TestFolder folder;
        TWindow w(plot);
        w.Trigger("&Print...");
        // With no PrintFile answer the first print asks once and writes nothing, as the empty
        // folder then shows.
        QCOMPARE(w.Dialogs.Asked, 1);
        QVERIFY(QDir(QString::fromStdString(folder.Path().string())).isEmpty());
        w.Dialogs.PageMargins = QMarginsF(0.5, 0.5, 0.75, 0.75);
        w.Trigger("P&age Setup");
        // Printing to a .pdf path makes a file that pdfinfo can read, which requires that tool to
        // be on the path.
        w.Dialogs.PrintFile = QString::fromStdString(folder / "plot.pdf");
        w.Trigger("&Print...");
        QVERIFY(w.Dialogs.Messages.isEmpty());
        const QString info = PdfInfo(w.Dialogs.PrintFile);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Ultimate Total Capacity vs Depth\\n")), qPrintable(info));
    }

    void SaysWhenThePrinterCannotStart()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 2, 5);
        TestFolder folder;
        TWindow w(plot);
        // The folder "missing" is never created, so the printer cannot start and the only message
        // is the failure text.
        w.Dialogs.PrintFile = QString::fromStdString(folder / "missing/plot.pdf");
        w.Trigger("&Print...");
        QCOMPARE(w.Dialogs.Messages, QStringList{"The plot could not be printed."});
    }

    void SubWindowShowsTheTitleAndTheReadOut()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TScriptedPlotDialogs dialogs;
        QMdiArea area;
        area.resize(1000, 800);
        // Not held by a smart pointer, because the MDI area takes it as its sub-window's widget.
        auto* form = new TPlotForm(plot, &dialogs);
        QMdiSubWindow* sub = area.addSubWindow(form);
        // Closing the sub-window then deletes it and the form inside it.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        sub->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(sub->windowTitle(), QString("Ultimate Total Capacity vs Depth"));
        const TPixelRect g = form->ScreenArea().GraphArea;
        QTest::mouseMove(form, {g.Left, g.Top});
        // The read-out goes to the sub-window's title, and the graph area's top-left pixel reads
        // 0, 0.
        QCOMPARE(sub->windowTitle(), QString("Ultimate Total Capacity vs Depth X: 0 Y: 0"));
        QPointer<TPlotForm> alive(form);
        sub->close();
        // Deletion on close is deferred, so the check polls until the guarded pointer becomes
        // null.
        QTRY_VERIFY(alive.isNull());
    }

    void SavesABitmapOfTheChosenSize()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TestFolder folder;
        TWindow w(plot);
        const QString file = QString::fromStdString(folder / "plot.bmp");
        w.Trigger("&Save To Disk...");
        w.Dialogs.BitmapFile = file;
        // An empty Attributes answer saves nothing, even though a file name is set.
        w.Dialogs.Attributes.reset();
        w.Trigger("&Save To Disk...");
        QVERIFY(!QFile::exists(file));
        w.Dialogs.Attributes = TBitmapAttributes{};
        w.Trigger("&Save To Disk...");
        const QImage saved(file, "BMP");
        // 2835 dots per metre is 72 per inch.
        QCOMPARE(saved.size(), QSize(432, 288));
        QCOMPARE(saved.dotsPerMeterX(), 2835);
        QVERIFY(w.Dialogs.Messages.isEmpty());
    }

    void RefusesBitmapsTooLargeAndSaysWhenOneCannotBeWritten()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 20);
        TestFolder folder;
        TWindow w(plot);
        w.Dialogs.BitmapFile = QString::fromStdString(folder / "large.bmp");
        // 200000 by 200000 is 4e10 pixels. The save is refused with the memory message before any
        // file is created.
        w.Dialogs.Attributes = TBitmapAttributes{200000, 200000, 2, TBitmapColours::Colours16};
        w.Trigger("&Save To Disk...");
        QCOMPARE(w.Dialogs.Messages, QStringList{"There is not enough memory to complete this task."});
        QVERIFY(!QFile::exists(w.Dialogs.BitmapFile));
        w.Dialogs.Messages.clear();
        // A file in a folder that does not exist gives one message beginning with the fixed text.
        w.Dialogs.BitmapFile = QString::fromStdString(folder / "missing/plot.bmp");
        w.Dialogs.Attributes = TBitmapAttributes{};
        w.Trigger("&Save To Disk...");
        QCOMPARE(w.Dialogs.Messages.size(), 1);
        QVERIFY(w.Dialogs.Messages.front().startsWith("The bitmap could not be written to "));
    }

    void EditLegendRenamesEveryCurveAndGrowsTheLegend()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 5);
        plot.Lines(0).Active = false;
        TWindow w(plot);
        // Curve 0 must be inactive while the commands below run.
        plot.Lines(0).Active = false;
        w.Trigger("&Active Curves");
        // Only curves 1 and 2 stay active, so the legend has two entries.
        w.Dialogs.Activity = [](const std::vector<bool>&) { return std::vector<bool>{false, true, true}; };
        w.Trigger("&Active Curves");
        QCOMPARE(w.Form->Legend()->Entries().size(), 2);
        const int width = w.Form->Legend()->width();
        std::vector<std::string> seen;
        w.Dialogs.Names = [&](const std::vector<std::string>& names) {
            seen = names;
            // The callback receives every curve's name, including inactive curve 0's "D = 30 in".
            // It renames curve 1 only.
            return std::optional(std::vector<std::string>{names[0], "A much longer name for the second curve", names[2]});
        };
        w.Trigger("&Edit Legend");
        QCOMPARE(seen.at(0), std::string("D = 30 in"));
        QCOMPARE(plot.Lines(1).LineName(), std::string("A much longer name for the second curve"));
        // Legend entries and curve items list only active curves, so renamed curve 1 becomes entry
        // 0 and item 0.
        QCOMPARE(w.Form->Legend()->Entries().at(0), QString("A much longer name for the second curve"));
        QCOMPARE(w.Form->Legend()->Entries().at(1), QString("D = 42 in"));
        QCOMPARE(CurveItems(w.Menu()).at(0)->text(), QString("A much longer name for the second curve"));
        QVERIFY(w.Form->Legend()->width() > width);
        // With no Names answer, triggering the command leaves every name unchanged.
        w.Dialogs.Names = nullptr;
        w.Trigger("&Edit Legend");
        QCOMPARE(plot.Lines(1).LineName(), std::string("A much longer name for the second curve"));
    }

    void ActiveCurvesRebuildTheLegendAndTheCurveItems()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 25, 5);
        TWindow w(plot);
        // Every curve is turned off. The legend keeps its width and the form still draws.
        w.Dialogs.Activity = [](const std::vector<bool>& active) { return std::optional(std::vector<bool>(active.size(), false)); };
        const int width = w.Form->Legend()->width();
        w.Trigger("&Active Curves");
        QVERIFY(w.Form->Legend()->Entries().isEmpty());
        QVERIFY(CurveItems(w.Menu()).isEmpty());
        QCOMPARE(w.Form->Legend()->width(), width);
        QVERIFY(!w.Form->grab().isNull());
        // Turning all 25 on goes past the 20 a new window activates. The last item carries index
        // 24 and curve 24's name.
        w.Dialogs.Activity = [](const std::vector<bool>& active) { return std::optional(std::vector<bool>(active.size(), true)); };
        w.Trigger("&Active Curves");
        QCOMPARE(w.Form->Legend()->Entries().size(), 25);
        const QList<QAction*> items = CurveItems(w.Menu());
        QCOMPARE(items.size(), 25);
        QCOMPARE(items.back()->data().toInt(), 24);
        QCOMPARE(items.back()->text(), QString::fromStdString(plot.Lines(24).LineName()));
    }

    void GraphTitleTakesRoomAboveOrBelowTheFrame()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 5);
        TWindow w(plot);
        const TPixelRect before = w.Form->ScreenArea().GraphArea;
        w.Dialogs.Title = {"Boring B-2", true};
        w.Trigger("&Graph Title");
        QCOMPARE(plot.UserCaption, std::string("Boring B-2"));
        QVERIFY(plot.UserCaptionOnTop);
        // A title on top pushes the graph area down by 1 + 14 = 15 pixels at the default text
        // height of 14.
        QCOMPARE(w.Form->ScreenArea().GraphArea.Top, before.Top + 1 + 14);
        // An empty title takes no room, so both edges return to where they started.
        w.Dialogs.Title = {"", false};
        w.Trigger("&Graph Title");
        QCOMPARE(w.Form->ScreenArea().GraphArea.Top, before.Top);
        QCOMPARE(w.Form->ScreenArea().GraphArea.Bottom, before.Bottom);
    }

    void SmallestWindowWithTheLargestTextKeepsTheLegendInsideTheFrame()
    {
        TGraphPlot plot;
        FillDepthPlot(plot, 3, 5);
        FillLayers(plot, {{7, 20}, {10, 60}});
        plot.ShowLayers = true;
        // 200 by 150 is the smallest size tried here, and the window must take it exactly.
        TWindow w(plot, {200, 150});
        QCOMPARE(w.Form->size(), QSize(200, 150));
        w.Choose("&Font Size", "4 * Default");
        QCOMPARE(plot.SizeFont, 40);
        // Held by reference, so later reads see the layout after each font change.
        const TDrawArea& area = w.Form->ScreenArea();
        // At four times the font in so small a window, text pixels are held below the layout unit.
        // Two text lines still fit above the graph area, and the legend stays inside the graph and
        // clear of the layers.
        QVERIFY(area.TextPixels < LayoutUnit(area, plot));
        QVERIFY(area.GraphArea.Top >= 2 * area.TextPixels);
        QVERIFY(area.GraphArea.Pixels().contains(w.Form->Legend()->geometry()));
        QVERIFY(!w.Form->Legend()->geometry().intersects(area.LayersArea.Pixels()));
        w.Choose("&Font Size", "&Default");
        QCOMPARE(area.TextPixels, 14);
        QVERIFY(area.GraphArea.Pixels().contains(w.Form->Legend()->geometry()));
        w.Form->resize(800, 600);
        // Item height is three halves of LegendFont in integer division.
        QCOMPARE(w.Form->Legend()->ItemHeight(), 3 * plot.LegendFont / 2);
    }
};

// Creates the application and runs each private slot in turn. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(PlotFormTest)
#include "plot_form_test.moc"
