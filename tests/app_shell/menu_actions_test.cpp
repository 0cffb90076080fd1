/*
 * Tests of the main form's menus, toolbar and action states, each built on a fresh fixture whose
 * dialogs record messages instead of showing them. They check exact captions and their order,
 * shortcuts, and toolbar tooltips. They also check enabled, checked and visible states after
 * opening and running samples, the ASD/LRFD and unit marks, the options that depend on the
 * computation method, the messages of the help commands, and how the external editor is started.
 * The helper OpenSample fixes the needed call order: Start, the open, an optional run, then
 * UpdateActions.
 */
#include "main_actions.h"
#include "main_form_fixture.h"
#include "result_plots.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

namespace {

// A menu of the menu bar by its caption.
QMenu* MenuOf(TMainForm& form, const QString& caption)
{
    // Captions are matched with their ampersand mnemonic included; when no menu-bar entry matches,
    // the result is null.
    for (QAction* action : form.menuBar()->actions())
        if (action->text() == caption)
            return action->menu();
    return nullptr;
}

QStringList Captions(QMenu* menu)
{
    QStringList captions;
    // Separators and actions with empty text are skipped, so the list holds only named commands.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && !action->text().isEmpty())
            captions << action->text();
    return captions;
}

// The project opened from a sample and, when asked, run.
void OpenSample(TMainFormFixture& f, const std::string& sample, bool run)
{
    f.form->Start({});
    f.dialogs.openChoices = {{f.Sample(sample), 1}};
    f.form->Actions().FileOpen->trigger();
    if (run)
        f.form->Actions().CompRun->trigger();
    // UpdateActions is called last, so enabled and visible states reflect the open and the run.
    f.form->UpdateActions();
}

} // namespace

class MenuActionsTest : public QObject {
    Q_OBJECT

private slots:
    void menusHoldTheirCommandsInOrder()
    {
        TMainFormFixture f;
        f.form->Start({});
        QStringList bar;
        // Only visible entries are listed; Show 3D View stays out while hidden, though MenuOf
        // below still finds it.
        for (QAction* action : f.form->menuBar()->actions())
            if (action->isVisible())
                bar << action->text();
        QCOMPARE(bar, QStringList({"&File", "Da&ta", "&Computation", "&Graphics", "&Window", "&Help"}));
        // Only the first four File entries and the last are fixed; the entries between them are
        // not checked.
        QCOMPARE(Captions(MenuOf(*f.form, "&File")).mid(0, 4), QStringList({"&New", "&Open...", "&Save", "Save &As..."}));
        QCOMPARE(Captions(MenuOf(*f.form, "&File")).last(), QString("E&xit"));
        QCOMPARE(Captions(MenuOf(*f.form, "Da&ta")),
                 QStringList({"&Title", "&Units", "Design Method (ASD or LRFD)", "&Drilled-Shaft Properties",
                              "Soil &Layer Data", "&Factor of Safety (Allowable Stress Design)",
                              "&Computation Methods", "&Water Table", "Evaluate Multiple Shaft Lengths",
                              "ASD/LRFD Design Charts", "Control &Options..."}));
        QCOMPARE(Captions(MenuOf(*f.form, "&Computation")),
                 QStringList({"&Run Analysis", "Edit I&nput Text", "Edit &Processor-Run Notes", "Edit &Output Text",
                              "&View Shaft Elevation", "3D View"}));
        QCOMPARE(Captions(MenuOf(*f.form, "&Help")),
                 QStringList({"&User's Manual", "&Technical Manual", "&About...", "&Check for Updates"}));
        QCOMPARE(Captions(MenuOf(*f.form, "Show 3D View")),
                 QStringList({"Shaft", "Water Level", "Soil Layers", "Layer Labels", "Layer Depths", "Global Axes",
                              "Combined Plots"}));
        TMainActions& a = f.form->Actions();
        QCOMPARE(a.FileNew->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(a.FileOpen->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(a.FileSave->shortcut(), QKeySequence("Ctrl+S"));
    }

    void toolBarButtonsHaveTheirHints()
    {
        TMainFormFixture f;
        f.form->Start({});
        QStringList hints;
        // Separators are skipped, so the list is the tooltips of the buttons, left to right.
        for (QAction* action : f.form->Actions().ToolBar->actions())
            if (!action->isSeparator())
                hints << action->toolTip();
        QCOMPARE(hints, QStringList({"New File", "Open File", "Save File", "Title", "Drilled Shaft Properties",
                                     "Soil Layer Data", "Factor of Safety (ASD)", "Run Data File", "View Output",
                                     "View Soil Profile", "3D View", "Combined Plot (Ultimate)",
                                     "Combined Plot (LRFD/ASD)", "Load vs. Settlement", "t-z curves", "Q-w curves",
                                     "Panning", "Zooming", "Rotating", "Zoom Window", "Zoom In", "Zoom Out",
                                     "Restart View"}));
    }

    // Enabled states in the states that decide them: without results, after a run of a soil-tipped, a
    // rock-tipped and a design-chart sample.
    void enablingFollowsTheResults_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("run");
        QTest::addColumn<bool>("plots");
        QTest::addColumn<bool>("tzCurves");
        QTest::addColumn<bool>("bounds");
        QTest::addColumn<int>("charts");
        // Without a run, every result-dependent command is disabled.
        QTest::newRow("no results") << "sand.kq8d" << false << false << false << false << 0;
        QTest::newRow("soil tip") << "sand.kq8d" << true << true << true << true << 0;
        // A rock-tipped run enables the plots but not the t-z and Q-w curves or the upper-bound
        // plot.
        QTest::newRow("rock tip") << "strong_rock.kq8d" << true << true << false << false << 0;
        QTest::newRow("design charts") << "design_chart.kq8d" << true << true << true << true << -1;
    }
    void enablingFollowsTheResults()
    {
        QFETCH(QString, sample);
        QFETCH(bool, run);
        QFETCH(bool, plots);
        QFETCH(bool, tzCurves);
        QFETCH(bool, bounds);
        QFETCH(int, charts);
        TMainFormFixture f;
        OpenSample(f, sample.toStdString(), run);
        TMainActions& a = f.form->Actions();
        // The output, output-editing and notes commands follow the run, while the input editor is
        // enabled even without results.
        QCOMPARE(a.ViewOutput->isEnabled(), run);
        QCOMPARE(a.CompOutput->isEnabled(), run);
        QCOMPARE(a.CompKernel->isEnabled(), run);
        QVERIFY(a.CompInput->isEnabled());
        QCOMPARE(a.CombinedUltimate->isEnabled(), plots);
        QCOMPARE(a.LoadSettlement->isEnabled(), plots);
        QCOMPARE(a.TzCurves->isEnabled(), tzCurves);
        QCOMPARE(a.QwCurves->isEnabled(), tzCurves);
        QCOMPARE(a.PlotItems[0]->isEnabled(), plots);                 // ultimate skin friction
        QCOMPARE(a.PlotItems[9]->isEnabled(), plots && bounds);       // upper bound
        QCOMPARE(a.PlotItems[12]->isEnabled(), tzCurves);             // t-z curves
        QCOMPARE(a.ExportExcel->isEnabled(), plots);
        const int expectedCharts = charts < 0 ? f.form->Project().NPOINTPD : 0;
        int visibleCharts = 0;
        for (QAction* item : a.ChartItems)
            visibleCharts += item->isVisible() ? 1 : 0;
        QCOMPARE(visibleCharts, expectedCharts);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void designMethodAndUnitsSetTheirMarks()
    {
        TMainFormFixture f;
        f.form->Start({});
        TMainActions& a = f.form->Actions();
        // A new project starts as ASD, English units and the shaft-length method.
        QVERIFY(a.MethodAsd->isChecked() && a.UnitsEnglish->isChecked() && a.ShaftLength->isChecked());
        QVERIFY(a.SafetyFactor->isEnabled());
        a.MethodLrfd->trigger();
        a.UnitsSI->trigger();
        QVERIFY(a.MethodLrfd->isChecked() && !a.MethodAsd->isChecked());
        QVERIFY(a.UnitsSI->isChecked());
        // Choosing LRFD disables the factor-of-safety command.
        QVERIFY(!a.SafetyFactor->isEnabled());
        // An NLRFD of 0 is neither method, and UpdateActions treats it as ASD.
        f.form->Project().NLRFD = 0;  // neither: counts as ASD
        f.form->UpdateActions();
        QVERIFY(a.MethodAsd->isChecked() && a.SafetyFactor->isEnabled());
    }

    void runOptionsNeedTheShaftLengthMethod()
    {
        TMainFormFixture f;
        f.form->Start({});
        TMainActions& a = f.form->Actions();
        // With METHOD 1 the design-load choice is checked and both run options are disabled; with
        // METHOD 2 and IPENT 1, only multiple shaft lengths becomes enabled and checked.
        f.form->Project().METHOD = 1;
        f.form->UpdateActions();
        QVERIFY(!a.VaryLength->isEnabled() && !a.DesignCharts->isEnabled());
        QVERIFY(a.ShaftLoad->isChecked());
        f.form->Project().METHOD = 2;
        f.form->Project().IPENT = 1;
        f.form->UpdateActions();
        QVERIFY(a.VaryLength->isEnabled() && a.VaryLength->isChecked());
        QVERIFY(!a.DesignCharts->isEnabled());
    }

    void helpCommandsSayWhatIsMissing()
    {
        TMainFormFixture f;
        f.form->Start({});
        f.form->Actions().HelpUser->trigger();
        f.form->Actions().HelpTechnical->trigger();
        f.form->Actions().HelpUpdates->trigger();
        // Each of the three help commands reports exactly one information message, in trigger
        // order.
        QCOMPARE(f.dialogs.informations.size(), 3);
        QVERIFY(f.dialogs.informations[0].contains("Borvik 2017 Users Manual.pdf"));
        QVERIFY(f.dialogs.informations[1].contains("BorvikTechnicalManual.pdf"));
        QCOMPARE(f.dialogs.informations[2], QString("No update site is configured."));
    }

    void editorCommandsStartTheEditorOrSayTheyCannot()
    {
        TMainFormFixture f;
        OpenSample(f, "sand.kq8d", false);
        // An editor path that starts gives no message, while a path that does not exist gives
        // exactly the one error line.
        f.settings.WordProcessor = "/usr/bin/true";
        f.form->Actions().CompInput->trigger();
        QVERIFY(f.dialogs.informations.isEmpty());
        f.settings.WordProcessor = f.File("no-such-editor");
        f.form->Actions().CompInput->trigger();
        QCOMPARE(f.dialogs.informations, QStringList{"An error occurred in running the Word Processor"});
    }
};

QTEST_MAIN(MenuActionsTest)
#include "menu_actions_test.moc"
