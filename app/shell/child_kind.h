#pragma once

// The child windows of the main window that are made on first use, one instance each.
enum class TChildKind {
    Title,         // "Project Title"
    ShaftProps,    // "Drilled-Shaft Properties"
    Options,       // "Control Options"
    DesignLoad,    // the design-load window
    ShaftLength,   // "Drilled Shaft Length"
    WaterTable,    // "Water Table"
    SafetyFactor,  // "Factor of Safety (F.S.)"
    SideView,      // the shaft elevation view
    SoilLayers,    // the soil-layer editor
    Block,         // the 3D view
    VaryLength,    // "Multiple Shaft Lengths"
    DesignCharts,  // "ASD/LRFD Design Charts"
};

inline constexpr int kChildKindCount = static_cast<int>(TChildKind::DesignCharts) + 1;
