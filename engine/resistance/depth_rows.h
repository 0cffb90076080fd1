#pragma once

#include "layer_array.h"

#include <array>
#include <cstdint>

namespace engine {

// Rows 0..503: one per whole foot of shaft length.
inline constexpr int kDepthRows = 504;

template <class T>
using RowArray = std::array<T, kDepthRows>;

// Filled by the first pass of a case while the side resistance is summed slice by slice.
struct DepthRows {
    RowArray<float> QSROW{};      // tons
    RowArray<float> FSROW{};      // tsf
    RowArray<float> QBROW{};      // tons
    RowArray<int32_t> SOILROW{};  // 1 soil, 0 rock
    RowArray<float> LENROW{};     // ft
    RowArray<float> VOLROW{};     // cu yd
    RowArray<float> LRFDQSROW{};  // tons
};

// One predicted-result row of a case, in the run's units (ft, cu yd, tons or m, cu m, kN).
// design: QBD, QDN, QU/VOLUME (ASD) or LRFD QS, LRFD QB, LRFD QU (LRFD).
struct ResultRow {
    float LENGTH = 0.0f;
    float VOLUME = 0.0f;
    float QS = 0.0f;
    float QB = 0.0f;              // WT in uplift
    float QU = 0.0f;
    std::array<float, 3> design{};
};

struct CaseResults {
    RowArray<ResultRow> rows{};   // rows[0..count-1]
    int32_t count = 0;
};

// What the first pass keeps of every layer that has at least one slice, for the t-z method.
struct TzLayerResult {
    bool hasSlice = false;
    int32_t type = 0;
    float zFirst = 0.0f;          // slice depths, ft
    float zLast = 0.0f;
    float fFirst = 0.0f;          // unit side resistance, tsf
    float fLast = 0.0f;
    float qbFirst = 0.0f;         // unit base resistance QB / ABASE, tsf
    float qbLast = 0.0f;
};

// Per-layer results of a case (entries 2..NLAYER).
struct LayerResults {
    LayerArray<TzLayerResult> tz{};
    LayerArray<float> ZLAY{};     // row number (shaft length) of the layer's last slice, ft
    LayerArray<float> QSLAY{};    // side resistance down to that slice, tons
    LayerArray<int32_t> ITLAY{};  // soil type
    float QBTIP = 0.0f;           // base resistance of the tip row, tons
};

} // namespace engine
