/*
 * Qt tests of the soil-parameter dialog, each run against a one-layer project. Each test builds a
 * TLayerProject, opens TDlgSoils on layer 1 with that layer's soil type, works its widgets, closes
 * it with reject() and then reads the layer's parameter table to see what was written back. The
 * dialog and Parameters() share one grid, the table held in the layer-data cell of row 0, so
 * values set before opening are what the dialog shows. In these tests reject() is where entries
 * are checked and stored: a failed check keeps the dialog open, and closing even without edits
 * marks the project changed.
 */
#include "data_edit.h"
#include "input_test_helpers.h"
#include "message_box_closer.h"
#include "program_data.h"
#include "project_tables.h"
#include "soil_parameter_dialog.h"
#include "soil_types.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A project whose first layer has the soil type, with distinct values in its parameters.
struct TLayerProject : TShownMainForm {
    // Puts the given soil type and a bottom depth of 30 into row 0 of the layer table.
    explicit TLayerProject(int type)
    {
        TGridTable& layers = form->Tables().D;
        layers.SetIntValue(LayerColumn::kSoilType, 0, type);
        layers.SetFloatValue(LayerColumn::kBottomDepth, 0, 30);
        // Clears the changed flag after the setup writes, so closingWithoutChangesMarksTheProject
        // starts from an unchanged project and can tell what the dialog itself did.
        form->Document().SetDataChanged(false);
    }
    // Returns the parameter grid stored in the layer-data cell of row 0, the table the dialog
    // reads from on opening and writes to on closing.
    TGridTable& Parameters() { return *form->Tables().D.GetDataValue(LayerColumn::kLayerData, 0); }
};

} // namespace

// Each slot builds its own project and dialog, so no state carries over between slots.
class TestSoilParameterDialog : public QObject {
    Q_OBJECT

private slots:
    void pageAndTitleOfTheLayerType();
    void sandMethodEnablesItsEntriesAndClearsTheOthers();
    void sandMethodOutOfRangeIsStoredAsKo();
    void blowCountsRoundAndKeepTheirRange();
    void copyTakesTheInterfaceConditionToo();
    void labelsInSiUnits();
    void closingWithoutChangesMarksTheProject();
};

// Only the page of the layer's type shows, with the title of the type.
void TestSoilParameterDialog::pageAndTitleOfTheLayerType()
{
    // Runs once for every soil type, building a fresh project each time, so a type only ever sees
    // its own layer data.
    for (int type = kFirstSoilType; type <= kLastSoilType; ++type) {
        TLayerProject f(type);
        // The 1 is the layer number, which the window title repeats as "Data for Layer 1".
        TDlgSoils dialog(*f.form, 1, type);
        QCOMPARE(dialog.windowTitle(), QString("Data for Layer 1"));
        int visible = 0;
        for (int i = 0; i < dialog.PageControl1->count(); ++i)
            visible += dialog.PageControl1->isTabVisible(i);
        // Exactly one tab may be visible, and it must be the current one, named after the type's
        // page.
        QCOMPARE(visible, 1);
        QString tab = dialog.PageControl1->tabText(dialog.PageControl1->currentIndex());
        QCOMPARE(tab, QString::fromStdString(PageTabName(PageOfSoilType(type))));
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QString::fromStdString(PageTitle(type))));
        // The dialog is shown before the picture is saved, so the picture holds the laid-out
        // window.
        dialog.show();
        SavePicture(dialog, "soil_parameters_" + QString::number(type));
        dialog.reject();
    }
}

// With the beta method stored, opening enables only the beta entries. Closing zeroes Ko and OCR in
// both rows and keeps Beta. Switching to Chen-Kulhawy reverses which entries are enabled and which
// values are cleared.
void TestSoilParameterDialog::sandMethodEnablesItsEntriesAndClearsTheOthers()
{
    TLayerProject f(kSand);
    for (int row : {kLayerTopRow, kLayerBottomRow}) {
        // Ko, OCR and Beta all start nonzero in both rows, so the zeros read after reject() can
        // only come from the dialog clearing the unused entries.
        f.Parameters().SetIntValue(SandColumn::kMethod, row, kBetaMethod);
        f.Parameters().SetFloatValue(SandColumn::kKo, row, 0.7L);
        f.Parameters().SetFloatValue(SandColumn::kOCR, row, 0.6L);
        f.Parameters().SetFloatValue(SandColumn::kBeta, row, 0.9L);
    }
    TDlgSoils dialog(*f.form, 1, kSand);
    QVERIFY(dialog.RadioButton6->isChecked());
    QVERIFY(dialog.Entry(SandColumn::kBeta, kLayerBottomRow)->isEnabled());
    QVERIFY(!dialog.Entry(SandColumn::kKo, kLayerTopRow)->isEnabled());
    QVERIFY(!dialog.Entry(SandColumn::kOCR, kLayerTopRow)->isEnabled());
    QVERIFY(dialog.Entry(SandColumn::kUnitWeight, kLayerTopRow)->isEnabled());
    // isVisibleTo is used because this dialog is never shown; plain isVisible would be false for
    // every label.
    QVERIFY(dialog.SandNoteLabels()[0]->isVisibleTo(&dialog));
    QVERIFY(!dialog.SandNoteLabels()[1]->isVisibleTo(&dialog));
    dialog.reject();
    for (int row : {kLayerTopRow, kLayerBottomRow}) {
        QCOMPARE(f.Parameters().GetIntValue(SandColumn::kMethod, row), kBetaMethod);
        QCOMPARE(f.Parameters().GetFloatValue(SandColumn::kKo, row), 0.0L);
        QCOMPARE(f.Parameters().GetFloatValue(SandColumn::kOCR, row), 0.0L);
        QCOMPARE(f.Parameters().GetFloatValue(SandColumn::kBeta, row), 0.9L);
    }

    TDlgSoils again(*f.form, 1, kSand);
    // click() fires the button's signals as a user's click would, so the entries are re-enabled
    // before the typing below.
    again.RadioButton1->click();
    QVERIFY(again.Entry(SandColumn::kOCR, kLayerTopRow)->isEnabled());
    QVERIFY(!again.Entry(SandColumn::kBeta, kLayerTopRow)->isEnabled());
    TypeInto(*again.Entry(SandColumn::kOCR, kLayerBottomRow), "0.8");
    again.reject();
    // Only the top row's method is read here; the stored method follows the radio button that was
    // clicked.
    QCOMPARE(f.Parameters().GetIntValue(SandColumn::kMethod, kLayerTopRow), kChenKulhawyMethod);
    QCOMPARE(f.Parameters().GetFloatValue(SandColumn::kOCR, kLayerBottomRow), 0.8L);
    QCOMPARE(f.Parameters().GetFloatValue(SandColumn::kBeta, kLayerBottomRow), 0.0L);
}

// Method 5 lies outside the three methods, yet the dialog opens with the Ko button (RadioButton5)
// checked. Closing then writes kKoMethod into the bottom row as well, although only the top row
// was set.
void TestSoilParameterDialog::sandMethodOutOfRangeIsStoredAsKo()
{
    TLayerProject f(kSand);
    f.Parameters().SetIntValue(SandColumn::kMethod, kLayerTopRow, 5);
    TDlgSoils dialog(*f.form, 1, kSand);
    QVERIFY(dialog.RadioButton5->isChecked());
    dialog.reject();
    QCOMPARE(f.Parameters().GetIntValue(SandColumn::kMethod, kLayerTopRow), kKoMethod);
    QCOMPARE(f.Parameters().GetIntValue(SandColumn::kMethod, kLayerBottomRow), kKoMethod);
}

// A blow count of 101 is refused on close with a message, the dialog stays open and nothing is
// stored. After the entries are corrected, 12.6 is stored as 13 and 12.5 as 12, half to even, as
// in the fields test.
void TestSoilParameterDialog::blowCountsRoundAndKeepTheirRange()
{
    TLayerProject f(kClay);
    TDlgSoils dialog(*f.form, 1, kClay);
    dialog.show();
    TDataEdit& blows = *dialog.Entry(ClayColumn::kBlowCounts, kLayerTopRow);
    TypeInto(blows, "101");
    // The closer must exist before reject(), so the message box raised during the close is
    // dismissed and its text recorded instead of blocking the test.
    TMessageBoxCloser closer;
    dialog.reject();
    QCOMPARE(closer.Texts(), QStringList{"Entry must be less than or equal to 100"});
    QVERIFY(dialog.isVisible());
    // The top row still holds 0 because the failed close stored nothing.
    QCOMPARE(f.Parameters().GetIntValue(ClayColumn::kBlowCounts, kLayerTopRow), 0);
    TypeInto(blows, "12.6");
    TypeInto(*dialog.Entry(ClayColumn::kBlowCounts, kLayerBottomRow), "12.5");
    dialog.reject();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(f.Parameters().GetIntValue(ClayColumn::kBlowCounts, kLayerTopRow), 13);
    QCOMPARE(f.Parameters().GetIntValue(ClayColumn::kBlowCounts, kLayerBottomRow), 12);
    // The second, valid close raises no further message, so the closer still holds only the first
    // one.
    QCOMPARE(closer.Texts().size(), 1);
}

// A stored interface condition of 0 shows as no selection. CopyTopToBottom copies both the combo
// choice and the typed modulus to the bottom row, and writes them into the table at once, before
// any close.
void TestSoilParameterDialog::copyTakesTheInterfaceConditionToo()
{
    TLayerProject f(kWeakRock);
    f.Parameters().SetIntValue(WeakRockColumn::kInterfaceCondition, kLayerBottomRow, 0);
    TDlgSoils dialog(*f.form, 1, kWeakRock);
    // Stored 0 shows as index -1, and below, index 2 is stored as 3, so the stored value here is
    // one above the combo index.
    QCOMPARE(dialog.Choice(WeakRockColumn::kInterfaceCondition, kLayerBottomRow)->currentIndex(), -1);
    dialog.Choice(WeakRockColumn::kInterfaceCondition, kLayerTopRow)->setCurrentIndex(2);
    TypeInto(*dialog.Entry(WeakRockColumn::kModulus, kLayerTopRow), "50000");
    dialog.CopyTopToBottom();
    QCOMPARE(dialog.Choice(WeakRockColumn::kInterfaceCondition, kLayerBottomRow)->currentIndex(), 2);
    QCOMPARE(dialog.Entry(WeakRockColumn::kModulus, kLayerBottomRow)->text(), QString("50000"));
    QCOMPARE(f.Parameters().GetIntValue(WeakRockColumn::kInterfaceCondition, kLayerBottomRow), 3);
    QCOMPARE(f.Parameters().GetFloatValue(WeakRockColumn::kModulus, kLayerBottomRow), 50000.0L);
    dialog.reject();
}

void TestSoilParameterDialog::labelsInSiUnits()
{
    TLayerProject f(kSand);
    // Units setting 2 makes the labels show kN/m^3 for unit weight; the friction angle stays in
    // Deg.
    f.form->SetUnits(2);
    TDlgSoils dialog(*f.form, 1, kSand);
    QCOMPARE(dialog.Entry(SandColumn::kUnitWeight, kLayerTopRow)->EditLabel()->text(),
             QString("1. Total Unit Weight (kN/m^3)"));
    QCOMPARE(dialog.Entry(SandColumn::kFrictionAngle, kLayerTopRow)->EditLabel()->text(),
             QString("6. Friction Angle (***) (Deg)"));
    dialog.reject();
}

// Opening and rejecting the dialog without touching any entry still sets the project's changed
// flag.
void TestSoilParameterDialog::closingWithoutChangesMarksTheProject()
{
    TLayerProject f(kGravel);
    QVERIFY(!f.form->DataChanged());
    TDlgSoils dialog(*f.form, 1, kGravel);
    dialog.reject();
    QVERIFY(f.form->DataChanged());
}

QTEST_MAIN(TestSoilParameterDialog)
#include "soil_parameter_dialog_test.moc"
