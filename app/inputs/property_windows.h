#pragma once

#include "fields_window.h"

class QLabel;

// "Drilled-Shaft Properties": the diameters, the bell, the exclusion zones and the shaft's modulus, with a
// picture of a belled and a straight shaft. The largest diameter cannot be edited while multiple shaft
// lengths are evaluated for a given shaft length.
class TfrmShaftpeneta : public TFieldsWindow {
    Q_OBJECT

public:
    explicit TfrmShaftpeneta(TMainForm& main);

protected:
    void AfterLoad() override;
};

// "Water Table": the depth of the water table.
class TfrmWaterDepth : public TFieldsWindow {
    Q_OBJECT

public:
    explicit TfrmWaterDepth(TMainForm& main);
};

// "Factor of Safety (F.S.)": the factors of safety on side friction and base capacity.
class TfrmSafetyFactor : public TFieldsWindow {
    Q_OBJECT

public:
    explicit TfrmSafetyFactor(TMainForm& main);
};
