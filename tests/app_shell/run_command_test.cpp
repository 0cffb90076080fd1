/*
 * Drives the main form through a fixture whose dialogs answer from scripted lists, and checks the
 * Run command from start to finish: it opens a sample, triggers CompRun, then inspects the
 * information boxes, the plots, which actions are enabled and the files left in the folder. Each
 * test builds its own TMainFormFixture and calls Start before any action, and it queues file
 * answers in dialogs.openChoices or saveChoices before the action that asks for them. Plot line
 * counts are checked against the number heading the .kq8p file, and plot values against rows of
 * the .kq8o report. The refusal tests check that a project whose name, or whose file on disk, is
 * also a file of the run is rejected before anything is saved or written.
 */
#include "engine_run.h"
#include "main_actions.h"
#include "main_form_fixture.h"
#include "result_plots.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// The first header of a plot data file: the number of case blocks.
int CaseCount(const std::string& plotFile)
{
    // The value stays -1 when the file cannot be opened, so a missing plot file does not compare
    // equal to an empty plot.
    std::ifstream in(plotFile);
    int cases = -1;
    in >> cases;
    return cases;
}

std::string ReadFile(const std::string& file)
{
    // Binary mode and a whole-file read let the tests compare bytes exactly; a file that cannot be
    // opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

class RunCommandTest : public QObject {
    Q_OBJECT

private slots:
    // Every sample runs through the Run command and fills the plots from its plot data file.
    void everySampleRunsAndFillsThePlots()
    {
        // Counting the samples makes the test fail when the examples folder holds no .kq8d file,
        // instead of passing with nothing checked.
        int samples = 0;
        for (const auto& entry : std::filesystem::directory_iterator(BORVIK_EXAMPLES)) {
            if (entry.path().extension() != ".kq8d")
                continue;
            ++samples;
            const std::string name = entry.path().filename().string();
            // A fresh fixture for each sample keeps one run's windows, dialogs and files from
            // leaking into the next.
            TMainFormFixture f;
            f.form->Start({});
            f.dialogs.openChoices = {{f.Sample(name), 1}};
            f.form->Actions().FileOpen->trigger();
            f.form->Actions().CompRun->trigger();
            // A successful run raises exactly one information box, and it must be the plain
            // completion message, not the one that warns of errors.
            QVERIFY2(f.dialogs.informations.size() == 1, name.c_str());
            QCOMPARE(f.dialogs.informations.first(),
                     QString("Computations are completed.\nPlease, check output file for results or error messages."));
            QVERIFY2(f.form->ShowOutput(), name.c_str());
            const std::string project = f.form->Project().FileName;
            // The plot data file sits beside the project with the same base name, and its first
            // number is the case count; both the skin and the axial plot must hold one line per
            // case.
            const int cases = CaseCount(ReplaceExtension(project, ".kq8p"));
            QCOMPARE(f.form->Plots().pltSkin.LineCount(), cases);
            QCOMPARE(f.form->Plots().pltAxial.LineCount(), cases);
            QVERIFY(f.form->Actions().ViewOutput->isEnabled());
            QVERIFY(f.form->Actions().CombinedUltimate->isEnabled());
            // A successful run must remove these intermediate files from beside the project, and
            // the fixed-name files from the folder.
            for (const char* gone : {".kq8w", ".kq8t", ".kq8q"})
                QVERIFY(!QFileInfo::exists(QString::fromStdString(ReplaceExtension(project, gone))));
            QVERIFY(!QFileInfo::exists(f.File("names.dat")));
            QVERIFY(!QFileInfo::exists(f.File("TZDIAM.DAT")));
            QVERIFY(f.dialogs.unexpected.isEmpty());
        }
        QVERIFY(samples > 0);
    }

    // The plots hold the report's numbers: the first case's deepest total capacity.
    void plotsAgreeWithTheReport()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().CompRun->trigger();
        const TGraphPlot& total = f.form->Plots().pltTotal;
        QVERIFY(total.LineCount() > 0 && total.Count() > 0);
        // Index 0 is the first case's line, and Count() - 1 is its last point; the comparison
        // below reads y as depth and x as total capacity.
        const TFloatPoint deepest = total.Data(0, total.Count() - 1);
        std::ifstream report(ReplaceExtension(f.form->Project().FileName, ".kq8o"));
        std::string line;
        bool found = false;
        while (std::getline(report, line)) {
            std::istringstream words(line);
            double depth = 0, volume = 0, side = 0, tip = 0, sum = 0;
            // Only report lines that begin with five numbers are considered. Depth must match
            // within 1e-3, and the sum within 1% plus 0.01: a sum of 500 allows a difference of
            // 5.01, which absorbs the float rounding in the plot.
            if (words >> depth >> volume >> side >> tip >> sum && std::abs(depth - static_cast<double>(deepest.y)) < 1e-3 &&
                std::abs(sum - static_cast<double>(deepest.x)) <= 0.01 * std::abs(sum) + 0.01)
                found = true;
        }
        QVERIFY2(found, "the deepest total capacity of the first case appears in the report");
    }

    void newProjectRunsOnlyAfterSaveAs()
    {
        TMainFormFixture f;
        f.form->Start({});
        // An empty answer cancels the Save As that Run asks for on an unsaved project, so no run
        // happens: no box appears and names.dat is not written.
        f.dialogs.saveChoices = {""};
        f.form->Actions().CompRun->trigger();
        QVERIFY(f.dialogs.informations.isEmpty());
        QVERIFY(!QFileInfo::exists(f.File("names.dat")));

        // These values are enough for the engine to run; with a name given, the run then writes
        // first.kq8o beside the saved project.
        f.form->Tables().D.SetFloatValue(1, 0, 60);
        f.form->Project().DSTART = 3;
        f.form->Project().PD = 30;
        f.form->Project().EPILE = 3600000;
        f.dialogs.saveChoices = {f.File("first.kq8d")};
        f.form->Actions().CompRun->trigger();
        QCOMPARE(f.dialogs.informations.size(), 1);
        QVERIFY(QFileInfo::exists(f.File("first.kq8o")));
    }

    void plotWindowsOpenFromTheGraphicsMenuWithTheirPlotMenu()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("design_chart.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().CompRun->trigger();
        f.form->UpdateActions();
        TMainActions& a = f.form->Actions();
        QVERIFY(a.ChartItems[0]->isVisible() && a.ChartItems[0]->isEnabled());
        QVERIFY(a.ChartItems[0]->text().startsWith("Design Chart ("));
        QVERIFY(a.ChartItems[0]->text().endsWith("-in movement)"));
        // Item 9 may stay hidden; if it is visible, the project must have NPOINTPD equal to 10.
        QVERIFY(!a.ChartItems[9]->isVisible() || f.form->Project().NPOINTPD == 10);
        a.PlotItems[0]->trigger();
        a.PlotItems[0]->trigger();  // brought forward, not made twice
        QCOMPARE(f.form->MdiArea().subWindowList().size(), 1);
        auto hasPlotMenu = [&] {
            for (QAction* menu : f.form->menuBar()->actions())
                if (menu->text() == "&Plot")
                    return true;
            return false;
        };
        QVERIFY(hasPlotMenu());
        a.ChartItems[0]->trigger();
        // A chart item opens a window of its own beside the plot window, rather than reusing it.
        QCOMPARE(f.form->MdiArea().subWindowList().size(), 2);
        QVERIFY(f.form->HideAll());
        a.PlotItems[0]->trigger();  // a window closed moments ago is not brought back: a new one opens
        // Only windows that are not hidden are counted, since windows hidden by HideAll can still
        // be in the subwindow list.
        int shown = 0;
        for (QMdiSubWindow* window : f.form->MdiArea().subWindowList())
            shown += window->isHidden() ? 0 : 1;
        QCOMPARE(shown, 1);
        QVERIFY(f.form->HideAll());
        // QTRY_VERIFY lets queued events run until the Plot menu is gone or the timeout passes;
        // after that, no subwindow may remain.
        QTRY_VERIFY(!hasPlotMenu());
        QVERIFY(f.form->MdiArea().subWindowList().isEmpty());
    }

    // The box of a refused run carries the engine's reason: the run notes' stop line names the value.
    void aFailedRunSaysWhy()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        // A negative DSTART makes the engine refuse the run, and the box must then quote that
        // value.
        f.form->Project().DSTART = -2;
        f.form->Actions().CompRun->trigger();
        QVERIFY(!f.dialogs.informations.isEmpty());
        const QString box = f.dialogs.informations.first();
        QVERIFY2(box.startsWith("Computations are completed, but there may be errors.\nPlease, check output file for "
                                "results or error messages.\n\nRUN STOPPED: "),
                 qPrintable(box));
        QVERIFY2(box.contains("-2"), qPrintable(box));
        std::ifstream notes(ReplaceExtension(f.form->Project().FileName, ".kq8r"));
        const std::string text((std::istreambuf_iterator<char>(notes)), {});
        // mid() takes everything from "RUN STOPPED: " to the end of the box, and the notes file
        // must hold that same text after "*** ".
        const QString stopLine = box.mid(box.indexOf("RUN STOPPED: "));
        QVERIFY(text.find("*** " + stopLine.toStdString()) != std::string::npos);
        // The refused run leaves a plot file without cases: no second box, and no plots to show.
        QCOMPARE(f.dialogs.informations.size(), 1);
        QVERIFY(!f.form->Actions().CombinedUltimate->isEnabled());
    }

    // A run stopped without a stop line in its notes (a design load the profile cannot carry, status 7) gives the
    // status's meaning and the run notes file.
    void aRunStoppedWithoutAStopLineGivesTheStatusMeaning()
    {
        TMainFormFixture f;
        f.form->Start({});
        const std::string project = f.folder / "short.kq8d";
        // The profile is copied into the fixture folder, so the run's files are written there and
        // the expected notes path is f.File("short.kq8r").
        std::filesystem::copy_file(std::string(BORVIK_TEST_DATA) + "/run_status/profile_too_short.kq8d", project);
        f.dialogs.openChoices = {{QString::fromStdString(project), 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().CompRun->trigger();
        QVERIFY(!f.dialogs.informations.isEmpty());
        QCOMPARE(f.dialogs.informations.first(),
                 QString("Computations are completed, but there may be errors.\nPlease, check output file for "
                         "results or error messages.\n\nThe run stopped with status 7: the soil profile ends before "
                         "the shaft carries the design load (\"NEED ANOTHER SOIL LAYER\").\nSee the run notes: %1")
                     .arg(f.File("short.kq8r")));
        QCOMPARE(f.dialogs.informations.size(), 1);
        QVERIFY(!f.form->Actions().CombinedUltimate->isEnabled());
    }

    // A project saved under the name of a file the run writes or deletes is refused before the run; the project
    // file keeps its bytes and no file of the run is made.
    void aProjectNamedAsAFileOfTheRunIsRefused()
    {
        // The names cover a run output under each extension, the fixed-name files, and
        // "Names.dat", so a name that differs only in letter case is refused too.
        for (const char* name : {"X.kq8w", "X.kq8t", "X.kq8q", "X.kq8o", "TZDIAM.DAT", "names.dat", "Names.dat"}) {
            TMainFormFixture f;
            f.form->Start({});
            const QString project = f.File(name);
            QVERIFY(QFile::copy(f.Sample("sand.kq8d"), project));
            // Removing the sample copy leaves the project as the only file in the folder, which
            // the listing at the end requires.
            std::filesystem::remove(f.folder / "sand.kq8d");
            std::ifstream in(project.toStdString(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            f.dialogs.openChoices = {{project, 1}};
            f.form->Actions().FileOpen->trigger();
            f.form->Actions().CompRun->trigger();
            QCOMPARE(f.dialogs.informations.size(), 1);
            QVERIFY2(f.dialogs.informations.first().startsWith(QString("The project file \"%1\" cannot be run").arg(name)),
                     qPrintable(f.dialogs.informations.first()));
            std::ifstream after(project.toStdString(), std::ios::binary);
            // The refusal must leave the project's bytes unchanged and write no other file.
            QCOMPARE(std::string((std::istreambuf_iterator<char>(after)), {}), bytes);
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(f.folder.Path()))
                left.push_back(entry.path().filename().string());
            QCOMPARE(left, std::vector<std::string>{name});
        }
    }

    // The project "P.kq8d" as a link to a file of the run, the other way round, or as a hard link: the run is
    // refused before the save, and the folder keeps its files and their bytes.
    void aProjectThatIsAFileOfTheRunUnderAnotherNameIsRefused()
    {
        namespace fs = std::filesystem;
        // Each pair is (real file, link): P.kq8d as a symlink to TZDIAM.DAT, TZDIAM.DAT as a
        // symlink to P.kq8d, and P.kq8t as a hard link to P.kq8d.
        const std::vector<std::pair<std::string, std::string>> links = {
            {"TZDIAM.DAT", "P.kq8d"}, {"P.kq8d", "TZDIAM.DAT"}, {"P.kq8d", "P.kq8t"}};
        for (const auto& [file, link] : links) {
            TMainFormFixture f;
            f.form->Start({});
            fs::rename(f.Sample("sand.kq8d").toStdString(), f.folder / file);
            if (link == "P.kq8t")
                fs::create_hard_link(f.folder / file, f.folder / link);
            else
                fs::create_symlink(file, f.folder / link);
            const std::string bytes = ReadFile(f.folder / file);
            f.dialogs.openChoices = {{f.File("P.kq8d"), 1}};
            f.form->Actions().FileOpen->trigger();
            f.form->Project().Title = "edited";
            // Marking the data as changed makes Run want to save first, so the unchanged bytes
            // prove the refusal comes before the save.
            f.form->SetDataChanged(true);
            f.form->Actions().CompRun->trigger();
            // The clashing name is whichever of the pair is not P.kq8d.
            const std::string clash = file == "P.kq8d" ? link : file;
            QCOMPARE(f.dialogs.informations.size(), 1);
            QVERIFY2(f.dialogs.informations.first().startsWith(
                         QString("The project file \"P.kq8d\" cannot be run under its name: it is the same file as \"%1\"")
                             .arg(QString::fromStdString(clash))),
                     qPrintable(f.dialogs.informations.first()));
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(f.folder.Path()))
                left.push_back(entry.path().filename().string());
            // Sorted, because directory_iterator gives no fixed order.
            std::ranges::sort(left);
            QCOMPARE(left, (std::vector<std::string>{"P.kq8d", clash}));
            QCOMPARE(ReadFile(f.folder / file), bytes);
        }
    }

    void runClosesEveryChildWindow()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("clay.kq8d"), 1}};
        f.form->Actions().FileOpen->trigger();
        // An open Options child must be closed by the Run command.
        f.form->Actions().ControlOptions->trigger();
        QVERIFY(f.form->ChildExists(TChildKind::Options));
        f.form->Actions().CompRun->trigger();
        QVERIFY(!f.form->ChildExists(TChildKind::Options));
    }
};

QTEST_MAIN(RunCommandTest)
#include "run_command_test.moc"
