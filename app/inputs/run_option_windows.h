#pragma once

#include "input_window.h"
#include "run_option_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class TBoundEntry;
class TCountEntry;
class TDataEdit;

// A window of its own beside the main window that switches a run option on and sets its ranges. It loads
// when it becomes active and stores when it stops being active or closes; switching the option on is
// refused, with the reason, while the other option is on or the design load is given.
class TRunOptionWindow : public TInputWindow {
    Q_OBJECT

public:
    bool IsMdiChild() const override { return false; }
    void LoadFromProject() override;
    // Stores nothing unless every entry and cell holds a number; marks the project changed when a value changed.
    bool StoreToProject() override;

    QCheckBox* CheckBox1;
    TDataEdit& Entry(size_t index) const;

protected:
    // `flag` is the project's switch of the option (1 on, 0 off).
    TRunOptionWindow(TMainForm& main, TRunOption option, int32_t TProgramData::*flag, const QString& title,
                     const QString& checkCaption);
    // A length entry (ft or m) of a project field, with its notes in the grid.
    void AddLengthEntry(class QGridLayout& grid, const char* caption, std::vector<const char*> notes,
                        long double TProgramData::*field);
    // Loads, checks and stores the window's other controls.
    virtual void LoadMore() {}
    virtual bool ReadMore() { return true; }
    // Returns whether a value changed.
    virtual bool StoreMore() { return false; }

    std::vector<QWidget*> fGoverned;  // enabled while the check box is ticked

private:
    void CheckBox1Click();
    // Enables the controls that the check box governs.
    void ShowWindows();
    // Loads when the window gains the focus and stores when it loses it to another window.
    void FocusWindowChanged(bool focused);

    TRunOption fOption;
    int32_t TProgramData::*fFlag;
    std::vector<TBoundEntry*> fEntries;
    std::vector<long double TProgramData::*> fFields;
    bool fFocused = false;
    bool fLoadOnActivation = true;
};

// "Multiple Shaft Lengths": several shaft lengths for one diameter.
class TfrmVaryLength : public TRunOptionWindow {
    Q_OBJECT

public:
    explicit TfrmVaryLength(TMainForm& main);
};

// "ASD/LRFD Design Charts": ranges of length and diameter, and up to ten settlements.
class TfrmDesignCharts : public TRunOptionWindow {
    Q_OBJECT

public:
    explicit TfrmDesignCharts(TMainForm& main);

    TCountEntry* EditNumber;  // "Number of Points": the grid shows as many settlements as it accepts
    QTableWidget* StringGrid1;

protected:
    void LoadMore() override;
    bool ReadMore() override;
    bool StoreMore() override;

private:
    void ShowRows();
    // Widens the settlement column to the widest number it shows.
    void FitSettlementColumn();

    std::vector<long double> fSettlements;  // read from the cells, to be stored
    // The numbers the settlement cells were loaded with and their texts: a cell whose text is unchanged
    // keeps its number.
    std::array<long double, 10> fShownSettlements{};
    std::array<QString, 10> fShownTexts;
};
