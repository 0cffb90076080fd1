/*
 * Makes a new window for each child-window kind, passing it the main form. The caller takes
 * ownership of the window. A kind without a case here gives null. The shaft-length and design-load
 * kinds map to the two subclasses of the shared loading window.
 */
#include "input_windows.h"

#include "elevation_view.h"
#include "loading_windows.h"
#include "property_windows.h"
#include "run_option_windows.h"
#include "soil_layer_editor.h"
#include "title_window.h"

QWidget* CreateInputWindow(TChildKind kind, TMainForm& main)
{
    switch (kind) {
    case TChildKind::Title: return new TdlgTitle(main);
    case TChildKind::ShaftProps: return new TfrmShaftpeneta(main);
    case TChildKind::DesignLoad: return new TfrmDesignLoad(main);
    case TChildKind::ShaftLength: return new TfrmPenetration(main);
    case TChildKind::WaterTable: return new TfrmWaterDepth(main);
    case TChildKind::SafetyFactor: return new TfrmSafetyFactor(main);
    case TChildKind::SideView: return new TDlgSideView(main);
    case TChildKind::SoilLayers: return new TDlgSoilLayers(main);
    case TChildKind::VaryLength: return new TfrmVaryLength(main);
    case TChildKind::DesignCharts: return new TfrmDesignCharts(main);
    default: return nullptr;
    }
}
