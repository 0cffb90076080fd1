// borvik-screenshots OUTPUT_FOLDER PROJECT [CHART_PROJECT]: opens a copy of the project in the main window, runs
// it, and saves pictures of the main window at its first size with each input window, each plot window with curves,
// the elevation view (also maximized), the 3D view, the windows after Window > Cascade (also in a small main
// window), windows larger than a small main window scrolled to their close buttons, a depth of Soil Layers refused
// with its box, and the boxes of a run the engine refuses; then, given a design-chart project, runs a copy of it
// switched to SI units and saves pictures of its Graphics menu and its first chart; last, runs the design-load and
// the mixed-rock samples found beside the project and saves their 3D views with the "Combined Plots" window (the
// mixed-rock one also in a small main window), and the length-variation sample's legends. A tool for looking at the
// program; every box is answered by itself.

#include "app_dialogs.h"
#include "app_settings.h"
#include "child_kind.h"
#include "data_edit.h"
#include "main_actions.h"
#include "main_form.h"
#include "plot_form.h"
#include "plot_legend.h"
#include "plot_output.h"
#include "project_document.h"
#include "result_plots.h"
#include "soil_layer_editor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThread>

#include <clocale>
#include <functional>

namespace {

// Answers every box at once and notes what it said; while `pictureBoxes` is set, takes a picture of each box.
class TAnsweringDialogs : public IAppDialogs {
public:
    void Information(QWidget* parent, const QString& text) override
    {
        QTextStream(stdout) << "box: " << text << "\n";
        if (!pictureBoxes)
            return;
        std::unique_ptr<QMessageBox> box = InformationBox(parent, text);
        box->show();
        Settle();
        Grab(*box, "box " + text.left(40));
    }
    TAnswer Question(QWidget*, const QString&, bool) override { return TAnswer::No; }
    QString OpenFileName(QWidget*, const QString&, const QString&, const QStringList&, int&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QStringList&, const QString&) override
    {
        return {};
    }
    int Exec(QDialog& dialog) override
    {
        dialog.show();
        Settle();
        Grab(dialog, dialog.windowTitle());
        return QDialog::Rejected;
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QThread::msleep(40);
        }
    }
    void Grab(QWidget& widget, const QString& name) { Save(widget.grab(), name); }
    // What the screen shows of a window and the menus open over it.
    void GrabScreen(const QRect& area, const QString& name)
    {
        Save(QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), name);
    }
    void Save(const QPixmap& picture, const QString& name)
    {
        QString file = name;
        file.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        const QString path = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(++count, 2, 10, QChar('0')).arg(file));
        picture.save(path);
        QTextStream(stdout) << "saved " << path << "\n";
    }

    QString folder;
    int count = 0;
    bool pictureBoxes = false;
};

// Copies a project into the work folder; the copy's path, or an empty string when it cannot be copied.
QString WorkCopy(const QTemporaryDir& work, const char* source)
{
    const QString copy = work.filePath(QFileInfo(QString::fromLocal8Bit(source)).fileName());
    return QFile::copy(QString::fromLocal8Bit(source), copy) ? copy : QString();
}

// The design-chart project switched to SI and run: its Graphics menu open, its first chart, the total capacity
// of its cases and its settlements.
void GrabSiDesignChartRun(TMainForm& main, TAnsweringDialogs& dialogs, const QString& project)
{
    main.OpenProject(project, 1);
    main.Actions().UnitsSI->trigger();
    main.Actions().CompRun->trigger();
    dialogs.Settle();
    QMenu& graphics = *main.Actions().GraphicsMenu;
    graphics.popup(main.mapToGlobal(main.menuBar()->actionGeometry(graphics.menuAction()).bottomLeft()));
    dialogs.Settle();
    dialogs.GrabScreen(main.frameGeometry().united(graphics.geometry()), "SI design chart run Graphics menu");
    graphics.close();
    main.Actions().ChartItems[0]->trigger();
    if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow())
        sub->showMaximized();
    dialogs.Settle();
    dialogs.Grab(main, "SI " + main.Actions().ChartItems[0]->text());
    main.HideAll();
    main.ShowPlot(main.Plots().pltTotal);
    if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow())
        sub->showMaximized();
    dialogs.Settle();
    dialogs.Grab(main, "SI design chart run total capacity");
    main.HideAll();
    if (QWidget* settings = main.ShowChild(TChildKind::DesignCharts)) {
        dialogs.Settle();
        dialogs.Grab(*settings, settings->windowTitle() + " SI");
        main.CloseChild(TChildKind::DesignCharts);
    }
}

// Soil Layers open while the design method goes from ASD to LRFD, then while the units go to SI, then in a
// small main window; the project is put back as it was.
void GrabSwitchedSoilLayers(TMainForm& main, TAnsweringDialogs& dialogs)
{
    if (!main.ShowChild(TChildKind::SoilLayers))
        return;
    const QSize size = main.size();
    const bool lrfd = main.Project().NLRFD == 1;
    main.Actions().MethodAsd->trigger();
    dialogs.Settle();
    main.Actions().MethodLrfd->trigger();
    dialogs.Settle();
    // What the screen shows: the switch is made while the editor is the active window.
    dialogs.GrabScreen(main.frameGeometry(), "Soil Layers switched from ASD to LRFD while open");
    main.Actions().UnitsSI->trigger();
    dialogs.Settle();
    dialogs.Grab(main, "Soil Layers switched to SI while open");
    main.resize(800, 560);
    dialogs.Settle();
    dialogs.Grab(main, "Soil Layers in a small main window");
    main.resize(size);
    main.Actions().UnitsEnglish->trigger();
    (lrfd ? main.Actions().MethodLrfd : main.Actions().MethodAsd)->trigger();
    main.CloseChild(TChildKind::SoilLayers);
}

// Soil Layers with "abc" in a depth left by Tab: the box that refuses it, then the window with the depth selected.
void GrabRefusedDepth(TMainForm& main, TAnsweringDialogs& dialogs)
{
    auto* editor = qobject_cast<TDlgSoilLayers*>(main.ShowChild(TChildKind::SoilLayers));
    if (!editor || editor->LayerGrid->rowCount() == 0)
        return;
    main.activateWindow();
    dialogs.Settle();
    TDataEdit& depth = *editor->Entry(0, 2);
    const QString kept = depth.text();
    depth.setFocus();
    depth.setText("abc");
    QTimer::singleShot(200, &main, [&dialogs] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            dialogs.Settle();
            dialogs.Grab(*box, "box refusing a depth");
            box->accept();
        }
    });
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&depth, &tab);
    dialogs.Settle();
    dialogs.GrabScreen(main.frameGeometry(), "Soil Layers refused depth after its box");
    depth.setText(kept);
    main.CloseChild(TChildKind::SoilLayers);
}

// In a main window of 500 x 350: "Drilled-Shaft Properties" as it opens and scrolled to its title bar's close
// button, and an LRFD "Soil Layers" scrolled to its "Close" button; the project is put back as it was.
void GrabScrolledSmallMainWindow(TMainForm& main, TAnsweringDialogs& dialogs)
{
    const QSize size = main.size();
    const bool lrfd = main.Project().NLRFD == 1;
    QScrollBar& across = *main.MdiArea().horizontalScrollBar();
    QScrollBar& down = *main.MdiArea().verticalScrollBar();
    main.resize(500, 350);
    main.ShowChild(TChildKind::ShaftProps);
    dialogs.Settle();
    dialogs.Grab(main, "Drilled-Shaft Properties in a 500 x 350 main window");
    across.setValue(across.maximum());
    dialogs.Settle();
    dialogs.Grab(main, "Drilled-Shaft Properties scrolled to its close button");
    main.CloseChild(TChildKind::ShaftProps);
    main.Actions().MethodLrfd->trigger();
    main.ShowChild(TChildKind::SoilLayers);
    dialogs.Settle();
    across.setValue(across.maximum());
    down.setValue(down.maximum());
    dialogs.Settle();
    dialogs.Grab(main, "LRFD Soil Layers scrolled to its Close button");
    main.CloseChild(TChildKind::SoilLayers);
    (lrfd ? main.Actions().MethodLrfd : main.Actions().MethodAsd)->trigger();
    main.resize(size);
}

// The 3D view of a sample beside the project, run in a main window of the given size, with the "Combined
// Plots" window showing the diagrams and their maximum values (and the layer names and depths when asked);
// the picture holds both windows.
void GrabViewWithCombinedPlots(TMainForm& main, TAnsweringDialogs& dialogs, const QString& project, QSize size,
                               bool layerLabels, const QString& name)
{
    main.resize(size);
    main.OpenProject(project, 1);
    main.Actions().CompRun->trigger();
    dialogs.Settle();
    main.Actions().View3D->trigger();
    if (layerLabels) {
        main.Actions().ShowLayerLabels->trigger();
        main.Actions().ShowLayerDepths->trigger();
    }
    main.Actions().ShowCombinedPlots->trigger();
    dialogs.Settle();
    QWidget* combined = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Combined Plots")
            combined = window;
    if (!combined)
        return;
    for (QCheckBox* box : combined->findChildren<QCheckBox*>())
        if (box->text() == "Show Plots" || box->text() == "Show Maximum Values")
            box->click();
    dialogs.Settle();
    dialogs.GrabScreen(main.frameGeometry().united(combined->frameGeometry()), name);
    main.HideAll();
    main.Document().SetDataChanged(false);
}

// Triggers an item of a plot window's menu whose modal dialog `answer` answers.
void AnswerPlotCommand(TPlotForm& form, const QString& item, const std::function<void(QWidget&)>& answer)
{
    QTimer::singleShot(200, [answer] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            answer(*dialog);
    });
    for (QAction* action : form.PlotMenu()->actions())
        if (action->text() == item) {
            action->trigger();
            return;
        }
}

void ClickButton(QWidget& dialog, const char* name)
{
    if (auto* button = dialog.findChild<QPushButton*>(name))
        button->click();
}

// The length-variation sample beside the project, run from 50 ft down by 1.5 ft and by 1 ft (28 lengths): its
// total capacity plot maximized, its curves named by the lengths of their cases; with 28 curves, every curve
// activated, then the first renamed to a long name.
void GrabLengthLegends(TMainForm& main, TAnsweringDialogs& dialogs, const QString& project)
{
    main.resize(1280, 860);
    main.Plots().pltTotal.SizeFont = 10;
    for (const long double step : {1.5L, 1.0L}) {
        main.OpenProject(project, 1);
        main.Project().PD = 50;
        main.Project().PDMIN = 23;
        main.Project().PDINCR = step;
        main.Actions().CompRun->trigger();
        main.ShowPlot(main.Plots().pltTotal);
        QMdiSubWindow* sub = main.MdiArea().activeSubWindow();
        if (!sub)
            return;
        sub->showMaximized();
        dialogs.Settle();
        dialogs.Grab(main, QStringLiteral("lengths by %1 ft").arg(static_cast<double>(step)));
    }
    auto& form = *qobject_cast<TPlotForm*>(main.MdiArea().activeSubWindow()->widget());
    AnswerPlotCommand(form, QStringLiteral("&Active Curves"), [](QWidget& dialog) {
        ClickButton(dialog, "ActivateButton");
        ClickButton(dialog, "btnOK");
    });
    dialogs.Settle();
    dialogs.Grab(main, "28 length curves all active");
    AnswerPlotCommand(form, QStringLiteral("&Edit Legend"), [](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("edLine")->setText(QStringLiteral("D=42 in (pier P3 alternative)"));
        ClickButton(dialog, "btnOK");
    });
    dialogs.Settle();
    dialogs.Grab(main, "28 length curves a long name");
    main.HideAll();
}

// The plot of a window saved as bitmaps of 6 by 4 inches at 72 and 300 pixels per inch, each with its frame's
// bottom-left corner zoomed four times, and printed into a PDF file whose page is turned into a picture.
void SaveAndPrint(const TPlotForm& form, TAnsweringDialogs& dialogs)
{
    const TLegendPlace legend{form.Legend()->pos(), form.size()};
    for (int ppi : {72, 300}) {
        TBitmapAttributes attributes;
        attributes.PixelsPerInch = ppi;
        attributes.Colours = TBitmapColours::TrueColour;
        const QSize size = *BitmapPixelSize(attributes);
        const QImage image = RenderPlotImage(form.Plot(), form.View(), legend, size, attributes);
        const QString path = QDir(dialogs.folder).filePath(QStringLiteral("%1_bitmap_%2_ppi.png").arg(++dialogs.count, 2, 10, QChar('0')).arg(ppi));
        image.save(path);
        QTextStream(stdout) << "saved " << path << "\n";
        const QPoint corner = BitmapArea(form.Plot(), size, attributes).GraphArea.Pixels().bottomLeft();
        const QImage zoomed = image.copy(QRect(corner - QPoint(ppi / 12, ppi / 4), QSize(ppi / 3, ppi / 3)));
        dialogs.Save(QPixmap::fromImage(zoomed.scaled(zoomed.size() * 4)),
                     QStringLiteral("bitmap %1 ppi frame corner zoomed").arg(ppi));
    }
    const QString pdf = QDir(dialogs.folder).filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPlotPrinter(printer);
    printer.setOutputFileName(pdf);
    PrintPlot(printer, form.Plot(), form.View(), legend);
    const QString page = QDir(dialogs.folder).filePath(QStringLiteral("%1_printed_page").arg(++dialogs.count, 2, 10, QChar('0')));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                                   QStringLiteral("-singlefile"), pdf, page});
    QTextStream(stdout) << "saved " << page << ".png\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 3 && argc != 4) {
        QTextStream(stderr) << "usage: borvik-screenshots OUTPUT_FOLDER PROJECT.kq8d [CHART_PROJECT.kq8d]\n";
        return 64;
    }
    TAnsweringDialogs dialogs;
    dialogs.folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QDir().mkpath(dialogs.folder);
    QTemporaryDir work;
    const QString project = WorkCopy(work, argv[2]);
    const QString chartProject = argc == 4 ? WorkCopy(work, argv[3]) : QString();
    if (project.isEmpty() || (argc == 4 && chartProject.isEmpty())) {
        QTextStream(stderr) << "borvik-screenshots: cannot copy the project\n";
        return 66;
    }
    const auto sample = [&](const char* name) {
        const QDir examples = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteDir();
        return WorkCopy(work, QFile::encodeName(examples.filePath(QString::fromLatin1(name))).constData());
    };
    const QString designLoad = sample("design_load.kq8d");
    const QString mixedRock = sample("mixed_rock.kq8d");
    const QString lengthVariation = sample("length_variation.kq8d");
    TAppSettings settings;
    TMainForm main(dialogs, settings);
    main.show();
    main.Start({project});
    dialogs.Settle();
    dialogs.Grab(main, "main window");

    const TChildKind inputs[] = {TChildKind::Title,       TChildKind::ShaftProps,  TChildKind::SoilLayers,
                                 TChildKind::SafetyFactor, TChildKind::WaterTable, TChildKind::ShaftLength,
                                 TChildKind::DesignLoad,  TChildKind::Options,     TChildKind::VaryLength,
                                 TChildKind::DesignCharts, TChildKind::SideView};
    for (TChildKind kind : inputs) {
        QWidget* window = main.ShowChild(kind);
        if (!window)
            continue;
        dialogs.Settle();
        dialogs.Grab(main.isAncestorOf(window) ? static_cast<QWidget&>(main) : *window, window->windowTitle());
        main.CloseChild(kind);
    }

    main.Actions().UnitsSI->trigger();
    for (TChildKind kind : {TChildKind::ShaftProps, TChildKind::SoilLayers, TChildKind::SideView}) {
        QWidget* window = main.ShowChild(kind);
        if (!window)
            continue;
        dialogs.Settle();
        dialogs.Grab(main, window->windowTitle() + " SI");
        main.CloseChild(kind);
    }
    main.Actions().UnitsEnglish->trigger();
    GrabSwitchedSoilLayers(main, dialogs);
    GrabScrolledSmallMainWindow(main, dialogs);
    GrabRefusedDepth(main, dialogs);

    main.Actions().CompRun->trigger();
    dialogs.Settle();
    main.UpdateActions();
    for (QAction* item : main.Actions().PlotItems) {
        if (!item->isEnabled())
            continue;
        item->trigger();
        if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow())
            sub->showMaximized();
        dialogs.Settle();
        dialogs.Grab(main, item->text());
        main.HideAll();
    }
    main.resize(640, 420);
    dialogs.Settle();
    main.ShowPlot(main.Plots().pltTotal);
    if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow()) {
        sub->showNormal();
        sub->setGeometry(0, 0, 460, 300);
    }
    dialogs.Settle();
    dialogs.Grab(main, "small window");
    main.HideAll();
    main.resize(1280, 860);
    dialogs.Settle();
    TGraphPlot& total = main.Plots().pltTotal;
    total.ShowLayers = total.LayerLineCount() > 0;
    main.ShowPlot(total);
    if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow()) {
        sub->showMaximized();
        dialogs.Settle();
        SaveAndPrint(*qobject_cast<TPlotForm*>(sub->widget()), dialogs);
        sub->showNormal();
        sub->resize(sub->widget()->minimumSize() + (sub->size() - sub->widget()->size()));
        for (QAction* item : qobject_cast<TPlotForm*>(sub->widget())->PlotMenu()->actions())
            if (item->menu() && item->text() == QStringLiteral("&Font Size"))
                for (QAction* size : item->menu()->actions())
                    if (size->data().toInt() == 40)
                        size->trigger();
        dialogs.Settle();
        dialogs.Grab(*sub, "smallest window largest font");
    }
    main.HideAll();
    main.resize(1280, 860);
    main.Actions().View3D->trigger();
    dialogs.Settle();
    dialogs.Grab(main, "3D view");
    main.HideAll();

    main.ShowChild(TChildKind::SideView);
    if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow())
        sub->showMaximized();
    dialogs.Settle();
    dialogs.Grab(main, "Elevation View maximized");
    main.HideAll();
    for (TChildKind kind : {TChildKind::Title, TChildKind::ShaftProps, TChildKind::SoilLayers})
        main.ShowChild(kind);
    main.ShowPlot(main.Plots().pltTotal);
    main.ShowPlot(main.Plots().pltSkin);
    main.Actions().View3D->trigger();
    main.Actions().WindowCascade->trigger();
    dialogs.Settle();
    dialogs.Grab(main, "Window Cascade");
    main.resize(800, 560);
    dialogs.Settle();
    main.Actions().WindowCascade->trigger();
    dialogs.Settle();
    dialogs.Grab(main, "Window Cascade small main window");
    main.HideAll();
    main.resize(1280, 860);

    // A run the engine refuses: the box says why.
    main.Project().DSTART = -2;
    dialogs.pictureBoxes = true;
    main.Actions().CompRun->trigger();
    dialogs.pictureBoxes = false;
    if (!chartProject.isEmpty())
        GrabSiDesignChartRun(main, dialogs, chartProject);
    main.Document().SetDataChanged(false);
    if (!designLoad.isEmpty())
        GrabViewWithCombinedPlots(main, dialogs, designLoad, {1280, 860}, true,
                                  "3D view of a design load run with combined plots");
    if (!mixedRock.isEmpty()) {
        GrabViewWithCombinedPlots(main, dialogs, mixedRock, {1280, 860}, false,
                                  "3D view of mixed rock with maximum values");
        GrabViewWithCombinedPlots(main, dialogs, mixedRock, {700, 450}, false,
                                  "3D view with combined plots in a small main window");
    }
    if (!lengthVariation.isEmpty())
        GrabLengthLegends(main, dialogs, lengthVariation);
    main.Document().SetDataChanged(false);
    return 0;
}
