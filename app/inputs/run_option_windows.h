#pragma once

#include "input_window.h"
#include "run_option_rules.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class TBoundEntry;
class TDataEdit;

// A window of its own beside the main window that switches a run option on and sets its ranges. It loads
// when it becomes active and stores when it stops being active or closes; switching the option on is
// refused, with the reason, while the other option is on or the design load is given.
class TRunOptionWindow : public TInputWindow {
    Q_OBJECT

public:
    bool IsMdiChild() const override { return false; }

    QCheckBox* CheckBox1;
    TDataEdit& Entry(size_t index) const;

protected:
    TRunOptionWindow(TMainForm& main, TRunOption option, const QString& title, const QString& checkCaption);
    // A length entry (ft or m) with its notes in the grid.
    void AddLengthEntry(class QGridLayout& grid, const char* caption, std::vector<const char*> notes);
    // Enables the controls that the check box governs.
    virtual void ShowWindows();
    void LoadEntries(const std::vector<long double>& values);
    std::optional<std::vector<long double>> ReadEntries() const;

    std::vector<QWidget*> fGoverned;  // enabled while the check box is ticked

private:
    void CheckBox1Click();
    // Loads when the window gains the focus and stores when it loses it to another window.
    void FocusWindowChanged(bool focused);

    TRunOption fOption;
    std::vector<TBoundEntry*> fEntries;
    bool fFocused = false;
    bool fLoadOnActivation = true;
};

// "Multiple Shaft Lengths": several shaft lengths for one diameter.
class TfrmVaryLength : public TRunOptionWindow {
    Q_OBJECT

public:
    explicit TfrmVaryLength(TMainForm& main);

    void LoadFromProject() override;
    bool StoreToProject() override;
};

// "ASD/LRFD Design Charts": ranges of length and diameter, and up to ten settlements.
class TfrmDesignCharts : public TRunOptionWindow {
    Q_OBJECT

public:
    explicit TfrmDesignCharts(TMainForm& main);

    void LoadFromProject() override;
    bool StoreToProject() override;

    QSpinBox* EditNumber;
    QTableWidget* StringGrid1;

private:
    void ShowRows();

    // The numbers the settlement cells were loaded with and their texts: a cell whose text is unchanged
    // keeps its number.
    std::array<long double, 10> fShownSettlements{};
    std::array<QString, 10> fShownTexts;
};
