#pragma once

#include "input_window.h"

class QRadioButton;
class TBoundEntry;
class TDataEdit;

// The shaft-length and the design-load windows: the proposed length or the design load, the type of loading
// (compression or uplift) and the reduction factor for uplift. Storing a length above 0 clears the design
// load and storing a load above 0 clears the length.
class TLoadingWindow : public TInputWindow {
    Q_OBJECT

public:
    void LoadFromProject() override;
    bool StoreToProject() override;

    TDataEdit& MainEntry() const;
    TDataEdit& ReductionEntry() const;
    QRadioButton* OptStatic = nullptr;  // "C&ompression"
    QRadioButton* OptCyclic = nullptr;  // "&Uplift "

protected:
    enum class TGiven { ShaftLength, DesignLoad };
    TLoadingWindow(TMainForm& main, TGiven given);

private:
    void ShowReduction();

    TGiven fGiven;
    TBoundEntry* fMain;
    TBoundEntry* fReduction;
};

// "Drilled Shaft Length": the reduction factor can be edited only for uplift.
class TfrmPenetration : public TLoadingWindow {
    Q_OBJECT

public:
    explicit TfrmPenetration(TMainForm& main) : TLoadingWindow(main, TGiven::ShaftLength) {}
};

// The design-load window.
class TfrmDesignLoad : public TLoadingWindow {
    Q_OBJECT

public:
    explicit TfrmDesignLoad(TMainForm& main) : TLoadingWindow(main, TGiven::DesignLoad) {}
};
