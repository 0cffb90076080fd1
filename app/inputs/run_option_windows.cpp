/*
 * Two windows share one base class. A check box switches a run-option flag of the project (IPENT
 * or IChart) and enables or disables a set of governed widgets. Length entries are bound to
 * project members through pointers-to-members. Loading and storing follow the fields window, with
 * subclass hooks LoadMore, ReadMore and StoreMore, but the project is marked changed only when a
 * stored value differs. The windows load when they gain focus and store when they lose it, taking
 * the focus back when the store is refused. The design-charts window adds a settlement count and a
 * grid of settlement cells.
 */
#include "run_option_windows.h"

#include "bound_entry.h"
#include "count_entry.h"
#include "data_edit.h"
#include "fields_window.h"
#include "main_form.h"
#include "number_text.h"
#include "program_data.h"
#include "refusal_box.h"

#include <QCheckBox>
#include <QApplication>
#include <QWindow>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The settlement grid: the number column, the narrowest settlement column and room for the scroll bar.
constexpr int kNumberColumnWidth = 40;
constexpr int kSettlementColumnWidth = 140;
constexpr int kScrollBarRoom = 18;

// Shared by both windows. WithDefault appends each window's own default line, 70% or 30% of the
// maximum length.
const std::vector<const char*> kMinimumLengthNotes{"* Should be at least 6 diameters ",
                                                   "   plus any exclusion zone defined."};
const std::vector<const char*> kLengthIncrementNotes{"* A maximum of 100 increments", "  will be considered.",
                                                     "- default: 3 ft or 1 m"};

// Takes the list by value, so the shared notes stay unchanged.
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
    // Uses the user's decimal separator. ReadMore compares cell texts with these strings to find
    // cells the user has not edited.
    return QString::fromStdString(FormatProjectValue(value, TDataEdit::UserDecimalSeparator()));
}

} // namespace

TRunOptionWindow::TRunOptionWindow(TMainForm& main, TRunOption option, int32_t TProgramData::*flag,
                                   const QString& title, const QString& checkCaption)
    : TInputWindow(main), CheckBox1(new QCheckBox(checkCaption)), fOption(option), fFlag(flag)
{
    setWindowTitle(title);
    // clicked is emitted only for user clicks, not for setChecked. So loading the flag, or
    // unchecking after a refusal, does not run CheckBox1Click again.
    connect(CheckBox1, &QCheckBox::clicked, this, &TRunOptionWindow::CheckBox1Click);
    // A window of its own counts as active while the main window is (a tool window), so it follows the
    // window that has the focus instead.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { FocusWindowChanged(window && window == windowHandle()); });
}

void TRunOptionWindow::AddLengthEntry(QGridLayout& grid, const char* caption, std::vector<const char*> notes,
                                      long double TProgramData::*field)
{
    // fFields and fEntries grow together, so StoreToProject can pair value i with member i.
    fFields.push_back(field);
    // Each call places its entry below the rows already in the grid.
    const int row = grid.rowCount();
    TBoundEntry& entry = AddEntry(grid, row, 0, caption, "L2", kFileRealMax);
    fEntries.push_back(&entry);
    // The entry and its note label are enabled only while the check box is ticked.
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

void TRunOptionWindow::LoadFromProject()
{
    const TProgramData& project = Project();
    // Only a flag of 1 ticks the box; storing writes 1 or 0.
    CheckBox1->setChecked(project.*fFlag == 1);
    for (size_t i = 0; i < fEntries.size(); ++i) {
        fEntries[i]->Edit().SetUnits(project.Units());
        fEntries[i]->Load(project.*fFields[i]);
    }
    // LoadMore runs before ShowWindows, so widgets it fills also get their enabled state.
    LoadMore();
    ShowWindows();
}

bool TRunOptionWindow::StoreToProject()
{
    // Entries and the subclass's extra fields are all read before anything is written. A refusal
    // in either leaves the project untouched.
    const std::optional<std::vector<long double>> values = ::ReadEntries(fEntries);
    if (!values || !ReadMore())
        return false;
    TProgramData& project = Project();
    // Each assignment reports whether the value changed. Storing identical values leaves the
    // project unmarked, since these entries do not mark changes on every keystroke.
    bool changed = Assign<int32_t>(project.*fFlag, CheckBox1->isChecked() ? 1 : 0);
    for (size_t i = 0; i < fFields.size(); ++i)
        changed |= Assign(project.*fFields[i], (*values)[i]);
    changed |= StoreMore();
    if (changed)
        MarkChanged();
    return true;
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
        // The box is unticked before the message is shown, so the option stays off.
        if (!refusal.isEmpty()) {
            CheckBox1->setChecked(false);
            Main().Dialogs().Information(this, refusal);
        }
    }
    ShowWindows();
}

void TRunOptionWindow::FocusWindowChanged(bool focused)
{
    // A box shown over the window (a refusal of its own) does not leave it.
    if (focused == fFocused || (!focused && QApplication::activeModalWidget()))
        return;
    fFocused = focused;
    if (focused) {
        // Loads only when the last store succeeded, so a refused store keeps the user's text on
        // screen.
        if (fLoadOnActivation)
            Load();
        // The next activation loads again unless a later store is refused.
        fLoadOnActivation = true;
    } else if (isVisible()) {
        // A refused store (the entry has shown its message) keeps what the user typed at the next activation.
        fLoadOnActivation = Store();
        // Takes the focus back to the window with the refused entry. The focus event that follows
        // does not load, because fLoadOnActivation is false.
        if (!fLoadOnActivation)
            activateWindow();
    }
}

TfrmVaryLength::TfrmVaryLength(TMainForm& main)
    : TRunOptionWindow(main, TRunOption::MultipleLengths, &TProgramData::IPENT, "Multiple Shaft Lengths",
                       "Evaluate Shaft Lengths (for Specified Diameter)")
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(CheckBox1);
    auto* grid = new QGridLayout;
    AddLengthEntry(*grid, "Maximum shaft &length ", {}, &TProgramData::PD);
    AddLengthEntry(*grid, "Minimum &shaft length ",
                   WithDefault(kMinimumLengthNotes, "- default: 70% maximum shaft length"), &TProgramData::PDMIN);
    AddLengthEntry(*grid, "Shaft length increment", kLengthIncrementNotes, &TProgramData::PDINCR);
    layout->addLayout(grid);
}

TfrmDesignCharts::TfrmDesignCharts(TMainForm& main)
    : TRunOptionWindow(main, TRunOption::DesignCharts, &TProgramData::IChart, "ASD/LRFD Design Charts",
                       "Compute ASD/LRFD Design Charts"),
      EditNumber(new TCountEntry(1, kSettlementCount)), StringGrid1(new QTableWidget(kSettlementCount, 2))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(CheckBox1);
    auto* variation = new QGroupBox("Shaft Length/Diameter Variation");
    auto* grid = new QGridLayout(variation);
    AddLengthEntry(*grid, "Maximum shaft &length ", {}, &TProgramData::PD);
    AddLengthEntry(*grid, "Minimum &shaft length ",
                   WithDefault(kMinimumLengthNotes, "- default: 30% maximum shaft length"), &TProgramData::PDMIN);
    AddLengthEntry(*grid, "Shaft length increment", kLengthIncrementNotes, &TProgramData::PDINCR);
    AddLengthEntry(*grid, "Shaft diameter increment",
                   {"* A maximum of 20 increments", "  will be considered.", "- default: 0.5 ft or .15 m"},
                   &TProgramData::DIAMINCR);
    layout->addWidget(variation);

    auto* settlements = new QGroupBox("Defined Settlements");
    auto* settlementLayout = new QGridLayout(settlements);
    auto* countLabel = new QLabel("Number of Points");
    countLabel->setBuddy(EditNumber);
    settlementLayout->addWidget(countLabel, 0, 0);
    settlementLayout->addWidget(EditNumber, 0, 1);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, kNumberColumnWidth);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    // The height fits the header plus six 22-pixel rows and the frames, so further rows scroll.
    // With a 24-pixel header and a 1-pixel frame that gives 24 + 132 + 2 = 158.
    StringGrid1->setFixedHeight(StringGrid1->horizontalHeader()->sizeHint().height() + 6 * 22
                                + 2 * StringGrid1->frameWidth());
    for (int row = 0; row < kSettlementCount; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        // The number cells can be neither edited nor selected.
        number->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(row, 0, number);
        StringGrid1->setItem(row, 1, new QTableWidgetItem);
    }
    settlementLayout->addWidget(StringGrid1, 1, 0, 1, 3);
    settlementLayout->setColumnStretch(2, 1);
    layout->addWidget(settlements);
    // The count and the grid are governed too, enabled only while the box is ticked.
    for (QWidget* widget : {static_cast<QWidget*>(countLabel), static_cast<QWidget*>(EditNumber),
                            static_cast<QWidget*>(StringGrid1)})
        fGoverned.push_back(widget);
    FitSettlementColumn();
    connect(EditNumber, &TCountEntry::valueChanged, this, &TfrmDesignCharts::ShowRows);
    // Any cell text change, including those made while loading, refits the column width.
    connect(StringGrid1, &QTableWidget::itemChanged, this, &TfrmDesignCharts::FitSettlementColumn);
}

void TfrmDesignCharts::ShowRows()
{
    for (int row = 0; row < kSettlementCount; ++row)
        StringGrid1->setRowHidden(row, row >= EditNumber->value());
    FitSettlementColumn();
}

void TfrmDesignCharts::FitSettlementColumn()
{
    // The cast calls the public virtual of the item-view base class, which dispatches to the
    // table's own width for the column.
    const int needed = static_cast<QAbstractItemView*>(StringGrid1)->sizeHintForColumn(1);
    StringGrid1->setColumnWidth(1, std::max(kSettlementColumnWidth, needed));
    // The total width is the number column plus the settlement column, both frames and the
    // scroll-bar room. A 140-pixel column and 1-pixel frames give 40 + 140 + 2 + 18 = 200.
    StringGrid1->setFixedWidth(kNumberColumnWidth + StringGrid1->columnWidth(1) + 2 * StringGrid1->frameWidth()
                               + kScrollBarRoom);
}

void TfrmDesignCharts::LoadMore()
{
    const TProgramData& project = Project();
    StringGrid1->setHorizontalHeaderLabels({"N", SettlementHeading(project.Units())});
    const int count = ShownSettlementCount(project.NPOINTPD);
    for (int row = 0; row < kSettlementCount; ++row) {
        const size_t index = static_cast<size_t>(row);
        // Rows beyond the project's count show 1. Each shown number is kept with its text for
        // ReadMore.
        fShownSettlements[index] = row < count ? project.PDSETT[index] : 1;
        fShownTexts[index] = SettlementText(fShownSettlements[index]);
        StringGrid1->item(row, 1)->setText(fShownTexts[index]);
    }
    EditNumber->setValue(count);
    ShowRows();
}

bool TfrmDesignCharts::ReadMore()
{
    fSettlements.clear();
    // A refused count stops the read before any cell is checked.
    if (!EditNumber->Edit().CloseQuery())
        return false;
    const char separator = TDataEdit::UserDecimalSeparator();
    // Only the rows up to the count are read.
    for (int row = 0; row < EditNumber->value(); ++row) {
        const size_t index = static_cast<size_t>(row);
        const QString text = StringGrid1->item(row, 1)->text();
        // An unedited cell gives back the project's exact value, not the number re-read from its
        // formatted text.
        const std::optional<long double> value = text == fShownTexts[index]
                                                     ? std::optional<long double>(fShownSettlements[index])
                                                     : ParseSettlement(text, separator);
        const std::string refusal =
            !value ? QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString()
                   : FileRealRefusal(*value, separator);
        if (!refusal.empty()) {
            // The offending cell gets the message. fSettlements is left partial, but StoreMore is
            // not reached.
            RefuseCell(*StringGrid1, row, 1, refusal);
            return false;
        }
        fSettlements.push_back(*value);
    }
    return true;
}

bool TfrmDesignCharts::StoreMore()
{
    TProgramData& project = Project();
    // NPOINTPD becomes the number of rows read. Entries of PDSETT beyond that count are left as
    // they were.
    bool changed = Assign<int32_t>(project.NPOINTPD, static_cast<int32_t>(fSettlements.size()));
    for (size_t i = 0; i < fSettlements.size(); ++i)
        changed |= Assign(project.PDSETT[i], fSettlements[i]);
    return changed;
}
