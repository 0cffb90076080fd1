#pragma once

#include "input_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDataEdit;

// "Control Options": the text editor, the output increment, end bearing in sands, the elevation labels of
// the plots and the additional t-z curves.
class TDlgOptions : public TInputWindow {
    Q_OBJECT

public:
    explicit TDlgOptions(TMainForm& main);

    void LoadFromProject() override;
    bool StoreToProject() override;

    QLineEdit* EdtWord;
    QPushButton* BtnBrowse;
    TDataEdit* DataEdit1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QCheckBox* CheckBox2;
    TDataEdit* DataEdit2;
    QCheckBox* ChkPrint;
    QPushButton* EditDepths;
    QPushButton* Button1;

private:
    void Browse();
};
