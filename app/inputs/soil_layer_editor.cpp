/*
 * Edits the soil profile in a grid. Each row holds a button for the layer's parameters, a
 * soil-type list, and entries for bottom depth, the two limits and, under LRFD, two factors.
 * LoadFromProject reads the layer table into the working rows fRows, and BuildGrid makes or
 * refreshes each row's widgets from them. Entries are read back into fRows before every add,
 * insert or delete and on store. Soil types and layer commands reach the table at once through the
 * row helpers, while numbers reach it only in StoreToProject. fFocusLayer is set by focus events,
 * clicks and the commands, and chooses the row that insert and delete act on.
 */
#include "soil_layer_editor.h"

#include "bound_entry.h"
#include "data_edit.h"
#include "fields_window.h"
#include "main_form.h"
#include "project_document.h"
#include "soil_parameter_dialog.h"
#include "soil_type_change.h"
#include "soil_types.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Used for every row and to size the grid to six visible rows.
constexpr int kRowHeight = 25;
// Column 0 holds the layer button, so the numeric columns start at 2.
constexpr int kTypeColumn = 1;
constexpr int kFirstNumberColumn = 2;

// Entry i of a row loads and stores field i. The grid has five columns without LRFD, so only the
// first three fields get entries; with LRFD it has seven and all five do.
long double TLayerRow::*const kNumberFields[] = {&TLayerRow::bottomDepth, &TLayerRow::maxSideFriction,
                                                 &TLayerRow::maxEndBearing, &TLayerRow::lrfdSideFactor,
                                                 &TLayerRow::lrfdEndFactor};

const char* const kNotes[] = {
    "Notes:",
    "* Bottom of last layer must be deeper than the shaft bottom plus two pile diameters.",
    "** If entries are left as zero, the program assumes no limits in side friction and end bearing computed by the "
    "program",
    "** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.",
};

QComboBox* NewTypeList()
{
    auto* list = new QComboBox;
    for (const std::string& item : SoilTypeListItems())
        list->addItem(QString::fromStdString(item));
    return list;
}

} // namespace

TDlgSoilLayers::TDlgSoilLayers(TMainForm& main)
    : TInputWindow(main), LayerGrid(new TTableGrid), ButtonAdd(new QPushButton("Add Layer")),
      ButtonIns(new QPushButton("Insert Layer")), ButtonDel(new QPushButton("Delete Layer")),
      ConfirmDeletion(new QCheckBox("Confirm Deletion")), Button1(new QPushButton("Close"))
{
    setWindowTitle("Soill Layers");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* group = new QGroupBox("Layers Definition");
    auto* groupLayout = new QVBoxLayout(group);
    LayerGrid->verticalHeader()->hide();
    LayerGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    LayerGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LayerGrid->setSelectionMode(QAbstractItemView::NoSelection);
    LayerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LayerGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LayerGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The grid moves between rows and cells only when the entry left accepts its text.
    LayerGrid->MayLeaveCell = [this] {
        auto* edit = qobject_cast<TDataEdit*>(QApplication::focusWidget());
        return !edit || !LayerGrid->isAncestorOf(edit) || edit->CloseQuery();
    };
    groupLayout->addWidget(LayerGrid);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(ButtonAdd), static_cast<QWidget*>(ButtonIns),
                            static_cast<QWidget*>(ButtonDel), static_cast<QWidget*>(ConfirmDeletion)})
        buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    for (const char* note : kNotes)
        layout->addWidget(new QLabel(note));
    ConfirmDeletion->setChecked(true);

    connect(ButtonAdd, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonAddClick);
    connect(ButtonIns, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonInsClick);
    connect(ButtonDel, &QPushButton::clicked, this, &TDlgSoilLayers::ButtonDelClick);
    // Inside the workspace the window sits in a sub-window frame, so the frame is closed rather
    // than only its content.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
}

void TDlgSoilLayers::LoadFromProject()
{
    // The unit system and method are captured here so that StoreToProject can tell whether the
    // grid's numbers still match the project.
    fLoadedUnits = Project().Units();
    fLoadedLrfd = IsLrfd(Project());
    fRows = ReadLayerRows(Tables().D);
    fFocusLayer = 0;
    BuildGrid();
}

bool TDlgSoilLayers::StoreToProject()
{
    if (Project().Units() != fLoadedUnits || IsLrfd(Project()) != fLoadedLrfd) {
        // The grid shows numbers of another unit system or method: it is refreshed, never stored.
        LoadFromProject();
        // True, so a mismatch never keeps the user in the window.
        return true;
    }
    // If any entry refuses its text, nothing is written to the table and the caller gets false.
    if (!ReadEntriesIntoRows())
        return false;
    // The factor columns are written only when the grid was loaded under LRFD.
    WriteLayerRows(Tables().D, fRows, fLoadedLrfd);
    fFocusLayer = 0;
    // Every successful store marks the project, even when no number differed.
    MarkChanged();
    return true;
}

bool TDlgSoilLayers::ReadEntriesIntoRows()
{
    for (size_t layer = 0; layer < fEntries.size(); ++layer) {
        // When an entry refuses, the layers before it have already been copied into fRows.
        const std::optional<std::vector<long double>> values = ReadEntries(fEntries[layer]);
        if (!values)
            return false;
        for (size_t i = 0; i < values->size(); ++i)
            fRows[layer].*kNumberFields[i] = (*values)[i];
    }
    return true;
}

void TDlgSoilLayers::BuildGrid()
{
    // Removing rows moves the focus, maybe into a row on its way out: the current layer stays as it was set.
    const int focusLayer = fFocusLayer;
    // Columns come first, so FillRow sizes each row's entries to the current column count.
    LayOutColumns();
    LayerGrid->setRowCount(static_cast<int>(fRows.size()));
    // Existing layers keep their entry lists; a new layer gets an empty list that FillRow fills.
    fEntries.resize(fRows.size());
    for (int layer = 0; layer < static_cast<int>(fRows.size()); ++layer)
        FillRow(layer);
    fFocusLayer = focusLayer;
    ShowButtons();
    // Both layouts are recomputed so that the fixed-size window follows the grid's new fixed
    // width.
    for (QWidget* widget : {LayerGrid->parentWidget(), static_cast<QWidget*>(this)}) {
        widget->layout()->invalidate();
        widget->layout()->activate();
    }
}

void TDlgSoilLayers::LayOutColumns()
{
    const std::vector<TLayerGridColumn> columns = LayerGridColumns(fLoadedUnits, fLoadedLrfd);
    LayerGrid->setColumnCount(static_cast<int>(columns.size()));
    int width = 0;
    const QFontMetrics metrics(LayerGrid->horizontalHeader()->font());
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const TLayerGridColumn& column = columns[static_cast<size_t>(c)];
        LayerGrid->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromStdString(column.heading1 + "\n" + column.heading2)));
        // The widths of the layout, widened where this font needs more room for a heading or a soil type.
        int needed = std::max(metrics.horizontalAdvance(QString::fromStdString(column.heading1)),
                              metrics.horizontalAdvance(QString::fromStdString(column.heading2)))
                     + 2 * metrics.averageCharWidth();
        if (c == kTypeColumn)
            needed = std::max(needed, TypeListWidth());
        // A column keeps its layout width unless the font needs more. For example, a heading 140
        // pixels wide plus two average characters widens a 106-pixel limit column.
        const int columnWidth = std::max(column.width, needed);
        LayerGrid->setColumnWidth(c, columnWidth);
        width += columnWidth;
    }
    const QMargins frame = LayerGrid->contentsMargins();
    // Horizontal scrolling is off, so the grid is made wide enough for every column plus the
    // scroll bar, margins and frame.
    LayerGrid->setFixedWidth(width + LayerGrid->verticalScrollBar()->sizeHint().width() + frame.left()
                             + frame.right() + 2 * LayerGrid->frameWidth());
    // Header plus six rows; further layers scroll vertically.
    LayerGrid->setFixedHeight(LayerGrid->horizontalHeader()->sizeHint().height() + 6 * kRowHeight
                              + 2 * LayerGrid->frameWidth());
}

int TDlgSoilLayers::TypeListWidth() const
{
    // A list in a cell of the grid, with the grid's font, showing its longest name whole.
    const std::unique_ptr<QComboBox> list(NewTypeList());
    // The list is given the viewport's font so it measures as it will inside a cell; one pixel is
    // added when grid lines are drawn.
    list->setFont(LayerGrid->viewport()->font());
    return list->sizeHint().width() + (LayerGrid->showGrid() ? 1 : 0);
}

void TDlgSoilLayers::FillRow(int layer)
{
    // A row's controls live as long as the row: a click that activates the window acts on the control clicked.
    const TLayerRow& row = fRows[static_cast<size_t>(layer)];
    // Controls are tied to a row index and made only when missing. On insert or delete, values
    // move between rows while the widgets stay, so the captured `layer` and the button caption
    // still name their row.
    if (!LayerButton(layer)) {
        auto* button = new QPushButton(QStringLiteral("Edit Layer ") + QString::number(layer + 1));
        connect(button, &QPushButton::clicked, this, [this, layer] { ButtonClick(layer); });
        LayerGrid->setCellWidget(layer, 0, button);
    }
    QComboBox* list = TypeList(layer);
    if (!list) {
        list = NewTypeList();
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this, layer](int index) { ComboChange(layer, index); });
        LayerGrid->setCellWidget(layer, kTypeColumn, list);
    }
    // Soil types count from 1, so type 2 selects index 1; a type outside the list leaves nothing
    // selected.
    list->setCurrentIndex(row.soilType >= 1 && row.soilType <= list->count() ? row.soilType - 1 : -1);

    std::vector<TBoundEntry*>& entries = fEntries[static_cast<size_t>(layer)];
    // One entry per numeric column: 3 without LRFD and 5 with it.
    entries.resize(static_cast<size_t>(LayerGrid->columnCount() - kFirstNumberColumn));
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            auto* edit = new TDataEdit;
            edit->SetFileReal(true);
            edit->installEventFilter(this);
            entries[i] = new TBoundEntry(*edit);
            LayerGrid->setCellWidget(layer, kFirstNumberColumn + static_cast<int>(i), edit);
        }
        entries[i]->Load(row.*kNumberFields[i]);
    }
}

bool TDlgSoilLayers::eventFilter(QObject* watched, QEvent* event)
{
    // Focus in any cell widget from column 1 on makes that row current; the button column needs no
    // check, since ButtonClick sets the row itself.
    if (event->type() == QEvent::FocusIn)
        for (int layer = 0; layer < LayerGrid->rowCount(); ++layer)
            for (int c = 1; c < LayerGrid->columnCount(); ++c)
                if (LayerGrid->cellWidget(layer, c) == watched)
                    fFocusLayer = layer;
    return TInputWindow::eventFilter(watched, event);
}

void TDlgSoilLayers::ShowButtons()
{
    // Add needs room under kMaxLayers, insert also needs at least one layer, and delete needs at
    // least one layer.
    const TLayerCommands commands = LayerCommands(static_cast<int>(fRows.size()));
    ButtonAdd->setEnabled(commands.add);
    ButtonIns->setEnabled(commands.insert);
    ButtonDel->setEnabled(commands.remove);
}

QPushButton* TDlgSoilLayers::LayerButton(int layer) const
{
    return qobject_cast<QPushButton*>(LayerGrid->cellWidget(layer, 0));
}

QComboBox* TDlgSoilLayers::TypeList(int layer) const
{
    return qobject_cast<QComboBox*>(LayerGrid->cellWidget(layer, kTypeColumn));
}

TDataEdit* TDlgSoilLayers::Entry(int layer, int gridColumn) const
{
    return qobject_cast<TDataEdit*>(LayerGrid->cellWidget(layer, gridColumn));
}

void TDlgSoilLayers::Changed()
{
    BuildGrid();
    MarkChanged();
}

void TDlgSoilLayers::ButtonAddClick()
{
    // Typed numbers are read first so the rebuild shows them again; a refused entry cancels the
    // add.
    if (!ReadEntriesIntoRows())
        return;
    fFocusLayer = AddLayer(Tables().D, fRows, fLoadedLrfd);
    Changed();
    LayerGrid->scrollToBottom();
}

void TDlgSoilLayers::ButtonInsClick()
{
    // The new layer takes the current row's index, and the rows from there down shift one place.
    if (fRows.empty() || !ReadEntriesIntoRows())
        return;
    fFocusLayer = InsertLayer(Tables().D, fRows, fFocusLayer, fLoadedLrfd);
    Changed();
}

void TDlgSoilLayers::ButtonDelClick()
{
    if (fRows.empty() || !ReadEntriesIntoRows())
        return;
    // The question uses the 1-based number, so current layer 2 asks about row 3; any answer but
    // Yes cancels.
    if (ConfirmDeletion->isChecked()
        && Main().Dialogs().Question(this, QString::fromStdString(DeleteLayerQuestion(fFocusLayer + 1)), false)
               != IAppDialogs::TAnswer::Yes)
        return;
    // The current row keeps its index, clamped, so it becomes the layer that moved up or the new
    // last one.
    fFocusLayer = DeleteLayer(Tables().D, fRows, fFocusLayer);
    Changed();
}

void TDlgSoilLayers::ButtonClick(int layer)
{
    fFocusLayer = layer;
    const int type = fRows[static_cast<size_t>(layer)].soilType;
    // The parameter dialog opens only for a known soil type and is given the layer's 1-based
    // number.
    if (!IsSoilType(type))
        return;
    TDlgSoils dialog(Main(), layer + 1, type, this);
    Main().Dialogs().Exec(dialog);
}

void TDlgSoilLayers::ComboChange(int layer, int index)
{
    fFocusLayer = layer;
    // List indices count from 0 and soil types from 1; picking the type already set changes
    // nothing.
    const int type = index + 1;
    if (fRows[static_cast<size_t>(layer)].soilType == type)
        return;
    fRows[static_cast<size_t>(layer)].soilType = type;
    ChangeSoilType(Tables().D, layer, type);
}
