#pragma once

#include "dlg_pile_diagrams.h"
#include "scene_builder.h"
#include "view_navigator.h"

#include <QPointer>
#include <QWidget>

class IViewMessages;
class QMouseEvent;
class TglWindow;

// The "3-D View": the project's shaft, soil layers, water table and capacity diagrams as an OpenGL
// scene the user pans, zooms and rotates. The main window puts it in an MDI sub-window and drives it
// through the public methods below from its "Show 3D View" menu and its view tool buttons. The record,
// the tables and the plots must outlive the view: the main window closes it before it replaces them.
class TDlgBlock : public QWidget, public IDiagramOptionsHost {
    Q_OBJECT
public:
    TDlgBlock(const TProgramData& data, const TProjectTables& tables, const TResultPlots& plots,
              QWidget* parent = nullptr, IViewMessages* messages = nullptr);
    ~TDlgBlock() override;

    // Tool buttons: the mouse mode (1 "Panning", 2 "Zooming", 3 "Rotating", 4 "Zoom Window") and
    // whether the "Zoom Window" button is down.
    int MouseOption() const { return fNavigator.MouseOption; }
    void SetMouseOption(int option) { fNavigator.MouseOption = option; }
    bool ZoomWindowBoxEnabled() const { return fNavigator.ZoomWindowBoxEnabled; }
    void SetZoomWindowBoxEnabled(bool enabled) { fNavigator.ZoomWindowBoxEnabled = enabled; }
    // "Zoom In" (1.4142) and "Zoom Out" (0.7071135624381276).
    void Zooming(double factor);
    // "Restart View": rotation 0, zoom 1, the scene centred; options and mouse mode kept.
    void RestartViewButtonClick();

    // "Show 3D View" menu items: each inverts its option and rebuilds the scene.
    void ShowShaftOption();
    void ShowWaterLevelOption();
    void ShowSoilLayersOption();
    void ShowSoilLayerLabelsOption();
    void ShowSoilLayerDepthLabelsOption();
    void ShowLocalAxesOption();
    void ShowSkinFrictionOption();
    void ShowTipResistanceOption();
    void ShowTotalCapacityOption();
    // "Combined Plots": shows the window of the diagram options, making it when there is none.
    void UltimateEffectsWindow();
    bool UltimateEffectsExists() const { return !fDiagramsWindow.isNull(); }
    TDlgPileDiagrams* DiagramsWindow() const { return fDiagramsWindow; }

    // The options, for the menu's check marks; setting them rebuilds the scene.
    const TSceneOptions& Options() const override { return fOptions; }
    void SetOptions(const TSceneOptions& options) override;
    // The scene as the view now shows it, with room for the layer names, in screen coordinates.
    QRect SceneContent() const override;

    // After a switch of the project's unit system: the scene's extents and the scene again.
    void UnitsChanged();
    // Whether the plots hold the results of the project's last run; while they do, a design-load
    // run's shaft is drawn as long as the run found it.
    void SetResultsLoaded(bool loaded);
    // The length of the shaft the scene draws.
    double ShaftLength() const;

    // Draws the current scene from the current view; rebuilds the scene and draws it.
    void RedrawFigure();
    void RedrawComplete();

    const TViewNavigator& Navigator() const { return fNavigator; }
    TglWindow* Surface() const { return fGL; }

signals:
    // The view is closing; the main window hides the 3-D menu and tool buttons.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum TSceneList { kLayersList = 0, kShaftList = 1, kSceneListCount = 2 };

    void GetMaxDims();
    std::optional<double> DesignedLengthShown() const;
    void Toggle(bool TSceneOptions::*option);
    void glSetupRC();
    void DrawFigure();
    void GLMouseDown(QMouseEvent* event);
    void GLMouseMove(QMouseEvent* event);
    void GLMouseUp(QMouseEvent* event);
    void ContextFailed(const QString& message);

    const TProgramData& fData;
    const TProjectTables& fTables;
    const TResultPlots& fPlots;
    IViewMessages& fMessages;
    TglWindow* fGL;
    TSceneOptions fOptions;
    TSceneExtents fExtents;
    TViewNavigator fNavigator;
    QPointer<TDlgPileDiagrams> fDiagramsWindow;
    bool fFailed = false;
    bool fResultsLoaded = false;
};
