#pragma once

#include "soil_parameter_fields.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class TBoundEntry;
class TDataEdit;
class TGridTable;
class TMainForm;

// "Data for Layer n": the values at the top and at the bottom of one soil layer, on the page of its soil
// type. Modal; it stores when closed (Close, the close box, Esc) and on Copy, and stays open while an entry
// refuses its text.
class TDlgSoils : public QDialog {
    Q_OBJECT

public:
    // layerNumber from 1; layerType the layer's soil type code.
    TDlgSoils(TMainForm& main, int layerNumber, int layerType, QWidget* parent = nullptr);

    int LayerNumber() const { return fLayerNumber; }
    int LayerType() const { return fLayerType; }
    TSoilPage Page() const { return fPage; }
    QTabWidget* PageControl1;
    QRadioButton* RadioButton5;  // "Ko Method"
    QRadioButton* RadioButton6;  // "Beta Method"
    QRadioButton* RadioButton1;  // "Chen and Kulhawy (2002) Method"

    // The top (row 0) or bottom (row 1) entry of a sub-table column on the active page; null for a list.
    TDataEdit* Entry(int column, int row) const;
    QComboBox* Choice(int column, int row) const;
    const std::vector<QLabel*>& SandNoteLabels() const { return fSandNotes; }

    // Every bottom control takes the value of its top control; then the values are stored.
    void CopyTopToBottom();
    // Stores the active page into the layer; false, storing nothing, when an entry refuses its text.
    bool Store();

public slots:
    void reject() override;

private:
    struct TFieldControls {
        const TSoilField* field;
        std::array<TBoundEntry*, 2> entries{};
        std::array<QComboBox*, 2> choices{};
    };
    QWidget* BuildPage(TSoilPage page);
    QWidget* BuildSandMethods();
    void Load();
    void ApplySandMethod();
    int SandMethod() const;
    TGridTable* Parameters() const;
    const TFieldControls* ControlsOf(int column) const;

    TMainForm& fMain;
    int fLayerNumber;
    int fLayerType;
    TSoilPage fPage;
    std::vector<TFieldControls> fControls;  // the active page's
    std::vector<QLabel*> fSandNotes;
    bool fStoring = false;
};
