#pragma once

#include "bitmap_attributes.h"

#include <QDialog>

#include <array>

class QRadioButton;
class TDataEdit;

// The "Save Attributes" dialog: height and width in inches (at least 2), pixels per inch (a whole
// number, at least 10) and the colours of a saved bitmap. OK checks the three entries first.
class TdlgFormat : public QDialog {
    Q_OBJECT

public:
    explicit TdlgFormat(QWidget* parent = nullptr);

    TBitmapAttributes Attributes();
    void accept() override;

private:
    TDataEdit* fHeight;
    TDataEdit* fWidth;
    TDataEdit* fPPI;
    std::array<QRadioButton*, 5> fColours;
};
