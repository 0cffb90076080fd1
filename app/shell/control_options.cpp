/*
 * Builds the Control Options window, fills its controls from the project and the user settings,
 * and stores them back field by field. A store first validates both length entries. It then writes
 * every field and marks the project changed only when some stored value differed.
 */
#include "control_options.h"

#include "data_edit.h"
#include "main_form.h"
#include "program_data.h"
#include "project_tables.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Adds a length entry to one grid row, with the label in column 0 and the entry in column 1. The
// label is also handed to the entry through SetEditLabel.
TDataEdit* LengthEntry(QGridLayout* grid, int row, const QString& caption)
{
    auto* label = new QLabel;
    auto* entry = new TDataEdit;
    entry->SetCaption(caption);
    entry->SetUnitsString("L2");
    entry->SetFileReal(true);
    entry->SetEditLabel(label);
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    return entry;
}

// Sets a stored value and reports whether it changed.
template <class T>
bool Assign(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

TDlgOptions::TDlgOptions(TMainForm& main) : TInputWindow(main)
{
    setWindowTitle("Control Options");
    auto* layout = new QVBoxLayout(this);

    auto* editorGroup = new QGroupBox("Text Editor Options");
    auto* editorRow = new QHBoxLayout(editorGroup);
    auto* editorLabel = new QLabel("&Text Editor:");
    EdtWord = new QLineEdit;
    editorLabel->setBuddy(EdtWord);
    BtnBrowse = new QPushButton("&Browse...");
    editorRow->addWidget(editorLabel);
    editorRow->addWidget(EdtWord, 1);
    editorRow->addWidget(BtnBrowse);
    layout->addWidget(editorGroup);

    auto* printGroup = new QGroupBox("Printing Options");
    auto* printGrid = new QGridLayout(printGroup);
    DataEdit1 = LengthEntry(printGrid, 0, "Output Increment");
    layout->addWidget(printGroup);

    auto* sandGroup = new QGroupBox("End Bearing in Sands");
    auto* sandColumn = new QVBoxLayout(sandGroup);
    RadioButton1 = new QRadioButton("Use linear interpolation from zero at ground to ");
    RadioButton2 = new QRadioButton("Use maximum values at any depth");
    sandColumn->addWidget(RadioButton1);
    sandColumn->addWidget(new QLabel("      maximum values at 10 pile diameters."));
    sandColumn->addWidget(RadioButton2);
    layout->addWidget(sandGroup);

    auto* plotGroup = new QGroupBox("Plot Options");
    auto* plotGrid = new QGridLayout(plotGroup);
    CheckBox2 = new QCheckBox("Use Elevation instead of Depth for Label of Vertical Axis");
    plotGrid->addWidget(CheckBox2, 0, 0, 1, 2);
    DataEdit2 = LengthEntry(plotGrid, 1, "Elevation for Top of Shaft");
    plotGrid->addWidget(new QLabel("Note: Labels will be updated after analysis is completed."), 2, 0, 1, 2);
    layout->addWidget(plotGroup);

    auto* tzGroup = new QGroupBox("Printing Additional t-z Curves");
    auto* tzRow = new QHBoxLayout(tzGroup);
    ChkPrint = new QCheckBox("&Print Internally-Generated");
    EditDepths = new QPushButton("Edit Depths");
    tzRow->addWidget(ChkPrint);
    tzRow->addWidget(new QLabel("t-z Curves for Verification"));
    tzRow->addStretch();
    tzRow->addWidget(EditDepths);
    layout->addWidget(tzGroup);

    Button1 = new QPushButton("Close");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    // These connections only enable the dependent controls. LoadFromProject also sets those states
    // directly, because toggled is not emitted when a box is set to the state it already has.
    connect(CheckBox2, &QCheckBox::toggled, DataEdit2, &QWidget::setEnabled);
    connect(ChkPrint, &QCheckBox::toggled, EditDepths, &QWidget::setEnabled);
    connect(BtnBrowse, &QPushButton::clicked, this, &TDlgOptions::Browse);
    connect(EditDepths, &QPushButton::clicked, this, [this] { Tables().TblTZDepth.ShowModal(); });
    // Inside a child-window frame, the frame is closed so the frame and the window go together. A
    // window without a parent widget closes itself.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (auto* frame = parentWidget())
            frame->close();
        else
            close();
    });
}

void TDlgOptions::LoadFromProject()
{
    const TProgramData& project = Project();
    EdtWord->setText(Main().Settings().WordProcessor);
    // Units are set first, so the entries already hold the project's units when their numbers are
    // set.
    for (TDataEdit* entry : {DataEdit1, DataEdit2})
        entry->SetUnits(project.Units());
    DataEdit1->SetNumber(project.PINC);
    (project.IMOD == 1 ? RadioButton1 : RadioButton2)->setChecked(true);
    CheckBox2->setChecked(project.UseElevation == 1);
    DataEdit2->SetNumber(project.ValElevation);
    DataEdit2->setEnabled(CheckBox2->isChecked());
    // A PrintTZCurves value outside 0 and 1 leaves the box as it was; EditDepths then follows
    // whatever the box shows.
    if (project.PrintTZCurves == 0 || project.PrintTZCurves == 1)
        ChkPrint->setChecked(project.PrintTZCurves == 1);
    EditDepths->setEnabled(ChkPrint->isChecked());
}

bool TDlgOptions::StoreToProject()
{
    // Both entries are checked before anything is written, so a refused entry leaves the project
    // and the settings untouched.
    for (TDataEdit* entry : {DataEdit1, DataEdit2}) {
        if (!entry->CloseQuery()) {
            entry->setFocus();
            return false;
        }
    }
    // The editor path goes to the user settings, not the project, so it never marks the project
    // changed.
    Main().Settings().WordProcessor = EdtWord->text();
    TProgramData& project = Project();
    // |= is used rather than ||, so every Assign runs and each field is stored even after an
    // earlier one has changed.
    bool changed = Assign(project.PINC, DataEdit1->Number());
    changed |= Assign<int32_t>(project.IMOD, RadioButton1->isChecked() ? 1 : 0);
    changed |= Assign<int32_t>(project.UseElevation, CheckBox2->isChecked() ? 1 : 0);
    changed |= Assign(project.ValElevation, DataEdit2->Number());
    changed |= Assign<int32_t>(project.PrintTZCurves, ChkPrint->isChecked() ? 1 : 0);
    if (changed)
        MarkChanged();
    return true;
}

void TDlgOptions::Browse()
{
    int filter = 1;
    const QString file = Main().Dialogs().OpenFileName(this, "Browse", EdtWord->text(),
                                                       {"Programs (*)", "All Files (*.*)"}, filter);
    // An empty result keeps the current path.
    if (!file.isEmpty())
        EdtWord->setText(file);
}
