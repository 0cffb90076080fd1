#pragma once

#include "input_window.h"
#include "soil_layer_rows.h"
#include "table_form.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class TBoundEntry;
class TDataEdit;

// "Soill Layers": the soil profile in a grid, one row per layer with its parameter button, soil type, bottom
// depth, limits and, under LRFD, resistance factors. Types, parameters and the adding, inserting and deleting
// of layers reach the layer table at once; depths, limits and factors when the window is left or closed.
class TDlgSoilLayers : public TInputWindow {
    Q_OBJECT

public:
    explicit TDlgSoilLayers(TMainForm& main);

    void LoadFromProject() override;
    bool StoreToProject() override;

    TTableGrid* LayerGrid;
    QPushButton* ButtonAdd;
    QPushButton* ButtonIns;
    QPushButton* ButtonDel;
    QCheckBox* ConfirmDeletion;
    QPushButton* Button1;  // "Close"

    // The row widgets of a layer (from 0).
    QPushButton* LayerButton(int layer) const;
    QComboBox* TypeList(int layer) const;
    // The entry of a numeric grid column (2 depth, 3 and 4 limits, 5 and 6 LRFD factors).
    TDataEdit* Entry(int layer, int gridColumn) const;
    // The current layer (from 0), which Insert and Delete act on.
    int FocusLayer() const { return fFocusLayer; }

    void ButtonAddClick();
    void ButtonInsClick();
    void ButtonDelClick();
    // Opens the parameter dialog of a layer.
    void ButtonClick(int layer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads every entry into the working copy; false when one refuses its text.
    bool ReadEntriesIntoRows();
    // Headings, widths and controls of the grid for the working copy, the unit system and the method loaded.
    void BuildGrid();
    void LayOutColumns();
    // The width of the soil-type column that shows every soil type's name whole.
    int TypeListWidth() const;
    // Gives a layer's row its controls, made when missing, and shows its values.
    void FillRow(int layer);
    void ShowButtons();
    void ComboChange(int layer, int index);
    void Changed();

    std::vector<TLayerRow> fRows;
    std::vector<std::vector<TBoundEntry*>> fEntries;  // per layer, grid columns 2 onward
    int fFocusLayer = 0;
    int fLoadedUnits = 0;
    bool fLoadedLrfd = false;
};
