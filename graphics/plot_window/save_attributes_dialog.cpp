/*
 * Shows three number entries and five colour radio buttons, filled from a default
 * TBitmapAttributes, and reads them back with Attributes. The accept override closes the dialog
 * only when every entry's CloseQuery passes, so after an accepted run Attributes reads entries
 * that have been checked.
 */
#include "save_attributes_dialog.h"

#include "data_edit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

TDataEdit* Entry(QFormLayout* form, const QString& caption, const char* name, long double value, long double least,
                 bool integer)
{
    // Each entry gets its own label, handed to the edit before the caption is set, and the label
    // and edit form one row.
    auto* edit = new TDataEdit;
    edit->setObjectName(name);
    auto* label = new QLabel;
    edit->SetEditLabel(label);
    edit->SetCaption(caption);
    edit->SetIntegerOnly(integer);
    edit->SetMinVal(least);
    edit->SetNumber(value);
    form->addRow(label, edit);
    return edit;
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Save Attributes"));
    const TBitmapAttributes defaults;
    auto* form = new QFormLayout;
    fHeight = Entry(form, tr("&Height (in)"), "deHeight", defaults.HeightInches, 2, false);
    fWidth = Entry(form, tr("&Width (in)"), "deWidth", defaults.WidthInches, 2, false);
    fPPI = Entry(form, tr("&Pixels Per Inch"), "dePPI", defaults.PixelsPerInch, 10, true);
    auto* colours = new QGroupBox(tr("Colors"));
    auto* colourLayout = new QVBoxLayout(colours);
    // Caption i stands for TBitmapColours value i, because both the default check below and
    // Attributes cast between index and enum; this order must follow the enum.
    const char* captions[] = {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"};
    for (size_t i = 0; i < fColours.size(); ++i) {
        fColours[i] = new QRadioButton(tr(captions[i]));
        // The buttons share the group box as parent, so Qt makes them mutually exclusive.
        colourLayout->addWidget(fColours[i]);
    }
    fColours[static_cast<size_t>(defaults.Colours)]->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &TdlgFormat::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TdlgFormat::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(colours);
    layout->addWidget(buttons);
    // The fixed-size constraint holds the dialog at its layout's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TBitmapAttributes TdlgFormat::Attributes()
{
    TBitmapAttributes attributes;
    attributes.HeightInches = static_cast<double>(fHeight->Number());
    attributes.WidthInches = static_cast<double>(fWidth->Number());
    // The PPI entry is integer-only, so the cast loses nothing.
    attributes.PixelsPerInch = static_cast<int>(fPPI->Number());
    // If no button is checked, the default colours stay.
    for (size_t i = 0; i < fColours.size(); ++i)
        if (fColours[i]->isChecked())
            attributes.Colours = static_cast<TBitmapColours>(i);
    return attributes;
}

void TdlgFormat::accept()
{
    // The checks run in order and stop at the first entry that refuses, and the dialog then stays
    // open.
    if (fHeight->CloseQuery() && fWidth->CloseQuery() && fPPI->CloseQuery())
        QDialog::accept();
}
