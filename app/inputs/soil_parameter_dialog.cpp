/*
 * Builds and runs the dialog that edits one soil layer's top and bottom parameters. The
 * constructor adds a tab for every page but builds only the page of the layer's soil type.
 * BuildPage records each field's pair of controls in fControls. Load fills them from the layer's
 * sub-table in D, and Store writes them back. On the sand page, radio buttons choose the
 * side-friction method; ApplySandMethod enables only the entries that method uses and shows its
 * notes. Copy and every close go through Store, and reject closes the dialog only when Store
 * succeeds.
 */
#include "soil_parameter_dialog.h"

#include "bound_entry.h"
#include "data_edit.h"
#include "fields_window.h"
#include "int_column.h"
#include "main_form.h"
#include "program_data.h"
#include "project_tables.h"
#include "soil_types.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Fixed note lines for the clay and weak-rock pages, and an empty list for the rest. The sand
// notes depend on the chosen method, so BuildSandMethods adds them. The lists are static locals,
// so the returned reference outlives the call.
const std::vector<const char*>& PageNotes(TSoilPage page)
{
    static const std::vector<const char*> none;
    static const std::vector<const char*> clay{"Notes:", "(**)  Program will generate internally the value if it is left as zero ",
                                               "(*)  Program will ignore blow count value if cohesion is defined "};
    static const std::vector<const char*> weakRock{"Notes:", "(*) Interface Condition Index",
                                                   "1 - Rough Surface w/closed joints", "2- Smooth Surface w/closed joints",
                                                   "3 - Rough Surface w/open joints", "4- Smooth Surface w/open joints"};
    switch (page) {
    case TSoilPage::Clay: return clay;
    case TSoilPage::WeakRock: return weakRock;
    default: return none;
    }
}

} // namespace

// The page comes from the type, so a shale layer opens the Clay page. The radio buttons stay null
// unless the Sand page is built, and SandMethod checks for that. Load runs last because it needs
// the built controls.
TDlgSoils::TDlgSoils(TMainForm& main, int layerNumber, int layerType, QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget), RadioButton5(nullptr), RadioButton6(nullptr),
      RadioButton1(nullptr), fMain(main), fLayerNumber(layerNumber), fLayerType(layerType),
      fPage(PageOfSoilType(layerType))
{
    setWindowTitle(QStringLiteral("Data for Layer ") + QString::number(layerNumber));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int page = 0; page < kSoilPageCount; ++page) {
        const auto soilPage = static_cast<TSoilPage>(page);
        // Other pages get empty placeholder tabs. Tab index then equals the page's enum value,
        // which setCurrentIndex below relies on.
        PageControl1->addTab(soilPage == fPage ? BuildPage(soilPage) : new QWidget,
                             QString::fromStdString(PageTabName(soilPage)));
        PageControl1->setTabVisible(page, soilPage == fPage);
    }
    PageControl1->setCurrentIndex(static_cast<int>(fPage));
    layout->addWidget(PageControl1);
    Load();
}

// Column 0 holds the captions and columns 1 and 2 hold the top and bottom controls (1 + sub-row).
// Each field's controls go into fControls in table order, which Store depends on when it matches
// values to entries.
QWidget* TDlgSoils::BuildPage(TSoilPage page)
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    auto* title = new QLabel(QString::fromStdString(PageTitle(fLayerType)));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Values at\nTop of Layer"), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel("Values at\nBottom of Layer"), 0, 2, Qt::AlignHCenter);
    const TGridTable& parameterTemplate = fMain.Tables().Template(fLayerType);
    int row = 1;
    for (const TSoilField* field : FieldsOfPage(page)) {
        TFieldControls controls{field};
        auto* caption = new QLabel(field->caption);
        grid->addWidget(caption, row, 0);
        for (int subRow : {kLayerTopRow, kLayerBottomRow}) {
            // A Choice field gets a 1 to 4 list. Its entries slot stays null, and Load, Store and
            // Copy take that null to mean a list.
            if (field->kind == TSoilFieldKind::Choice) {
                auto* choice = new QComboBox;
                choice->addItems({"1", "2", "3", "4"});
                choice->setObjectName(subRow == kLayerTopRow ? field->topControl : field->bottomControl);
                if (subRow == kLayerTopRow)
                    caption->setBuddy(choice);
                grid->addWidget(choice, row, 1 + subRow);
                controls.choices[static_cast<size_t>(subRow)] = choice;
                continue;
            }
            auto* edit = new TDataEdit;
            edit->setObjectName(subRow == kLayerTopRow ? field->topControl : field->bottomControl);
            edit->SetCaption(field->caption);
            edit->SetUnitsString(field->units);
            if (subRow == kLayerTopRow)
                edit->SetEditLabel(caption);
            edit->SetFileReal(true);
            if (field->kind == TSoilFieldKind::Whole) {
                // Whole fields take their limits from the integer column of the type's parameter
                // template. The template's column must be a TIntColumn, because a reference
                // dynamic_cast throws std::bad_cast otherwise.
                const auto& range = dynamic_cast<const TIntColumn&>(parameterTemplate.Columns(field->column));
                edit->SetMinVal(range.Minimum);
                edit->SetMaxVal(range.Maximum);
            }
            grid->addWidget(edit, row, 1 + subRow);
            controls.entries[static_cast<size_t>(subRow)] = new TBoundEntry(*edit);
        }
        fControls.push_back(controls);
        // The sand interface angle is built and tracked but hidden. It still takes part in
        // loading, enabling and storing, so under the Beta method it is stored as 0.
        if (page == TSoilPage::Sand && field->column == SandColumn::kInterfaceAngle) {
            caption->hide();
            for (TBoundEntry* entry : controls.entries)
                entry->Edit().hide();
        }
        ++row;
    }
    layout->addLayout(grid);
    if (page == TSoilPage::Sand)
        layout->addWidget(BuildSandMethods());
    for (const char* note : PageNotes(page))
        layout->addWidget(new QLabel(note));

    auto* buttons = new QHBoxLayout;
    auto* copy = new QPushButton("Copy Values From Top To Bottom");
    auto* close = new QPushButton("Close");
    close->setDefault(true);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Both buttons lead to Store: Copy stores after copying, and Close goes through reject.
    connect(copy, &QPushButton::clicked, this, &TDlgSoils::CopyTopToBottom);
    connect(close, &QPushButton::clicked, this, &TDlgSoils::reject);
    return widget;
}

// Ko is checked only as a default here. Load then checks the layer's stored method, and every
// click re-applies the enabling.
QWidget* TDlgSoils::BuildSandMethods()
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox("Side Friction Procedure");
    auto* methods = new QVBoxLayout(group);
    RadioButton5 = new QRadioButton("Ko Method");
    RadioButton6 = new QRadioButton("Beta Method");
    RadioButton1 = new QRadioButton("Chen and Kulhawy (2002) Method");
    RadioButton5->setChecked(true);
    for (QRadioButton* button : {RadioButton5, RadioButton6, RadioButton1}) {
        methods->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &TDlgSoils::ApplySandMethod);
    }
    layout->addWidget(group);
    // The Beta note and the exponent note share one place.
    auto* notes = new QGridLayout;
    notes->addWidget(new QLabel("Notes:"), 0, 0);
    int row = 1;
    for (const TSandNote& note : SandNotes()) {
        auto* label = new QLabel(note.text);
        label->setWordWrap(true);
        fSandNotes.push_back(label);
        // Note i goes on grid row i + 1, except the second note, which joins row 1. The four notes
        // land on rows 1, 1, 3 and 4. The Beta note shows only with Beta and the exponent note
        // only with Chen and Kulhawy, so at most one of the two shares the spot. The stretch on
        // row 5 keeps the notes at the top.
        notes->addWidget(label, row == 2 ? 1 : row, 0);
        ++row;
    }
    notes->setRowStretch(row, 1);
    layout->addLayout(notes, 1);
    return box;
}

// Maps the 1-based layer number to its row in D. It returns null when the number is outside D, for
// example layer 3 of a two-row table. In that case Load shows zeros and Store validates but writes
// nothing.
TGridTable* TDlgSoils::Parameters() const
{
    TGridTable& layers = fMain.Tables().D;
    if (fLayerNumber < 1 || fLayerNumber > layers.RowCount())
        return nullptr;
    return layers.GetDataValue(LayerColumn::kLayerData, fLayerNumber - 1);
}

// A linear search over the active page's fields only; a column from another page gives null.
const TDlgSoils::TFieldControls* TDlgSoils::ControlsOf(int column) const
{
    for (const TFieldControls& controls : fControls)
        if (controls.field->column == column)
            return &controls;
    return nullptr;
}

TDataEdit* TDlgSoils::Entry(int column, int row) const
{
    const TFieldControls* controls = ControlsOf(column);
    // at() throws std::out_of_range for any row other than 0 or 1. A list field has a null entry
    // and yields null.
    TBoundEntry* entry = controls ? controls->entries.at(static_cast<size_t>(row)) : nullptr;
    return entry ? &entry->Edit() : nullptr;
}

QComboBox* TDlgSoils::Choice(int column, int row) const
{
    const TFieldControls* controls = ControlsOf(column);
    return controls ? controls->choices.at(static_cast<size_t>(row)) : nullptr;
}

// Each entry gets the project's unit system before its value is loaded.
void TDlgSoils::Load()
{
    const TGridTable* parameters = Parameters();
    const int units = fMain.Project().Units();
    for (const TFieldControls& controls : fControls)
        for (int row : {kLayerTopRow, kLayerBottomRow}) {
            const size_t index = static_cast<size_t>(row);
            const long double value = parameters ? ReadSoilField(*parameters, *controls.field, row) : 0;
            if (TBoundEntry* entry = controls.entries[index]) {
                entry->Edit().SetUnits(units);
                entry->Load(value);
            } else {
                // A stored code from 1 to 4 selects index 0 to 3. A stored 0 gives -1, which
                // leaves the list with no selection.
                controls.choices[index]->setCurrentIndex(static_cast<int>(value) - 1);
            }
        }
    if (fPage == TSoilPage::Sand) {
        // The method comes from the top row's method cell, and any unknown code falls back to Ko.
        // ApplySandMethod is called explicitly because setChecked does not emit clicked.
        const int method = parameters ? SandMethodOfCell(parameters->GetIntValue(SandColumn::kMethod, kLayerTopRow))
                                      : kKoMethod;
        (method == kBetaMethod ? RadioButton6 : method == kChenKulhawyMethod ? RadioButton1 : RadioButton5)
            ->setChecked(true);
        ApplySandMethod();
    }
}

// Off the sand page no radio buttons exist, so the result is Ko.
int TDlgSoils::SandMethod() const
{
    if (RadioButton6 && RadioButton6->isChecked())
        return kBetaMethod;
    if (RadioButton1 && RadioButton1->isChecked())
        return kChenKulhawyMethod;
    return kKoMethod;
}

// Only the sand page calls this, and it has no list fields, so every entry is non-null. Notes are
// chosen by shownWith[method - 1]. Beta (2) reads index 1, which shows the first, third and fourth
// notes.
void TDlgSoils::ApplySandMethod()
{
    const int method = SandMethod();
    for (const TFieldControls& controls : fControls)
        for (TBoundEntry* entry : controls.entries)
            entry->Edit().setEnabled(SandColumnInUse(controls.field->column, method));
    for (size_t i = 0; i < fSandNotes.size(); ++i)
        fSandNotes[i]->setVisible(SandNotes()[i].shownWith[method - 1]);
}

void TDlgSoils::CopyTopToBottom()
{
    for (const TFieldControls& controls : fControls) {
        // Index 0 is the top control and index 1 the bottom. If a top entry refuses its text,
        // copying stops there. Fields already copied keep their new bottom values, and nothing is
        // stored.
        if (TBoundEntry* top = controls.entries[0]) {
            const std::optional<long double> value = top->Read();
            if (!value)
                return;
            controls.entries[1]->Load(*value);
        } else {
            controls.choices[1]->setCurrentIndex(controls.choices[0]->currentIndex());
        }
    }
    Store();
}

bool TDlgSoils::Store()
{
    // A nested call while a store is running returns false and does nothing. The rollback resets
    // the flag on every return.
    if (fStoring)
        return false;
    QScopedValueRollback storing(fStoring, true);
    const int method = SandMethod();
    auto inUse = [&](const TFieldControls& controls) {
        return fPage != TSoilPage::Sand || SandColumnInUse(controls.field->column, method);
    };
    // Only entries in use are read, all together, and one refusal aborts the whole store. Disabled
    // sand entries therefore never block closing.
    std::vector<TBoundEntry*> entries;
    for (const TFieldControls& controls : fControls)
        for (TBoundEntry* entry : controls.entries)
            if (entry && inUse(controls))
                entries.push_back(entry);
    const std::optional<std::vector<long double>> values = ReadEntries(entries);
    if (!values)
        return false;
    TGridTable* parameters = Parameters();
    if (!parameters)
        return true;
    // This loop walks the same fields and rows in the same order as the collecting loop. Each
    // in-use entry consumes exactly one value from the iterator.
    auto value = values->begin();
    for (const TFieldControls& controls : fControls)
        for (int row : {kLayerTopRow, kLayerBottomRow}) {
            TBoundEntry* entry = controls.entries[static_cast<size_t>(row)];
            long double number = 0;
            // A sand column the method does not use is cleared on screen and stored as 0. A list
            // stores index + 1, so no selection stores 0.
            if (!inUse(controls))
                entry->Load(0);
            else
                number = entry ? *value++ : controls.choices[static_cast<size_t>(row)]->currentIndex() + 1;
            WriteSoilField(*parameters, *controls.field, row, number);
        }
    // The method code is written into both sub-rows.
    if (fPage == TSoilPage::Sand)
        for (int row : {kLayerTopRow, kLayerBottomRow})
            parameters->SetIntValue(SandColumn::kMethod, row, method);
    // The data is marked changed on every successful store, even if no value differs.
    fMain.SetDataChanged(true);
    return true;
}

// When Store fails, reject is skipped and the dialog stays open for correction.
void TDlgSoils::reject()
{
    if (Store())
        QDialog::reject();
}
