/*
 * Tests of the main form's project commands, each on a fresh fixture with its own scratch folder
 * and scripted dialogs that record messages, questions, save titles and proposals. They cover: the
 * starting state; opening from the command line; the save question before New, Open and close;
 * Save and Save As for new, older-layout and failed projects; the recent list; unit and method
 * switches; dropped files; the Control Options window; the check before overwriting a file changed
 * elsewhere; and the Window menu. Commands are triggered through the actions, so their checks,
 * prompts and change flags run as they would in the program.
 */
#include "control_options.h"
#include "data_edit.h"
#include "main_actions.h"
#include "main_form_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include <fstream>

namespace {

using TAnswer = IAppDialogs::TAnswer;

// Whole-file byte read, used to compare file contents before and after a command.
std::string Read(const QString& file)
{
    std::ifstream in(file.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every window caption is this prefix followed by the project's file name.
const QString kCaption = "BORVIK 2017.8.3 - ";

} // namespace

class ProjectCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithANewProject()
    {
        TMainFormFixture f;
        f.form->Start({});
        QCOMPARE(f.form->windowTitle(), kCaption + "NewShaft.kq8d");
        TMainActions& a = f.form->Actions();
        for (QAction* button : {a.ViewOutput, a.CombinedUltimate, a.CombinedDesign, a.LoadSettlement, a.TzCurves,
                                a.QwCurves})
            QVERIFY(!button->isEnabled());
        for (QAction* item : a.PlotItems)
            QVERIFY(!item->isEnabled());
        QVERIFY(!a.Show3DMenuAction->isVisible());
        // The recent list is empty at start, so its separator is hidden.
        QVERIFY(!a.RecentSeparator->isVisible());
        QVERIFY(!f.form->DataChanged());
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("caption");
        // A name without an extension gets .kq8d. The captions show the first letter upper-cased,
        // as plan becomes Plan.kq8d, while an upper-case extension is kept as given.
        QTest::newRow("without extension") << "plan" << "Plan.kq8d";
        QTest::newRow("upper-case extension") << "PLAN2.KQ8D" << "PLAN2.KQ8D";
        QTest::newRow("other extension") << "plan.txt" << "NewShaft.kq8d";
        QTest::newRow("missing file") << "absent.kq8d" << "NewShaft.kq8d";
    }
    void commandLine()
    {
        QFETCH(QString, argument);
        QFETCH(QString, caption);
        TMainFormFixture f;
        // The same sample is copied under three names so that only the name and extension differ
        // between rows.
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/clay.kq8d", f.folder / "plan.kq8d");
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/clay.kq8d", f.folder / "PLAN2.KQ8D");
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/clay.kq8d", f.folder / "plan.txt");
        const QString before = QDir::currentPath();
        // The argument is relative, so the current folder is switched to the fixture's folder just
        // for Start and restored afterwards.
        QDir::setCurrent(f.File(""));
        f.form->Start({argument});
        QDir::setCurrent(before);
        QCOMPARE(f.form->windowTitle(), kCaption + caption);
        QVERIFY(f.dialogs.informations.isEmpty());
    }

    // A folder named like a project gets the same message from the command line as from the recent list, and
    // the program starts with a new project.
    void aFolderNamedLikeAProjectIsRefusedAlike()
    {
        TMainFormFixture f;
        const QString folder = f.File("dirproj.kq8d");
        QVERIFY(QDir().mkdir(folder));
        const QString before = QDir::currentPath();
        QDir::setCurrent(f.File(""));
        f.form->Start({"dirproj.kq8d"});
        QDir::setCurrent(before);
        QCOMPARE(f.dialogs.informations, QStringList{"Cannot open file " + folder});
        QCOMPARE(f.form->windowTitle(), kCaption + "NewShaft.kq8d");

        // The same folder is put in the first recent slot, and opening it must give a second
        // message identical to the first.
        f.settings.PrevFile[0] = folder;
        f.form->UpdateActions();
        f.form->Actions().RecentFiles[0]->trigger();
        QCOMPARE(f.dialogs.informations.size(), 2);
        QCOMPARE(f.dialogs.informations.last(), f.dialogs.informations.first());
    }

    void saveQuestionDecidesNew()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.form->Project().Title = "kept";
        f.form->SetDataChanged(true);

        // Cancel leaves the project and its change flag as they were.
        f.dialogs.answers = {TAnswer::Cancel};
        f.form->Actions().FileNew->trigger();
        QCOMPARE(f.form->Project().Title, std::string("kept"));
        QVERIFY(f.form->DataChanged());

        // Yes on an unnamed project leads to Save As, whose title names the new project; the empty
        // choice cancels it, so New replaces nothing.
        f.dialogs.answers = {TAnswer::Yes};
        f.dialogs.saveChoices = {""};  // Save As cancelled: nothing replaced
        f.form->Actions().FileNew->trigger();
        QCOMPARE(f.form->Project().Title, std::string("kept"));
        QCOMPARE(f.dialogs.saveTitles, QStringList{"Save NewShaft.kq8d As"});

        // No discards the edits; three questions in all were asked, one per New.
        f.dialogs.answers = {TAnswer::No};
        f.form->Actions().FileNew->trigger();
        QCOMPARE(f.form->Project().Title, std::string("New Pile"));
        QVERIFY(!f.form->DataChanged());
        QCOMPARE(f.dialogs.questions.size(), 3);
        QCOMPARE(f.dialogs.questions.first(), QString("Do you want to save any changes?"));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void saveQuestionYesSavesBeforeOpening()
    {
        TMainFormFixture f;
        f.form->Start({});
        const QString sample = f.Sample("sand.kq8d");
        f.form->Project().Title = "edited";
        f.form->SetDataChanged(true);
        f.dialogs.answers = {TAnswer::Yes};
        f.dialogs.saveChoices = {f.File("edited.kq8d")};
        f.dialogs.openChoices = {{sample, 1}};
        f.form->Actions().FileOpen->trigger();
        // The saved file must begin with the edited title; rfind at position 0 is a prefix test.
        QVERIFY(Read(f.File("edited.kq8d")).rfind("edited", 0) == 0);
        QCOMPARE(f.form->windowTitle(), kCaption + "Sand.kq8d");
        // The opened sample becomes the first recent entry, and the saved one does not.
        QCOMPARE(f.settings.PrevFile.first(), sample);
        QVERIFY(!f.form->DataChanged());
    }

    void saveAsOfANewProject()
    {
        TMainFormFixture f;
        f.form->Start({});
        QDir::setCurrent(f.File(""));
        // Save on an unnamed project goes to Save As with a proposal in the current folder; the
        // empty choice cancels it, so no file is written.
        f.dialogs.saveChoices = {""};
        f.form->Actions().FileSave->trigger();
        QCOMPARE(f.dialogs.saveProposals.first(), f.File("NewShaft.kq8d"));
        QCOMPARE(f.dialogs.saveFilters, QStringList({"BORVIK 2017(*.kq8d)", "All File(*.*)"}));
        QCOMPARE(f.dialogs.saveSuffix, QString("kq8d"));
        QVERIFY(!QFileInfo::exists(f.File("NewShaft.kq8d")));

        f.dialogs.saveChoices = {f.File("mine.kq8d")};
        f.form->Actions().FileSaveAs->trigger();
        QVERIFY(QFileInfo::exists(f.File("mine.kq8d")));
        QCOMPARE(f.form->windowTitle(), kCaption + "Mine.kq8d");
        QVERIFY(f.settings.PrevFile.first().isEmpty());  // Save As does not add to the recent list
    }

    // A Save As that fails, whichever command asked for it, leaves the project's file name, caption and
    // unsaved-changes flag as they were.
    void aFailedSaveAsKeepsTheProjectsName()
    {
        // A path under /proc, where the file cannot be created.
        const QString unwritable = "/proc/x.kq8d";
        TMainFormFixture named;
        named.form->Start({});
        const QString sample = named.Sample("sand.kq8d");
        named.dialogs.openChoices = {{sample, 1}};
        named.form->Actions().FileOpen->trigger();
        named.form->SetDataChanged(true);
        named.dialogs.saveChoices = {unwritable};
        named.form->Actions().FileSaveAs->trigger();
        QCOMPARE(named.dialogs.informations.size(), 1);
        QVERIFY2(named.dialogs.informations.first().startsWith("Cannot create file \"/proc/x.kq8d\""),
                 qPrintable(named.dialogs.informations.first()));
        QCOMPARE(named.form->Project().FileName, sample.toStdString());
        QCOMPARE(named.form->windowTitle(), kCaption + "Sand.kq8d");
        QVERIFY(named.form->DataChanged());

        // A new project: the save question's Save As before New, and the run's.
        TMainFormFixture fresh;
        fresh.form->Start({});
        fresh.form->Project().Title = "edited";
        fresh.form->SetDataChanged(true);
        fresh.dialogs.answers = {TAnswer::Yes};
        // Two unwritable choices are queued: one for the Save As that the save question starts
        // before New, and one for the Save As the run asks for.
        fresh.dialogs.saveChoices = {unwritable, unwritable};
        fresh.form->Actions().FileNew->trigger();
        QCOMPARE(fresh.form->Project().Title, std::string("edited"));
        fresh.form->Actions().CompRun->trigger();
        QCOMPARE(fresh.dialogs.informations.size(), 2);
        QVERIFY(fresh.dialogs.informations.first().startsWith("Cannot create file \"/proc/x.kq8d\""));
        // The run's failed save adds its own message after the file error.
        QCOMPARE(fresh.dialogs.informations.last(), QString("An error occured during saving"));
        QCOMPARE(fresh.form->Project().FileName, std::string(kNewProjectFileName));
        QCOMPARE(fresh.form->windowTitle(), kCaption + "NewShaft.kq8d");
        QVERIFY(fresh.form->DataChanged());
        // No names.dat appears in the folder, since the run stops once its save fails.
        QVERIFY(!QFileInfo::exists(fresh.File("names.dat")));
        QVERIFY(fresh.dialogs.unexpected.isEmpty());
    }

    void olderLayoutSavesThroughSaveAs()
    {
        TMainFormFixture f;
        const QString older = f.File("old.kqd");
        std::filesystem::copy_file(std::string(BORVIK_EXAMPLES) + "/sand.kq8d", older.toStdString());
        f.form->Start({});
        // Filter 4 reads the file by its extension, so this .kqd copy is taken as the older
        // layout.
        f.dialogs.openChoices = {{older, 4}};  // "All Files": by extension, the 2012 layout
        f.form->Actions().FileOpen->trigger();
        const std::string before = Read(older);
        f.dialogs.saveChoices = {""};
        f.form->Actions().FileSave->trigger();
        // Save of an older layout goes through Save As, which proposes the same base name with
        // .kq8d; the empty choice cancels, and the old file keeps its bytes.
        QCOMPARE(QFileInfo(f.dialogs.saveProposals.value(0)).fileName(), QString("old.kq8d"));
        QCOMPARE(Read(older), before);
    }

    void openedSixLayoutStaysOutOfTheRecentList()
    {
        TMainFormFixture f;
        const QString six = f.File("six.kqd");
        // A file holding only a title line, opened with filter 3, fails to read.
        std::ofstream(six.toStdString()) << "Title\r\n";
        f.form->Start({});
        f.dialogs.openChoices = {{six, 3}};
        f.form->Actions().FileOpen->trigger();
        QVERIFY(f.settings.PrevFile.first().isEmpty());
        QCOMPARE(f.dialogs.informations.size(), 1);  // the read error
        QVERIFY(f.dialogs.informations.first().startsWith("Error on Line"));
        // A file read with an error is not added to the recent list and leaves the project without
        // a file name.
        QCOMPARE(f.form->Project().FileName, std::string());
        f.dialogs.saveChoices = {""};
        f.form->Actions().FileSave->trigger();  // a project read with an error saves only through Save As
        QCOMPARE(f.dialogs.saveTitles.size(), 1);
    }

    // A file that cannot be read whole leaves the project read so far, without a file: the caption and Save As
    // name it as a new project.
    void aFailedOpenNamesTheProjectThatStaysCurrent()
    {
        TMainFormFixture f;
        const QString cut = f.File("cut.kq8d");
        // The title line is read but the rest is cut short, so the second open fails after the
        // first one succeeded.
        std::ofstream(cut.toStdString()) << "Cut short\r\n1 \r\n";
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("sand.kq8d"), 1}, {cut, 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().FileOpen->trigger();
        QCOMPARE(f.dialogs.informations.size(), 1);
        // The project read so far stays current, keeping the title from the cut file.
        QCOMPARE(f.form->Project().Title, std::string("Cut short"));
        QCOMPARE(f.form->windowTitle(), kCaption + "NewShaft.kq8d");
        f.dialogs.saveChoices = {""};
        f.form->Actions().FileSave->trigger();
        QCOMPARE(f.dialogs.saveTitles, QStringList{"Save NewShaft.kq8d As"});
        QCOMPARE(QFileInfo(f.dialogs.saveProposals.value(0)).fileName(), QString("NewShaft.kq8d"));
    }

    void recentFilesOpenAndAMissingOneChangesNothing()
    {
        TMainFormFixture f;
        const QString clay = f.Sample("clay.kq8d");
        const QString sand = f.Sample("sand.kq8d");
        f.form->Start({});
        f.dialogs.openChoices = {{clay, 1}, {sand, 1}};
        f.form->Actions().FileOpen->trigger();
        f.form->Actions().FileOpen->trigger();
        f.form->UpdateActions();
        TMainActions& a = f.form->Actions();
        // Two opens fill two recent slots, so the second is visible, the third is not, and the
        // separator shows.
        QVERIFY(a.RecentFiles[1]->isVisible() && !a.RecentFiles[2]->isVisible());
        QVERIFY(a.RecentSeparator->isVisible());
        a.RecentFiles[1]->trigger();
        QCOMPARE(f.form->windowTitle(), kCaption + "Clay.kq8d");
        // Opening clay from the second slot moves it to the front, ahead of sand.
        QCOMPARE(f.settings.PrevFile.mid(0, 2), QStringList({clay, sand}));

        std::filesystem::remove(sand.toStdString());
        // The second slot now names the deleted sand file: the open fails with a message naming
        // it, and the current project stays clay.
        a.RecentFiles[1]->trigger();
        QCOMPARE(f.form->windowTitle(), kCaption + "Clay.kq8d");
        QCOMPARE(f.dialogs.informations.size(), 1);
        QVERIFY(f.dialogs.informations.first().contains("sand.kq8d"));
        // Rereading the stored settings shows that the failed open did not move sand to the front.
        f.settings.Read();
        QCOMPARE(f.settings.PrevFile.first(), clay);
    }

    void unitSwitchConvertsAndMarksAChange()
    {
        TMainFormFixture f;
        f.form->Start({});
        // 3.2808398950131233 ft is 1 m, so after switching to SI the value must be 1 within 1e-9.
        f.form->Project().DSTART = 3.2808398950131233L;
        f.form->Actions().UnitsSI->trigger();
        QCOMPARE(f.form->Project().Units(), 2);
        QVERIFY(std::abs(static_cast<double>(f.form->Project().DSTART) - 1.0) < 1e-9);
        QVERIFY(f.form->DataChanged());
        f.form->SetDataChanged(false);
        // Choosing the units already in use converts nothing and sets no change flag.
        f.form->Actions().UnitsSI->trigger();
        QVERIFY(!f.form->DataChanged());
        f.form->UpdateActions();
        QVERIFY(f.form->Actions().UnitsSI->isChecked());
    }

    void designMethodShowsTheLrfdColumns()
    {
        TMainFormFixture f;
        f.form->Start({});
        QVERIFY(f.form->Actions().SafetyFactor->isEnabled());
        f.form->Actions().MethodLrfd->trigger();
        // Choosing LRFD sets NLRFD to 1, marks a change, and disables the factor-of-safety
        // command.
        QCOMPARE(f.form->Project().NLRFD, 1);
        QVERIFY(f.form->DataChanged());
        QVERIFY(!f.form->Actions().SafetyFactor->isEnabled());
    }

    void closingAsksTheSaveQuestion()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.form->show();
        f.form->SetDataChanged(true);
        f.dialogs.answers = {TAnswer::Cancel};
        // With unsaved changes, Cancel refuses the close and No lets it go ahead.
        QVERIFY(!f.form->close());
        f.dialogs.answers = {TAnswer::No};
        QVERIFY(f.form->close());
    }

    void dropOpensTheFirstProjectFileOnly()
    {
        TMainFormFixture f;
        f.form->Start({});
        const QString clay = f.Sample("clay.kq8d");
        const QString sand = f.Sample("sand.kq8d");
        auto drop = [&](const QList<QUrl>& urls) { f.form->DropFiles(urls); };
        // Only the first dropped file is considered: a non-project first entry opens nothing, even
        // though a project follows it.
        drop({QUrl::fromLocalFile(f.File("notes.txt")), QUrl::fromLocalFile(clay)});
        QCOMPARE(f.form->windowTitle(), kCaption + "NewShaft.kq8d");
        drop({QUrl::fromLocalFile(sand), QUrl::fromLocalFile(clay)});
        QCOMPARE(f.form->windowTitle(), kCaption + "Sand.kq8d");
    }

    void controlOptionsStoreOnCloseAndMarkRealChanges()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.form->show();
        f.form->Actions().ControlOptions->trigger();
        auto* options = qobject_cast<TDlgOptions*>(f.form->Child(TChildKind::Options));
        QVERIFY(options);
        // The first field shows 1, and the depths field stays disabled until the print box is
        // checked.
        QCOMPARE(options->DataEdit1->text(), QString("1"));
        QVERIFY(!options->EditDepths->isEnabled());
        options->ChkPrint->setChecked(true);
        QVERIFY(options->EditDepths->isEnabled());
        // The field takes an expression: 2*0.75 is stored as 1.5 in PINC.
        options->DataEdit1->setText("2*0.75");
        options->EdtWord->setText("/usr/bin/true");
        options->Button1->click();
        // Button1 stores the options and closes the window; QTRY_VERIFY waits while events run
        // until the child is gone.
        QTRY_VERIFY(!f.form->ChildExists(TChildKind::Options));
        QCOMPARE(f.form->Project().PINC, 1.5L);
        QCOMPARE(f.form->Project().PrintTZCurves, 1);
        QCOMPARE(f.settings.WordProcessor, QString("/usr/bin/true"));
        QVERIFY(f.form->DataChanged());
    }

    void saveAsksBeforeOverwritingAFileChangedElsewhere()
    {
        TMainFormFixture f;
        f.form->Start({});
        const QString sample = f.Sample("sand.kq8d");
        f.dialogs.openChoices = {{sample, 1}};
        f.form->Actions().FileOpen->trigger();
        // The sample is appended to and its time is set 5 seconds later, so it no longer matches
        // the file as it was opened.
        std::ofstream(sample.toStdString(), std::ios::app) << "edited elsewhere\r\n";
        std::filesystem::last_write_time(sample.toStdString(), std::filesystem::file_time_type::clock::now() +
                                                                   std::chrono::seconds(5));
        f.dialogs.answers = {TAnswer::No};
        // No keeps the other program's edit and asks exactly one question.
        f.form->Actions().FileSave->trigger();
        QVERIFY(Read(sample).find("edited elsewhere") != std::string::npos);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.questions.first().contains("changed by another program"));

        f.dialogs.answers = {TAnswer::No};
        // The run needs the save, so No stops it before any .kq8o output appears.
        f.form->Actions().CompRun->trigger();  // the run needs the save: nothing runs
        QVERIFY(!QFileInfo::exists(f.File("sand.kq8o")));

        f.dialogs.answers = {TAnswer::Yes};
        // Yes overwrites the file with the project, so the outside edit is gone.
        f.form->Actions().FileSave->trigger();
        QVERIFY(Read(sample).find("edited elsewhere") == std::string::npos);
    }

    void windowMenuListsTheChildren()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.form->Actions().ControlOptions->trigger();
        f.form->FillWindowMenu();
        const QList<QAction*> items = f.form->Actions().WindowMenu->actions();
        // The menu holds Cascade, Arrange Icons, a separator and then one item per child window.
        QCOMPARE(items.size(), 4);  // Cascade, Arrange Icons, separator, one child
        QCOMPARE(items.last()->text(), QString("Control Options"));

        QMdiSubWindow* options = f.form->MdiArea().subWindowList().first();
        options->showMinimized();
        options->move(200, 10);
        // Arrange moves the minimized child to the left edge with its bottom on the bottom of the
        // viewport.
        f.form->Actions().WindowArrange->trigger();
        QCOMPARE(options->x(), 0);
        QCOMPARE(options->y() + options->height(), f.form->MdiArea().viewport()->height());
    }
};

QTEST_MAIN(ProjectCommandsTest)
#include "project_commands_test.moc"
