/*
 * Builds the Legend dialog by hand: a list of curve names, an edit line under it, and OK and
 * Cancel, all placed in resizeEvent. Choosing a row copies its name into the edit, drawn in that
 * row's palette colour. CommitEdit runs on Enter, on OK, and when focus leaves the edit for
 * another control of the dialog other than Cancel. It writes the text back to the row, or for an
 * empty text shows a message and restores the row's name. Names reads the list once the dialog has
 * closed.
 */
#include "legend_names_dialog.h"

#include "plot_dialogs.h"
#include "plot_style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

TfrmLineNames::TfrmLineNames(const std::vector<std::string>& names, IPlotDialogs& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      fMessages(messages), fLabel1(new QLabel(tr("Select line to modify:"), this)), fLines(new QListWidget(this)),
      fLabel2(new QLabel(tr("Type new legend below:"), this)), fLine(new QLineEdit(this)),
      fOK(new QPushButton(tr("&OK"), this)), fCancel(new QPushButton(tr("&Cancel"), this))
{
    setWindowTitle(tr("Legend"));
    fLines->setObjectName("lbLines");
    fLine->setObjectName("edLine");
    fOK->setObjectName("btnOK");
    fCancel->setObjectName("btnCancel");
    // With no auto-default button, Enter in the edit goes only to returnPressed, which commits,
    // and does not close the dialog.
    fOK->setAutoDefault(false);
    fCancel->setAutoDefault(false);
    for (const std::string& name : names)
        fLines->addItem(QString::fromStdString(name));
    setMinimumSize(195, 167);
    resize(260, 260);
    connect(fLines, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
    connect(fLine, &QLineEdit::returnPressed, this, [this] { CommitEdit(); });
    connect(fOK, &QPushButton::clicked, this, &TfrmLineNames::accept);
    connect(fCancel, &QPushButton::clicked, this, &TfrmLineNames::reject);
    // Focus changes from the whole application arrive here; FocusChanged keeps only those that
    // leave the edit.
    connect(qApp, &QApplication::focusChanged, this, &TfrmLineNames::FocusChanged);
    fLines->setCurrentRow(0);
    ShowSelected();
}

std::vector<std::string> TfrmLineNames::Names() const
{
    std::vector<std::string> names;
    for (int i = 0; i < fLines->count(); ++i)
        names.push_back(fLines->item(i)->text().toStdString());
    return names;
}

void TfrmLineNames::ShowSelected()
{
    const int row = fLines->currentRow();
    if (row < 0)
        return;
    fLine->setText(fLines->item(row)->text());
    QPalette palette = fLine->palette();
    palette.setColor(QPalette::Text, PaletteColour(row));
    fLine->setPalette(palette);
}

bool TfrmLineNames::CommitEdit()
{
    const int row = fLines->currentRow();
    // When there is no row, or a commit is already running (for example, reached again while the
    // message box has focus), the call returns true at once. The rollback clears the flag on every
    // return.
    if (row < 0 || fCommitting)
        return true;
    QScopedValueRollback committing(fCommitting, true);
    if (fLine->text().isEmpty()) {
        fMessages.Message(tr("The line must have a name!"), QMessageBox::NoIcon, this);
        // The row keeps its old name, and the edit shows it again.
        fLine->setText(fLines->item(row)->text());
        return false;
    }
    fLines->item(row)->setText(fLine->text());
    return true;
}

void TfrmLineNames::FocusChanged(QWidget* old, QWidget* now)
{
    // A null `now` (focus has left the application) and Cancel are both skipped, so Cancel with an
    // empty edit closes without the message. isAncestorOf limits commits to moves onto this
    // dialog's own controls.
    if (old == fLine && now && now != fCancel && isAncestorOf(now))
        CommitEdit();
}

void TfrmLineNames::accept()
{
    // OK closes the dialog only if the edit was committed.
    if (CommitEdit())
        QDialog::accept();
}

void TfrmLineNames::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width() - 20;
    const int h1 = fLabel1->sizeHint().height();
    const int h2 = fLabel2->sizeHint().height();
    const int he = fLine->sizeHint().height();
    const int hb = fOK->sizeHint().height();
    fLabel1->setGeometry(10, 5, w, h1);
    // The list takes whatever height is left, never less than 20. Example: height 260, labels 16
    // each, edit 22, buttons 28: 260 - 16 - 16 - 22 - 28 - 40 = 138.
    const int listHeight = std::max(20, height() - h1 - h2 - he - hb - 40);
    fLines->setGeometry(10, fLabel1->geometry().bottom() + 6, w, listHeight);
    fLabel2->setGeometry(10, fLines->geometry().bottom() + 6, w, h2);
    fLine->setGeometry(10, fLabel2->geometry().bottom() + 6, w, he);
    const int buttonTop = fLine->geometry().bottom() + 6;
    const int bw = fOK->sizeHint().width();
    fOK->setGeometry(20, buttonTop, bw, hb);
    // Both buttons use OK's width: OK sits 20 pixels from the left edge, Cancel 20 pixels from the
    // right.
    fCancel->setGeometry(width() - 20 - bw, buttonTop, bw, hb);
}
