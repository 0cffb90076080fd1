#pragma once

#include "run_state.h"

#include <string>
#include <string_view>

namespace engine {

// One end of a layer as its block of the soil information shows it: the top part or the bottom part.
struct LayerEnd {
    RunState& run;
    int layer;
    bool top;

    float Of(const TopBot& pair) const { return top ? pair.top : pair.bot; }
    std::string_view Marker(const TopBottom<std::string>& markers) const { return top ? markers.top : markers.bot; }
    const EstimateMarkers& Markers() const { return run.estimates.markers[layer]; }
    float Depth() const { return top ? run.layers.ZTOP[layer] : run.layers.ZBOT[layer]; }
    RecordSink& Report() const { return run.files.report; }
};

// The lines of one part of a layer block, by soil type, with the empty records that close the part.
void WriteSandPart(const LayerEnd& end);
void WriteClayPart(const LayerEnd& end);            // clay and shale
void WriteDecomposedRockPart(const LayerEnd& end);
void WriteGravelPart(const LayerEnd& end);          // gravelly sand and gravel
void WriteStrongRockPart(const LayerEnd& end);
void WriteWeakRockPart(const LayerEnd& end);

} // namespace engine
