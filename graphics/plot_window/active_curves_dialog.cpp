/*
 * Edits one active flag per curve. The constructor copies the names and flags and fills a
 * fixed-pitch list. Every change writes fActive first and then ShowEntry, so a row's text always
 * matches its flag. The caller reads the result from Active(). Cancel only rejects and leaves
 * fActive as it was edited. resizeEvent places each child by hand, top to bottom: the label, the
 * two headings, the list and three rows of buttons.
 */
#include "active_curves_dialog.h"

#include "active_curves.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TfrmActiveLines::TfrmActiveLines(const std::vector<std::string>& names, const std::vector<bool>& active,
                                 QWidget* parent)
    : QDialog(parent), fNames(names), fActive(active),
      fLabel1(new QLabel(tr("Select Curve to Active/Desactive"), this)),
      fActiveHeading(new QLabel(tr("Active :"), this)), fCurveHeading(new QLabel(tr("Curve"), this)),
      fLines(new QListWidget(this)), fToggle(new QPushButton(tr("Activate/Deactivate Selected"), this)),
      fActivateAll(new QPushButton(tr("Activate All"), this)),
      fDeactivateAll(new QPushButton(tr("Deactivate All"), this)), fOK(new QPushButton(tr("&OK"), this)),
      fCancel(new QPushButton(tr("&Cancel"), this))
{
    setWindowTitle(tr("Active Curves"));
    // Names without a flag start active, and flags beyond the last name are dropped. fActive then
    // has one flag per list row, which Toggle and SetAll index by row.
    fActive.resize(fNames.size(), true);
    fLines->setObjectName("lbLines");
    fToggle->setObjectName("ActivateDesactivateButton");
    fActivateAll->setObjectName("ActivateButton");
    fDeactivateAll->setObjectName("DesactivateButton");
    fOK->setObjectName("btnOK");
    fCancel->setObjectName("btnCancel");
    fLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A fixed-pitch font gives " yes : " and " no  : " the same width, so the names line up under
    // the Curve heading.
    fLines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (size_t i = 0; i < fNames.size(); ++i) {
        // Rows are added empty and get their text from ShowEntry, the same path every later change
        // takes.
        fLines->addItem(QString());
        ShowEntry(static_cast<int>(i));
    }
    if (fLines->count() > 0)
        fLines->setCurrentRow(0);
    setMinimumSize(190, 234);
    resize(320, 340);
    connect(fLines, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Toggle(fLines->row(item)); });
    connect(fToggle, &QPushButton::clicked, this, &TfrmActiveLines::ToggleSelected);
    connect(fActivateAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(fDeactivateAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(fOK, &QPushButton::clicked, this, &TfrmActiveLines::accept);
    connect(fCancel, &QPushButton::clicked, this, &TfrmActiveLines::reject);
}

void TfrmActiveLines::ShowEntry(int row)
{
    const size_t i = static_cast<size_t>(row);
    fLines->item(row)->setText(QString::fromStdString(ActiveCurveEntry(fActive[i], fNames[i])));
}

void TfrmActiveLines::Toggle(int row)
{
    // A row outside the list is ignored, such as the -1 that row() returns for an item not in it.
    if (row < 0 || row >= fLines->count())
        return;
    fActive[static_cast<size_t>(row)] = !fActive[static_cast<size_t>(row)];
    ShowEntry(row);
}

void TfrmActiveLines::ToggleSelected()
{
    // Each selected row flips on its own, so selecting one active and one inactive curve swaps
    // their states rather than setting both alike.
    for (int row = 0; row < fLines->count(); ++row)
        if (fLines->item(row)->isSelected())
            Toggle(row);
}

void TfrmActiveLines::SetAll(bool active)
{
    for (int row = 0; row < fLines->count(); ++row) {
        fActive[static_cast<size_t>(row)] = active;
        ShowEntry(row);
    }
}

void TfrmActiveLines::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width() - 20;
    const int h1 = fLabel1->sizeHint().height();
    const int hh = fActiveHeading->sizeHint().height();
    const int hb = fOK->sizeHint().height();
    fLabel1->setGeometry(10, 5, w, h1);
    const int headingTop = fLabel1->geometry().bottom() + 6;
    fActiveHeading->setGeometry(10, headingTop, fActiveHeading->sizeHint().width(), hh);
    // The Curve heading starts where a name starts in a row: 10 pixels plus the width of the ten
    // characters of code and blanks in the list's font.
    const int curveLeft = 10 + QFontMetrics(fLines->font()).horizontalAdvance(QStringLiteral(" yes :    "));
    fCurveHeading->setGeometry(curveLeft, headingTop, fCurveHeading->sizeHint().width(), hh);
    const int listTop = headingTop + hh + 10;
    // The list gets whatever height the label, headings and three button rows leave, but at least
    // 20 pixels. At height 340, with labels 16 and buttons 24 high, that is 340 - 5 - 16 - 16 - 72
    // - 50 = 181.
    const int listHeight = std::max(20, height() - 5 - h1 - hh - 3 * hb - 50);
    fLines->setGeometry(10, listTop, w, listHeight);
    const int toggleTop = fLines->geometry().bottom() + 11;
    fToggle->setGeometry(15, toggleTop, fToggle->sizeHint().width(), hb);
    const int allTop = fToggle->geometry().bottom() + 11;
    fActivateAll->setGeometry(10, allTop, fActivateAll->sizeHint().width(), hb);
    const int deactivateWidth = fDeactivateAll->sizeHint().width();
    // Deactivate All sits on the row of Activate All, right-aligned 10 pixels from the dialog's
    // edge.
    fDeactivateAll->setGeometry(width() - 10 - deactivateWidth, allTop, deactivateWidth, hb);
    const int okTop = fActivateAll->geometry().bottom() + 11;
    const int bw = fOK->sizeHint().width();
    fOK->setGeometry(20, okTop, bw, hb);
    // Cancel takes OK's width and sits 20 pixels from the right edge, mirroring OK on the left.
    fCancel->setGeometry(width() - 20 - bw, okTop, bw, hb);
}
