#include "run_option_windows.h"

#include "bound_entry.h"
#include "data_edit.h"
#include "fields_window.h"
#include "main_form.h"
#include "number_text.h"
#include "program_data.h"

#include <QCheckBox>
#include <QApplication>
#include <QWindow>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const std::vector<const char*> kMinimumLengthNotes{"* Should be at least 6 diameters ",
                                                   "   plus any exclusion zone defined."};
const std::vector<const char*> kLengthIncrementNotes{"* A maximum of 100 increments", "  will be considered.",
                                                     "- default: 3 ft or 1 m"};

std::vector<const char*> WithDefault(std::vector<const char*> notes, const char* defaultNote)
{
    notes.push_back(defaultNote);
    return notes;
}

// Stores a value and tells whether it changed.
template <class T>
bool Assign(T& field, T value)
{
    const bool changed = field != value;
    field = value;
    return changed;
}

QString SettlementText(long double value)
{
    return QString::fromStdString(FormatGeneral(value, 15, TDataEdit::UserDecimalSeparator()));
}

} // namespace

TRunOptionWindow::TRunOptionWindow(TMainForm& main, TRunOption option, const QString& title,
                                   const QString& checkCaption)
    : TInputWindow(main), CheckBox1(new QCheckBox(checkCaption)), fOption(option)
{
    setWindowTitle(title);
    connect(CheckBox1, &QCheckBox::clicked, this, &TRunOptionWindow::CheckBox1Click);
    // A window of its own counts as active while the main window is (a tool window), so it follows the
    // window that has the focus instead.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { FocusWindowChanged(window && window == windowHandle()); });
}

void TRunOptionWindow::AddLengthEntry(QGridLayout& grid, const char* caption, std::vector<const char*> notes)
{
    const int row = grid.rowCount();
    TBoundEntry& entry = AddEntry(grid, row, 0, caption, "L2", NoLimit());
    fEntries.push_back(&entry);
    fGoverned.push_back(&entry.Edit());
    QStringList lines;
    for (const char* note : notes)
        lines << note;
    auto* label = new QLabel(lines.join('\n'));
    grid.addWidget(label, row, 2);
    fGoverned.push_back(label);
}

TDataEdit& TRunOptionWindow::Entry(size_t index) const
{
    return fEntries.at(index)->Edit();
}

void TRunOptionWindow::LoadEntries(const std::vector<long double>& values)
{
    for (size_t i = 0; i < fEntries.size(); ++i) {
        fEntries[i]->Edit().SetUnits(Project().Units());
        fEntries[i]->Load(values.at(i));
    }
}

std::optional<std::vector<long double>> TRunOptionWindow::ReadEntries() const
{
    return ::ReadEntries(fEntries);
}

void TRunOptionWindow::ShowWindows()
{
    for (QWidget* widget : fGoverned)
        widget->setEnabled(CheckBox1->isChecked());
}

void TRunOptionWindow::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        const QString refusal = RunOptionRefusal(fOption, Project());
        if (!refusal.isEmpty()) {
            CheckBox1->setChecked(false);
            Main().Dialogs().Information(this, refusal);
        }
    }
    ShowWindows();
}

void TRunOptionWindow::FocusWindowChanged(bool focused)
{
    if (focused == fFocused)
        return;
    fFocused = focused;
    if (focused) {
        if (fLoadOnActivation)
            Load();
        fLoadOnActivation = true;
    } else if (isVisible() && !Store()) {
        // The entry has shown its message; the window keeps what the user typed.
        fLoadOnActivation = false;
        activateWindow();
    }
}

TfrmVaryLength::TfrmVaryLength(TMainForm& main)
    : TRunOptionWindow(main, TRunOption::MultipleLengths, "Multiple Shaft Lengths",
                       "Evaluate Shaft Lengths (for Specified Diameter)")
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(CheckBox1);
    auto* grid = new QGridLayout;
    AddLengthEntry(*grid, "Maximum shaft &length ", {});
    AddLengthEntry(*grid, "Minimum &shaft length ",
                   WithDefault(kMinimumLengthNotes, "- default: 70% maximum shaft length"));
    AddLengthEntry(*grid, "Shaft length increment", kLengthIncrementNotes);
    layout->addLayout(grid);
}

void TfrmVaryLength::LoadFromProject()
{
    const TProgramData& project = Project();
    CheckBox1->setChecked(project.IPENT == 1);
    LoadEntries({project.PD, project.PDMIN, project.PDINCR});
    ShowWindows();
}

bool TfrmVaryLength::StoreToProject()
{
    const std::optional<std::vector<long double>> values = ReadEntries();
    if (!values)
        return false;
    TProgramData& project = Project();
    bool changed = Assign<int32_t>(project.IPENT, CheckBox1->isChecked() ? 1 : 0);
    changed |= Assign(project.PD, (*values)[0]);
    changed |= Assign(project.PDMIN, (*values)[1]);
    changed |= Assign(project.PDINCR, (*values)[2]);
    if (changed)
        MarkChanged();
    return true;
}

TfrmDesignCharts::TfrmDesignCharts(TMainForm& main)
    : TRunOptionWindow(main, TRunOption::DesignCharts, "ASD/LRFD Design Charts", "Compute ASD/LRFD Design Charts"),
      EditNumber(new QSpinBox), StringGrid1(new QTableWidget(kSettlementCount, 2))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(CheckBox1);
    auto* variation = new QGroupBox("Shaft Length/Diameter Variation");
    auto* grid = new QGridLayout(variation);
    AddLengthEntry(*grid, "Maximum shaft &length ", {});
    AddLengthEntry(*grid, "Minimum &shaft length ",
                   WithDefault(kMinimumLengthNotes, "- default: 30% maximum shaft length"));
    AddLengthEntry(*grid, "Shaft length increment", kLengthIncrementNotes);
    AddLengthEntry(*grid, "Shaft diameter increment",
                   {"* A maximum of 20 increments", "  will be considered.", "- default: 0.5 ft or .15 m"});
    layout->addWidget(variation);

    auto* settlements = new QGroupBox("Defined Settlements");
    auto* settlementLayout = new QGridLayout(settlements);
    auto* countLabel = new QLabel("Number of Points");
    countLabel->setBuddy(EditNumber);
    EditNumber->setRange(1, kSettlementCount);
    settlementLayout->addWidget(countLabel, 0, 0);
    settlementLayout->addWidget(EditNumber, 0, 1);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 40);
    StringGrid1->setColumnWidth(1, 140);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->setFixedWidth(40 + 140 + 2 * StringGrid1->frameWidth() + 18);
    StringGrid1->setFixedHeight(StringGrid1->horizontalHeader()->sizeHint().height() + 6 * 22
                                + 2 * StringGrid1->frameWidth());
    for (int row = 0; row < kSettlementCount; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(row, 0, number);
        StringGrid1->setItem(row, 1, new QTableWidgetItem);
    }
    settlementLayout->addWidget(StringGrid1, 1, 0, 1, 3);
    settlementLayout->setColumnStretch(2, 1);
    layout->addWidget(settlements);
    for (QWidget* widget : {static_cast<QWidget*>(countLabel), static_cast<QWidget*>(EditNumber),
                            static_cast<QWidget*>(StringGrid1)})
        fGoverned.push_back(widget);
    connect(EditNumber, &QSpinBox::valueChanged, this, &TfrmDesignCharts::ShowRows);
}

void TfrmDesignCharts::ShowRows()
{
    for (int row = 0; row < kSettlementCount; ++row)
        StringGrid1->setRowHidden(row, row >= EditNumber->value());
}

void TfrmDesignCharts::LoadFromProject()
{
    const TProgramData& project = Project();
    CheckBox1->setChecked(project.IChart == 1);
    LoadEntries({project.PD, project.PDMIN, project.PDINCR, project.DIAMINCR});
    StringGrid1->setHorizontalHeaderLabels({"N", SettlementHeading(project.Units())});
    const int count = ShownSettlementCount(project.NPOINTPD);
    for (int row = 0; row < kSettlementCount; ++row) {
        const long double value = row < count ? project.PDSETT[static_cast<size_t>(row)] : 1;
        QTableWidgetItem* cell = StringGrid1->item(row, 1);
        fShownSettlements[static_cast<size_t>(row)] = value;
        fShownTexts[static_cast<size_t>(row)] = SettlementText(value);
        cell->setText(fShownTexts[static_cast<size_t>(row)]);
    }
    EditNumber->setValue(count);
    ShowRows();
    ShowWindows();
}

bool TfrmDesignCharts::StoreToProject()
{
    const std::optional<std::vector<long double>> values = ReadEntries();
    if (!values)
        return false;
    TProgramData& project = Project();
    const int count = std::clamp(EditNumber->value(), 1, kSettlementCount);
    std::vector<long double> settlements;
    for (int row = 0; row < count; ++row) {
        QTableWidgetItem* cell = StringGrid1->item(row, 1);
        const size_t index = static_cast<size_t>(row);
        std::optional<long double> value = cell->text() == fShownTexts[index]
                                               ? std::optional<long double>(fShownSettlements[index])
                                               : ParseSettlement(cell->text(), TDataEdit::UserDecimalSeparator());
        if (!value) {
            Main().Dialogs().Information(this, QStringLiteral("'%1' is not a valid floating point value").arg(cell->text()));
            StringGrid1->setCurrentCell(row, 1);
            StringGrid1->setFocus(Qt::OtherFocusReason);
            return false;
        }
        settlements.push_back(*value);
    }
    bool changed = Assign<int32_t>(project.IChart, CheckBox1->isChecked() ? 1 : 0);
    changed |= Assign(project.PD, (*values)[0]);
    changed |= Assign(project.PDMIN, (*values)[1]);
    changed |= Assign(project.PDINCR, (*values)[2]);
    changed |= Assign(project.DIAMINCR, (*values)[3]);
    changed |= Assign<int32_t>(project.NPOINTPD, count);
    for (int row = 0; row < count; ++row)
        changed |= Assign(project.PDSETT[static_cast<size_t>(row)], settlements[static_cast<size_t>(row)]);
    if (changed)
        MarkChanged();
    return true;
}
