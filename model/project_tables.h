#pragma once

#include "grid_table.h"
#include "grid_table_registry.h"

#include <vector>

// The project's tables, owned by the main window: the soil-layer table D, one template per soil
// type (each layer of D holds a copy of its type's template) and the depths of additional t-z
// curves.
class TProjectTables {
public:
    TProjectTables();
    TProjectTables(const TProjectTables&) = delete;
    TProjectTables& operator=(const TProjectTables&) = delete;

    TGridTableRegistry Registry;
    TGridTable tblDataSand{Registry};
    TGridTable tblDataClay{Registry};
    TGridTable tblDataShale{Registry};
    TGridTable tblDataStrongRock{Registry};
    TGridTable tblDataGravel{Registry};
    TGridTable tblDataWeakRock{Registry};
    TGridTable tblNewStrongRock{Registry};
    TGridTable tblDataGravellysand{Registry};
    TGridTable tblRollinsGravel{Registry};
    TGridTable D{Registry};
    TGridTable TblTZDepth{Registry};

    // Every table, in component order.
    std::vector<TGridTable*> Tables();
    // The template of a soil type code (1 to 9).
    TGridTable& Template(int soilType);

    bool Changed();
    void ResetChanged();
    void SetUnits(int units);
    // Every table empty.
    void ClearRows();
    // Every table with fewer rows than its MinRows filled up to it.
    void FillToMinRows();
};
