/*
 * Qt Test cases drive the vary-length and design-chart run-option windows and the about box
 * through a shown main form. Values typed into a run-option window reach the project data only
 * when another window becomes active, so most cases end by activating the main window before
 * checking the project. The cases cover the check box that enables each option and the rule that
 * the two options exclude each other. They also cover the validation of the settlement count and
 * values, unit switches while the windows are open, the echo of the settings in the run report,
 * and the windows staying open across New, Open, Save As and a run. The helpers activate a window
 * and wait for the platform to report its focus.
 */
#include "about_box.h"
#include "count_entry.h"
#include "data_edit.h"
#include "input_test_helpers.h"
#include "main_actions.h"
#include "message_box_closer.h"
#include "program_data.h"
#include "property_windows.h"
#include "run_option_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Counts the rows the grid still shows; each row not hidden adds 1, so hidden rows beyond the
// chosen count are left out.
int ShownRows(const QTableWidget& grid)
{
    int rows = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows += !grid.isRowHidden(row);
    return rows;
}

// Makes the main window active, so a run-option window that was active stores its values.
void ActivateWindow(QWidget& window)
{
    window.activateWindow();
    // Activation reaches the window system asynchronously, so the check polls until the focus
    // window matches or the timeout fails the test.
    QTRY_VERIFY(QGuiApplication::focusWindow() == window.windowHandle());
}

void ActivateMainWindow(TShownMainForm& f)
{
    ActivateWindow(*f.form);
}

// Opens a run-option window and waits until it has the focus, as a user's click gives it.
template <class W>
W& OpenActive(TShownMainForm& f, TChildKind kind)
{
    W& window = f.Open<W>(kind);
    ActivateWindow(window);
    return window;
}

// Column 1 holds the value, column 0 its label. Setting the item's text directly goes around any
// cell editor, so nothing is stored until Store() or a window change.
void EditCell(QTableWidget& grid, int row, const QString& text)
{
    grid.item(row, 1)->setText(text);
}

} // namespace

class TestRunOptionWindows : public QObject {
    Q_OBJECT

private slots:
    void checkBoxGovernsTheEntries();
    void optionsExcludeEachOther();
    void newProjectShowsFiveSettlements();
    void countOutsideItsRangeShowsFive();
    void typedCountBeyondTenKeepsTheGrid();
    void settlementNoProjectFileHoldsIsRefused();
    void badSettlementStoresNothing();
    void unitSwitchWhileOpen();
    void multipleLengthsReachTheReport();
    void designChartsReachTheReport();
    void stayOpenAndShowTheProjectOpen();
    void aboutBox();
};

// The unchecked box disables the entries. Ticking it enables them, and the typed minimum length
// reaches PDMIN only once the main window is active. The stored check also shows again in a
// freshly opened window.
void TestRunOptionWindows::checkBoxGovernsTheEntries()
{
    TShownMainForm f("sand.kq8d");
    auto& vary = OpenActive<TfrmVaryLength>(f, TChildKind::VaryLength);
    QVERIFY(vary.isWindow());
    QVERIFY(!vary.CheckBox1->isChecked());
    QVERIFY(!vary.Entry(1).isEnabled());
    vary.CheckBox1->click();
    QVERIFY(vary.Entry(1).isEnabled());
    QVERIFY(vary.Entry(2).EditLabel()->isEnabled());
    QCOMPARE(vary.Entry(2).EditLabel()->text(), QString("Shaft length increment (ft)"));
    TypeInto(vary.Entry(1), "35");
    // Deactivating the run-option window is what stores IPENT, PDMIN and the changed flag checked
    // below.
    ActivateMainWindow(f);
    QCOMPARE(f.form->Project().IPENT, 1);
    QCOMPARE(f.form->Project().PDMIN, 35.0L);
    QVERIFY(f.form->DataChanged());
    SavePicture(vary, "multiple_lengths");
    QVERIFY(f.form->CloseChild(TChildKind::VaryLength));
    // The window was closed, so its ticked box must come from the stored project data.
    auto& again = OpenActive<TfrmVaryLength>(f, TChildKind::VaryLength);
    QVERIFY(again.CheckBox1->isChecked());
}

// The sample has design charts on, so ticking vary-length is undone with an information message.
// After charts are unticked, setting METHOD to 1 makes ticking charts refused as well.
void TestRunOptionWindows::optionsExcludeEachOther()
{
    TShownMainForm f("design_chart.kq8d");
    auto& vary = OpenActive<TfrmVaryLength>(f, TChildKind::VaryLength);
    vary.CheckBox1->click();
    QVERIFY(!vary.CheckBox1->isChecked());
    QCOMPARE(f.dialogs.informations.size(), 1);
    QVERIFY(f.dialogs.informations[0].startsWith("Design charts are switched on."));
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    charts.CheckBox1->click();
    ActivateMainWindow(f);
    QCOMPARE(f.form->Project().IChart, 0);
    // Written straight into the project, bypassing both windows, so the charts window sees it only
    // when the click checks it.
    f.form->Project().METHOD = 1;
    ActivateWindow(charts);
    charts.CheckBox1->click();
    QVERIFY(!charts.CheckBox1->isChecked());
    QVERIFY(f.dialogs.informations.last().contains("Specify the shaft length"));
}

// A new project shows five default settlements in inches. The count entry hides rows beyond its
// value and clamps stepping to the range 1 to 10.
void TestRunOptionWindows::newProjectShowsFiveSettlements()
{
    TShownMainForm f;
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    QCOMPARE(ShownRows(*charts.StringGrid1), 5);
    QCOMPARE(charts.StringGrid1->horizontalHeaderItem(1)->text(), QString("Settlement (in)"));
    QStringList shown;
    for (int row = 0; row < 5; ++row)
        shown << charts.StringGrid1->item(row, 1)->text();
    QCOMPARE(shown, (QStringList{"0.1", "0.25", "0.5", "0.75", "1"}));
    charts.EditNumber->setValue(3);
    QCOMPARE(ShownRows(*charts.StringGrid1), 3);
    // From 3, stepping by 20 would give 23 and stops at the maximum 10; stepping by -20 from 10
    // stops at the minimum 1.
    charts.EditNumber->stepBy(20);
    QCOMPARE(charts.EditNumber->value(), 10);
    charts.EditNumber->stepBy(-20);
    QCOMPARE(charts.EditNumber->value(), 1);
    charts.CheckBox1->click();
    charts.EditNumber->setValue(7);
    SavePicture(charts, "design_charts");
}

// The sample stores a count of 0, outside 1 to 10. The window shows 5, and storing writes 5 back
// into NPOINTPD.
void TestRunOptionWindows::countOutsideItsRangeShowsFive()
{
    TShownMainForm f("sand.kq8d");
    QCOMPARE(f.form->Project().NPOINTPD, 0);
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    QCOMPARE(charts.EditNumber->value(), 5);
    ActivateMainWindow(f);
    QCOMPARE(f.form->Project().NPOINTPD, 5);
}

// Typing 12 leaves the grid at its size; leaving the entry shows its limit. An accepted count sizes the grid.
void TestRunOptionWindows::typedCountBeyondTenKeepsTheGrid()
{
    TShownMainForm f;
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    charts.CheckBox1->click();
    QCOMPARE(ShownRows(*charts.StringGrid1), 5);
    TypeInto(charts.EditNumber->Edit(), "12");
    QCOMPARE(charts.EditNumber->Edit().text(), QString("12"));
    QCOMPARE(ShownRows(*charts.StringGrid1), 5);
    {
        TMessageBoxCloser closer;
        // Moving focus to another entry makes the count entry check its text; the closer dismisses
        // the resulting message box while it is in scope.
        charts.Entry(0).setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(closer.Texts(), QStringList{"Entry must be less than or equal to 10"});
    }
    QCOMPARE(ShownRows(*charts.StringGrid1), 5);
    // The refused 12 is dropped, and the entry goes back to its last accepted value of 5.
    QCOMPARE(charts.EditNumber->value(), 5);
    TypeInto(charts.EditNumber->Edit(), "3");
    QCOMPARE(ShownRows(*charts.StringGrid1), 5);
    // The typed 3 takes effect only on Return; until then the grid keeps five rows.
    QTest::keyClick(&charts.EditNumber->Edit(), Qt::Key_Return);
    QCOMPARE(ShownRows(*charts.StringGrid1), 3);
    charts.EditNumber->UpButton().click();
    QCOMPARE(ShownRows(*charts.StringGrid1), 4);
    ActivateMainWindow(f);
    QCOMPARE(f.form->Project().NPOINTPD, 4);
}

// 1E400 exceeds the largest single-precision float, 3.4028234E38. Store() fails, selects the
// offending row, and leaves the default 0.25 in PDSETT[1].
void TestRunOptionWindows::settlementNoProjectFileHoldsIsRefused()
{
    TShownMainForm f;
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    charts.CheckBox1->click();
    EditCell(*charts.StringGrid1, 1, "1E400");
    TMessageBoxCloser closer;
    QVERIFY(!charts.Store());
    QCOMPARE(closer.Texts(), QStringList{"Entry must be less than or equal to 3.4028234E38"});
    QCOMPARE(charts.StringGrid1->currentRow(), 1);
    QCOMPARE(f.form->Project().PDSETT[1], 0.25L);
}

// One bad cell makes Store() write nothing, so the valid diameter increment and row 1 stay
// unstored. With a German default locale, comma decimals are accepted and stored.
void TestRunOptionWindows::badSettlementStoresNothing()
{
    TShownMainForm f;
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    charts.CheckBox1->click();
    TypeInto(charts.Entry(3), "0.25");
    EditCell(*charts.StringGrid1, 1, "0.3");
    EditCell(*charts.StringGrid1, 2, "abc");
    {
        TMessageBoxCloser closer;
        QVERIFY(!charts.Store());
        QCOMPARE(closer.Texts(), QStringList{"'abc' is not a valid floating point value"});
    }
    QCOMPARE(charts.StringGrid1->currentRow(), 2);
    const TProgramData& project = f.form->Project();
    QCOMPARE(project.IChart, 0);
    QCOMPARE(project.DIAMINCR, 0.0L);
    // Row 1's valid 0.3 was not stored because row 2 failed; storing is all or nothing.
    QCOMPARE(project.PDSETT[1], 0.25L);
    EditCell(*charts.StringGrid1, 1, "0,3");
    EditCell(*charts.StringGrid1, 2, "0,6");
    {
        // The default locale is set in the constructor and put back to C in the destructor. The
        // reset therefore also happens when a failing QVERIFY returns early from the test.
        struct TGermanNumbers {
            TGermanNumbers() { QLocale::setDefault(QLocale(QLocale::German)); }
            ~TGermanNumbers() { QLocale::setDefault(QLocale::c()); }
        } german;
        QVERIFY(charts.Store());
    }
    QCOMPARE(project.IChart, 1);
    QCOMPARE(project.PDSETT[1], 0.3L);
    QCOMPARE(project.PDSETT[2], 0.6L);
    // Row 0 was never edited and keeps its default 0.1.
    QCOMPARE(project.PDSETT[0], 0.1L);
}

// English to SI and back with both windows open: lengths and settlements follow the conversion.
void TestRunOptionWindows::unitSwitchWhileOpen()
{
    // The sample's 30 ft minimum shows as 30 × 0.3048 = 9.144 m and its 45 ft length as 13.716 m.
    // The 0.25 in settlement shows as 0.25 × 0.0254 = 0.00635 m.
    TShownMainForm f("design_chart.kq8d");
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    auto& vary = OpenActive<TfrmVaryLength>(f, TChildKind::VaryLength);
    ActivateMainWindow(f);
    f.form->SetUnits(2);
    QCOMPARE(charts.StringGrid1->horizontalHeaderItem(1)->text(), QString("Settlement (m)"));
    QCOMPARE(charts.Entry(1).EditLabel()->text(), QString("Minimum &shaft length  (m)"));
    QCOMPARE(charts.Entry(1).text(), QString("9.144"));
    QCOMPARE(vary.Entry(0).text(), QString("13.716"));
    QCOMPARE(charts.StringGrid1->item(0, 1)->text(), QString("0.00635"));
    // Activating each window and then the main window stores the SI values it shows, so the switch
    // back converts from what was stored.
    ActivateWindow(charts);
    ActivateMainWindow(f);
    f.form->SetUnits(1);
    ActivateWindow(vary);
    ActivateWindow(charts);
    ActivateMainWindow(f);
    const TProgramData& project = f.form->Project();
    // The round trip goes through text and floating-point factors, so the results are compared
    // within a tolerance rather than exactly.
    QVERIFY(std::fabs(project.PDMIN - 30) < 1e-9L);
    QVERIFY(std::fabs(project.PD - 45) < 1e-9L);
    QVERIFY(std::fabs(project.PDSETT[0] - 0.25L) < 1e-12L);
    QCOMPARE(charts.Entry(1).text(), QString("30"));
}

// The typed maximum, minimum and increment appear in the report in the fixed-width English format
// checked below.
void TestRunOptionWindows::multipleLengthsReachTheReport()
{
    TShownMainForm f("sand.kq8d");
    auto& vary = OpenActive<TfrmVaryLength>(f, TChildKind::VaryLength);
    vary.CheckBox1->click();
    TypeInto(vary.Entry(0), "48");
    TypeInto(vary.Entry(1), "36");
    TypeInto(vary.Entry(2), "4");
    ActivateMainWindow(f);
    const std::string report = f.SaveRunAndReadReport();
    VerifyEchoed(report, {"     VARY SHAFT LENGTH FOR INITIAL DIAMETER", "      MAXIMUM SHAFT LENGTH      =   48.000  FT.",
                          "      MINIMUM SHAFT LENGTH      =   36.000  FT.",
                          "      SHAFT LENGTH INCREMENT    =    4.000  FT."});
}

void TestRunOptionWindows::designChartsReachTheReport()
{
    TShownMainForm f("sand.kq8d");
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    charts.CheckBox1->click();
    TypeInto(charts.Entry(0), "45");
    TypeInto(charts.Entry(1), "35");
    TypeInto(charts.Entry(2), "5");
    TypeInto(charts.Entry(3), "0.5");
    // A count of 2 limits the echoed settlements to the first two rows. The report writes them
    // numbered, each on a CRLF-ended line.
    charts.EditNumber->setValue(2);
    EditCell(*charts.StringGrid1, 0, "0.2");
    EditCell(*charts.StringGrid1, 1, "0.8");
    ActivateMainWindow(f);
    const std::string report = f.SaveRunAndReadReport();
    VerifyEchoed(report, {"      MAXIMUM SHAFT LENGTH      =   45.000  FT.",
                          "      MINIMUM SHAFT LENGTH      =   35.000  FT.",
                          "      DIAMETER INCREMENT        =    0.500  FT.",
                          "           1        0.2000\r\n           2        0.8000\r\n"});
}

// The run-option windows are no child windows: New, Open, Save As and a run leave them open, each time showing
// the project open then, and nothing of a project left is stored into the next.
void TestRunOptionWindows::stayOpenAndShowTheProjectOpen()
{
    // The same window object survives New, Open, Save As and Run. After New it shows the blank
    // project's values, and storing them does not mark the data changed.
    TShownMainForm f("design_chart.kq8d");
    TMainActions& a = f.form->Actions();
    auto& charts = OpenActive<TfrmDesignCharts>(f, TChildKind::DesignCharts);
    QVERIFY(charts.CheckBox1->isChecked());
    QCOMPARE(charts.Entry(0).text(), QString("45"));
    ActivateMainWindow(f);
    QVERIFY(!f.form->DataChanged());

    a.FileNew->trigger();
    QCOMPARE(f.form->Child(TChildKind::DesignCharts), &charts);
    QVERIFY(charts.isVisible());
    QVERIFY(!charts.CheckBox1->isChecked());
    QCOMPARE(charts.Entry(0).text(), QString("0"));
    ActivateWindow(charts);
    ActivateMainWindow(f);
    QCOMPARE(f.form->Project().IChart, 0);
    QCOMPARE(f.form->Project().PD, 0.0L);
    QVERIFY(!f.form->DataChanged());

    // Queues the answer the open dialog returns, so FileOpen loads the sample without showing a
    // real dialog.
    f.dialogs.openChoices = {{f.Sample("design_chart.kq8d"), 1}};
    a.FileOpen->trigger();
    QVERIFY(charts.isVisible());
    QVERIFY(charts.CheckBox1->isChecked());
    QCOMPARE(charts.Entry(1).text(), QString("30"));

    auto& vary = OpenActive<TfrmVaryLength>(f, TChildKind::VaryLength);
    ActivateMainWindow(f);
    f.dialogs.saveChoices = {f.File("copy.kq8d")};
    a.FileSaveAs->trigger();
    a.CompRun->trigger();
    QVERIFY(f.dialogs.informations.last().startsWith("Computations are completed."));
    QCOMPARE(f.form->Child(TChildKind::DesignCharts), &charts);
    QCOMPARE(f.form->Child(TChildKind::VaryLength), &vary);
    QVERIFY(charts.isVisible() && vary.isVisible());
    // Checks that nothing was recorded under unexpected after the whole sequence of commands.
    QVERIFY(f.dialogs.unexpected.isEmpty());
}

void TestRunOptionWindows::aboutBox()
{
    TShownMainForm f;
    QString version;
    QString release;
    // Replaces the modal run of the about box. It shows the dialog, reads its labels, clicks OK
    // and returns the result.
    f.dialogs.exec = [&](QDialog& dialog) {
        auto& about = dynamic_cast<TAboutBox&>(dialog);
        dialog.show();
        version = about.Version->text();
        release = about.ReleaseDate->text();
        SavePicture(dialog, "about_box");
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "OK")
                button->click();
        return dialog.result();
    };
    ShowAboutBox(f.form.get(), f.dialogs);
    QCOMPARE(version, QString("Version 2017.8.3"));
    // The release label uses the current locale's long date format, so the expected text is built
    // the same way.
    QCOMPARE(release, QLocale().toString(QDate(2018, 1, 9), QLocale::LongFormat));
    // A two-digit year is read as 20xx, so 99 gives 2099. A four-digit year gives an invalid date.
    QCOMPARE(ReleaseDateOf("12/31/99"), QDate(2099, 12, 31));
    QVERIFY(!ReleaseDateOf("1/9/2018").isValid());
}

QTEST_MAIN(TestRunOptionWindows)
#include "run_option_windows_test.moc"
