/*
 * An end-to-end test that drives the main form only through its menu and toolbar actions. A
 * fixture's scripted dialogs supply the file choices and answers, and decide how each modal dialog
 * is handled. The first test opens a sample, opens each data window, runs the computation, opens
 * every enabled plot and the 3D view, exports the plots to a workbook, saves, starts a new project
 * and reopens the saved one from the recent list. It then requires that saving the reopened
 * project again gives the original file's bytes. The second test checks which shaft length the 3D
 * view draws before a run, after it, and after a reopen.
 */
#include "child_kind.h"
#include "compatibility_profile.h"
#include "dlg_block.h"
#include "dlg_export.h"
#include "engine_run.h"
#include "main_actions.h"
#include "main_form_fixture.h"
#include "result_plots.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <fstream>

namespace {

// Reads the whole file as raw bytes, with no line-end translation, so two saves can be compared
// byte for byte.
std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The project's saved file, read back as a project and saved again: the text a reopened project gives.
std::string SavedAgain(const std::string& file, const TestFolder& folder)
{
    // The file name is changed before Save, so the second save goes to the scratch folder and the
    // project file under comparison is not touched.
    auto document = TProjectDocument::Open(file, kFilterCurrent);
    document->Project().FileName = folder / "again.kq8d";
    document->Save();
    return Read(folder / "again.kq8d");
}

} // namespace

class WholeProgramTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the first test function, so every test runs under
    // the compatibility profile.
    void initTestCase() { UseCompatibilityProfile(); }

    // Opens every window, switches units and back, runs, shows every plot and the 3D view, exports every
    // plot, saves, and reopens the project with its results, through the actions alone.
    void everyCommandOnASample()
    {
        // The form is sized, shown and exposed before Start, so child windows and the 3D view open
        // inside a visible MDI area.
        TMainFormFixture f;
        f.form->resize(1400, 900);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.form->Start({});
        // Each pair is a file and the filter index for the next open dialog, taken in order.
        f.dialogs.openChoices = {{f.Sample("design_chart.kq8d"), 1}};
        TMainActions& a = f.form->Actions();
        a.FileOpen->trigger();
        const std::string project = f.form->Project().FileName;
        // The bytes read right after opening, before any command changes the project, are the
        // reference for the round trip at the end.
        const std::string original = Read(project);

        // Each data action is paired with the child kind it must open, and the loop below checks
        // for that kind after each trigger.
        const std::pair<QAction*, TChildKind> windows[] = {
            {a.DataTitle, TChildKind::Title},           {a.PileProperties, TChildKind::ShaftProps},
            {a.SoilLayers, TChildKind::SoilLayers},     {a.SafetyFactor, TChildKind::SafetyFactor},
            {a.WaterTable, TChildKind::WaterTable},     {a.ControlOptions, TChildKind::Options},
            {a.ViewSoil, TChildKind::SideView},         {a.DesignCharts, TChildKind::DesignCharts}};
        // Before UpdateActions the factor-of-safety action may be enabled only when the project is
        // not LRFD, that is, when NLRFD is not 1.
        QVERIFY(!a.SafetyFactor->isEnabled() || f.form->Project().NLRFD != 1);
        f.form->UpdateActions();
        for (const auto& [action, kind] : windows) {
            if (!action->isEnabled())
                continue;  // the factor of safety of an LRFD project
            action->trigger();
            // Pending events are processed so the child opened by the trigger exists before
            // ChildExists is asked.
            QApplication::processEvents();
            QVERIFY2(f.form->ChildExists(kind), qPrintable(action->text()));
        }
        // Design load and shaft length are alternatives: choosing shaft length must close the
        // design-load window.
        a.ShaftLoad->trigger();
        QVERIFY(f.form->ChildExists(TChildKind::DesignLoad));
        a.ShaftLength->trigger();
        QVERIFY(f.form->ChildExists(TChildKind::ShaftLength));
        QVERIFY(!f.form->ChildExists(TChildKind::DesignLoad));
        // The unit and method switches each end where they began, and the final byte comparison
        // depends on that.
        a.UnitsSI->trigger();
        a.UnitsEnglish->trigger();
        // The current method decides the order: switch to the other one first, then back.
        const bool lrfd = f.form->Project().NLRFD == 1;
        (lrfd ? a.MethodAsd : a.MethodLrfd)->trigger();
        (lrfd ? a.MethodLrfd : a.MethodAsd)->trigger();
        QVERIFY(f.form->HideAll());
        // From here on every modal dialog is shown and accepted at once, so About and later
        // dialogs do not block the test.
        f.dialogs.exec = [](QDialog& dialog) {
            dialog.show();
            dialog.accept();
            return QDialog::Accepted;
        };
        a.HelpAbout->trigger();

        a.CompRun->trigger();
        QCOMPARE(f.dialogs.informations.last(),
                 QString("Computations are completed.\nPlease, check output file for results or error messages."));
        QVERIFY(f.form->ShowOutput());
        f.form->UpdateActions();
        // Each triggered plot opens one subwindow, so the MDI area must then hold exactly as many
        // subwindows as this count.
        int plots = 0;
        for (QAction* item : a.PlotItems)
            if (item->isEnabled()) {
                item->trigger();
                ++plots;
            }
        // Chart items are also checked for visibility; hidden ones are left alone and not counted.
        for (QAction* item : a.ChartItems)
            if (item->isVisible() && item->isEnabled()) {
                item->trigger();
                ++plots;
            }
        QApplication::processEvents();
        QCOMPARE(f.form->MdiArea().subWindowList().size(), plots);

        // The 3D view is the Block child, and the Show 3D View menu only becomes visible once it
        // exists.
        a.View3D->trigger();
        QApplication::processEvents();
        QVERIFY(f.form->ChildExists(TChildKind::Block));
        f.form->UpdateActions();
        QVERIFY(a.Show3DMenuAction->isVisible());
        a.ZoomIn->trigger();
        a.MouseMode[2]->trigger();
        a.ShowGlobalAxes->trigger();
        // QTRY_VERIFY keeps processing events until the condition holds or it times out, so the
        // option may be applied after the trigger returns.
        QTRY_VERIFY(qobject_cast<TDlgBlock*>(f.form->Child(TChildKind::Block))->Options().ShowLocalAxes == false);

        const QString workbook = f.File("plots.xlsx");
        f.dialogs.saveChoices = {workbook};
        // The No answer is for the question that follows the export, so the workbook is written
        // but not opened.
        f.dialogs.answers = {IAppDialogs::TAnswer::No};  // do not open the workbook
        // The export dialog is driven by clicking its Generate Excel File button before accepting;
        // the file comes from saveChoices.
        f.dialogs.exec = [](QDialog& dialog) {
            dialog.show();
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == "Generate Excel File")
                    button->click();
            dialog.accept();
            return QDialog::Accepted;
        };
        a.ExportExcel->trigger();
        QVERIFY(QFileInfo(workbook).size() > 0);

        // After Save the change flag must be clear; New must then remove the 3D view, its menu,
        // all subwindows and the output.
        a.FileSave->trigger();
        QVERIFY(!f.form->DataChanged());
        a.FileNew->trigger();
        QVERIFY(!f.form->ChildExists(TChildKind::Block));
        QVERIFY(!a.Show3DMenuAction->isVisible());
        QVERIFY(f.form->MdiArea().subWindowList().isEmpty());
        QVERIFY(!f.form->ShowOutput());

        // The first recent entry is the project saved just above, and reopening it must bring its
        // results back, as ShowOutput shows.
        a.RecentFiles[0]->trigger();
        QCOMPARE(f.form->Project().FileName, project);
        QVERIFY(f.form->ShowOutput());
        TestFolder scratch;
        QCOMPARE(SavedAgain(project, scratch), original);
        // unexpected collects any dialog the script did not provide for, and the joined list is
        // printed when it is not empty.
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The design-load sample's run finds 80 ft, above its last layer's bottom at 90 ft: the 3D view opened
    // after the run, or after the project is opened again with its results, draws the 80 ft shaft; opened
    // without results, the shaft reaches the last layer.
    void designLoadViewDrawsTheRunsShaft()
    {
        // The form is shown and exposed before Start so the 3D view can open.
        TMainFormFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.form->Start({});
        f.dialogs.openChoices = {{f.Sample("design_load.kq8d"), 1}};
        TMainActions& a = f.form->Actions();
        a.FileOpen->trigger();
        // Each call triggers View3D again and reads the shaft length the Block child is drawing at
        // that moment.
        const auto shaft = [&] {
            a.View3D->trigger();
            QApplication::processEvents();
            return qobject_cast<TDlgBlock*>(f.form->Child(TChildKind::Block))->ShaftLength();
        };
        // Before any run the shaft reaches the last layer's bottom, 90 ft.
        QCOMPARE(shaft(), 90.0);
        a.CompRun->trigger();
        QVERIFY(f.form->ShowOutput());
        // After the run the view draws the 80 ft found by the computation.
        QCOMPARE(shaft(), 80.0);
        a.FileNew->trigger();
        // New and then the first recent entry reopen the project with its saved results, and the
        // 80 ft shaft must come back.
        a.RecentFiles[0]->trigger();
        QVERIFY(f.form->ShowOutput());
        QCOMPARE(shaft(), 80.0);
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
    }
};

QTEST_MAIN(WholeProgramTest)
#include "whole_program_test.moc"
