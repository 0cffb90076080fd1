#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// The "Active Curves" dialog: one entry per curve, " yes : " or " no  : " and its name, toggled by a
// double-click, by "Activate/Deactivate Selected", or all at once.
class TfrmActiveLines : public QDialog {
    Q_OBJECT

public:
    TfrmActiveLines(const std::vector<std::string>& names, const std::vector<bool>& active, QWidget* parent = nullptr);

    const std::vector<bool>& Active() const { return fActive; }

    void ToggleSelected();
    void SetAll(bool active);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Toggle(int row);
    void ShowEntry(int row);

    std::vector<std::string> fNames;
    std::vector<bool> fActive;
    QLabel* fLabel1;
    QLabel* fActiveHeading;
    QLabel* fCurveHeading;
    QListWidget* fLines;
    QPushButton* fToggle;
    QPushButton* fActivateAll;
    QPushButton* fDeactivateAll;
    QPushButton* fOK;
    QPushButton* fCancel;
};
