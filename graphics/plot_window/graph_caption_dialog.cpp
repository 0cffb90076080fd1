/*
 * Edits a graph's caption and whether it sits above or below the graph. The constructor fills the
 * fields from a TGraphTitle, and Title builds a new one from them.
 */
#include "graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmGraphCaption::TfrmGraphCaption(const TGraphTitle& title, QWidget* parent)
    : QDialog(parent), fCaption(new QLineEdit(QString::fromStdString(title.Caption))),
      fTop(new QRadioButton(tr("Top"))), fBottom(new QRadioButton(tr("Bottom")))
{
    setWindowTitle(tr("Graph Caption"));
    fCaption->setObjectName("edtCaption");
    fTop->setObjectName("rbTop");
    fBottom->setObjectName("rbBottom");
    (title.OnTop ? fTop : fBottom)->setChecked(true);
    // These widgets are created without a parent. Adding them to layouts reparents them to the
    // dialog, which then owns them.
    auto* location = new QGroupBox(tr("Caption Location"));
    auto* locationLayout = new QHBoxLayout(location);
    locationLayout->addWidget(fTop);
    locationLayout->addWidget(fBottom);
    auto* ok = new QPushButton(tr("&OK"));
    ok->setObjectName("btnOK");
    // As the default button, OK accepts when Enter is pressed in the caption field.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfrmGraphCaption::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter Graph Caption")));
    layout->addWidget(fCaption);
    layout->addWidget(location);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    fCaption->setMinimumWidth(320);
    // The dialog is fixed at its layout's size hint, so the 320-pixel caption field sets its
    // width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TGraphTitle TfrmGraphCaption::Title() const
{
    // Both radio buttons share one group box, so Qt keeps them exclusive and fTop alone tells the
    // place.
    return {fCaption->text().toStdString(), fTop->isChecked()};
}
