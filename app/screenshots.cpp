// borvik-screenshots OUTPUT_FOLDER PROJECT: opens a copy of the project in the main window, runs it, and saves
// pictures of the main window with each input window, each plot window with curves, the elevation view and the
// 3D view. A tool for looking at the program; every box is answered by itself.

#include "app_dialogs.h"
#include "app_settings.h"
#include "child_kind.h"
#include "main_actions.h"
#include "main_form.h"
#include "project_document.h"
#include "result_plots.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QRegularExpression>
#include <QThread>

#include <clocale>

namespace {

// Answers every box at once and notes what it said.
class TAnsweringDialogs : public IAppDialogs {
public:
    void Information(QWidget*, const QString& text) override { QTextStream(stdout) << "box: " << text << "\n"; }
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
    void Grab(QWidget& widget, const QString& name)
    {
        QString file = name;
        file.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        const QString path = QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(++count, 2, 10, QChar('0')).arg(file));
        widget.grab().save(path);
        QTextStream(stdout) << "saved " << path << "\n";
    }

    QString folder;
    int count = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 3) {
        QTextStream(stderr) << "usage: borvik-screenshots OUTPUT_FOLDER PROJECT.kq8d\n";
        return 64;
    }
    TAnsweringDialogs dialogs;
    dialogs.folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QDir().mkpath(dialogs.folder);
    QTemporaryDir work;
    const QString project = work.filePath(QFileInfo(QString::fromLocal8Bit(argv[2])).fileName());
    if (!QFile::copy(QString::fromLocal8Bit(argv[2]), project)) {
        QTextStream(stderr) << "borvik-screenshots: cannot copy the project\n";
        return 66;
    }
    TAppSettings settings;
    TMainForm main(dialogs, settings);
    main.resize(1280, 860);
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
    if (QMdiSubWindow* sub = main.MdiArea().activeSubWindow())
        sub->setGeometry(0, 0, 460, 300);
    dialogs.Settle();
    dialogs.Grab(main, "small window");
    main.HideAll();
    main.resize(1280, 860);
    main.Actions().View3D->trigger();
    dialogs.Settle();
    dialogs.Grab(main, "3D view");
    main.HideAll();
    main.Document().SetDataChanged(false);
    return 0;
}
