/*
 * Qt Test cases drive the soil-layer editor through a shown main form. They check the layer grid,
 * the add, insert and delete buttons, and soil type changes. The cases also show that typed
 * entries reach the project's layer table only when another child window is activated, the editor
 * is closed, or a command commits it. A refused entry keeps the editor active and stores none of
 * its entries. Unit and design-method switches while the editor is open redraw the grid at once,
 * and its depths are converted only once. Edited layers finally appear in the run report.
 */
#include "data_edit.h"
#include "input_test_helpers.h"
#include "message_box_closer.h"
#include "program_data.h"
#include "project_tables.h"
#include "property_windows.h"
#include "soil_layer_editor.h"
#include "soil_parameter_dialog.h"
#include "soil_types.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTabWidget>

namespace {

using TAnswer = IAppDialogs::TAnswer;

QString Heading(const TDlgSoilLayers& editor, int column)
{
    return editor.LayerGrid->horizontalHeaderItem(column)->text();
}

// Each layer row of table D holds its own parameter table in the kLayerData column; this returns
// it by reference.
TGridTable& Parameters(TShownMainForm& f, int layer)
{
    return *f.form->Tables().D.GetDataValue(LayerColumn::kLayerData, layer);
}

} // namespace

class TestSoilLayerEditor : public QObject {
    Q_OBJECT

private slots:
    void newProjectShowsOneSandLayer();
    void twentyLayersAtMost();
    void deletionAsksWhenConfirmationIsTicked();
    void depthReachesTheTableWhenLeft();
    void typeChangeCarriesParametersAtOnce();
    void unitSwitchWhileOpenConvertsOnce();
    void designMethodSwitchShowsTheFactorsAtOnce();
    void soilTypeNamesShowWhole_data();
    void soilTypeNamesShowWhole();
    void refusedEntryKeepsTheEditorActive();
    void newProjectClosesTheEditorOrIsRefused();
    void editedLayersReachTheReport();
};

// A new project has one layer with a depth of 0, shown in the five ASD columns with the default
// sand type.
void TestSoilLayerEditor::newProjectShowsOneSandLayer()
{
    TShownMainForm f;
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    QCOMPARE(editor.windowTitle(), QString("Soill Layers"));
    QCOMPARE(editor.LayerGrid->rowCount(), 1);
    QCOMPARE(editor.LayerGrid->columnCount(), 5);
    QCOMPARE(editor.TypeList(0)->currentText(), QString("sand (FHWA Spec.)"));
    QCOMPARE(editor.Entry(0, 2)->text(), QString("0"));
    QCOMPARE(editor.LayerButton(0)->text(), QString("Edit Layer 1"));
    QCOMPARE(Heading(editor, 2), QString("Depth at Bottom * \n of each layer (ft) "));
    SavePicture(*editor.parentWidget(), "soil_layers_new");
}

void TestSoilLayerEditor::twentyLayersAtMost()
{
    TShownMainForm f;
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    // The new project already has one layer, so kMaxLayers - 1 clicks reach the limit of 20. At
    // the limit Add and Insert are disabled.
    for (int i = 1; i < kMaxLayers; ++i)
        editor.ButtonAdd->click();
    QCOMPARE(f.form->Tables().D.RowCount(), 20);
    QVERIFY(!editor.ButtonAdd->isEnabled());
    QVERIFY(!editor.ButtonIns->isEnabled());
    QVERIFY(f.form->DataChanged());
    // With confirmation off, deletion asks no question; the dialogs hold no answer for one.
    editor.ConfirmDeletion->setChecked(false);
    editor.ButtonDel->click();
    QCOMPARE(f.form->Tables().D.RowCount(), 19);
    QVERIFY(editor.ButtonAdd->isEnabled());
    QVERIFY(editor.ButtonIns->isEnabled());
}

void TestSoilLayerEditor::deletionAsksWhenConfirmationIsTicked()
{
    TShownMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    // Focusing an entry of row 1 makes it the focused layer, which Delete acts on; the focus event
    // arrives later, hence the polling.
    editor.Entry(1, 3)->setFocus();
    QTRY_COMPARE(editor.FocusLayer(), 1);
    f.dialogs.answers = {TAnswer::No};
    editor.ButtonDel->click();
    QCOMPARE(f.dialogs.questions, QStringList{"Do you want to delete soil layer in row 2"});
    QCOMPARE(f.form->Tables().D.RowCount(), 3);
    f.dialogs.answers = {TAnswer::Yes};
    editor.ButtonDel->click();
    QCOMPARE(f.form->Tables().D.RowCount(), 2);
    // The former third layer, whose depth is 70, has moved up into row 1.
    QCOMPARE(editor.Entry(1, 2)->text(), QString("70"));
    editor.ConfirmDeletion->setChecked(false);
    editor.ButtonDel->click();
    editor.ButtonDel->click();
    // Only the first deletion with confirmation ticked asked, the refused one included, so two
    // questions in all. With no layers left only Add stays enabled.
    QCOMPARE(f.form->Tables().D.RowCount(), 0);
    QVERIFY(editor.ButtonAdd->isEnabled());
    QVERIFY(!editor.ButtonIns->isEnabled());
    QVERIFY(!editor.ButtonDel->isEnabled());
    QCOMPARE(f.dialogs.questions.size(), 2);
}

// The typed depth stays in the editor until another child window is activated, which commits it
// and marks the data changed.
void TestSoilLayerEditor::depthReachesTheTableWhenLeft()
{
    TShownMainForm f;
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TypeInto(*editor.Entry(0, 2), "12.5");
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kBottomDepth, 0), 0.0L);
    f.Activate(TChildKind::WaterTable);
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kBottomDepth, 0), 12.5L);
    QVERIFY(f.form->DataChanged());
}

// Moving the type list down one entry changes the soil type at once, with no commit. Clay to shale
// carries the cohesion, and strong rock has a rock strength of 0.
void TestSoilLayerEditor::typeChangeCarriesParametersAtOnce()
{
    TShownMainForm f("clay.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TGridTable& layers = f.form->Tables().D;
    QCOMPARE(layers.GetIntValue(LayerColumn::kSoilType, 0), int(kClay));
    const long double cohesion = Parameters(f, 0).GetFloatValue(ClayColumn::kCohesion, kLayerBottomRow);
    QVERIFY(cohesion > 0);
    QComboBox& list = *editor.TypeList(0);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(layers.GetIntValue(LayerColumn::kSoilType, 0), int(kShale));
    QCOMPARE(Parameters(f, 0).GetFloatValue(ClayColumn::kCohesion, kLayerBottomRow), cohesion);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(layers.GetIntValue(LayerColumn::kSoilType, 0), int(kStrongRock));
    QCOMPARE(Parameters(f, 0).GetFloatValue(StrongRockColumn::kRockStrength, kLayerTopRow), 0.0L);
}

// English to SI and back with the editor the active window: the grid follows at once and the depths in the
// table are converted exactly once.
void TestSoilLayerEditor::unitSwitchWhileOpenConvertsOnce()
{
    // The 15 ft bottom depth shows as 15 × 0.3048 = 4.572 m. Committing it and switching back
    // leaves exactly 15 ft, and the 70 ft of layer 2 is untouched, so no depth is converted twice.
    TShownMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TGridTable& layers = f.form->Tables().D;
    f.form->SetUnits(2);
    QCOMPARE(Heading(editor, 2), QString("Depth at Bottom * \n of each layer (m) "));
    QCOMPARE(Heading(editor, 3), QString("Max. Side Friction ** \n       (kN/m^2)    "));
    QCOMPARE(editor.Entry(0, 2)->text(), QString("4.572"));
    // Opening another child window commits the editor; the table then holds 4.572, the converted
    // value, not a second conversion of it.
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    QVERIFY(std::fabs(layers.GetFloatValue(LayerColumn::kBottomDepth, 0) - 4.572L) < 1e-8L);
    f.Activate(TChildKind::SoilLayers);
    f.form->SetUnits(1);
    QCOMPARE(editor.Entry(0, 2)->text(), QString("15"));
    QVERIFY(f.form->CloseChild(TChildKind::SoilLayers));
    QVERIFY(std::fabs(layers.GetFloatValue(LayerColumn::kBottomDepth, 0) - 15) < 1e-8L);
    QVERIFY(std::fabs(layers.GetFloatValue(LayerColumn::kBottomDepth, 2) - 70) < 1e-8L);
}

// The LRFD method adds two resistance-factor columns (side at 5, end bearing at 6), which both
// default to 1. Closing commits the typed side factor, and the end factor stays 1.
void TestSoilLayerEditor::designMethodSwitchShowsTheFactorsAtOnce()
{
    TShownMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    f.form->SetDesignMethod(1);
    QCOMPARE(editor.LayerGrid->columnCount(), 7);
    QCOMPARE(Heading(editor, 6), QString("LRFD Res. Factor\n (End Bearing) "));
    QCOMPARE(editor.Entry(2, 5)->text(), QString("1"));
    TypeInto(*editor.Entry(2, 5), "0.55");
    SavePicture(*editor.parentWidget(), "soil_layers_lrfd");
    QVERIFY(f.form->CloseChild(TChildKind::SoilLayers));
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kLrfdSideFactor, 2), 0.55L);
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kLrfdEndFactor, 2), 1.0L);
}

void TestSoilLayerEditor::soilTypeNamesShowWhole_data()
{
    // units 1 is English and 2 is SI; nlrfd 1 is LRFD and 2 is ASD, as the row names give.
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("nlrfd");
    QTest::newRow("English ASD") << 1 << 2;
    QTest::newRow("English LRFD") << 1 << 1;
    QTest::newRow("SI ASD") << 2 << 2;
    QTest::newRow("SI LRFD") << 2 << 1;
}

// Every soil type's name fits the text field of a layer's list, measured in the list's own font.
void TestSoilLayerEditor::soilTypeNamesShowWhole()
{
    QFETCH(int, units);
    QFETCH(int, nlrfd);
    TShownMainForm f("sand.kq8d");
    f.form->SetUnits(units);
    f.form->SetDesignMethod(nlrfd);
    for (int layer : {0, 1})
        f.form->Tables().D.SetIntValue(LayerColumn::kSoilType, layer, layer == 0 ? kStrongRock : kDecomposedRock);
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    SavePicture(*editor.parentWidget(), QString("soil_layers_type_names_%1_%2").arg(units).arg(nlrfd));
    QComboBox& list = *editor.TypeList(0);
    QStyleOptionComboBox option;
    option.initFrom(&list);
    // The style gives the part of the combo box that holds the text; each item's width in the
    // list's own font must fit inside it.
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    for (int i = 0; i < list.count(); ++i)
        QVERIFY2(list.fontMetrics().horizontalAdvance(list.itemText(i)) <= field.width(), qPrintable(list.itemText(i)));
    // The combo box is one pixel narrower than its grid column.
    QCOMPARE(list.width() + 1, editor.LayerGrid->columnWidth(1));
}

// The invalid 2* in row 0 refuses the commit. A message is shown and the editor stays active. Row
// 1 also keeps its stored 40, so the valid 44 is not stored either. Once both entries are valid,
// both are committed.
void TestSoilLayerEditor::refusedEntryKeepsTheEditorActive()
{
    TShownMainForm f("sand.kq8d");
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TypeInto(*editor.Entry(1, 2), "44");
    TypeInto(*editor.Entry(0, 2), "2*");
    TMessageBoxCloser closer;
    f.Activate(TChildKind::WaterTable);
    QTRY_COMPARE(closer.Texts().size(), 1);
    QCOMPARE(f.ActiveChild(), &editor);
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kBottomDepth, 1), 40.0L);
    TypeInto(*editor.Entry(0, 2), "20");
    f.Activate(TChildKind::WaterTable);
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kBottomDepth, 0), 20.0L);
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kBottomDepth, 1), 44.0L);
}

// New commits the editor into the project it leaves and closes it; an entry that refuses its text stops New.
void TestSoilLayerEditor::newProjectClosesTheEditorOrIsRefused()
{
    TShownMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TypeInto(*editor.Entry(0, 2), "x");
    {
        TMessageBoxCloser closer;
        // The refused entry stops New before any question is asked, and the editor and the three
        // layers stay.
        f.form->RunCommand([&] { f.form->FileNew(); });
        QTRY_COMPARE(closer.Texts().size(), 1);
    }
    QCOMPARE(f.form->Child(TChildKind::SoilLayers), &editor);
    QCOMPARE(f.form->Tables().D.RowCount(), 3);
    QVERIFY(f.dialogs.questions.isEmpty());

    TypeInto(*editor.Entry(0, 2), "16");
    // New asks one question; after the answer No the editor is closed and the new project has one
    // layer at depth 0.
    f.dialogs.answers = {TAnswer::No};
    f.form->RunCommand([&] { f.form->FileNew(); });
    QCOMPARE(f.dialogs.questions.size(), 1);
    QVERIFY(!f.form->ChildExists(TChildKind::SoilLayers));
    QCOMPARE(f.form->Tables().D.RowCount(), 1);
    QCOMPARE(f.form->Tables().D.GetFloatValue(LayerColumn::kBottomDepth, 0), 0.0L);
}

// A layer edited through the editor and its parameter dialog, committed, saved and run.
void TestSoilLayerEditor::editedLayersReachTheReport()
{
    TShownMainForm f("sand.kq8d");
    auto& editor = f.Open<TDlgSoilLayers>(TChildKind::SoilLayers);
    TypeInto(*editor.Entry(0, 2), "18");
    // The parameter dialog is filled and then rejected, yet the typed values still reach the table
    // and the report.
    f.dialogs.exec = [](QDialog& dialog) {
        auto& soils = dynamic_cast<TDlgSoils&>(dialog);
        TypeInto(*soils.Entry(SandColumn::kUnitWeight, kLayerTopRow), "111");
        TypeInto(*soils.Entry(SandColumn::kBlowCounts, kLayerBottomRow), "17.6");
        TypeInto(*soils.Entry(SandColumn::kKo, kLayerTopRow), "0.75");
        soils.reject();
        return QDialog::Rejected;
    };
    editor.LayerButton(0)->click();
    f.Open<TfrmWaterDepth>(TChildKind::WaterTable);
    // The blow-count column holds whole numbers, so the typed 17.6 is stored as 18 and echoed as
    // 0.180E+02.
    QCOMPARE(Parameters(f, 0).GetIntValue(SandColumn::kBlowCounts, kLayerBottomRow), 18);

    const std::string report = f.SaveRunAndReadReport();
    VerifyEchoed(report, {"       LATERAL EARTH-PRESSURE COEFFICIENT - Ko           = 0.750E+00",
                          "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.111E+03",
                          "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.180E+02",
                          "       DEPTH, FT                                         = 0.180E+02"});
}

QTEST_MAIN(TestSoilLayerEditor)
#include "soil_layer_editor_test.moc"
