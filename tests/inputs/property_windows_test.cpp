/*
 * Drives the project's property windows through their controls inside a shown main window. A value
 * typed into an entry reaches the project record only when another child window is activated. A
 * refused value shows a message box, which TMessageBoxCloser collects and closes; the window then
 * stays active and none of its entries is stored. The tests check unit switching, range limits,
 * which windows enable or clear each other's fields, and how saving rewrites values in open
 * windows. They also check when the project is marked changed and that edits end up echoed in the
 * engine's report.
 */
#include "data_edit.h"
#include "input_test_helpers.h"
#include "loading_windows.h"
#include "main_actions.h"
#include "message_box_closer.h"
#include "program_data.h"
#include "property_windows.h"
#include "run_option_windows.h"
#include "title_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <tuple>
#include <vector>

class TestPropertyWindows : public QObject {
    Q_OBJECT

private slots:
    void labelsFollowTheUnitSystemWhileOpen();
    void refusedEntryKeepsTheWindowActiveAndStoresNothing();
    void numbersNoProjectFileHoldsAreRefused();
    void maximumDiameterFixedForMultipleLengths();
    void saveShowsWhatItChangedInOpenWindows();
    void lengthAndLoadClearEachOther();
    void compressionStoresReductionOne();
    void titleMarksChangesOnlyWhenChanged();
    void keystrokeMarksTheProjectChanged();
    void editedValuesReachTheReport();
};

void TestPropertyWindows::labelsFollowTheUnitSystemWhileOpen()
{
    TShownMainForm f("sand.kq8d");
    auto& shaft = f.Open<TfrmShaftpeneta>(TChildKind::ShaftProps);
    auto& water = f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    // The sand sample holds a minimum diameter of 3 ft and a water table at 10 ft.
    QCOMPARE(shaft.Entry(0).EditLabel()->text(), QString("Minimum Shaft Diameter, B, to be Considered (ft)"));
    QCOMPARE(shaft.Entry(6).EditLabel()->text(), QString("&Modulus of Elasticity of Drilled Shaft  (lbs/in\u00B2)"));
    QCOMPARE(shaft.Entry(3).EditLabel()->text(), QString("&Angle of Bell with Respect to Vertical,  Ang  (deg)"));
    QCOMPARE(shaft.Entry(0).text(), QString("3"));
    QCOMPARE(water.Entry(0).text(), QString("10"));

    // Unit system 2 relabels the open windows in metres at once and converts their shown values: 3
    // ft is 0.9144 m and 10 ft is 3.048 m.
    f.form->SetUnits(2);
    QCOMPARE(shaft.Entry(0).EditLabel()->text(), QString("Minimum Shaft Diameter, B, to be Considered (m)"));
    QCOMPARE(shaft.Entry(6).EditLabel()->text(), QString("&Modulus of Elasticity of Drilled Shaft  (kN/m\u00B2)"));
    QCOMPARE(shaft.Entry(0).text(), QString("0.9144"));
    QCOMPARE(water.Entry(0).text(), QString("3.048"));
    SavePicture(*shaft.parentWidget(), "shaft_properties_si");

    // Leaving the shaft window first stores its shown 0.9144, and switching back to units 1
    // redisplays 3; the record keeps 3 and 10 only up to the conversion's rounding, hence the
    // 1e-12 tolerance.
    f.Activate(TChildKind::WaterTable);
    f.form->SetUnits(1);
    QCOMPARE(shaft.Entry(0).text(), QString("3"));
    f.Activate(TChildKind::ShaftProps);
    QVERIFY(std::fabs(f.form->Project().DSTART - 3) < 1e-12L);
    QVERIFY(std::fabs(f.form->Project().WTD - 10) < 1e-12L);
}

void TestPropertyWindows::refusedEntryKeepsTheWindowActiveAndStoresNothing()
{
    TShownMainForm f("sand.kq8d");
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    auto& shaft = f.Open<TfrmShaftpeneta>(TChildKind::ShaftProps);
    // Entry 2 gets a valid 2, but entry 0 gets 31, above its limit of 30.
    TypeInto(shaft.Entry(2), "2");
    TypeInto(shaft.Entry(0), "31");
    TMessageBoxCloser closer;
    f.Activate(TChildKind::WaterTable);
    // QTRY_COMPARE keeps processing events until the closer has collected the box.
    QTRY_COMPARE(closer.Texts(), QStringList{"Entry must be less than or equal to 30"});
    QCOMPARE(f.ActiveChild(), &shaft);
    // The refusal stores nothing from the window: RATIO stays 0 although its own entry was valid.
    QCOMPARE(f.form->Project().DSTART, 3.0L);
    QCOMPARE(f.form->Project().RATIO, 0.0L);

    // Once entry 0 is valid, leaving the window stores both entries together.
    TypeInto(shaft.Entry(0), "2.5");
    f.Activate(TChildKind::WaterTable);
    QCOMPARE(f.form->Project().DSTART, 2.5L);
    QCOMPARE(f.form->Project().RATIO, 2.0L);
}

// "1E400" as the water-table depth: refused at the entry with its limit, the record keeps its value until the
// entry, showing the limit, is left again; the limit itself is stored, saved and read back.
void TestPropertyWindows::numbersNoProjectFileHoldsAreRefused()
{
    TShownMainForm f("sand.kq8d");
    auto& water = f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    f.Open<TfrmSafetyFactor>(TChildKind::SafetyFactor);
    const long double before = f.form->Project().WTD;
    // Each typed value is refused on leaving with the limit in the message; the water window stays
    // active and WTD keeps its earlier value.
    for (const auto& [typed, message] : std::vector<std::pair<QString, QString>>{
             {"1E400", "Entry must be less than or equal to 3.4028234E38"},
             {"-1e39", "Entry must be greater than or equal to -3.4028234E38"},
             {"1E-400", "Entry must be 0 or at least 1.1754944E-38 in magnitude"}}) {
        f.Activate(TChildKind::WaterTable);
        TypeInto(water.Entry(0), typed);
        TMessageBoxCloser closer;
        f.Activate(TChildKind::SafetyFactor);
        QTRY_COMPARE(closer.Texts(), QStringList{message});
        QCOMPARE(f.ActiveChild(), &water);
        QCOMPARE(f.form->Project().WTD, before);
    }
    // Leaving the entry again, with one box at most each time: a number too small stays refused; one beyond the
    // limit became the limit, now stored.
    for (const auto& [typed, shown, stored] : std::vector<std::tuple<QString, QString, long double>>{
             {"1E-400", "1E-400", before}, {"1E400", "3.4028234E38", 3.4028234E38L}}) {
        f.Activate(TChildKind::WaterTable);
        TypeInto(water.Entry(0), typed);
        // The first leaving always refuses; at the second, 1E-400 is refused again, while 1E400,
        // now shown as 3.4028234E38, passes without a box and is stored.
        for (int leaving = 0; leaving < 2; ++leaving) {
            TMessageBoxCloser closer;
            f.Activate(TChildKind::SafetyFactor);
            // The short wait gives a box time to appear before the closer's texts are counted.
            QTest::qWait(20);
            QCOMPARE(water.Entry(0).text(), shown);
            const bool refused = leaving == 0 || stored == before;
            QCOMPARE(closer.Texts().size(), refused ? 1 : 0);
            QCOMPARE(f.form->Project().WTD, refused ? before : stored);
        }
    }
    // Typing the limit itself gets it stored at the first leaving.
    TypeInto(water.Entry(0), "3.4028234E38");
    f.Activate(TChildKind::SafetyFactor);
    QCOMPARE(f.form->Project().WTD, 3.4028234E38L);
}

void TestPropertyWindows::maximumDiameterFixedForMultipleLengths()
{
    TShownMainForm f("length_variation.kq8d");
    auto& shaft = f.Open<TfrmShaftpeneta>(TChildKind::ShaftProps);
    // The length_variation sample has multiple lengths on, so the maximum diameter entry is
    // disabled and its note hidden.
    QVERIFY(!shaft.Entry(1).isEnabled());
    QVERIFY(shaft.Note(1).isHidden());
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    // Clearing IPENT in the record and reactivating the shaft window makes it re-read the record:
    // the entry is enabled and the note shown.
    f.form->Project().IPENT = 0;
    f.Activate(TChildKind::ShaftProps);
    QVERIFY(shaft.Entry(1).isEnabled());
    QVERIFY(!shaft.Note(1).isHidden());
}

// A save that changes the record shows at once in the windows still open: with multiple lengths the maximum
// diameter is saved as the minimum, and the shaft window shows it and stores it back unchanged.
void TestPropertyWindows::saveShowsWhatItChangedInOpenWindows()
{
    TShownMainForm f("sand.kq8d");
    auto& shaft = f.Open<TfrmShaftpeneta>(TChildKind::ShaftProps);
    // 5 goes into the maximum diameter before the vary-length window turns multiple lengths on.
    TypeInto(shaft.Entry(1), "5");
    auto& vary = f.Open<TfrmVaryLength>(TChildKind::VaryLength);
    vary.CheckBox1->click();
    // Store commits the vary window directly; when the shaft window is reactivated it disables
    // entry 1 while still showing 5.
    QVERIFY(vary.Store());
    f.Activate(TChildKind::WaterTable);
    f.Activate(TChildKind::ShaftProps);
    QCOMPARE(shaft.Entry(1).text(), QString("5"));
    QVERIFY(!shaft.Entry(1).isEnabled());

    // Saving sets DIALIM to the minimum diameter, 3, and the open shaft window shows 3 at once;
    // leaving it afterwards stores 3 again, and the project stays unchanged since the save.
    f.form->Actions().FileSave->trigger();
    QCOMPARE(f.form->Project().DIALIM, 3.0L);
    QCOMPARE(shaft.Entry(1).text(), QString("3"));
    f.Activate(TChildKind::WaterTable);
    QCOMPARE(f.form->Project().DIALIM, 3.0L);
    QVERIFY(!f.form->DataChanged());
}

void TestPropertyWindows::lengthAndLoadClearEachOther()
{
    TShownMainForm f("sand.kq8d");
    TProgramData& project = f.form->Project();
    // A nonzero design load is set in the record before the length is typed.
    project.LPD = 100;
    auto& length = f.Open<TfrmPenetration>(TChildKind::ShaftLength);
    TypeInto(length.MainEntry(), "50");
    // Opening the load window commits the length window, and PD 50 clears LPD.
    auto& load = f.Open<TfrmDesignLoad>(TChildKind::DesignLoad);
    QCOMPARE(project.PD, 50.0L);
    QCOMPARE(project.LPD, 0.0L);
    // A nonzero load in turn clears PD, and the length window shows 0 once it is active.
    TypeInto(load.MainEntry(), "120");
    f.Activate(TChildKind::ShaftLength);
    QCOMPARE(project.LPD, 120.0L);
    QCOMPARE(project.PD, 0.0L);
    QCOMPARE(length.MainEntry().text(), QString("0"));
    f.Activate(TChildKind::DesignLoad);
    // A load of 0 clears nothing: the PD set in the record stays 40, and the length window shows
    // it.
    project.PD = 40;
    TypeInto(load.MainEntry(), "0");
    f.Activate(TChildKind::ShaftLength);
    QCOMPARE(project.LPD, 0.0L);
    QCOMPARE(project.PD, 40.0L);
    QCOMPARE(length.MainEntry().text(), QString("40"));
}

void TestPropertyWindows::compressionStoresReductionOne()
{
    TShownMainForm f("sand.kq8d");
    TProgramData& project = f.form->Project();
    auto& length = f.Open<TfrmPenetration>(TChildKind::ShaftLength);
    auto& load = f.Open<TfrmDesignLoad>(TChildKind::DesignLoad);
    // The load window's reduction entry is enabled here, while the length window's stays disabled
    // until its cyclic option is chosen.
    QVERIFY(load.ReductionEntry().isEnabled());
    f.Activate(TChildKind::ShaftLength);
    QVERIFY(!length.ReductionEntry().isEnabled());
    length.OptCyclic->click();
    QVERIFY(length.ReductionEntry().isEnabled());
    TypeInto(length.ReductionEntry(), "0.8");
    // Leaving the length window with cyclic chosen stores KCYCL 2 and the reduction 0.8, and the
    // load window shows the same choice.
    f.Activate(TChildKind::DesignLoad);
    QCOMPARE(project.KCYCL, 2);
    QCOMPARE(project.RCYCL, 0.8L);
    QVERIFY(load.OptCyclic->isChecked());
    QCOMPARE(load.ReductionEntry().text(), QString("0.8"));
    TypeInto(load.ReductionEntry(), "0.6");
    // Switching to static discards the typed 0.6: KCYCL 1 is stored with a reduction of 1, and the
    // length window disables its entry again.
    load.OptStatic->click();
    f.Activate(TChildKind::ShaftLength);
    QCOMPARE(project.KCYCL, 1);
    QCOMPARE(project.RCYCL, 1.0L);
    QVERIFY(!length.ReductionEntry().isEnabled());
}

void TestPropertyWindows::titleMarksChangesOnlyWhenChanged()
{
    TShownMainForm f("sand.kq8d");
    auto& title = f.Open<TdlgTitle>(TChildKind::Title);
    // Opening the title window and leaving it without typing does not mark the project changed.
    f.Activate(TChildKind::WaterTable);
    QVERIFY(!f.form->DataChanged());
    f.Activate(TChildKind::Title);
    // 81 characters are typed, but the memo keeps 80, and that is the count stored in Title.
    TypeInto(*title.TitleMemo, QString(81, 'x'));
    QCOMPARE(title.TitleMemo->text().size(), 80);
    f.Activate(TChildKind::WaterTable);
    QVERIFY(f.form->DataChanged());
    QCOMPARE(f.form->Project().Title, std::string(80, 'x'));
}

void TestPropertyWindows::keystrokeMarksTheProjectChanged()
{
    TShownMainForm f("sand.kq8d");
    auto& safety = f.Open<TfrmSafetyFactor>(TChildKind::SafetyFactor);
    QVERIFY(!f.form->DataChanged());
    // One key press marks the project changed at once, before the entry is left.
    safety.Entry(1).setFocus();
    QTest::keyClick(&safety.Entry(1), Qt::Key_5);
    QVERIFY(f.form->DataChanged());
}

// Every property window edited through its controls, committed by activating another window, saved and
// run: the report echoes the values.
void TestPropertyWindows::editedValuesReachTheReport()
{
    TShownMainForm f("sand.kq8d");
    auto& title = f.Open<TdlgTitle>(TChildKind::Title);
    TypeInto(*title.TitleMemo, "Edited through the windows");
    auto& shaft = f.Open<TfrmShaftpeneta>(TChildKind::ShaftProps);
    // Entries 0 and 1 are the minimum and maximum diameters, entry 4 the ignored top portion and
    // entry 6 the elastic modulus, echoed as 0.400E+07.
    TypeInto(shaft.Entry(0), "3.5");
    TypeInto(shaft.Entry(1), "3.5");
    TypeInto(shaft.Entry(4), "7");
    TypeInto(shaft.Entry(6), "4000000");
    auto& water = f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    TypeInto(water.Entry(0), "12");
    auto& length = f.Open<TfrmPenetration>(TChildKind::ShaftLength);
    TypeInto(length.MainEntry(), "45");
    auto& safety = f.Open<TfrmSafetyFactor>(TChildKind::SafetyFactor);
    TypeInto(safety.Entry(0), "2.2");
    TypeInto(safety.Entry(1), "2.75");
    // Activating the title window commits the safety window, the last one edited.
    f.Activate(TChildKind::Title);
    SavePicture(*f.form, "property_windows");

    const std::string report = f.SaveRunAndReadReport();
    // The run must not have opened any dialog the fixture did not expect.
    QVERIFY(f.dialogs.unexpected.isEmpty());
    VerifyEchoed(report, {"     Edited through the windows", "     PROPOSED DEPTH =      45.0 FT",
                          "     WATER TABLE DEPTH =      12.0 FT.", "SIDE FRICTION CAPACITY = 2.20",
                          "BASE CAPACITY = 2.75", "      DIAMETER OF STEM          =    3.500  FT.",
                          "      IGNORED TOP PORTION       =    7.000  FT.",
                          "      ELASTIC MODULUS, Ec       = 0.400E+07 LB/SQ IN"});
}

QTEST_MAIN(TestPropertyWindows)
#include "property_windows_test.moc"
