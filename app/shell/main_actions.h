#pragma once

#include <QList>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class TGraphPlot;
class TMainForm;
struct TResultPlots;

inline constexpr int kGraphicsPlotItems = 15;
inline constexpr int kDesignChartItems = 10;

// The menus and the tool bar of the main window: one action per command, shared by menu and button.
class TMainActions {
public:
    explicit TMainActions(TMainForm& main);

    // File
    QAction* FileNew;
    QAction* FileOpen;
    QAction* FileSave;
    QAction* FileSaveAs;
    std::array<QAction*, 10> RecentFiles{};
    QAction* RecentSeparator;
    QAction* FileExit;
    // Data
    QAction* DataTitle;
    QMenu* UnitsMenu;
    QAction* UnitsEnglish;
    QAction* UnitsSI;
    QMenu* DesignMethodMenu;
    QAction* MethodAsd;
    QAction* MethodLrfd;
    QAction* PileProperties;
    QAction* SoilLayers;
    QAction* SafetyFactor;
    QMenu* CompMethodsMenu;
    QAction* ShaftLength;
    QAction* ShaftLoad;
    QAction* WaterTable;
    QAction* VaryLength;
    QAction* DesignCharts;
    QAction* ControlOptions;
    // Computation
    QAction* CompRun;
    QAction* CompInput;
    QAction* CompKernel;
    QAction* CompOutput;
    QAction* ViewSoil;
    QAction* View3D;
    // Graphics: the plot items in menu order, then the design charts
    QMenu* GraphicsMenu;
    std::array<QAction*, kGraphicsPlotItems> PlotItems{};
    QAction* ChartSeparator;
    std::array<QAction*, kDesignChartItems> ChartItems{};
    QAction* ExportExcel;
    // Window
    QMenu* WindowMenu;
    QAction* WindowCascade;
    QAction* WindowArrange;
    // 3D view menu and buttons
    QMenu* Show3DMenu;
    QAction* Show3DMenuAction;
    QAction* ShowShaft;
    QAction* ShowWaterLevel;
    QAction* ShowSoilLayers;
    QAction* ShowLayerLabels;
    QAction* ShowLayerDepths;
    QAction* ShowGlobalAxes;
    QAction* ShowCombinedPlots;
    QActionGroup* MouseModes;
    std::array<QAction*, 4> MouseMode{};  // panning, zooming, rotating, zoom window
    QAction* ZoomIn;
    QAction* ZoomOut;
    QAction* RestartView;
    // Help
    QAction* HelpUser;
    QAction* HelpTechnical;
    QAction* HelpAbout;
    QAction* HelpUpdates;
    // Tool bar only
    QAction* ViewOutput;
    QAction* CombinedUltimate;
    QAction* CombinedDesign;
    QAction* LoadSettlement;
    QAction* TzCurves;
    QAction* QwCurves;

    QToolBar* ToolBar;
    // The plot of the Graphics menu's plot item `index` (0 to 14).
    static TGraphPlot& PlotOfItem(TResultPlots& plots, int index);
    // Indices of the combined plots' items, whose captions follow the project.
    static constexpr int kCombinedDepthItems[2] = {3, 7};
    static constexpr int kCombinedSettlementItem = 11;

    // The actions of the 3D group of the tool bar.
    QList<QAction*> View3DButtons() const;

private:
    void BuildFileMenu(TMainForm& main);
    void BuildDataMenu(TMainForm& main);
    void BuildComputationMenu(TMainForm& main);
    void BuildGraphicsMenu(TMainForm& main);
    void BuildWindowMenu(TMainForm& main);
    void Build3DMenu(TMainForm& main);
    void BuildHelpMenu(TMainForm& main);
    void BuildToolBar(TMainForm& main);
};
