#pragma once

#include "plot_dialogs.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// The "Graph Caption" dialog: the user title of a graph and whether it goes above or below it.
class TfrmGraphCaption : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGraphCaption(const TGraphTitle& title, QWidget* parent = nullptr);

    TGraphTitle Title() const;

private:
    QLineEdit* fCaption;
    QRadioButton* fTop;
    QRadioButton* fBottom;
};
