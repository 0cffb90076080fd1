#pragma once

// What the 3-D view draws: the display toggles of the view's menu and the diagram options of the
// "Combined Plots" window.
struct TSceneOptions {
    bool ShowWaterLevel = true;
    bool ShowLocalAxes = true;
    bool ShowSoilLayers = true;  // the layer boxes and their labels
    bool ShowShaft = true;       // the shaft and the capacity diagrams
    bool ShowSoilLayerLabels = false;
    bool ShowSoilLayerDepthLabels = false;

    bool ShowUltimateEffects = false;  // capacity diagrams at all
    int ShowUltimateResults = 0;       // 0 ultimate values (pltCombine), 1 ASD/LRFD values (pltCombineD)
    bool ShowSkinFriction = true;
    bool ShowTipResistance = true;
    bool ShowTotalCapacity = true;
    bool ShowUltimateEffectsValues = false;  // maximum-value labels
    long double UltimateEffectsFactor = 1;   // size factor of the diagrams

    friend bool operator==(const TSceneOptions&, const TSceneOptions&) = default;
};
