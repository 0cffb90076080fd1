#pragma once

#include "run_state.h"

#include <memory>

// A run state filled by hand for the rock methods: English units, EPILE 4,000,000 psi (288,000 tons/ft^2),
// a stem diameter of 3 ft at the first diameter of the run, and layer entries added from the top down.
struct RockProfile {
    std::unique_ptr<engine::RunState> run = std::make_unique<engine::RunState>();

    RockProfile()
    {
        run->input.UNITCODE = "EN";
        run->input.IUNIT = 1;
        run->input.EPILE = 4.0e6f * 144.0f / 2000.0f;
        run->input.DSTART = 3.0f;
        run->input.WTD = 100.0f;
        run->input.NLAYER = 1;
        run->cases.DIAM = 3.0f;
        run->cases.DRATIO = 1.0f;
    }

    // Adds a layer of the type from the bottom of the last one down to `bottom`; returns its entry.
    int AddLayer(int type, float bottom)
    {
        const int i = ++run->input.NLAYER;
        run->layers.SOILTYP[i] = static_cast<float>(type);
        run->layers.ITYPE[i] = type;
        run->layers.ZTOP[i] = run->layers.ZBOT[i - 1];
        run->layers.ZBOT[i] = bottom;
        return i;
    }

    engine::RunState& operator*() { return *run; }
    engine::RunState* operator->() { return run.get(); }
};
