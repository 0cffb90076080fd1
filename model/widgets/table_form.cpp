#include "table_form.h"

#include "data_edit.h"
#include "enum_column.h"
#include "exceptions.h"
#include "grid_table.h"
#include "grid_table_registry.h"
#include "refusal_box.h"
#include "table_column.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Rows the grid shows at once at the most.
constexpr int kMostRowsShown = 10;

class TWidgetMetrics : public TTextMetrics {
public:
    explicit TWidgetMetrics(const QWidget& widget) : fMetrics(widget.fontMetrics()), fDpi(widget.logicalDpiX()) {}
    int TextWidth(const std::string& text) const override
    {
        return fMetrics.horizontalAdvance(QString::fromStdString(text));
    }
    int PixelsPerInch() const override { return fDpi; }

private:
    QFontMetrics fMetrics;
    int fDpi;
};

bool IsReturn(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsCellMove(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

QWidget* FormParentOf(const TGridTable& table)
{
    const auto* parent = std::any_cast<QWidget*>(&table.FormParent);
    return parent ? *parent : nullptr;
}

} // namespace

void TTableGrid::keyPressEvent(QKeyEvent* event)
{
    if (IsReturn(event) && OnEnter) {
        OnEnter();
        return;
    }
    if (IsCellMove(event->key()) && MayLeaveCell && !MayLeaveCell())
        return;
    QTableWidget::keyPressEvent(event);
}

void TTableGrid::mousePressEvent(QMouseEvent* event)
{
    QModelIndex target = indexAt(event->position().toPoint());
    if (target.isValid() && target != currentIndex() && MayLeaveCell && !MayLeaveCell())
        return;
    QTableWidget::mousePressEvent(event);
}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    fEditor = QStyledItemDelegate::createEditor(parent, option, index);
    return fEditor;
}

void TCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor == fEditor)
        fEditor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TCellDelegate::CommitOpenEditor()
{
    if (QWidget* editor = fEditor) {
        fEditor = nullptr;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (object == fEditor && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (IsReturn(event)) {
            CommitOpenEditor();
            if (OnEnter)
                OnEnter();
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // The grid moves to the next cell once the entry is stored.
            CommitOpenEditor();
            if (auto* grid = qobject_cast<QWidget*>(parent()))
                QApplication::sendEvent(grid, event);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

TTableForm::TTableForm(TGridTable& table, bool modal, QWidget* parent)
    : QDialog(parent), fTable(&table), fModal(modal)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (QWidget* formParent = FormParentOf(table)) {
        setParent(formParent, Qt::Widget);
        move(0, 0);
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    }
    int margin = logicalDpiX() / 20;

    fGrid = new TTableGrid(this);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    fGrid->setCornerButtonEnabled(false);
    fGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fGrid->MayLeaveCell = [this] { return CommitCell(); };
    fGrid->OnEnter = [this] { MoveAfterEnter(); };
    fDelegate = new TCellDelegate(fGrid);
    fDelegate->OnEnter = [this] { MoveAfterEnter(); };
    fGrid->setItemDelegate(fDelegate);
    fTopLeft = new QLabel(fGrid);
    fTopLeft->setAlignment(Qt::AlignCenter);

    fBtnAdd = new QPushButton(tr("&Add Row"), this);
    fBtnIns = new QPushButton(tr("&Insert Row"), this);
    fBtnDel = new QPushButton(tr("&Delete Row"), this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(margin);
    for (QPushButton* button : {fBtnAdd, fBtnIns, fBtnDel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    connect(fBtnAdd, &QPushButton::clicked, this, &TTableForm::BtnAddClick);
    connect(fBtnIns, &QPushButton::clicked, this, &TTableForm::BtnInsClick);
    connect(fBtnDel, &QPushButton::clicked, this, &TTableForm::BtnDelClick);
    fComments = new QLabel(this);
    fHelp = new QLabel(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->setSizeConstraint(isWindow() ? QLayout::SetNoConstraint : QLayout::SetFixedSize);
    layout->addWidget(fGrid);
    layout->addLayout(buttons);
    layout->addWidget(fComments);
    layout->addWidget(fHelp);

    connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);

    table.AttachEditor(this);
    if (table.RowCount() < table.MinRows())
        table.SetRowCount(table.MinRows());
    fRowsVisible = std::min(table.RowCount(), kMostRowsShown);
    fColumnsVisible = table.VisibleColumnCount();
    CaptionChange();
    Rebuild();
}

TTableForm::~TTableForm()
{
    // Focus moves while the widgets go; this window must no longer hear of it.
    disconnect(qApp, nullptr, this, nullptr);
    if (fTable && fTable->Editor() == static_cast<TTableEditor*>(this))
        fTable->DetachEditor();
}

void TTableForm::CaptionChange()
{
    if (fTable)
        setWindowTitle(QString::fromStdString(fTable->EditorCaption()));
}

void TTableForm::Raise()
{
    if (fModal && !FormParentOf(*fTable) && !isVisible()) {
        exec();
        return;
    }
    show();
    raise();
    activateWindow();
}

void TTableForm::FreeEditor()
{
    fTable = nullptr;
    if (isVisible())
        done(QDialog::Rejected);
    else
        deleteLater();
}

void TTableForm::done(int result)
{
    if (fTable && !CommitCell())
        return;
    QDialog::done(result);
}

void TTableForm::Rebuild()
{
    if (!fTable)
        return;
    TGridTable& table = *fTable;
    QSignalBlocker blocker(fGrid);
    fHeadingRows = table.HeadingRows();
    int columns = table.VisibleColumnCount();
    int rows = table.RowCount();
    fRowsVisible = std::min(fRowsVisible, rows);
    fColumnsVisible = std::min(fColumnsVisible, columns);
    fGrid->setRowCount(0);
    fGrid->setColumnCount(columns);
    fGrid->setRowCount(rows);

    TWidgetMetrics metrics(*fGrid);
    QStringList headings;
    for (int c = 0; c < columns; ++c) {
        TColumn& column = table.VisibleColumn(c);
        QStringList lines;
        for (int line = 0; line < fHeadingRows; ++line)
            lines << (line < column.DisplayHeadingCount() ? QString::fromStdString(column.DisplayHeadings(line))
                                                           : QString());
        headings << lines.join('\n');
        fGrid->setColumnWidth(c, column.GetMinWidth(metrics));
        for (int row = 0; row < rows; ++row)
            ShowCell(c, row);
    }
    fGrid->setHorizontalHeaderLabels(headings);
    QStringList groups;
    for (int row = 0; row < rows; ++row)
        groups << QString::number(row / table.RowGroup() + 1);
    fGrid->setVerticalHeaderLabels(groups);

    std::string topLeft = table.TopLeft + "  ";
    fTopLeft->setText(QString::fromStdString(table.TopLeft));
    fGrid->verticalHeader()->setFixedWidth(std::max(metrics.TextWidth(topLeft), metrics.PixelsPerInch() / 3));

    bool rowButtons = table.MinRows() != table.MaxRows;
    for (QPushButton* button : {fBtnAdd, fBtnIns, fBtnDel})
        button->setVisible(rowButtons);
    fBtnAdd->setEnabled(rows != table.MaxRows);
    fBtnIns->setEnabled(rows != table.MaxRows);
    fBtnDel->setEnabled(rows > table.MinRows());
    fComments->setText(QString::fromStdString(table.Comments));
    fComments->setVisible(!table.Comments.empty());
    QPixmap picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(table.HelpPicture().data()),
                         static_cast<uint>(table.HelpPicture().size()));
    fHelp->setPixmap(picture);
    fHelp->setVisible(!picture.isNull());
    LayOut();
}

void TTableForm::ShowCell(int gridColumn, int row)
{
    TColumn& column = fTable->VisibleColumn(gridColumn);
    if (!column.HasControl()) {
        QTableWidgetItem* item = fGrid->item(row, gridColumn);
        if (!item) {
            item = new QTableWidgetItem;
            fGrid->setItem(row, gridColumn, item);
        }
        item->setText(QString::fromStdString(column.GetStringValue(row)));
        return;
    }
    if (!fGrid->item(row, gridColumn)) {
        auto* placeholder = new QTableWidgetItem;
        placeholder->setFlags(Qt::NoItemFlags);  // the cell's control takes the input
        fGrid->setItem(row, gridColumn, placeholder);
    }
    if (auto* tableColumn = dynamic_cast<TTableColumn*>(&column)) {
        auto* button = qobject_cast<QPushButton*>(fGrid->cellWidget(row, gridColumn));
        if (!button) {
            button = new QPushButton;
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, tableColumn, row] { tableColumn->ButtonClick(row); });
            fGrid->setCellWidget(row, gridColumn, button);
        }
        button->setText(QString::fromStdString(tableColumn->ButtonCaption(row)));
        return;
    }
    auto* list = qobject_cast<QComboBox*>(fGrid->cellWidget(row, gridColumn));
    if (!list) {
        list = new QComboBox;
        list->setMaxVisibleItems(11);
        for (int i = 0; i < column.GetEnumCount(); ++i)
            list->addItem(QString::fromStdString(column.GetEnumStr(i)));
        connect(list, &QComboBox::activated, this, [this, &column, row](int index) {
            if (fTable && column.GetIntValue(row) != index + 1) {
                fTable->SetChanged(true);
                column.SetIntValue(row, index + 1);
            }
        });
        fGrid->setCellWidget(row, gridColumn, list);
    }
    int value = column.GetIntValue(row);
    list->setCurrentIndex(value >= 1 && value <= list->count() ? value - 1 : -1);
}

void TTableForm::RewriteCells()
{
    for (int c = 0; c < fGrid->columnCount(); ++c)
        if (!fTable->VisibleColumn(c).HasControl())
            for (int row = 0; row < fGrid->rowCount(); ++row)
                ShowCell(c, row);
}

void TTableForm::CellChange(int column, int row)
{
    if (!fTable || column < 0 || column >= fTable->ColCount())
        return;
    int gridColumn = fTable->VisiblePosition(fTable->Columns(column));
    if (gridColumn >= 0 && gridColumn < fGrid->columnCount() && row >= 0 && row < fGrid->rowCount())
        ShowCell(gridColumn, row);
}

void TTableForm::LayOut()
{
    ShowView(CurrentView());
    if (fTable->OnResize)
        fTable->OnResize(*fTable);
}

TGridView TTableForm::CurrentView() const
{
    return {fGrid->horizontalScrollBar()->value(), fGrid->verticalScrollBar()->value(), fColumnsVisible,
            fRowsVisible};
}

TGridMetrics TTableForm::Metrics() const
{
    TGridMetrics metrics;
    for (int c = 0; c < fGrid->columnCount(); ++c)
        metrics.columnWidths.push_back(fGrid->columnWidth(c));
    for (int row = 0; row < fGrid->rowCount(); ++row)
        metrics.rowHeights.push_back(fGrid->rowHeight(row));
    const int frame = 2 * fGrid->frameWidth();
    metrics.fixedWidth = fGrid->verticalHeader()->width() + frame;
    metrics.fixedHeight = fGrid->horizontalHeader()->sizeHint().height() + frame;
    metrics.scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout()->contentsMargins();
    metrics.extraWidth = margins.left() + margins.right();
    metrics.extraHeight = margins.top() + margins.bottom();
    int widest = 0;
    for (int i = 0; i < layout()->count(); ++i) {
        QLayoutItem* item = layout()->itemAt(i);
        if (item->widget() == fGrid || item->isEmpty())
            continue;
        metrics.extraHeight += layout()->spacing() + item->sizeHint().height();
        widest = std::max(widest, item->sizeHint().width());
    }
    metrics.minWidth = widest + metrics.extraWidth;
    return metrics;
}

void TTableForm::ShowView(const TGridView& view)
{
    const TGridMetrics metrics = Metrics();
    fColumnsVisible = view.columns;
    fRowsVisible = view.rows;
    fGrid->setHorizontalScrollBarPolicy(NeedsColumnScrollBar(metrics, view) ? Qt::ScrollBarAlwaysOn
                                                                            : Qt::ScrollBarAlwaysOff);
    fGrid->setVerticalScrollBarPolicy(NeedsRowScrollBar(metrics, view) ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
    fGrid->setFixedSize(GridSize(metrics, view));
    QHeaderView* top = fGrid->horizontalHeader();
    QHeaderView* left = fGrid->verticalHeader();
    fTopLeft->setGeometry(fGrid->frameWidth(), fGrid->frameWidth(), left->width(), top->sizeHint().height());
    if (isWindow()) {
        QScopedValueRollback snapping(fSnapping, true);
        layout()->invalidate();
        resize(WindowSize(metrics, view));
        layout()->activate();
    }
    fGrid->horizontalScrollBar()->setValue(view.firstColumn);
    fGrid->verticalScrollBar()->setValue(view.firstRow);
}

void TTableForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!fSnapping && fTable && isWindow() && fGrid->columnCount() > 0)
        ShowView(SnapGrid(Metrics(), CurrentView(), event->size()));
}

bool TTableForm::CommitCell()
{
    if (!fTable || fCommitting)
        return true;
    QScopedValueRollback committing(fCommitting, true);
    fDelegate->CommitOpenEditor();
    int row = fGrid->currentRow();
    int gridColumn = fGrid->currentColumn();
    if (row < 0 || gridColumn < 0 || row >= fTable->RowCount() || gridColumn >= fTable->VisibleColumnCount())
        return true;
    TColumn& column = fTable->VisibleColumn(gridColumn);
    QTableWidgetItem* item = fGrid->item(row, gridColumn);
    if (column.HasControl() || !item)
        return true;
    std::string text = item->text().toStdString();
    if (text == column.GetStringValue(row))
        return true;
    fTable->SetChanged(true);
    try {
        column.SetStringValue(row, text);
    } catch (const EAssignError& e) {
        RefuseCell(*fGrid, row, gridColumn, e.Message());
        return false;
    }
    RewriteCells();
    return true;
}

void TTableForm::MoveAfterEnter()
{
    if (!CommitCell() || fGrid->rowCount() == 0 || fGrid->columnCount() == 0)
        return;
    int row = fGrid->currentRow() + 1;
    int gridColumn = std::max(fGrid->currentColumn(), 0);
    for (int tries = 0; tries <= fGrid->columnCount(); ++tries) {
        if (row >= fGrid->rowCount()) {
            row = 0;
            gridColumn = (gridColumn + 1) % fGrid->columnCount();
        }
        if (!fTable->VisibleColumn(gridColumn).HasControl()) {
            fGrid->setCurrentCell(row, gridColumn);
            return;
        }
        row = fGrid->rowCount();
    }
}

int TTableForm::BeginRowChange()
{
    if (!CommitCell())
        return -1;
    int row = fGrid->currentRow();
    if (row < 0 || row >= fTable->RowCount()) {
        ShowRefusalBox(this, "Grid.Row not in valid range");
        return -1;
    }
    fTable->SetChanged(true);
    return row;
}

void TTableForm::ShowNewRows()
{
    if (fRowsVisible >= fTable->RowCount())
        fRowsVisible = std::min(fRowsVisible + fTable->RowGroup(), kMostRowsShown);
}

void TTableForm::BtnAddClick()
{
    if (!CommitCell())
        return;
    ShowNewRows();
    fTable->SetChanged(true);
    fTable->AddRowGroup();
    fGrid->scrollToBottom();
}

void TTableForm::BtnInsClick()
{
    int row = BeginRowChange();
    if (row < 0)
        return;
    ShowNewRows();
    fTable->InsertRowGroup(row);
}

void TTableForm::BtnDelClick()
{
    int row = BeginRowChange();
    if (row >= 0)
        fTable->DeleteRowGroup(row);
}

void TTableForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !fModal && !CommitCell()) {
        activateWindow();
        raise();
    }
}

void TTableForm::FocusChanged(QWidget* old, QWidget* now)
{
    auto inGrid = [this](QWidget* widget) { return widget && (widget == fGrid || fGrid->isAncestorOf(widget)); };
    if (inGrid(old) && !inGrid(now) && now && isAncestorOf(now))
        CommitCell();
}

void InstallTableEditors(TGridTableRegistry& registry, QWidget* mainWindow)
{
    registry.DecimalSeparator = TDataEdit::UserDecimalSeparator();
    registry.CreateEditor = [mainWindow](TGridTable& table, bool modal) {
        QWidget* parent = mainWindow;
        if (TGridTable* owner = table.OwnerTable())
            if (auto* ownerForm = dynamic_cast<TTableForm*>(owner->Editor()))
                parent = ownerForm;
        if (QWidget* formParent = FormParentOf(table))
            parent = formParent;
        new TTableForm(table, modal, parent);
    };
}
