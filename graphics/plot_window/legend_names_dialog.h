#pragma once

#include <QDialog>

#include <string>
#include <vector>

class IPlotDialogs;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "Legend" dialog: the names of every curve, one edited at a time. A new name replaces the
// selected entry on Enter, on moving to another control of the dialog and on OK; an empty name is
// refused there with "The line must have a name!" and the entry's name comes back. Cancel, Escape
// and the close box leave without checking.
class TfrmLineNames : public QDialog {
    Q_OBJECT

public:
    TfrmLineNames(const std::vector<std::string>& names, IPlotDialogs& messages, QWidget* parent = nullptr);

    // The list's names as they stand.
    std::vector<std::string> Names() const;
    // Puts the edited name into the selected entry; false (after the message) when it is empty.
    bool CommitEdit();

    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowSelected();
    void FocusChanged(QWidget* old, QWidget* now);

    IPlotDialogs& fMessages;
    QLabel* fLabel1;
    QListWidget* fLines;
    QLabel* fLabel2;
    QLineEdit* fLine;
    QPushButton* fOK;
    QPushButton* fCancel;
    bool fCommitting = false;
};
