#pragma once

#include "case_state.h"
#include "chart_state.h"
#include "depth_rows.h"
#include "estimate_state.h"
#include "input_state.h"
#include "layer_state.h"
#include "method_state.h"
#include "plot_state.h"
#include "record_file.h"
#include "run_files.h"
#include "settlement_state.h"
#include "slice_state.h"

#include <cstdint>

namespace engine {

// Everything one run holds. A fresh RunState is made for every run and passed by reference to every routine;
// the engine keeps nothing anywhere else, so runs in one process never see each other.
struct RunState {
    int32_t status = 0;

    RunFiles files;
    Console console;

    InputState input;          // scalars of the input stage
    LayerState layers;         // layer arrays
    EstimateState estimates;   // estimated soil parameters and their markers

    CaseState cases;           // case geometry and counters
    SliceState slice;          // the slice being evaluated by the capacity pass
    DepthRows rows;            // depth rows 0..503 of the current case
    CaseResults results;       // predicted-result rows of the current case
    LayerResults layerResults; // per-layer results of the current case
    TzHandOver tzHandOver;     // what the t-z method reads of the current case
    SettlementTables settlement; // load-settlement tables of the current case
    BestShaft best;
    DesignCharts charts;
    PlotFileState plotFile;

    TzState tz;
    RockState rock;
};

} // namespace engine
