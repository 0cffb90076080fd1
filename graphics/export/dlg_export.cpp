/*
 * Runs the modal export dialog. ListPlots fills a checkable list and keeps each row's plot number,
 * and every change to the checks re-decides whether Generate is enabled. Generate asks for a file
 * name through the prompts object, writes the checked plots with WritePlotWorkbook and offers to
 * open the result. The last workbook written is offered again until the project file name changes.
 */
#include "dlg_export.h"

#include "export_texts.h"
#include "workbook_writer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 344;
constexpr int kClientHeight = 426;

// The wait cursor while it lives.
class TWaitCursor {
public:
    // Overrides the application cursor on construction and restores it on destruction, so an
    // exception does not leave the wait cursor behind.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

QPushButton* Button(const char* objectName, const char* caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Keeps a focused button from becoming the dialog's default button for Enter.
    button->setAutoDefault(false);
    return button;
}

QLabel* Note(const char* text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    return note;
}

}  // namespace

TDlgExport::TDlgExport(TResultPlots& plots, QWidget* parent, std::unique_ptr<IExportPrompts> prompts)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      fPlots(plots), fPrompts(prompts ? std::move(prompts) : std::make_unique<TQtExportPrompts>())
{
    setObjectName("DlgExport");
    setWindowTitle("Export to Excel");
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);

    auto* group = new QGroupBox("Available Plots", this);
    CheckListBoxPlots = new QListWidget(group);
    CheckListBoxPlots->setObjectName("CheckListBoxPlots");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(CheckListBoxPlots);

    CheckBox1 = new QCheckBox("Add markers in plots", this);
    CheckBox1->setObjectName("CheckBox1");
    // Markers are on by default; Generate passes this state as the workbook option.
    CheckBox1->setChecked(true);

    Button1 = Button("Button1", "Select All", this);
    Button2 = Button("Button2", "Unselect All", this);
    Button3 = Button("Button3", "Generate Excel File", this);
    Button4 = Button("Button4", "Close Window", this);

    auto* selection = new QHBoxLayout;
    selection->addWidget(Button1);
    selection->addWidget(Button2);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Button3);
    commands->addWidget(Button4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(CheckBox1);
    layout->addLayout(selection);
    layout->addWidget(Note("The chosen plots are written to an Excel workbook file (.xlsx) that you name.", this));
    layout->addWidget(Note("Please wait until all the data has been exported to Excel.", this));
    layout->addWidget(Note("The file is complete when the export ends; it can then be opened at once.", this));
    layout->addLayout(commands);

    connect(Button1, &QPushButton::clicked, this, [this] { SetAllChecked(true); });
    connect(Button2, &QPushButton::clicked, this, [this] { SetAllChecked(false); });
    connect(Button3, &QPushButton::clicked, this, &TDlgExport::Generate);
    // Close only accepts the dialog; nothing is written.
    connect(Button4, &QPushButton::clicked, this, &QDialog::accept);
    connect(CheckListBoxPlots, &QListWidget::itemChanged, this, &TDlgExport::CheckGenerateBtn);
    // The list starts empty, so the Generate button starts disabled until ListPlots fills it.
    CheckGenerateBtn();
}

TDlgExport::~TDlgExport() = default;

void TDlgExport::ListPlots(const TGraphicsMenuAvailability& availability, const QString& projectFileName)
{
    // A different project drops the remembered workbook, so Generate suggests a name from the new
    // project instead.
    if (projectFileName != fProjectFileName)
        fLastWorkbook.clear();
    fProjectFileName = projectFileName;
    // Blocks itemChanged while the list is rebuilt, so CheckGenerateBtn runs once at the end
    // instead of once per item.
    const QSignalBlocker quiet(CheckListBoxPlots);
    CheckListBoxPlots->clear();
    // indices[i] is the plot number of list row i; ChosenPlots relies on rows and indices staying
    // in step.
    indices = ListedPlotNumbers(availability);
    for (int number : indices) {
        auto* item = new QListWidgetItem(QString::fromStdString(MenuPlot(fPlots, number).Caption), CheckListBoxPlots);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    CheckGenerateBtn();
}

int TDlgExport::GetNPlots() const
{
    int checked = 0;
    for (int i = 0; i < CheckListBoxPlots->count(); ++i)
        if (CheckListBoxPlots->item(i)->checkState() == Qt::Checked)
            ++checked;
    return checked;
}

void TDlgExport::SetAllChecked(bool checked)
{
    const QSignalBlocker quiet(CheckListBoxPlots);
    for (int i = 0; i < CheckListBoxPlots->count(); ++i) {
        QListWidgetItem* item = CheckListBoxPlots->item(i);
        // Only enabled items change; ListPlots makes every item enabled.
        if (item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    CheckGenerateBtn();
}

void TDlgExport::CheckGenerateBtn()
{
    Button3->setEnabled(GetNPlots() > 0);
}

std::vector<const TGraphPlot*> TDlgExport::ChosenPlots() const
{
    std::vector<const TGraphPlot*> chosen;
    for (int i = 0; i < CheckListBoxPlots->count(); ++i)
        if (CheckListBoxPlots->item(i)->checkState() == Qt::Checked)
            chosen.push_back(&MenuPlot(fPlots, indices[static_cast<size_t>(i)]));
    return chosen;
}

void TDlgExport::Generate()
{
    const QString suggested = fLastWorkbook.isEmpty() ? SuggestedWorkbookName(fProjectFileName) : fLastWorkbook;
    const QString fileName = fPrompts->SaveFileName(this, suggested);
    // An empty name means the user cancelled; nothing is written.
    if (fileName.isEmpty())
        return;
    TWorkbookSummary summary;
    try {
        // The wait cursor lives only inside the try block, so it is gone before any error or
        // completion message appears.
        TWaitCursor wait;
        summary = WritePlotWorkbook(fileName.toStdString(), ChosenPlots(), {CheckBox1->isChecked()});
    } catch (const std::exception& error) {
        fPrompts->ShowError(this, QString::fromStdString(error.what()));
        return;
    }
    // Remembered only after a successful write, so a failed export keeps the previous suggestion.
    fLastWorkbook = fileName;
    // OpenFile runs only when the user answers yes, and its failure gets a message of its own.
    if (fPrompts->AskToOpen(this, ExportCompletedText(fileName, summary.SeriesLimited)) &&
        !fPrompts->OpenFile(fileName))
        fPrompts->ShowError(this, OpenFailedText(fileName));
}
